// Semantic checks of processes, statements, timing controls, task enables and function
// calls: what a function body may not contain, assignment targets of the wrong kind,
// argument counts, names that are not tasks, functions or blocks, and non-constant delays
// (of gates, nets and continuous assignments: a procedural delay takes any expression).
#include "elab/checks_common.h"

namespace {

// A procedural assignment may write a port declared with a variable type (output reg q, or
// output q with reg q merged into it), and the arguments of tasks and functions, which are
// local variables of the call.
bool writable_port(const VIR* target) {
    // Anything that is not a signal declaration is not writable here. must_be_reg asks only about
    // signals, so for it a false answer means a port that procedural code may not write.
    auto* s = vir_cast<VIR_SignalDeclaration>(target);
    if (!s) return false;
    // The variable type decides first. The owning scope matters only for a port without one, so an
    // argument declared plainly as input a inside a task is still writable.
    if (s->get_var_type() != VR_NONE_VARIABLE) return true;
    VIRCodeGen_Block* scope = s->get_parent_block();
    // A signal with no parent block gets VR_NO_KIND, which matches neither owner below, so it
    // counts as not writable.
    VR_Kind owner = scope ? scope->get_owner_kind() : VR_NO_KIND;
    return owner == VR_TASK_DECLARATION_KIND || owner == VR_FUNCTION_DECLARATION_KIND;
}

// A net, or a port that may not be written procedurally.
bool must_be_reg(const VIR* target) {
    if (vir_cast<VIR_NetDeclaration>(target)) return true;
    // Registers, variables and other declarations that are neither nets nor signals come out
    // false, so callers log nothing for them.
    return vir_cast<VIR_SignalDeclaration>(target) && !writable_port(target);
}

// An assignment to something that cannot be assigned; a function's name only inside a
// function, where it sets the result.
void check_target_kind(VIR_LValue* lval, VIRCodeGen_Block* scope) {
    VIR* target = lval ? lval->get_target() : nullptr;
    // The next line reads target without a null test, so is_unassignable has to answer false for a
    // missing target.
    if (!is_unassignable(target)) return;
    if (target->get_kind() == VR_FUNCTION_DECLARATION_KIND && enclosing_function(scope)) return;
    check_log(check_msg::incompatible_target, lval, lval->GetDottedName());
}

}  // namespace

// ---- The function-body check of every statement ----

int VIRCodeGen_Statement::semantic_chk() {
    // Outside a function there is nothing to check, so derived statements can call this base first
    // wherever they stand.
    VIR_FunctionDeclaration* f = enclosing_function(parent_block);
    if (!f) return 0;
    VIR* self = static_cast<VIR_Statement*>(this);
    // The static casts below depend on kind agreeing with the object's real type.
    switch (kind) {
    case VR_PROCEDURAL_TIMING_CONTROL_KIND:
        check_log(check_msg::function_timing_control, self);
        break;
    case VR_BLOCKING_ASSIGNMENT_KIND: {
        auto* a = static_cast<VIR_BlockingAssignment*>(self);
        // A timed assignment takes this branch and is never counted as setting the result. If it
        // is the only write to the function's name, the count stays 0 and the declaration's check
        // also logs function_without_result.
        if (a->get_dcontrol() || a->get_econtrol()) {
            check_log(a->get_IsBlocking() ? check_msg::function_blocking_timed : check_msg::function_nonblocking_timed,
                      self);
        } else if (a->get_lval() && a->get_lval()->get_kind() == VR_ID_EXPRESSION_KIND && !a->get_lval()->get_next() &&
                   elab_same_text(static_cast<VIR_IdExpression*>(a->get_lval())->get_id(), f->get_name())) {
            // The declaration's check zeroes this count before walking the body and reads it
            // afterwards, so it is only meaningful during that walk.
            f->set_return_assign_count(f->get_return_assign_count() + 1);
        }
        break;
    }
    case VR_TASK_ENABLE_KIND: {
        // Logged at the name's identifier: for a resolved task, the task's own name.
        VIR_LValue* name = static_cast<VIR_TaskEnable*>(self)->get_name();
        VIR_Identifier* id = reference_id(name);
        // The position falls back from the identifier to the name expression and then to the
        // statement itself, so the message has a node to point at even when the name is missing.
        VIR* at = id ? static_cast<VIR*>(id) : name ? static_cast<VIR*>(name) : self;
        check_log(check_msg::task_in_function, at, check_text(id));
        break;
    }
    case VR_WAIT_STATEMENT_KIND:
        check_log(check_msg::function_wait, self);
        break;
    default:
        break;
    }
    // The result is 0 whether or not something was logged; findings travel only through check_log.
    return 0;
}

// ---- Processes ----

int VIRCodeGen_Always::semantic_chk() {
    VIRCodeGen_Statement::semantic_chk();
    check_child(st);
    return 0;
}

int VIRCodeGen_Initial::semantic_chk() {
    VIRCodeGen_Statement::semantic_chk();
    check_child(st);
    return 0;
}

// ---- Assignments ----

int VIRCodeGen_Assignment::semantic_chk() {
    // Target and value are visited here once for both derived assignment kinds, which add only
    // their own target rules and so must not visit lval or exp again.
    VIRCodeGen_Statement::semantic_chk();
    check_child(lval);
    check_child(exp);
    return 0;
}

int VIRCodeGen_BlockingAssignment::semantic_chk() {
    VIRCodeGen_Assignment::semantic_chk();
    check_target_kind(lval, parent_block);
    if (lval) {
        // A concatenation has no single declaration to test, so its elements are tested one by one
        // and logged with a message of their own.
        if (lval->get_kind() == VR_CONCATENATION_KIND)
            extract_concatenation(lval);
        else if (is_name_reference(lval) && parent_block && must_be_reg(lval->get_target()))
            check_log(check_msg::procedural_target, lval, lval->GetDottedName());
    }
    // The delay must not go through its own semantic_chk, which demands constants: in #n a = b the
    // delay n may be a variable.
    check_procedural_delay(dcontrol);
    check_child(econtrol);
    return 0;
}

// Walks nested concatenations down to their names: {a, {b, c}} tests a, b and c separately, so one
// assignment can log several elements.
int VIRCodeGen_BlockingAssignment::extract_concatenation(VIR_Expression* e) {
    VIR* target = target_of(e);
    // Inside a concatenation even a function's name is refused.
    if (is_unassignable(target))
        check_log(check_msg::incompatible_target, e, static_cast<VIR_LValue*>(e)->GetDottedName());
    if (auto* cat = vir_cast<VIR_Concatenation>(e)) {
        if (cat->get_exps())
            for (VIR_Expression* x : *cat->get_exps())
                if (x) extract_concatenation(x);
    } else if (is_name_reference(e) && parent_block && must_be_reg(target)) {
        check_log(check_msg::procedural_target_element, e, static_cast<VIR_LValue*>(e)->GetDottedName());
    }
    return 1;
}

namespace {

// Only these two forms need a variable as target. The other force types skip the test, since
// Verilog lets force and release act on nets.
bool checks_force_target(VR_ForceType t) { return t == VR_ASSIGN_FORCE || t == VR_DEASSIGN_FORCE; }

}  // namespace

int VIRCodeGen_ProceduralContinuousAssignment::semantic_chk() {
    VIRCodeGen_Assignment::semantic_chk();
    // This test applies to every force type, unlike the must_be_reg test below.
    check_target_kind(lval, parent_block);
    if (lval) {
        if (lval->get_kind() == VR_CONCATENATION_KIND)
            extract_concatenation(lval);
        else if (is_name_reference(lval) && parent_block && checks_force_target(ftype) && must_be_reg(lval->get_target()))
            check_log(check_msg::force_target, lval);
    }
    return 0;
}

// With reg r and wire w, assign {r, w} = x logs only w. For a force type outside
// checks_force_target the walk logs nothing.
int VIRCodeGen_ProceduralContinuousAssignment::extract_concatenation(VIR_Expression* e) {
    if (auto* cat = vir_cast<VIR_Concatenation>(e)) {
        if (cat->get_exps())
            for (VIR_Expression* x : *cat->get_exps())
                if (x) extract_concatenation(x);
    } else if (is_name_reference(e) && parent_block && checks_force_target(ftype) && must_be_reg(target_of(e))) {
        check_log(check_msg::force_target_element, e, check_text(reference_id(e)));
    }
    return 1;
}

// ---- Calls ----

int VIRCodeGen_TaskEnable::semantic_chk() {
    // Inside a function this already logs the enable as forbidden; the name and argument checks
    // still follow, so one enable can give several messages.
    VIRCodeGen_Statement::semantic_chk();
    check_child(name);
    // An unresolved name has no target, so neither the kind nor the argument count is judged here.
    if (VIR* target = name ? name->get_target() : nullptr) {
        std::string text = check_text(reference_id(name));
        if (target->get_kind() == VR_TASK_DECLARATION_KIND) {
            // A task with two formals enabled as t(x) compares 1 with 2 and is logged.
            if (count_of(params) != formal_count(static_cast<VIR_TaskDeclaration*>(target)))
                check_log(check_msg::task_argument_count, name, text);
        } else {
            check_log(check_msg::not_a_task, name, text);
        }
    }
    check_each(params);
    return 0;
}

// A call is an expression, so the function-body check of statements is not run for it.
int VIRCodeGen_FunctionCall::semantic_chk() {
    if (func) {
        func->semantic_chk();
        std::string text = check_text(reference_id(func));
        // The count is compared only when a function declaration was bound; the kind test below
        // looks at the name's target instead, so a name that leads to a net is logged as not a
        // function.
        if (func_decl && count_of(actuals) != formal_count(func_decl))
            check_log(check_msg::function_argument_count, static_cast<VIR_FunctionCall*>(this), text);
        VIR* target = func->get_target();
        if (target && target->get_kind() != VR_FUNCTION_DECLARATION_KIND) check_log(check_msg::not_a_function, func, text);
    }
    // Arguments are checked even when the call has no function name or a wrong one.
    check_each(actuals);
    return 0;
}

// ---- Other statements ----

int VIRCodeGen_DisableStatement::semantic_chk() {
    VIR* target = task_or_block ? task_or_block->get_target() : nullptr;
    // A name that led to no declaration passes without a message here.
    if (target && target->get_kind() != VR_BLOCK_OF_STATEMENT_KIND)
        check_log(check_msg::disable_not_block, task_or_block, check_text(reference_id(task_or_block)));
    return VIRCodeGen_Statement::semantic_chk();
}

int VIRCodeGen_CaseStatement::semantic_chk() {
    VIRCodeGen_Statement::semantic_chk();
    check_child(selector);
    check_each(items);
    return 0;
}

// An item is not a statement itself, so it skips the function-body check; the statement it holds
// runs its own.
int VIRCodeGen_CaseItem::semantic_chk() {
    check_each(exps);
    check_child(st);
    return 0;
}

int VIRCodeGen_ConditionalStatement::semantic_chk() {
    VIRCodeGen_Statement::semantic_chk();
    check_child(condition);
    check_child(then_st);
    check_child(else_st);
    return 0;
}

int VIRCodeGen_EventStatement::semantic_chk() {
    VIRCodeGen_Statement::semantic_chk();
    check_child(event);
    return 0;
}

int VIRCodeGen_LoopStatement::semantic_chk() {
    VIRCodeGen_Statement::semantic_chk();
    check_child(condition);
    check_child(st);
    return 0;
}

int VIRCodeGen_ForLoopStatement::semantic_chk() {
    // The loop base runs the function-body check once and visits condition and body, so messages
    // about init and iter come after those of the body.
    VIRCodeGen_LoopStatement::semantic_chk();
    check_child(init);
    check_child(iter);
    return 0;
}

int VIRCodeGen_ProceduralTimingControl::semantic_chk() {
    VIRCodeGen_Statement::semantic_chk();
    // As in a blocking assignment, the delay avoids the constant test of DelayControl.
    check_procedural_delay(dcontrol);
    check_child(econtrol);
    check_child(st);
    check_child(r_exp);
    return 0;
}

int VIRCodeGen_WaitStatement::semantic_chk() {
    VIRCodeGen_Statement::semantic_chk();
    check_child(condition);
    check_child(st);
    return 0;
}

// ---- Delays and event controls ----

int VIRCodeGen_DelayControl::semantic_chk() {
    // Reached for the delays of gates, nets and continuous assignments, where a value that is not
    // constant is an error.
    check_constant(delayval1);
    return 0;
}

int VIRCodeGen_Delay2::semantic_chk() {
    // Each delay class checks its predecessor's values first and then adds one, so in #(2, 3, n)
    // all three are tested once, in written order.
    VIRCodeGen_DelayControl::semantic_chk();
    check_constant(delayval2);
    return 0;
}

int VIRCodeGen_Delay3::semantic_chk() {
    VIRCodeGen_Delay2::semantic_chk();
    check_constant(delayval3);
    return 0;
}

int VIRCodeGen_EventControl::semantic_chk() {
    check_child(ev_exp);
    return 0;
}

int VIRCodeGen_OREventControl::semantic_chk() {
    VIRCodeGen_EventControl::semantic_chk();
    // Both operands run their own checks, so a chain such as a or b or c is covered by recursion.
    check_child(left);
    check_child(right);
    return 0;
}
