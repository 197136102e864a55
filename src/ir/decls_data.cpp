// Data layer of the design units, declarations and names.
#include "ir/layer_impl.h"
#include "ir/nodes.h"

VIR_DATA_LAYER_IMPL(Tuple, VIR)
VIR_DATA_LAYER_IMPL(Declaration, VIR)
VIR_DATA_LAYER_IMPL(Comment, VIR_Tuple)
VIR_DATA_LAYER_IMPL(Identifier, VIR_Tuple)
VIR_DATA_LAYER_IMPL(RegisterIdentifier, VIR_Identifier)
VIR_DATA_LAYER_IMPL(Range, VIR_Tuple)
