// Data layer: specify blocks, path declarations, specparams, pulse declarations and timing checks.
#include "ir/layer_impl.h"
#include "ir/nodes.h"

// Expands the data layer macro once for each node class declared in specify.h, paired with the
// class its VIRBase_ layer derives from. The pairs must match that header: PulseControlSpecParam
// goes with VIR_Assignment, not VIR_SpecifyItem, and SpecifyBlock with VIR_Tuple.
VIR_DATA_LAYER_IMPL(SpecifyItem, VIR)
VIR_DATA_LAYER_IMPL(PathDeclaration, VIR_SpecifyItem)
VIR_DATA_LAYER_IMPL(ESPDeclaration, VIR_PathDeclaration)
VIR_DATA_LAYER_IMPL(SDPDeclaration, VIR_ESPDeclaration)
VIR_DATA_LAYER_IMPL(SpecParamDeclaration, VIR_SpecifyItem)
VIR_DATA_LAYER_IMPL(SystemTimingCheck, VIR_SpecifyItem)
VIR_DATA_LAYER_IMPL(PulseDeclaration, VIR_SpecifyItem)
VIR_DATA_LAYER_IMPL(PulseControlSpecParam, VIR_Assignment)
VIR_DATA_LAYER_IMPL(TimingCheck, VIR)
VIR_DATA_LAYER_IMPL(TimingCheckCondition, VIR_TimingCheck)
VIR_DATA_LAYER_IMPL(TimingCheckEvent, VIR_TimingCheck)
VIR_DATA_LAYER_IMPL(TimingCheckEventControl, VIR_TimingCheck)
VIR_DATA_LAYER_IMPL(TimingCheckEdgeControl, VIR_TimingCheckEventControl)
VIR_DATA_LAYER_IMPL(SpecifyBlock, VIR_Tuple)
