// Data layer of the processes and statements.
#include "ir/layer_impl.h"
#include "ir/nodes.h"

VIR_DATA_LAYER_IMPL(Statement, VIR)
VIR_DATA_LAYER_IMPL(Always, VIR_Statement)
VIR_DATA_LAYER_IMPL(Initial, VIR_Statement)
