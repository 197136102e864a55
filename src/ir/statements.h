// Processes and statements: always, initial, assignments, blocks, conditionals, loops, case.
#pragma once

#include "ir/decls.h"
#include "ir/layer.h"
#include "ir/list.h"

class VIR_CaseItem;
class VIR_CaseStatement;
class VIR_Declaration;
class VIR_Delay3;
class VIR_DelayControl;
class VIR_DriveStrength;
class VIR_EventControl;
class VIR_Expression;
class VIR_Identifier;
class VIR_IdExpression;
class VIR_LValue;
class VIR_TaskDeclaration;

// ---- Statement (58): base of every process and statement; abstract ------------------------
class VIRBase_Statement : public VIR {
    VIR_DATA_LAYER(Statement)
    VIR_FIELDS()
};
class VIRCodeGen_Statement : public VIRBase_Statement {
public:
    int semantic_chk() override;
    VIR_SCALAR(VIRCodeGen_Block*, parent_block)  // enclosing scope
};
class VIR2SystemC_Statement : public VIRCodeGen_Statement {
    VIR_GENERATORS
};
class VIR_Statement : public VIR2SystemC_Statement {
    VIR_CONCRETE_ABSTRACT(Statement)
};

// ---- Always (59): an always construct --------------------------------------------------
class VIRBase_Always : public VIR_Statement {
    VIR_DATA_LAYER(Always)
    VIR_NODE(VIR_Statement, st)
    VIR_FIELDS(VIR_F(st))
};
class VIRCodeGen_Always : public VIRBase_Always {
public:
    // Links the assignments and timing controls its statement holds directly to the process.
    int prune() override;
    int semantic_chk() override;
    VIR_SCALAR(VIRCodeGen_Block*, module_ptr)  // enclosing module's scope
};
class VIR2SystemC_Always : public VIRCodeGen_Always {
    VIR_GENERATORS
public:
    bool nonblocking_only = false;  // the body is non-blocking assignments only
    bool needs_thread = false;      // the process waits inside: a thread, not a method
    std::string process_name;       // unique in the module, chosen by the analysis pass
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
class VIRCodeGen_Initial : public VIRBase_Initial {
public:
    int prune() override;
    int semantic_chk() override;
    VIR_SCALAR(VIRCodeGen_Block*, module_ptr)  // enclosing module's scope
};
class VIR2SystemC_Initial : public VIRCodeGen_Initial {
    VIR_GENERATORS
public:
    bool only_nonblocking = false;  // the body is non-blocking assignments only
    bool needs_thread = false;      // the body waits: a thread, not a method
    bool single_monitor = false;    // the body is one call of the monitor family
    std::string process_name;       // unique in the module, chosen by the analysis pass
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
class VIRCodeGen_Assignment : public VIRBase_Assignment {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_Assignment : public VIRCodeGen_Assignment {
    VIR_GENERATORS
};
class VIR_Assignment : public VIR2SystemC_Assignment {
    VIR_CONCRETE(Assignment)
};

// ---- BlockingAssignment (62): procedural assignment, = or <=, with an optional intra control --
class VIRBase_BlockingAssignment : public VIR_Assignment {
    VIR_DATA_LAYER(BlockingAssignment)
    VIR_BOOL(IsBlocking)
    VIR_NODE(VIR_DelayControl, dcontrol)
    VIR_NODE(VIR_EventControl, econtrol)
    // The count of an intra-assignment repeat control (a = repeat (2) @(e) b), or null; kept
    // beside the dumped fields, whose layout has no place for it.
    VIR_NODE(VIR_Expression, r_exp)
    VIR_FIELDS(VIR_F(IsBlocking) VIR_F(dcontrol) VIR_F(econtrol) VIR_F(r_exp))
    VIR_DUMPED_FIELDS(VIR_F(IsBlocking) VIR_F(dcontrol) VIR_F(econtrol))
};
class VIRCodeGen_BlockingAssignment : public VIRBase_BlockingAssignment {
public:
    int prune() override;
    int semantic_chk() override;
    // The element checks of a concatenation on the left-hand side; returns 1.
    int extract_concatenation(VIR_Expression* e);
    VIR_SCALAR(VIRCodeGen_Block*, module_ptr)  // enclosing module's scope
    VIR_SCALAR(VIR_Always*, always_ptr)  // the process holding the statement, not owned
    VIR_SCALAR(VIR_Initial*, initial_ptr)  // likewise
    // A blocking assignment of a fork-join branch, which elaboration makes non-blocking: it
    // still writes at once (its branch is a process of its own when branches wait).
    bool blocking_in_fork = false;
};
class VIR2SystemC_BlockingAssignment : public VIRCodeGen_BlockingAssignment {
    VIR_GENERATORS
public:
    bool needs_thread = false;  // its own process waits: a thread, not a method
    std::string process_name;   // its own process (option -n), unique in the module
};
class VIR_BlockingAssignment : public VIR2SystemC_BlockingAssignment {
    VIR_CONCRETE(BlockingAssignment)
};

// ---- ContinuousAssignment (63): one net assignment of an assign statement ---------------
class VIRBase_ContinuousAssignment : public VIR_Assignment {
    VIR_DATA_LAYER(ContinuousAssignment)
    VIR_NODE(VIR_DriveStrength, drvst)
    VIR_NODE(VIR_Delay3, delay)
    VIR_FIELDS(VIR_F(drvst) VIR_F(delay))
};
class VIRCodeGen_ContinuousAssignment : public VIRBase_ContinuousAssignment {
public:
    VR_NetType get_default_nettype() const { return default_nettype; }
    void set_default_nettype(VR_NetType t) { default_nettype = t; }
    VIR_SCALAR(VIRCodeGen_Block*, module_ptr)  // enclosing module's scope

    // Declares an undeclared plain target as an implicit wire, elaborates the assignment
    // and computes the module link.
    int prune() override;
    int semantic_chk() override;
    int resolve_default_declaration(VIR_IdExpression* e);

protected:
    VR_NetType default_nettype = VR_WIRE_NET;  // default net type in force where it was parsed
};
class VIR2SystemC_ContinuousAssignment : public VIRCodeGen_ContinuousAssignment {
    VIR_GENERATORS
public:
    // The list is made with the node, so it draws the class id right after the node's.
    VIR2SystemC_ContinuousAssignment() : merged_assignments(new VIR_List<VIR>()) {}
    // The list is held by this node alone; the assignments folded into it go with it.
    ~VIR2SystemC_ContinuousAssignment() override { vir_release_owned(merged_assignments); }

    VIR_List<VIR>* merged_assignments;  // assignments folded into this one, in order
    bool needs_thread = false;          // the process waits: a thread, not a method
    bool merged_part_selects = false;   // folded selects of the same vector
    bool wired_and = false;             // folded drivers of one wand or triand net
    bool wired_or = false;              // folded drivers of one wor or trior net
    int wired_driver = -1;              // of a wired net driven with several delays: which
    int wired_drivers = 0;              // driver signal it writes, of how many
};
class VIR_ContinuousAssignment : public VIR2SystemC_ContinuousAssignment {
    VIR_CONCRETE(ContinuousAssignment)
};

// ---- ProceduralContinuousAssignment (65): assign, deassign, force or release ---------------
class VIRBase_ProceduralContinuousAssignment : public VIR_Assignment {
    VIR_DATA_LAYER(ProceduralContinuousAssignment)
    VIR_ENUM(VR_ForceType, ftype)
    VIR_FIELDS(VIR_F(ftype))
};
class VIRCodeGen_ProceduralContinuousAssignment : public VIRBase_ProceduralContinuousAssignment {
public:
    int semantic_chk() override;
    // The element checks of a concatenation on the left-hand side; returns 1.
    int extract_concatenation(VIR_Expression* e);
};
class VIR2SystemC_ProceduralContinuousAssignment : public VIRCodeGen_ProceduralContinuousAssignment {
    VIR_GENERATORS
};
class VIR_ProceduralContinuousAssignment : public VIR2SystemC_ProceduralContinuousAssignment {
    VIR_CONCRETE(ProceduralContinuousAssignment)
};

// ---- DefParam (66): one assignment of a defparam statement -------------------------------
class VIRBase_DefParam : public VIR_Assignment {
    VIR_DATA_LAYER(DefParam)
    VIR_FIELDS()
};
class VIRCodeGen_DefParam : public VIRBase_DefParam {
public:
    int semantic_chk() override;
};
class VIR2SystemC_DefParam : public VIRCodeGen_DefParam {
    VIR_GENERATORS
};
class VIR_DefParam : public VIR2SystemC_DefParam {
    VIR_CONCRETE(DefParam)
};

// ---- BlockOfStatement (67): begin-end or fork-join, named or not; a scope -----------------
class VIRBase_BlockOfStatement : public VIR_Statement {
    VIR_DATA_LAYER(BlockOfStatement)
    VIR_ENUM(VR_BlockType, btype)
    VIR_NODE(VIR_Identifier, blockid)
    VIR_LIST(VIR_Declaration, decls)
    VIR_LIST(VIR_Statement, sts)
    VIR_FIELDS(VIR_F(btype) VIR_F(blockid) VIR_F(decls) VIR_F(sts))
};
class VIRCodeGen_BlockOfStatement : public VIRBase_BlockOfStatement, public VIRCodeGen_Block {
public:
    VIRCodeGen_BlockOfStatement() : VIRCodeGen_Block(VR_BLOCK_OF_STATEMENT_KIND, this) {}
    int prune() override;
    int semantic_chk() override;
    VIR_SCOPE_LOOKUPS
    VIR* to_vir_type() override;

protected:
    // The block's own declarations; no upward step.
    VIR* find_local_decl(VIR_Identifier* name);
};
class VIR2SystemC_BlockOfStatement : public VIRCodeGen_BlockOfStatement {
    VIR_GENERATORS
public:
    bool parallel_waits = false;  // a fork-join whose branches wait: they run as processes
};
class VIR_BlockOfStatement : public VIR2SystemC_BlockOfStatement {
    VIR_CONCRETE(BlockOfStatement)
};

// ---- ConditionalStatement (68): if with optional else ------------------------------------
class VIRBase_ConditionalStatement : public VIR_Statement {
    VIR_DATA_LAYER(ConditionalStatement)
    VIR_NODE(VIR_Expression, condition)
    VIR_NODE(VIR_Statement, then_st)
    VIR_NODE(VIR_Statement, else_st)
    VIR_FIELDS(VIR_F(condition) VIR_F(then_st) VIR_F(else_st))
};
class VIRCodeGen_ConditionalStatement : public VIRBase_ConditionalStatement {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_ConditionalStatement : public VIRCodeGen_ConditionalStatement {
    VIR_GENERATORS
};
class VIR_ConditionalStatement : public VIR2SystemC_ConditionalStatement {
    VIR_CONCRETE(ConditionalStatement)
};

// ---- DisableStatement (69) ---------------------------------------------------------------
class VIRBase_DisableStatement : public VIR_Statement {
    VIR_DATA_LAYER(DisableStatement)
    VIR_NODE(VIR_LValue, task_or_block)
    VIR_FIELDS(VIR_F(task_or_block))
};
class VIRCodeGen_DisableStatement : public VIRBase_DisableStatement {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_DisableStatement : public VIRCodeGen_DisableStatement {
    VIR_GENERATORS
};
class VIR_DisableStatement : public VIR2SystemC_DisableStatement {
    VIR_CONCRETE(DisableStatement)
};

// ---- EventStatement (70): an event trigger (->) -------------------------------------------
class VIRBase_EventStatement : public VIR_Statement {
    VIR_DATA_LAYER(EventStatement)
    VIR_NODE(VIR_LValue, event)
    VIR_FIELDS(VIR_F(event))
};
class VIRCodeGen_EventStatement : public VIRBase_EventStatement {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_EventStatement : public VIRCodeGen_EventStatement {
    VIR_GENERATORS
};
class VIR_EventStatement : public VIR2SystemC_EventStatement {
    VIR_CONCRETE(EventStatement)
};

// ---- LoopStatement (71): forever, repeat or while ----------------------------------------
class VIRBase_LoopStatement : public VIR_Statement {
    VIR_DATA_LAYER(LoopStatement)
    VIR_NODE(VIR_Expression, condition)
    VIR_NODE(VIR_Statement, st)
    VIR_ENUM(VR_LoopType, ltype)
    VIR_FIELDS(VIR_F(condition) VIR_F(st) VIR_F(ltype))
};
class VIRCodeGen_LoopStatement : public VIRBase_LoopStatement {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_LoopStatement : public VIRCodeGen_LoopStatement {
    VIR_GENERATORS
};
class VIR_LoopStatement : public VIR2SystemC_LoopStatement {
    VIR_CONCRETE(LoopStatement)
};

// ---- ForLoopStatement (72): a for loop ---------------------------------------------------
class VIRBase_ForLoopStatement : public VIR_LoopStatement {
    VIR_DATA_LAYER(ForLoopStatement)
    VIR_NODE(VIR_Assignment, init)
    VIR_NODE(VIR_Assignment, iter)
    VIR_FIELDS(VIR_F(init) VIR_F(iter))
};
class VIRCodeGen_ForLoopStatement : public VIRBase_ForLoopStatement {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_ForLoopStatement : public VIRCodeGen_ForLoopStatement {
    VIR_GENERATORS
};
class VIR_ForLoopStatement : public VIR2SystemC_ForLoopStatement {
    VIR_CONCRETE(ForLoopStatement)
};

// ---- ProceduralTimingControl (73): a statement under a delay or event control -------------
class VIRBase_ProceduralTimingControl : public VIR_Statement {
    VIR_DATA_LAYER(ProceduralTimingControl)
    VIR_NODE(VIR_DelayControl, dcontrol)
    VIR_NODE(VIR_EventControl, econtrol)
    VIR_NODE(VIR_Statement, st)
    VIR_NODE(VIR_Expression, r_exp)
    VIR_FIELDS(VIR_F(dcontrol) VIR_F(econtrol) VIR_F(st) VIR_F(r_exp))
};
class VIRCodeGen_ProceduralTimingControl : public VIRBase_ProceduralTimingControl {
public:
    int prune() override;
    int semantic_chk() override;
    VIR_SCALAR(VIR_Always*, always_ptr)  // the process holding the statement, not owned
    VIR_SCALAR(VIR_Initial*, initial_ptr)  // likewise
};
class VIR2SystemC_ProceduralTimingControl : public VIRCodeGen_ProceduralTimingControl {
    VIR_GENERATORS
};
class VIR_ProceduralTimingControl : public VIR2SystemC_ProceduralTimingControl {
    VIR_CONCRETE(ProceduralTimingControl)
};

// ---- TaskEnable (74): a call of a user task or a system task -------------------------------
class VIRBase_TaskEnable : public VIR_Statement {
    VIR_DATA_LAYER(TaskEnable)
    VIR_NODE(VIR_LValue, name)
    VIR_LIST(VIR_Expression, params)
    VIR_BOOL(is_system)
    VIR_FIELDS(VIR_F(name) VIR_F(params) VIR_F(is_system))
};
class VIRCodeGen_TaskEnable : public VIRBase_TaskEnable {
public:
    int prune() override;
    int semantic_chk() override;
    // module_ptr from parent_block by the module link walk.
    virtual void setup();
    VIR_SCALAR(VIRCodeGen_Block*, module_ptr)  // enclosing module's scope
};
class VIR2SystemC_TaskEnable : public VIRCodeGen_TaskEnable {
    VIR_GENERATORS
public:
    bool is_monitor = false;                  // a call of the monitor family
    bool monitor_from_start = false;          // the whole body of an initial: watches from time 0
    std::string monitor_name;                 // its process, unique in the module
    VIR_TaskDeclaration* task_decl = nullptr;  // the called user task, not owned
};
class VIR_TaskEnable : public VIR2SystemC_TaskEnable {
    VIR_CONCRETE(TaskEnable)
};

// ---- WaitStatement (75) -------------------------------------------------------------------
class VIRBase_WaitStatement : public VIR_Statement {
    VIR_DATA_LAYER(WaitStatement)
    VIR_NODE(VIR_Expression, condition)
    VIR_NODE(VIR_Statement, st)
    VIR_FIELDS(VIR_F(condition) VIR_F(st))
};
class VIRCodeGen_WaitStatement : public VIRBase_WaitStatement {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_WaitStatement : public VIRCodeGen_WaitStatement {
    VIR_GENERATORS
};
class VIR_WaitStatement : public VIR2SystemC_WaitStatement {
    VIR_CONCRETE(WaitStatement)
};

// ---- CaseStatement (76): case, casex or casez ---------------------------------------------
class VIRBase_CaseStatement : public VIR_Statement {
    VIR_DATA_LAYER(CaseStatement)
    VIR_ENUM(VR_CaseType, ctype)
    VIR_NODE(VIR_Expression, selector)
    VIR_LIST(VIR_CaseItem, items)
    VIR_FIELDS(VIR_F(ctype) VIR_F(selector) VIR_F(items))
};
class VIRCodeGen_CaseStatement : public VIRBase_CaseStatement {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_CaseStatement : public VIRCodeGen_CaseStatement {
    VIR_GENERATORS
};
class VIR_CaseStatement : public VIR2SystemC_CaseStatement {
    VIR_CONCRETE(CaseStatement)
};

// ---- CaseItem (97): labels or default, and the item's statement ----------------------------
class VIRBase_CaseItem : public VIR_Tuple {
    VIR_DATA_LAYER(CaseItem)
    VIR_LIST(VIR_Expression, exps)
    VIR_BOOL(is_default)
    VIR_NODE(VIR_Statement, st)
    VIR_FIELDS(VIR_F(exps) VIR_F(is_default) VIR_F(st))
};
class VIRCodeGen_CaseItem : public VIRBase_CaseItem {
public:
    // Labels and statement in the scope of the owning case statement.
    int prune() override;
    int semantic_chk() override;
    VIR_SCALAR(VIR_CaseStatement*, case_ptr)  // the case statement holding the item, not owned
};
class VIR2SystemC_CaseItem : public VIRCodeGen_CaseItem {
    VIR_GENERATORS
};
class VIR_CaseItem : public VIR2SystemC_CaseItem {
    VIR_CONCRETE(CaseItem)
};
