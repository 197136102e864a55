// Data layer: delays and event controls.
#include "ir/layer_impl.h"
#include "ir/nodes.h"

// Each line pairs a node with the concrete class its data layer extends, so Delay3 builds on
// Delay2.
VIR_DATA_LAYER_IMPL(DelayControl, VIR)
VIR_DATA_LAYER_IMPL(Delay2, VIR_DelayControl)
VIR_DATA_LAYER_IMPL(Delay3, VIR_Delay2)
VIR_DATA_LAYER_IMPL(EventControl, VIR)
VIR_DATA_LAYER_IMPL(EdgeEventControl, VIR_EventControl)
VIR_DATA_LAYER_IMPL(OREventControl, VIR_EdgeEventControl)
