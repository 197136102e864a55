// Elaboration of the declaration kinds and of the names, dimensions and strengths below them:
// each links its expressions to the declaration's scope and elaborates them, then ends in
// the declaration base.
#include "elab/frame.h"

int VIRCodeGen_NetDeclaration::prune() {
    elab_prune_in(delay, parent_block);
    {
        ElabOwnRange hidden(name);
        elab_prune_in(lsb, parent_block);
        elab_prune_in(msb, parent_block);
    }
    return VIRCodeGen_Declaration::prune();
}

int VIRCodeGen_DrivingNetDeclaration::prune() {
    if (drvst) drvst->prune();  // a strength has no scope link
    elab_prune_in(exp, parent_block);
    return VIRCodeGen_NetDeclaration::prune();
}

int VIRCodeGen_StorageNetDeclaration::prune() {
    if (chrgst) chrgst->prune();
    return VIRCodeGen_NetDeclaration::prune();
}

int VIRCodeGen_SignalDeclaration::prune() {
    {
        ElabOwnRange hidden(name);
        elab_prune_in(msb, parent_block);
        elab_prune_in(lsb, parent_block);
    }
    return VIRCodeGen_Declaration::prune();
}

int VIRCodeGen_VariableDeclaration::prune() { return VIRCodeGen_Declaration::prune(); }

int VIRCodeGen_RegisterDeclaration::prune() {
    {
        ElabOwnRange hidden(name);
        elab_prune_in(msb, parent_block);
        elab_prune_in(lsb, parent_block);
    }
    return VIRCodeGen_VariableDeclaration::prune();
}

int VIRCodeGen_ParameterDeclaration::prune() {
    elab_prune_in(exp, parent_block);  // the value sees the parameter: P = P + 1 is a cycle
    {
        ElabOwnRange hidden(name);
        elab_prune_in(msb, parent_block);
        elab_prune_in(lsb, parent_block);
    }
    return VIRCodeGen_Declaration::prune();
}

int VIRCodeGen_PortDeclaration::prune() {
    elab_prune_in(port_exp, parent_block);
    return VIRCodeGen_Declaration::prune();
}

int VIRCodeGen_RegisterIdentifier::prune() {
    // Each reference elaborates the declared name again; one inside the name's own initial
    // value (reg [3:0] r = r + 1) would do so without end.
    if (prune_state == 1) return 0;
    prune_state = 1;
    elab_prune_in(exp, parent_block);
    ElabOwnRange hidden(static_cast<VIR_RegisterIdentifier*>(this));
    if (ranges)
        for (VIR_Range* r : *ranges) elab_prune_in(r, parent_block);
    return VIRCodeGen_Tuple::prune();
}

int VIRCodeGen_Range::prune() {
    elab_prune_in(msb, parent_block);
    elab_prune_in(lsb, parent_block);
    return VIRCodeGen_Tuple::prune();
}
