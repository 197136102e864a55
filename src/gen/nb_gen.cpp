// Option -n: non-blocking assignments with processes of their own. A construct dissolves only
// where its assignments, each run by a process of its own, do what the construct's one process
// would have done: the same events start them, and none of them waits for another.
#include "gen/nb_gen.h"

#include <unordered_set>
#include <vector>

#include "driver/settings.h"
#include "gen/gen.h"
#include "gen/port_binding.h"
#include "gen/proc_gen.h"
#include "gen/proc_texts.h"
#include "ir/cast.h"

using proc_gen::honour_delays;

namespace {

namespace frame_text {
const char* const prototype = "\tvoid ";
const char* const prototype_end = "();\n";
const char* const method = "\n\t\tSC_METHOD(";
const char* const thread = "\n\t\tSC_THREAD(";
const char* const registration_end = ");\n";
const char* const loop_begin = "\twhile(1)\n\t{\n";
const char* const wait_for_sensitivity = "\t\twait();\n";
const char* const loop_end = "\t}\n";
const char* const body_end = "}\n";
}  // namespace frame_text

bool separate_processes() {
    return general_settings && !general_settings->shared_nb_processes;
}

// The non-blocking assignment that a statement of the construct is, or that a timing control
// standing there holds, when elaboration linked it to the construct.
VIR_BlockingAssignment* member_assignment(VIR_Statement* st, const VIR* construct) {
    auto* control = vir_cast<VIR_ProceduralTimingControl>(st);
    auto* a = vir_cast<VIR_BlockingAssignment>(control ? control->get_st() : st);
    if (!a || proc_gen::blocking(*a)) return nullptr;
    const VIR* linked =
        a->get_always_ptr() ? static_cast<const VIR*>(a->get_always_ptr()) : a->get_initial_ptr();
    return linked == construct ? a : nullptr;
}

// The statement holds up what follows it in its process: a wait in front of the assignment
// (its own delay or event control is written without waiting).
bool member_waits(VIR_Statement* st) {
    if (!honour_delays()) return false;
    auto* control = vir_cast<VIR_ProceduralTimingControl>(st);
    return control && (control->get_dcontrol() || control->get_econtrol());
}

// Records the declarations a target writes; false when one of them is written already (two
// processes would then write one signal, or whole copies of one vector).
bool claim_targets(VIR* target, std::unordered_set<const VIR_Declaration*>& written) {
    if (auto* c = vir_cast<VIR_Concatenation>(target)) {
        if (c->get_exps())
            for (VIR_Expression* part : *c->get_exps())
                if (!claim_targets(part, written)) return false;
        return true;
    }
    if (const VIR_Declaration* d = proc_gen::declaration_of(target)) return written.insert(d).second;
    return true;
}

// Whether the statement of a construct (below its leading event control) dissolves. Several
// statements dissolve only when at most the last one waits, and in an always construct none:
// processes of their own would otherwise not wait for each other, and a looping one would see
// events that the construct misses while it waits.
bool body_dissolves(VIR_Statement* body, const VIR* construct, bool loops) {
    if (!body) return false;
    std::vector<VIR_Statement*> members;
    if (auto* block = vir_cast<VIR_BlockOfStatement>(body)) {
        // A named block keeps its label and its declarations; a fork runs its branches together.
        if (block->get_btype() != VR_SEQUENTIAL_BLOCK || block->get_blockid() ||
            (block->get_decls() && block->get_decls()->size() > 0))
            return false;
        if (block->get_sts())
            for (VIR_Statement* st : *block->get_sts()) members.push_back(st);
    } else {
        members.push_back(body);
    }
    std::unordered_set<const VIR_Declaration*> written;
    for (std::size_t k = 0; k < members.size(); ++k) {
        VIR_BlockingAssignment* a = member_assignment(members[k], construct);
        if (!a || !claim_targets(a->get_lval(), written)) return false;
        const bool last = k + 1 == members.size();
        if (members.size() > 1 && member_waits(members[k]) && (loops || !last)) return false;
    }
    return true;
}

// The always construct's leading event control, when its statement is a timing control.
VIR_EventControl* leading_event(const VIR_Always* construct) {
    auto* lead = construct ? vir_cast<VIR_ProceduralTimingControl>(construct->get_st()) : nullptr;
    return lead ? lead->get_econtrol() : nullptr;
}

const std::string& process_name(VIR_BlockingAssignment& a, int indent) {
    if (a.process_name.empty()) {
        std::string wanted = proc_text::nonblocking_process;
        if (a.get_lval()) a.get_lval()->generate_h(wanted, VR_NAME_PART_GEN, indent, gen::no_list());
        wanted += "_" + std::to_string(a.get_line_number());
        a.process_name = gen::unique_member_name(a.get_module_ptr(), wanted);
    }
    return a.process_name;
}

// Appends text written at no indentation with every line moved to depth tabs.
void indented(std::string& out, const std::string& text, int depth) {
    bool line_start = true;
    for (char c : text) {
        if (line_start) gen::tabs(out, depth);
        out += c;
        line_start = c == '\n';
    }
}

}  // namespace

namespace nb_gen {

bool dissolves(const VIR_Always& construct) {
    if (!separate_processes()) return false;
    VIR_Statement* st = construct.get_st();
    auto* lead = vir_cast<VIR_ProceduralTimingControl>(st);
    // A leading delay would be written nowhere.
    if (lead && (lead->get_dcontrol() || lead->get_r_exp() || !lead->get_econtrol())) return false;
    return body_dissolves(lead ? lead->get_st() : st, &construct, true);
}

bool dissolves(const VIR_Initial& construct) {
    return separate_processes() && body_dissolves(construct.get_st(), &construct, false);
}

bool own_process(const VIR_BlockingAssignment& a) {
    if (proc_gen::blocking(a) || !separate_processes()) return false;
    if (const VIR_Always* p = a.get_always_ptr()) return p->nonblocking_only;
    if (const VIR_Initial* p = a.get_initial_ptr()) return p->only_nonblocking;
    return false;
}

int declare(VIR_BlockingAssignment& a, int mode, int indent) {
    VIR_ModuleDeclaration* module = gen::module_of(a.get_module_ptr());
    if (!module) return 0;
    std::string& text = module->nonblocking_process_text;
    const std::string& name = process_name(a, indent);
    if (mode == VR_DEFAULT_GEN) {
        text += frame_text::prototype + name + frame_text::prototype_end;
        return 0;
    }
    if (mode != VR_CTOR_GEN) return 0;
    text += honour_delays() && a.needs_thread ? frame_text::thread : frame_text::method;
    text += name + frame_text::registration_end;
    VIR_EventControl* ec = leading_event(a.get_always_ptr());
    // The sensitivity of the construct; under @* what the assignment reads.
    return ec ? proc_gen::sensitivity_lines(*ec, a, text, indent) : 0;
}

int define(VIR_BlockingAssignment& a, int mode, VR_StringList& list, InlineWriter write) {
    if (mode == VR_LOCAL_DECL_GEN) return 0;
    std::string queued;
    if (mode == VR_QUEUED_WAIT_GEN && !list.empty()) {
        queued = list.back();
        list.pop_back();
    }
    VIR_ModuleDeclaration* module = gen::module_of(a.get_module_ptr());
    if (!module) return 0;
    std::string& body = module->nonblocking_process_bodies;
    gen::process_definition_head(body, module, process_name(a, 0));
    // An always construct's thread loops; an initial's runs once.
    const bool loop = honour_delays() && a.needs_thread && a.get_always_ptr();
    const int depth = loop ? 2 : 1;
    if (loop) body += frame_text::loop_begin;
    indented(body, queued, depth);
    VR_StringList copies;
    if (int r = write(a, body, VR_LOCAL_DECL_GEN, depth, copies)) return r;
    if (int r = write(a, body, VR_STATEMENT_GEN, depth, copies)) return r;
    if (loop) {
        if (leading_event(a.get_always_ptr())) body += frame_text::wait_for_sensitivity;
        body += frame_text::loop_end;
    }
    body += frame_text::body_end;
    return 0;
}

}  // namespace nb_gen
