// Data layer: instances of modules, primitives, gates and switches, and strengths.
#include "ir/layer_impl.h"
#include "ir/nodes.h"

// Defines constructor, destructor, equality and dump for the data layers of instances and
// strengths. The second argument has to match the direct base in the class head:
// PassEnSwitchInstantiation names VIR_PassSwitchInstantiation, whose layer holds the two inout
// terminals, and PullStrength names VIR_DriveStrength, whose layer holds the strength pair.
VIR_DATA_LAYER_IMPL(Instantiation, VIR)
VIR_DATA_LAYER_IMPL(GateInstantiation, VIR_Instantiation)
VIR_DATA_LAYER_IMPL(CMOSSwitchInstantiation, VIR_GateInstantiation)
VIR_DATA_LAYER_IMPL(EnableGateInstantiation, VIR_GateInstantiation)
VIR_DATA_LAYER_IMPL(MOSSwitchInstantiation, VIR_GateInstantiation)
VIR_DATA_LAYER_IMPL(NInputGateInstantiation, VIR_GateInstantiation)
VIR_DATA_LAYER_IMPL(NOutputGateInstantiation, VIR_GateInstantiation)
VIR_DATA_LAYER_IMPL(PassSwitchInstantiation, VIR_GateInstantiation)
VIR_DATA_LAYER_IMPL(PassEnSwitchInstantiation, VIR_PassSwitchInstantiation)
VIR_DATA_LAYER_IMPL(PullGateInstantiation, VIR_GateInstantiation)
VIR_DATA_LAYER_IMPL(ModuleInstantiation, VIR_Instantiation)
VIR_DATA_LAYER_IMPL(Strength, VIR)
VIR_DATA_LAYER_IMPL(ChargeStrength, VIR_Strength)
VIR_DATA_LAYER_IMPL(DriveStrength, VIR_Strength)
VIR_DATA_LAYER_IMPL(PullStrength, VIR_DriveStrength)
