// Control flow in process, task and function bodies: blocks, if, case, loops and disable.
// Every statement inside one of them gets every pass that the construct itself gets.
#include <set>
#include <vector>

#include "driver/messages.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/locals.h"
#include "gen/names.h"
#include "gen/proc_gen.h"
#include "gen/proc_texts.h"
#include "ir/cast.h"

namespace {

// Passes a header mode to each child statement: the sensitivity walk with the caller's list.
int header_pass(std::initializer_list<VIR*> children, std::string& out, int mode, int indent, VR_StringList& list) {
    for (VIR* child : children)
        if (child)
            if (int r = child->generate_h(out, mode, indent, mode == VR_SENSITIVITY_GEN ? list : gen::no_list())) return r;
    return 0;
}

// The declaration pass over the children, with the caller's list.
int local_decls(std::initializer_list<VIR*> children, std::string& out, int indent, VR_StringList& list) {
    for (VIR* child : children)
        if (child)
            if (int r = child->generate_cpp(out, VR_LOCAL_DECL_GEN, indent, list)) return r;
    return 0;
}

// The sensitivity items of an expression read by a construct (no other pass visits it).
int read_expression(VIR_Expression* e, std::string& out, int mode, int indent, VR_StringList& list) {
    return e && mode == VR_SENSITIVITY_GEN ? proc_gen::sensitivity_of(e, out, indent, list) : 0;
}


}  // namespace

// ---- Blocks -------------------------------------------------------------------------------

int VIR2SystemC_BlockOfStatement::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    if (!get_sts()) return 0;
    const bool parallel = get_btype() == VR_PARALLEL_BLOCK && mode == VR_ANALYSIS_GEN;
    // The writes of each branch, which are processes of their own if any branch waits.
    std::vector<std::vector<VIR_Declaration*>> branch_writes;
    for (VIR_Statement* st : *get_sts()) {
        if (!st) continue;
        if (parallel) {
            // Branches that wait run side by side.
            std::string report;
            branch_writes.emplace_back();
            proc_gen::WritingScope writing(proc_gen::WritingScope::writer(), &branch_writes.back());
            if (int r = st->generate_h(report, mode, indent, gen::no_list())) return r;
            if (!report.empty()) {
                parallel_waits = true;
                out = report;
                gen::use_runtime(proc_gen::module_around(get_parent_block()), gen::runtime_sched);
            }
            continue;
        }
        if (int r = st->generate_h(out, mode, indent, mode == VR_SENSITIVITY_GEN ? strs : gen::no_list())) return r;
    }
    std::size_t k = 0;
    for (VIR_Statement* st : *get_sts())
        if (st && k < branch_writes.size())
            proc_gen::count_writes(parallel_waits ? st : proc_gen::WritingScope::writer(), branch_writes[k++]);
    return 0;
}

namespace {

// fork ... join whose branches wait: each branch a process of its own, joined at the end.
int parallel_branches(VIR_BlockOfStatement& block, std::string& out, int indent, VR_StringList& list) {
    gen::tabs(out, indent);
    out += "SC_FORK\n";
    bool first = true;
    for (VIR_Statement* st : *block.get_sts()) {
        if (!st) continue;
        if (!first) out += ",\n";
        first = false;
        gen::tabs(out, indent + 1);
        out += "sc_spawn([&]() {\n";
        if (int r = st->generate_cpp(out, VR_STATEMENT_GEN, indent + 2, list)) return r;
        gen::tabs(out, indent + 1);
        out += "})";
    }
    out += "\n";
    gen::tabs(out, indent);
    out += "SC_JOIN\n";
    return 0;
}

}  // namespace

int VIR2SystemC_BlockOfStatement::generate_cpp(std::string& out, int mode, int indent, VR_StringList& strs) {
    if (mode == VR_LOCAL_DECL_GEN) {
        if (get_sts())
            for (VIR_Statement* st : *get_sts())
                if (st)
                    if (int r = st->generate_cpp(out, mode, indent, strs)) return r;
        return 0;
    }
    VIR_Identifier* name = get_blockid();
    // The label of a second block of one name is its path (outer2_inner): labels of one
    // function must differ.
    const std::string label = name ? gen::block_label(*static_cast<VIR_BlockOfStatement*>(this)) : "";
    int depth = indent;
    if (name) {
        gen::tabs(out, indent);
        out += "{ // begin of block: " + label + "\n";
        depth = indent + 1;
    }
    // Variables with static storage are members of the module.
    if (get_decls())
        for (VIR_Declaration* d : *get_decls())
            if (d && !gen::static_local(d))
                if (int r = d->generate_h(out, VR_OBJECT_DECL_GEN, depth, gen::no_list())) return r;
    if (parallel_waits && proc_gen::honour_delays()) {
        if (int r = parallel_branches(*static_cast<VIR_BlockOfStatement*>(this), out, depth, strs)) return r;
    } else if (get_sts()) {
        for (VIR_Statement* st : *get_sts())
            if (st)
                if (int r = st->generate_cpp(out, VR_STATEMENT_GEN, depth, strs)) return r;
    }
    if (name) {
        gen::tabs(out, indent);
        out += "} // end of block: " + label + "\n";
        gen::tabs(out, indent);
        out += label + ":;\n";
    }
    return 0;
}

// ---- If -------------------------------------------------------------------------------------

int VIR2SystemC_ConditionalStatement::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    if (int r = read_expression(get_condition(), out, mode, indent, strs)) return r;
    return header_pass({get_then_st(), get_else_st()}, out, mode, indent, strs);
}

int VIR2SystemC_ConditionalStatement::generate_cpp(std::string& out, int mode, int indent, VR_StringList& strs) {
    if (mode == VR_LOCAL_DECL_GEN) return local_decls({get_then_st(), get_else_st()}, out, indent, strs);
    if (!get_condition()) return 0;
    gen::tabs(out, indent);
    out += "if( ";
    if (int r = gen::expr::write_truth(out, get_condition(), VR_RVALUE_GEN, indent)) return r;
    out += " ) \n";
    if (int r = proc_gen::braced(get_then_st(), out, indent, strs)) return r;
    if (get_else_st()) {
        gen::tabs(out, indent);
        out += "else\n";
        if (int r = proc_gen::braced(get_else_st(), out, indent, strs)) return r;
    }
    return 0;
}

// ---- Loops ------------------------------------------------------------------------------------

int VIR2SystemC_LoopStatement::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    if (int r = read_expression(get_condition(), out, mode, indent, strs)) return r;
    return header_pass({get_st()}, out, mode, indent, strs);
}

int VIR2SystemC_LoopStatement::generate_cpp(std::string& out, int mode, int indent, VR_StringList& strs) {
    if (mode == VR_LOCAL_DECL_GEN) return local_decls({get_st()}, out, indent, strs);
    VIR_Expression* condition = get_condition();
    gen::tabs(out, indent);
    switch (get_ltype()) {
    case VR_FOREVER_LOOP:
        out += "while(1)\n";
        break;
    case VR_REPEAT_LOOP: {
        // The count is read once, signed: a count of zero or less runs no iteration.
        const std::string counter =
            "lumo_i_" + std::to_string(get_st() ? get_st()->get_line_number() : get_line_number());
        out += "for(long " + counter + "=";
        gen::AssignTarget count;
        count.cpp = gen::CppType::of(gen::CppKind::int64);
        if (int r = gen::write_assigned_value(out, condition, count, VR_RVALUE_GEN, indent, gen::no_list())) return r;
        out += "; " + counter + ">0; " + counter + "--)\n";
        break;
    }
    case VR_WHILE_LOOP:
        out += "while(";
        if (int r = gen::expr::write_truth(out, condition, VR_RVALUE_GEN, indent)) return r;
        out += ")\n";
        break;
    default:
        return 0;
    }
    return proc_gen::braced(get_st(), out, indent, strs);
}

int VIR2SystemC_ForLoopStatement::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    if (int r = read_expression(get_condition(), out, mode, indent, strs)) return r;
    if (int r = header_pass({get_st()}, out, mode, indent, strs)) return r;
    if (mode != VR_ANALYSIS_GEN && mode != VR_SENSITIVITY_GEN) return 0;
    return header_pass({get_init(), get_iter()}, out, mode, indent, strs);
}

int VIR2SystemC_ForLoopStatement::generate_cpp(std::string& out, int mode, int indent, VR_StringList& strs) {
    if (mode == VR_LOCAL_DECL_GEN) return local_decls({get_init(), get_condition(), get_iter(), get_st()}, out, indent, strs);
    gen::tabs(out, indent);
    out += "for(";
    if (get_init())
        if (int r = get_init()->generate_cpp(out, mode, indent, gen::no_list())) return r;
    out += "; ";
    if (int r = gen::expr::write_truth(out, get_condition(), VR_RVALUE_GEN, indent)) return r;
    out += "; ";
    if (get_iter())
        if (int r = get_iter()->generate_cpp(out, mode, indent, gen::no_list())) return r;
    out += ") \n";
    return proc_gen::braced(get_st(), out, indent, strs);
}

// ---- Disable: a jump to the label after the named block ------------------------------------

namespace {

// The named block of that name around the statement, within the function being written (a
// branch of a fork that runs as a process is a function of its own).
// Returns the block, whose label the jump names; null when there is none.
VIR_BlockOfStatement* encloses(VIRCodeGen_Block* scope, const char* name) {
    for (VIR* node = scope ? vir_of_scope(scope) : nullptr; node;) {
        auto* block = vir_cast<VIR_BlockOfStatement>(node);
        // The branches of a fork that waits are functions of their own: no jump leaves them.
        if (!block || block->parallel_waits) return nullptr;
        if (block->get_blockid() && block->get_blockid()->get_name() &&
            std::string(block->get_blockid()->get_name()) == name)
            return block;
        VIRCodeGen_Block* up = block->get_parent_block();
        node = up ? vir_of_scope(up) : nullptr;
    }
    return nullptr;
}

// The task named `name` encloses the statement through blocks that are no processes of their
// own: disabling it ends the call, a return from the task's function.
bool in_task(VIRCodeGen_Block* scope, const char* name) {
    for (VIR* node = scope ? vir_of_scope(scope) : nullptr; node;) {
        if (auto* task = vir_cast<VIR_TaskDeclaration>(node))
            return task->get_name() && task->get_name()->get_name() && std::string(task->get_name()->get_name()) == name;
        auto* block = vir_cast<VIR_BlockOfStatement>(node);
        if (!block || block->parallel_waits) return false;
        VIRCodeGen_Block* up = block->get_parent_block();
        node = up ? vir_of_scope(up) : nullptr;
    }
    return false;
}

}  // namespace

int VIR2SystemC_DisableStatement::generate_h(std::string&, int, int, VR_StringList&) { return 0; }

int VIR2SystemC_DisableStatement::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    if (mode == VR_LOCAL_DECL_GEN) return 0;
    auto* target = vir_cast<VIR_IdExpression>(get_task_or_block());
    const char* name = proc_gen::name_text(target);
    VIR_BlockOfStatement* block = target ? encloses(get_parent_block(), name) : nullptr;
    if (!block && target && in_task(get_parent_block(), name)) {
        gen::tabs(out, indent);
        out += "return;\n";
        return 0;
    }
    if (!block) {
        gen::refuse(out, format_msg(proc_text::disable_refused, name).c_str());
        return 0;
    }
    gen::tabs(out, indent);
    out += "goto ";
    out += gen::block_label(*block);  // the label as the block writes it
    out += ";\n";
    return 0;
}
