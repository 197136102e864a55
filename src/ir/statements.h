// Processes and statements: always, initial, assignments, blocks, conditionals, loops, case.
#pragma once

#include "ir/layer.h"
#include "ir/list.h"

class VIR_Expression;
class VIR_LValue;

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

// ---- Always (59): an always construct --------------------------------------------------
class VIRBase_Always : public VIR_Statement {
    VIR_DATA_LAYER(Always)
    VIR_NODE(VIR_Statement, st)
    VIR_FIELDS(VIR_F(st))
};
class VIRCodeGen_Always : public VIRBase_Always {};
class VIR2SystemC_Always : public VIRCodeGen_Always {
public:
    bool nonblocking_only = false;  // the body is non-blocking assignments only
    bool needs_thread = false;      // the process waits inside: a thread, not a method
};
class VIR_Always : public VIR2SystemC_Always {
    VIR_CONCRETE(Always)
};

// ---- Initial (60): an initial construct ------------------------------------------------
class VIRBase_Initial : public VIR_Statement {
    VIR_DATA_LAYER(Initial)
    VIR_NODE(VIR_Statement, st)
    VIR_FIELDS(VIR_F(st))
};
class VIRCodeGen_Initial : public VIRBase_Initial {};
class VIR2SystemC_Initial : public VIRCodeGen_Initial {
public:
    bool only_nonblocking = false;  // the body is non-blocking assignments only
    bool needs_thread = false;      // the body waits: a thread, not a method
    bool single_monitor = false;    // the body is one call of the monitor family
};
class VIR_Initial : public VIR2SystemC_Initial {
    VIR_CONCRETE(Initial)
};

// ---- Assignment (61): a target and a value ---------------------------------------------
class VIRBase_Assignment : public VIR_Statement {
    VIR_DATA_LAYER(Assignment)
    VIR_NODE(VIR_LValue, lval)
    VIR_NODE(VIR_Expression, exp)
    VIR_FIELDS(VIR_F(lval) VIR_F(exp))
};
class VIRCodeGen_Assignment : public VIRBase_Assignment {};
class VIR2SystemC_Assignment : public VIRCodeGen_Assignment {};
class VIR_Assignment : public VIR2SystemC_Assignment {
    VIR_CONCRETE(Assignment)
};
