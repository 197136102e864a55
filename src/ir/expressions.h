// Expressions: operators, primaries, names with selects, literals and calls.
#pragma once

#include "ir/layer.h"
#include "ir/list.h"

// ---- Expression (23): base of every expression; abstract --------------------------------
class VIRBase_Expression : public VIR {
    VIR_DATA_LAYER(Expression)
    VIR_FIELDS()
};
class VIRCodeGen_Expression : public VIRBase_Expression {
public:
    VIRCodeGen_Block* get_parent_block() const { return parent_block; }
    void set_parent_block(VIRCodeGen_Block* b) { parent_block = b; }

protected:
    VIRCodeGen_Block* parent_block = nullptr;  // enclosing scope
};
class VIR2SystemC_Expression : public VIRCodeGen_Expression {};
class VIR_Expression : public VIR2SystemC_Expression {
    VIR_CONCRETE_ABSTRACT(Expression)
};
