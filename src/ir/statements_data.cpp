// Data layer of the processes and statements.
#include "ir/layer_impl.h"
#include "ir/nodes.h"

// Expands the data layer macro once for each node class of statements.h, naming the direct parent
// of its VIRBase_ layer, so ForLoopStatement names VIR_LoopStatement and CaseItem names VIR_Tuple.
// BlockOfStatement lists only VIR_Statement, because its second base, VIRCodeGen_Block, joins one
// layer later. A changed parent must change in both places.
VIR_DATA_LAYER_IMPL(Statement, VIR)
VIR_DATA_LAYER_IMPL(Always, VIR_Statement)
VIR_DATA_LAYER_IMPL(Initial, VIR_Statement)
VIR_DATA_LAYER_IMPL(Assignment, VIR_Statement)
VIR_DATA_LAYER_IMPL(BlockingAssignment, VIR_Assignment)
VIR_DATA_LAYER_IMPL(ContinuousAssignment, VIR_Assignment)
VIR_DATA_LAYER_IMPL(ProceduralContinuousAssignment, VIR_Assignment)
VIR_DATA_LAYER_IMPL(DefParam, VIR_Assignment)
VIR_DATA_LAYER_IMPL(BlockOfStatement, VIR_Statement)
VIR_DATA_LAYER_IMPL(ConditionalStatement, VIR_Statement)
VIR_DATA_LAYER_IMPL(DisableStatement, VIR_Statement)
VIR_DATA_LAYER_IMPL(EventStatement, VIR_Statement)
VIR_DATA_LAYER_IMPL(LoopStatement, VIR_Statement)
VIR_DATA_LAYER_IMPL(ForLoopStatement, VIR_LoopStatement)
VIR_DATA_LAYER_IMPL(ProceduralTimingControl, VIR_Statement)
VIR_DATA_LAYER_IMPL(TaskEnable, VIR_Statement)
VIR_DATA_LAYER_IMPL(WaitStatement, VIR_Statement)
VIR_DATA_LAYER_IMPL(CaseStatement, VIR_Statement)
VIR_DATA_LAYER_IMPL(CaseItem, VIR_Tuple)
