// Elaboration of specify blocks and their items: no scope of their own, every name inside
// resolves in the enclosing module.
#include "elab/frame.h"
#include "ir/cast.h"
#include "ir/nodes.h"

namespace {

template <class T>
void prune_all_in(VIR_List<T>* list, VIRCodeGen_Block* scope) {
    if (!list) return;
    for (T* e : *list) elab_prune_in(e, scope);
}

}  // namespace

int VIRCodeGen_SpecifyBlock::prune() {
    // The module links the block through its own link; the tuple's is the fallback.
    VIRCodeGen_Block* scope = parent_block ? parent_block : VIRCodeGen_Tuple::get_parent_block();
    if (items_list) {
        for (VIR_SpecifyItem* item : *items_list)
            if (item) item->set_parent_block(scope);
        for (VIR_SpecifyItem* item : *items_list)
            if (item) item->prune();
    }
    return VIRCodeGen::prune();
}

int VIRCodeGen_PathDeclaration::prune() {
    prune_all_in(input_terminals, parent_block);
    prune_all_in(output_terminals, parent_block);
    prune_all_in(path_delays, parent_block);
    return VIRCodeGen::prune();
}

int VIRCodeGen_ESPDeclaration::prune() {
    elab_prune_in(data_source, parent_block);
    return VIRCodeGen_PathDeclaration::prune();
}

int VIRCodeGen_SDPDeclaration::prune() {
    elab_prune_in(condition, parent_block);
    return VIRCodeGen_ESPDeclaration::prune();
}

int VIRCodeGen_SpecParamDeclaration::prune() {
    // A specparam is no declaration: its names are looked up like any other.
    prune_all_in(list_of_assign, parent_block);
    elab_prune_in(msb, parent_block);
    elab_prune_in(lsb, parent_block);
    return VIRCodeGen::prune();
}

int VIRCodeGen_PulseDeclaration::prune() {
    prune_all_in(output_terminals, parent_block);
    return VIRCodeGen::prune();
}

int VIRCodeGen_PulseControlSpecParam::prune() {
    elab_prune_in(reject, parent_block);
    elab_prune_in(error, parent_block);
    elab_prune_in(input_terminal, parent_block);
    elab_prune_in(output_terminal, parent_block);
    return VIRBase_PulseControlSpecParam::prune();
}

int VIRCodeGen_SystemTimingCheck::prune() {
    elab_prune_in(event1, parent_block);
    elab_prune_in(event2, parent_block);
    elab_prune_in(limit1, parent_block);
    elab_prune_in(limit2, parent_block);
    elab_prune_in(constant, parent_block);
    // The notifier is never looked up.
    if (notify_reg) notify_reg->prune();
    return VIRCodeGen::prune();
}

int VIRCodeGen_TimingCheckCondition::prune() {
    elab_prune_in(left, parent_block);
    return VIRCodeGen::prune();
}

int VIRCodeGen_TimingCheckEvent::prune() {
    elab_prune_in(ev_control, parent_block);
    elab_prune_in(terminal, parent_block);
    elab_prune_in(condition, parent_block);
    return VIRCodeGen::prune();
}
