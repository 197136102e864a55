// Data layer of the expressions.
#include "ir/layer_impl.h"
#include "ir/nodes.h"

VIR_DATA_LAYER_IMPL(Expression, VIR)
