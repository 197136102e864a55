// Data layer of the generate constructs.
#include "ir/layer_impl.h"
#include "ir/nodes.h"

// Defines the data-layer members of the generate constructs; GenerateCaseItem names VIR_Tuple as
// its base, the others derive from VIR_Generate or VIR.
VIR_DATA_LAYER_IMPL(Generate, VIR)
VIR_DATA_LAYER_IMPL(GenerateInstantiation, VIR_Generate)
VIR_DATA_LAYER_IMPL(GenerateConditional, VIR_Generate)
VIR_DATA_LAYER_IMPL(GenerateLoop, VIR_Generate)
VIR_DATA_LAYER_IMPL(GenerateBlock, VIR_Generate)
VIR_DATA_LAYER_IMPL(GenerateCaseItem, VIR_Tuple)
VIR_DATA_LAYER_IMPL(GenerateCase, VIR_Generate)
