// Processes and statements: always, initial, assignments, blocks, conditionals, loops, case.
#pragma once

#include "ir/layer.h"
#include "ir/list.h"

// ---- Statement (58): base of every process and statement; abstract ------------------------
class VIRBase_Statement : public VIR {
    VIR_DATA_LAYER(Statement)
    VIR_FIELDS()
};
class VIRCodeGen_Statement : public VIRBase_Statement {
public:
    VIRCodeGen_Block* get_parent_block() const { return parent_block; }
    void set_parent_block(VIRCodeGen_Block* b) { parent_block = b; }

protected:
    VIRCodeGen_Block* parent_block = nullptr;  // enclosing scope
};
class VIR2SystemC_Statement : public VIRCodeGen_Statement {};
class VIR_Statement : public VIR2SystemC_Statement {
    VIR_CONCRETE_ABSTRACT(Statement)
};
