// Always and initial constructs: one member function each, registered as an SC_METHOD, or as an
// SC_THREAD when its body waits.
#include "gen/gen.h"
#include "gen/nb_gen.h"
#include "gen/proc_gen.h"
#include "gen/proc_texts.h"
#include "ir/cast.h"

using proc_gen::honour_delays;

namespace {

// An always construct's leading timing control, when its statement is one.
VIR_ProceduralTimingControl* leading_control(VIR_Statement* st) {
    // Null when the construct starts with anything else, such as a begin-end block; callers then
    // take the whole statement as the body.
    return vir_cast<VIR_ProceduralTimingControl>(st);
}

// Ends right after the registration because SystemC applies the sensitive and dont_initialize
// lines that follow to the process registered last.
void registration(std::string& out, bool thread, const std::string& name) {
    out += "\n";
    out += thread ? "\t\tSC_THREAD(" : "\t\tSC_METHOD(";
    out += name;
    out += ");\n";
}

}  // namespace

// ---- Always ---------------------------------------------------------------------------------

int VIR2SystemC_Always::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    // The analysis pass has to run before the others: it sets nonblocking_only and needs_thread,
    // from which the later passes agree on whether a process exists and of which kind.
    VIR_Statement* st = get_st();
    if (!st) return 0;
    VIR_ProceduralTimingControl* lead = leading_control(st);
    VIR_EventControl* ec = lead ? lead->get_econtrol() : nullptr;
    // The first call fixes the name, so declaration, registration and definition all use the same
    // one.
    const std::string name = proc_gen::process_name(process_name, proc_text::always_process, this, get_module_ptr());
    switch (mode) {
    case VR_ANALYSIS_GEN: {
        proc_gen::WritingScope writing(this);
        // Decided first: its assignments learn from it whether they have processes of their own.
        nonblocking_only = nb_gen::dissolves(*static_cast<VIR_Always*>(this));
        if (ec)
            ec->generate_h(out, mode, indent, gen::no_list());
        // The analysis text is never written out; that it is not empty tells that the body waits.
        // A leading delay counts too: "always #5 clk = ~clk;" sets the report to "1" and so
        // becomes a thread, unless delays are switched off.
        std::string report;
        VIR_Statement* body = lead ? lead->get_st() : st;
        if (body)
            if (int r = body->generate_h(report, mode, indent, gen::no_list())) return r;
        if (lead && lead->get_dcontrol()) report = "1";
        if (honour_delays() && !report.empty()) needs_thread = true;
        if (ec && ec->get_is_wildcard() && body) {
            // Whatever @* lists must be a signal.
            proc_gen::MarkReads marking;
            // Only the marking matters here, so the items are dropped; the constructor pass
            // collects them again for the sensitive line.
            std::string items;
            VR_StringList seen;
            if (int r = body->generate_h(items, VR_SENSITIVITY_GEN, indent, seen)) return r;
        }
        return 0;
    }
    case VR_DEFAULT_GEN:
        // The statement goes first and in every case, since its parts may have declarations of
        // their own even when this construct gets no function.
        if (int r = st->generate_h(out, mode, indent, gen::no_list())) return r;
        if (nonblocking_only) return 0;  // dissolved into its assignments' processes
        gen::tabs(out, indent);
        out += "void " + name + "();\n";
        return 0;
    case VR_CTOR_GEN: {
        if (int r = st->generate_h(out, mode, indent, gen::no_list())) return r;
        if (nonblocking_only) return 0;
        registration(out, honour_delays() && needs_thread, name);
        // Under @* the items come from reading the whole statement. With no event control there is
        // no sensitive line.
        return ec ? proc_gen::sensitivity_lines(*ec, *st, out, indent) : 0;
    }
    default:
        return st->generate_h(out, mode, indent, gen::no_list());
    }
}

int VIR2SystemC_Always::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    VIR_Statement* st = get_st();
    VIR_ModuleDeclaration* module = gen::module_of(get_module_ptr());
    if (!st || !module) return 0;
    VIR_ProceduralTimingControl* lead = leading_control(st);
    if (nonblocking_only) {
        // Each assignment writes its own process; nothing stands here.
        VR_StringList queue;
        VIR_Statement* body = lead ? lead->get_st() : st;
        return body ? body->generate_cpp(out, VR_STATEMENT_GEN, indent, queue) : 0;
    }
    gen::process_definition_head(out, module,
                                 proc_gen::process_name(process_name, proc_text::always_process, this, get_module_ptr()));
    const bool thread = honour_delays() && needs_thread;
    int depth = indent + 1;
    if (thread) {
        // SystemC runs a thread function once, so the loop is what repeats the always body; a
        // method is called anew at each trigger and needs none.
        out += "\twhile(1)\n\t{\n";
        depth = indent + 2;
        // Inside the loop, so that the delay passes before each run of the body, the first
        // included.
        if (lead && lead->get_dcontrol()) lead->get_dcontrol()->generate_cpp(out, mode, depth, gen::no_list());
    }
    VR_StringList locals;
    // Locals are gathered from the whole statement and must stand before the body that uses them;
    // the statement pass then takes only what follows the leading control, which is already
    // expressed by the sensitivity or the delay above.
    if (int r = st->generate_cpp(out, VR_LOCAL_DECL_GEN, depth, locals)) return r;
    VIR_Statement* body = lead ? lead->get_st() : st;
    if (body)
        if (int r = body->generate_cpp(out, VR_STATEMENT_GEN, depth, locals)) return r;
    if (thread) {
        // A wait without arguments waits on the sensitive line. It stands after the body because,
        // for "always @(posedge clk)", dont_initialize already holds the first run back until an
        // edge; a wait at the top would miss that edge.
        if (lead && lead->get_econtrol()) out += "\t\twait();\n";
        out += "\t}\n";
    }
    out += "}\n";
    return 0;
}

// ---- Initial --------------------------------------------------------------------------------

namespace {

// The body's only statement when the body is one task call, or a block of exactly one.
VIR_TaskEnable* only_call(VIR_Statement* st) {
    // Only one level of block is opened: a call inside a block within a block gives null, as does
    // an empty block.
    if (auto* call = vir_cast<VIR_TaskEnable>(st)) return call;
    auto* block = vir_cast<VIR_BlockOfStatement>(st);
    if (block && block->get_sts() && block->get_sts()->size() == 1) return vir_cast<VIR_TaskEnable>((*block->get_sts())[0]);
    return nullptr;
}

}  // namespace

int VIR2SystemC_Initial::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    VIR_Statement* st = get_st();
    if (!st) return 0;
    const std::string name = proc_gen::process_name(process_name, proc_text::initial_process, this, get_module_ptr());
    if (mode == VR_ANALYSIS_GEN) {
        // Until this scope ends, variables written in the body are counted as this construct's,
        // which is how a second writing process is noticed.
        proc_gen::WritingScope writing(this);
        only_nonblocking = nb_gen::dissolves(*static_cast<VIR_Initial*>(this));
        std::string report;
        if (int r = st->generate_h(report, mode, indent, gen::no_list())) return r;
        // Unlike in an always construct, a leading delay gets no case of its own here: the whole
        // statement is analysed, its control included.
        if (honour_delays() && !report.empty()) needs_thread = true;
        return 0;
    }
    if (int r = st->generate_h(out, mode, indent, gen::no_list())) return r;
    if (VIR_TaskEnable* call = only_call(st)) {
        // A body of one $monitor call is that monitor's process, watching from time 0.
        if (call->get_is_system() && call->is_monitor) {
            // Set in the header passes and read by generate_cpp, so at least one of them must run
            // before the definition is written.
            single_monitor = true;
            call->monitor_from_start = true;
        }
    }
    // In both cases the statement has already written what it needs, and a function here would be
    // an extra process.
    if (single_monitor || only_nonblocking) return 0;
    if (mode == VR_DEFAULT_GEN) {
        gen::tabs(out, indent);
        out += "void " + name + "();\n";
    } else if (mode == VR_CTOR_GEN) {
        // No sensitive line follows: SystemC starts the process once at the beginning of
        // simulation, and nothing triggers it again, as an initial construct requires.
        registration(out, honour_delays() && needs_thread, name);
    }
    return 0;
}

int VIR2SystemC_Initial::generate_cpp(std::string& out, int, int indent, VR_StringList&) {
    VIR_Statement* st = get_st();
    VIR_ModuleDeclaration* module = gen::module_of(get_module_ptr());
    if (!st || !module) return 0;
    // Neither head nor closing brace is written here; the call supplies its own text.
    if (single_monitor) return st->generate_cpp(out, VR_STATEMENT_GEN, indent + 1, gen::no_list());
    if (only_nonblocking) {
        VR_StringList queue;
        return st->generate_cpp(out, VR_STATEMENT_GEN, indent, queue);
    }
    gen::process_definition_head(out, module,
                                 proc_gen::process_name(process_name, proc_text::initial_process, this, get_module_ptr()));
    // The list filled by the declaration pass is handed on to the statement pass, so the order of
    // the two calls matters. No loop surrounds them, even in a thread, as the body runs once.
    VR_StringList locals;
    if (int r = st->generate_cpp(out, VR_LOCAL_DECL_GEN, indent + 1, locals)) return r;
    if (int r = st->generate_cpp(out, VR_STATEMENT_GEN, indent + 1, locals)) return r;
    out += "}\n";
    return 0;
}
