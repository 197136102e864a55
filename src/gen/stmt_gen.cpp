// Procedural assignments, timing-controlled statements, wait statements and event triggers.
#include <vector>

#include "gen/decl_types.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/literals.h"
#include "gen/nb_gen.h"
#include "gen/names.h"
#include "gen/proc_gen.h"
#include "gen/proc_texts.h"
#include "gen/selects.h"
#include "ir/cast.h"

using proc_gen::honour_delays;

// ---- Procedural assignments ----------------------------------------------------------------

namespace {

// What an assignment reads besides its value, for @*: the indexes of its target's selects
// (next[sel] = 1 reads sel).
int target_sensitivity(VIR* target, std::string& out, int indent, VR_StringList& list) {
    // A concatenation is walked part by part, so {a[i], b[j]} = v reports i and then j. The first
    // non-zero result ends the walk and is handed up unchanged.
    if (auto* c = vir_cast<VIR_Concatenation>(target)) {
        if (c->get_exps())
            for (VIR_Expression* part : *c->get_exps())
                if (int r = target_sensitivity(part, out, indent, list)) return r;
        return 0;
    }
    std::vector<VIR_Expression*> indexes;
    gen::select_indexes(target, indexes, false);
    // Constant indexes are left out because they cannot change and so can never wake a process:
    // next[3] = 1 adds nothing here.
    for (VIR_Expression* e : indexes)
        if (e && !e->get_is_const())
            if (int r = proc_gen::sensitivity_of(e, out, indent, list)) return r;
    return 0;
}

// Called in the analysis pass, because the mark sits on the declaration and four_valued_target
// reads it for every later write to that target. The mark is only ever set, so one assignment
// whose value holds z changes the form of the other assignments to the same variable too. An
// assignment without a value or target leaves no mark.
void mark_value_kinds(VIR_BlockingAssignment& a) {
    VIR_Expression* value = a.get_exp();
    VIR* target = a.get_lval();
    if (!value || !target) return;
    const bool select_or_name = vir_cast<VIR_IdExpression>(target) != nullptr;
    const bool has_z = gen::holds_z(value, 0);
    VIR_Declaration* decl = proc_gen::declaration_of(target);
    if (has_z && select_or_name && decl) decl->four_valued = true;
}

// The wait of an event control with a repeat count: the count taken once, then that many
// waits for the event.
int repeated_wait(std::string& out, VIR_Expression* count, VIR_EventControl& event, int mode, int indent) {
    // The count stands in the loop's initialiser, so later changes to its operands do not alter
    // the number of waits: repeat (3) gives a loop running lumo_repeat through 3, 2, 1. A count of
    // zero or below waits for nothing.
    gen::tabs(out, indent);
    out += "for (int lumo_repeat = ";
    if (int r = count->generate_cpp(out, VR_RVALUE_GEN, indent, gen::no_list())) return r;
    out += "; lumo_repeat > 0; --lumo_repeat)\n";
    // No braces are written around the body, so the event control has to produce a single
    // statement; a second one would run once, after the loop.
    return event.generate_cpp(out, mode, indent + 1, gen::no_list());
}

// Depends on the marks of the analysis pass being complete. A concatenation never counts as
// four-valued, whatever declaration is found for it.
bool four_valued_target(VIR* target) {
    VIR_Declaration* d = proc_gen::declaration_of(target);
    return d && d->four_valued && target->get_kind() != VR_CONCATENATION_KIND;
}

// target = value, with the target's local copy when the list names one.
int assignment_text(VIR_BlockingAssignment& a, std::string& out, int indent, VR_StringList& list,
                    const std::string& timing) {
    // Writes the target's opening text, the value and the target's closing text, in that order.
    // The hint below is not passed to any call; it stays in scope until the function ends, so it
    // covers the writing of the value.
    VIR* target = a.get_lval();
    VIR_Expression* value = a.get_exp();
    const bool four = four_valued_target(target);
    // A literal written to a four-valued target takes the form of its width (sc_logic, sc_lv).
    gen::FourValuedTarget hint(four ? gen::target_of(vir_cast<VIR_Expression>(target)).width.text : std::string());
    // For a conditional value the target's opening text is not put in out but pushed as the last
    // entry of the list, which goes on to the value writer. That entry must be in place before the
    // call.
    if (value && value->get_kind() == VR_TRINARY_EXPRESSION_KIND) {
        std::string start;
        target->generate_cpp(start, VR_LVALUE_BEGIN_GEN, indent, list);
        list.push_back(start);
        gen::write_assigned_value(out, value, gen::target_of(a.get_lval()), four ? VR_TRINARY_ASSIGN_4V_GEN : VR_TRINARY_ASSIGN_GEN,
                                  indent, list);
    } else {
        target->generate_cpp(out, VR_LVALUE_BEGIN_GEN, indent, list);
        if (value)
            gen::write_assigned_value(out, value, gen::target_of(a.get_lval()), four ? VR_RVALUE_4V_GEN : VR_RVALUE_GEN, indent,
                                      gen::no_list());
    }
    if (timing.empty()) {
        target->generate_cpp(out, VR_LVALUE_END_GEN, indent, list);
    } else {
        // The wait travels as the last entry of the list, so the closing text can place it between
        // taking the value and writing it: in a = #5 b, b is read before the delay and a changes
        // after it.
        list.push_back(timing);
        target->generate_cpp(out, VR_LVALUE_END_TIMED_GEN, indent, list);
    }
    return 0;
}

// The type that holds a sampled value until its delayed write.
std::string sample_type(VIR* target) {
    // Tries the most exact answer first: int for an integer variable, then the type of the
    // declared width, then bool for a bit picked by an index, and auto for the rest. The
    // declaration counts only for a plain name, since a select of a wide variable does not have
    // the width of the whole.
    VIR_Declaration* d = proc_gen::declaration_of(target);
    if (d && proc_gen::is_plain_name(target)) {
        bool is_signed = false;
        if (auto* v = vir_cast<VIR_VariableDeclaration>(d)) {
            if (v->get_var_type() == VR_INTEGER_VARIABLE) return "int";
            is_signed = v->get_is_signed();
        }
        if (auto* s = vir_cast<VIR_SignalDeclaration>(d)) {
            if (s->get_var_type() == VR_INTEGER_VARIABLE) return "int";
            is_signed = s->get_is_signed();
        }
        if (!d->width_text.empty()) {
            // Trailing blanks are cut because the caller puts its own space before lumo_sample.
            std::string type = gen::value_type(*d, is_signed, gen::TypeForm::plain);
            while (!type.empty() && type.back() == ' ') type.pop_back();
            return type;
        }
    }
    // A memory select yields a whole word, not one bit, so it falls through to auto.
    auto* select = vir_cast<VIR_IdIndexed>(target);
    if (select && !select->get_is_memory_select()) return "bool";
    return "auto";
}

// q <= #d v, q <= @(e) v, q <= repeat (n) @(e) v: the value and the indexes of the target are
// taken now, and the write comes after the delay (by the model's one writer of delayed values)
// or at the event; the process goes on at once.
int later_nonblocking(VIR_BlockingAssignment& a, std::string& out, int indent) {
    // Writes a braced block: the sample, the sampled indexes, then a call to lumo_nb_after or
    // lumo_nb_at with a lambda that does the write. The braces keep lumo_sample local, so several
    // such assignments can stand in one process without clashing names.
    VIR* target = a.get_lval();
    VIR_Expression* value = a.get_exp();
    gen::tabs(out, indent);
    out += "{\n";
    gen::tabs(out, indent + 1);
    out += sample_type(target) + " lumo_sample = ";
    gen::FourValuedTarget hint(four_valued_target(target) ? gen::target_of(vir_cast<VIR_Expression>(target)).width.text
                                                          : std::string());
    if (value)
        gen::write_assigned_value(out, value, gen::target_of(a.get_lval()),
                                  four_valued_target(target) ? VR_RVALUE_4V_GEN : VR_RVALUE_GEN, indent + 1, gen::no_list());
    out += ";\n";
    // Must come before the call is written, so that the index values are fixed outside the lambda.
    // With mem[i] <= #5 v and i going from 2 to 3 during the delay, the write still lands in
    // mem[2].
    gen::SampledIndexes indexes(target, a.get_module_ptr(), out, indent + 1);
    gen::tabs(out, indent + 1);
    // A delay takes precedence over an event. The else branch uses the event control unchecked,
    // which holds because later_nonblocking_form has required one of the two.
    if (a.get_dcontrol()) {
        out += "lumo_nb_after(";
        if (int r = proc_gen::delay_time(*a.get_dcontrol(), out, VR_RVALUE_GEN, indent + 1)) return r;
    } else {
        out += "lumo_nb_at(";
        if (int r = a.get_econtrol()->generate_cpp(out, VR_EVENT_OPERAND_GEN, indent + 1, gen::no_list())) return r;
        if (a.get_r_exp()) {
            out += ", ";
            if (int r = a.get_r_exp()->generate_cpp(out, VR_RVALUE_GEN, indent + 1, gen::no_list())) return r;
        }
    }
    // The lambda runs after the block has been left, so it captures by value; references to
    // lumo_sample would dangle by then.
    out += ", [=]() {\n";
    // A fresh list gives the lambda its own local copies of the target, declared and used inside
    // it. The copies of the surrounding process belong to the time of the statement, not to the
    // time of the write.
    VR_StringList copies;
    target->generate_cpp(out, VR_LOCAL_DECL_GEN, indent + 2, copies);
    target->generate_cpp(out, VR_LVALUE_BEGIN_GEN, indent + 2, copies);
    out += "lumo_sample";
    target->generate_cpp(out, VR_LVALUE_END_GEN, indent + 2, copies);
    gen::tabs(out, indent + 1);
    out += "});\n";
    gen::tabs(out, indent);
    out += "}\n";
    return 0;
}

// The analysis and the text generation both ask this question and must get the same answer: the
// analysis requests the scheduler runtime for exactly the assignments that later_nonblocking
// writes.
bool later_nonblocking_form(const VIR_BlockingAssignment& a) {
    return !proc_gen::blocking(a) && (a.get_dcontrol() || a.get_econtrol()) && honour_delays();
}

// The assignment where it stands: the declaration pass (local copies) or the statement.
int inline_assignment(VIR_BlockingAssignment& a, std::string& out, int mode, int indent, VR_StringList& strs) {
    // Called first with VR_LOCAL_DECL_GEN and then for the statement. What the declaration pass
    // leaves in strs is how the statement finds the target's local copy.
    VIR* target = a.get_lval();
    if (!target) return 0;
    const bool timed = honour_delays() && (a.get_dcontrol() || a.get_econtrol());
    if (mode == VR_LOCAL_DECL_GEN) {
        target->generate_cpp(out, VR_LOCAL_DECL_GEN, indent, strs);
        // An assignment that waits in place needs a temporary to hold its value across the wait.
        // The later form keeps its value in lumo_sample instead.
        if (timed && !later_nonblocking_form(a)) target->generate_cpp(out, VR_TMP_DECL_GEN, indent, strs);
        return 0;
    }
    if (later_nonblocking_form(a)) return later_nonblocking(a, out, indent);
    // The wait is collected apart from out because the value has to be written first. When delays
    // are not honoured it stays empty, and a = #5 b comes out as a plain a = b.
    std::string timing;
    if (honour_delays()) {
        if (a.get_dcontrol())
            if (int r = a.get_dcontrol()->generate_cpp(timing, mode, indent, gen::no_list())) return r;
        // a = repeat (n) @(e) b: the value is taken at once, written after n events.
        if (a.get_econtrol() && a.get_r_exp()) {
            if (int r = repeated_wait(timing, a.get_r_exp(), *a.get_econtrol(), mode, indent)) return r;
        } else if (a.get_econtrol()) {
            if (int r = a.get_econtrol()->generate_cpp(timing, mode, indent, gen::no_list())) return r;
        }
    }
    assignment_text(a, out, indent, strs, timing);
    // The commit follows the whole assignment, including its wait, so it sees the new value.
    // Nonblocking assignments get none.
    if (proc_gen::blocking(a)) proc_gen::commit_lines(target, out, indent);
    return 0;
}

}  // namespace

int VIR2SystemC_BlockingAssignment::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    auto& self = *static_cast<VIR_BlockingAssignment*>(this);
    VIR* target = get_lval();
    switch (mode) {
    case VR_ANALYSIS_GEN: {
        // Text from the operands goes to scratch, because a non-empty out has a meaning of its own
        // in this pass: it tells the enclosing construct that something inside it waits.
        std::string scratch;
        if (!proc_gen::blocking(self) && target) target->generate_h(scratch, VR_ANALYSIS_GEN, indent, gen::no_list());
        if (proc_gen::blocking(self))
            proc_gen::mark_blocking_target(target);
        else
            proc_gen::mark_nonblocking_target(target);
        proc_gen::note_write(target);
        if (get_econtrol())
            if (int r = get_econtrol()->generate_h(scratch, VR_ANALYSIS_GEN, indent, gen::no_list())) return r;
        if (get_r_exp())
            if (int r = get_r_exp()->generate_h(scratch, VR_ANALYSIS_GEN, indent, gen::no_list())) return r;
        // The order of the tests matters. The later form, as in q <= #5 v, never suspends its
        // process, so it asks only for the runtime and leaves out alone. Of the others, one with
        // its own process marks itself, and the rest, as in a = #5 b, report the wait upwards
        // through out.
        if (later_nonblocking_form(self))
            gen::use_runtime(gen::module_of(get_module_ptr()), gen::runtime_sched);
        else if (honour_delays() && (get_dcontrol() || get_econtrol()) && nb_gen::own_process(self))
            needs_thread = true;  // its own process waits, not the construct's
        else if (honour_delays() && (get_dcontrol() || get_econtrol()))
            out = "1";
        mark_value_kinds(self);
        return 0;
    }
    case VR_SENSITIVITY_GEN:
        if (int r = target_sensitivity(target, out, indent, strs)) return r;
        return proc_gen::sensitivity_of(get_exp(), out, indent, strs);
    case VR_DEFAULT_GEN:
        return nb_gen::own_process(self) ? nb_gen::declare(self, mode, indent) : 0;
    case VR_CTOR_GEN:
        if (get_econtrol())
            if (int r = get_econtrol()->generate_h(out, mode, indent, gen::no_list())) return r;
        return nb_gen::own_process(self) ? nb_gen::declare(self, mode, indent) : 0;
    default:
        return 0;
    }
}

int VIR2SystemC_BlockingAssignment::generate_cpp(std::string& out, int mode, int indent, VR_StringList& strs) {
    auto& self = *static_cast<VIR_BlockingAssignment*>(this);
    // The same inline_assignment is handed over as the writer of the body, so an assignment reads
    // the same in its own process as in place. The mode goes along unchanged, including
    // VR_QUEUED_WAIT_GEN from a timing control in front.
    if (nb_gen::own_process(self)) return nb_gen::define(self, mode, strs, inline_assignment);
    return inline_assignment(self, out, mode, indent, strs);
}

// ---- Plain assignments: the initial and step assignments of a for loop ------------------------

int VIR2SystemC_Assignment::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    if (mode == VR_ANALYSIS_GEN) {
        proc_gen::mark_blocking_target(get_lval());
        proc_gen::note_write(get_lval());
        return 0;
    }
    if (mode == VR_SENSITIVITY_GEN) {
        if (int r = target_sensitivity(get_lval(), out, indent, strs)) return r;
        return proc_gen::sensitivity_of(get_exp(), out, indent, strs);
    }
    return 0;
}

int VIR2SystemC_Assignment::generate_cpp(std::string& out, int mode, int indent, VR_StringList& strs) {
    VIR* target = get_lval();
    if (mode == VR_LOCAL_DECL_GEN) return target ? target->generate_cpp(out, mode, indent, strs) : 0;
    // Neither indentation nor a semicolon is written, so the result can stand as an expression
    // inside a loop header.
    if (target)
        if (int r = target->generate_cpp(out, VR_DEFAULT_GEN, indent, gen::no_list())) return r;
    out += " = ";
    if (get_exp())
        if (int r = get_exp()->generate_cpp(out, mode, indent, gen::no_list())) return r;
    // In a loop header the commit joins the assignment: "i = 0, lumo_commit(i)".
    for (const std::string& name : proc_gen::committed(target)) out += ", lumo_commit(" + name + ")";
    return 0;
}

// ---- Timing-controlled statements ------------------------------------------------------------

namespace {

// The controlled statement, when it is an assignment with a process of its own.
VIR_BlockingAssignment* own_process_statement(VIR_Statement* st) {
    auto* a = vir_cast<VIR_BlockingAssignment>(st);
    return a && nb_gen::own_process(*a) ? a : nullptr;
}

}  // namespace

int VIR2SystemC_ProceduralTimingControl::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    switch (mode) {
    case VR_ANALYSIS_GEN: {
        // The statement gets out itself, so a wait nested in it is reported even when this control
        // adds none. The control's own operands write to scratch and cannot be mistaken for such a
        // report.
        if (get_st())
            if (int r = get_st()->generate_h(out, mode, indent, gen::no_list())) return r;
        std::string scratch;
        if (get_econtrol())
            if (int r = get_econtrol()->generate_h(scratch, mode, indent, gen::no_list())) return r;
        if (get_r_exp())
            if (int r = get_r_exp()->generate_h(scratch, mode, indent, gen::no_list())) return r;
        if (!honour_delays() || (!get_econtrol() && !get_dcontrol())) return 0;
        // A zero delay is written as lumo_wait_zero(), which needs the scheduler runtime in the
        // module. The module is looked up from the enclosing block, and from the delay value when
        // that finds none.
        if (auto* d = vir_cast<VIR_DelayControl>(get_dcontrol()))
            if (proc_gen::zero_delay(*d)) {
                VIR_ModuleDeclaration* m = proc_gen::module_around(get_parent_block());
                gen::use_runtime(m ? m : gen::module_of(d->get_delayval1()->get_module_ptr()), gen::runtime_sched);
            }
        // In front of an assignment with a process of its own, that process waits.
        if (VIR_BlockingAssignment* own = own_process_statement(get_st()))
            own->needs_thread = true;
        else
            out = "1";
        return 0;
    }
    // Only the controlled statement adds to the sensitivity; what the delay or event reads does
    // not.
    case VR_SENSITIVITY_GEN:
        return get_st() ? get_st()->generate_h(out, mode, indent, strs) : 0;
    case VR_CTOR_GEN:
        if (get_econtrol())
            if (int r = get_econtrol()->generate_h(out, mode, indent, gen::no_list())) return r;
        return get_st() ? get_st()->generate_h(out, mode, indent, gen::no_list()) : 0;
    default:
        // The repeat count has no header text: only the statement is asked.
        return get_st() ? get_st()->generate_h(out, mode, indent, gen::no_list()) : 0;
    }
}

int VIR2SystemC_ProceduralTimingControl::generate_cpp(std::string& out, int mode, int indent, VR_StringList& strs) {
    // The declaration pass must give declarations only, so no wait is written here.
    if (mode == VR_LOCAL_DECL_GEN) return get_st() ? get_st()->generate_cpp(out, mode, indent, strs) : 0;
    if (honour_delays()) {
        // The wait of an assignment with a process of its own goes to the top of that process
        // (the queued wait), written without indentation.
        const bool queued = own_process_statement(get_st()) != nullptr;
        const int depth = queued ? 0 : indent;
        std::string wait;
        auto* delay = vir_cast<VIR_DelayControl>(get_dcontrol());
        if (delay && proc_gen::zero_delay(*delay)) {
            gen::tabs(wait, depth);
            wait += "lumo_wait_zero();\n";
        } else if (get_dcontrol()) {
            if (int r = get_dcontrol()->generate_cpp(wait, VR_STATEMENT_GEN, depth, gen::no_list())) return r;
        }
        // The repeat count applies to an event control only; beside a delay alone it is not used.
        if (get_econtrol() && get_r_exp()) {
            if (int r = repeated_wait(wait, get_r_exp(), *get_econtrol(), VR_STATEMENT_GEN, depth)) return r;
        } else if (get_econtrol()) {
            if (int r = get_econtrol()->generate_cpp(wait, VR_STATEMENT_GEN, depth, gen::no_list())) return r;
        }
        // The wait is handed over as the last entry of strs, with the mode that announces it.
        // Returning here keeps it from also being written in the surrounding process, which would
        // then be held up.
        if (queued) {
            strs.push_back(wait);
            return get_st()->generate_cpp(out, VR_QUEUED_WAIT_GEN, indent, strs);
        }
        out += wait;
    }
    return get_st() ? get_st()->generate_cpp(out, mode, indent, strs) : 0;
}

// ---- Wait statements: a loop that waits for what the condition reads ---------------------------

int VIR2SystemC_WaitStatement::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    VIR_Expression* condition = get_condition();
    switch (mode) {
    case VR_ANALYSIS_GEN: {
        std::string scratch;
        if (condition)
            if (int r = condition->generate_h(scratch, mode, indent, gen::no_list())) return r;
        if (get_st())
            if (int r = get_st()->generate_h(scratch, mode, indent, gen::no_list())) return r;
        // Non-empty scratch means that the condition or the nested statement produced text in
        // analysis. Without honoured delays nothing is reported, as no wait will be written.
        if (honour_delays() && (condition || !scratch.empty())) out = "1";
        return 0;
    }
    case VR_SENSITIVITY_GEN:
        if (int r = proc_gen::sensitivity_of(condition, out, indent, strs)) return r;
        return get_st() ? get_st()->generate_h(out, mode, indent, strs) : 0;
    default:
        return get_st() ? get_st()->generate_h(out, mode, indent, gen::no_list()) : 0;
    }
}

// For wait (a) s this writes while(!(a)) { wait(events of a); } followed by s. The test comes
// before the wait, so a condition that already holds passes without suspending, and after each
// wake-up it is tested again.
int VIR2SystemC_WaitStatement::generate_cpp(std::string& out, int mode, int indent, VR_StringList& strs) {
    if (mode == VR_LOCAL_DECL_GEN) return get_st() ? get_st()->generate_cpp(out, mode, indent, strs) : 0;
    VIR_Expression* condition = get_condition();
    // A method cannot wait: under -d only the statement is written.
    if (honour_delays()) {
        gen::tabs(out, indent);
        out += "while(!(";
        if (int r = gen::expr::write_truth(out, condition, VR_RVALUE_GEN, indent)) return r;
        out += "))\n";
        gen::tabs(out, indent);
        out += "{\n";
        gen::tabs(out, indent);
        // A condition that reads no signal never changes: the process waits for good, and the
        // rest of the model runs on (wait(0) would stop the model).
        std::string events;
        // A constant condition is not asked for events. wait (0) therefore gets the endless wait,
        // and for wait (1) the same text is written but the loop is never entered.
        if (condition && !condition->get_is_const())
            if (int r = condition->generate_cpp(events, VR_EVENT_GEN, indent, gen::no_list())) return r;
        if (events.empty()) {
            // The helper has to be noted at the point where a call to it is written, so that it is
            // requested only when needed.
            gen::note_runtime_helpers();
            out += "\tlumo_wait_forever();\n";
        } else {
            out += "\twait(" + events + ");\n";
        }
        gen::tabs(out, indent);
        out += "}\n";
    }
    return get_st() ? get_st()->generate_cpp(out, mode, indent, strs) : 0;
}

// ---- Event triggers: -> e ------------------------------------------------------------------

int VIR2SystemC_EventStatement::generate_h(std::string&, int, int, VR_StringList&) { return 0; }

int VIR2SystemC_EventStatement::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    if (mode == VR_LOCAL_DECL_GEN) return 0;
    gen::tabs(out, indent);
    if (get_event())
        if (int r = get_event()->generate_cpp(out, mode, indent, gen::no_list())) return r;
    // In SystemC, notify() without an argument is immediate: it wakes the processes already
    // waiting on the event in the current evaluation phase, and a process that starts to wait
    // afterwards does not see it.
    out += ".notify();\n";
    return 0;
}
