#include "gen/proc_gen.h"

#include <vector>

#include "driver/settings.h"
#include "gen/gen.h"
#include "gen/locals.h"
#include "gen/names.h"
#include "gen/port_binding.h"
#include "gen/proc_texts.h"
#include "gen/texts.h"
#include "ir/cast.h"

namespace proc_gen {

bool honour_delays() { return !general_settings || general_settings->honour_delays; }

const std::string& process_name(std::string& name, const char* prefix, const VIR* construct,
                                VIRCodeGen_Block* module_ptr) {
    if (name.empty()) name = gen::unique_member_name(module_ptr, prefix + std::to_string(construct->get_line_number()));
    return name;
}

namespace {

// The first node of kind T on the way up from scope (the scope's own node included).
template <class T>
T* first_around(VIRCodeGen_Block* scope) {
    for (VIR* node = scope ? vir_of_scope(scope) : nullptr; node;) {
        if (auto* found = vir_cast<T>(node)) return found;
        VIRCodeGen_Block* up = nullptr;
        if (auto* st = vir_cast<VIR_Statement>(node))
            up = st->get_parent_block();
        else if (auto* d = vir_cast<VIR_Declaration>(node))
            up = d->get_parent_block();
        node = up ? vir_of_scope(up) : nullptr;
    }
    return nullptr;
}

}  // namespace

VIR_ModuleDeclaration* module_around(VIRCodeGen_Block* scope) { return first_around<VIR_ModuleDeclaration>(scope); }

// Functions too: a function is a task declaration.
VIR_TaskDeclaration* enclosing_subprogram(VIRCodeGen_Block* scope) { return first_around<VIR_TaskDeclaration>(scope); }

namespace {

// Calls f with the declaration of every name that a target writes.
template <class F>
void each_target(VIR* target, F f) {
    if (auto* c = vir_cast<VIR_Concatenation>(target)) {
        if (c->get_exps())
            for (VIR_Expression* part : *c->get_exps()) each_target(part, f);
        return;
    }
    if (auto* e = vir_cast<VIR_IdExpression>(target))
        if (VIR_Declaration* d = proc_gen::declaration_of(e)) f(e, d);
}

// A module variable that is not an event: one that can be a signal whose blocking writes
// commit at once (a memory's words, each). Integer arrays are never signals.
bool commit_candidate(const VIR_IdExpression* e, const VIR_Declaration* d) {
    if (auto* port = vir_cast<VIR_SignalDeclaration>(d))
        return gen::output_port(*port) && port->get_var_type() != VR_EVENT_VARIABLE && !e->get_next() &&
               d->get_parent_block() && d->get_parent_block() == d->get_module_ptr();  // not a task's
    auto* v = vir_cast<VIR_VariableDeclaration>(d);
    if (!v || v->get_var_type() == VR_EVENT_VARIABLE || d->get_kind() == VR_MEM_VAR_DECLARATION_KIND) return false;
    return d->get_parent_block() && d->get_parent_block() == d->get_module_ptr();
}

// A select of a memory (a word, or bits of one): committed through the word.
bool writes_memory_word(const VIR_IdExpression* e, const VIR_Declaration* d) {
    if (auto* bit = vir_cast<VIR_IdIndexed>(e))
        if (bit->get_is_memory_select()) return true;
    if (!vir_cast<VIR_IdIndexed>(e) && !vir_cast<VIR_IdVectored>(e)) return false;
    auto* name = vir_cast<VIR_RegisterIdentifier>(d ? d->get_name() : nullptr);
    return name && name->get_ranges() && name->get_ranges()->size() > 0;
}

}  // namespace

std::vector<std::string> committed(VIR* target) {
    std::vector<std::string> names;
    each_target(target, [&](VIR_IdExpression* e, VIR_Declaration* d) {
        if (!commit_candidate(e, d) || !gen::written_at_once(*d)) return;
        if (!writes_memory_word(e, d)) {
            names.push_back(gen::reference_path(e));
            return;
        }
        // The word as the assignment names it ("lumo_word(mem, i)").
        std::string word;
        VR_StringList none;
        e->generate_cpp(word, VR_LVALUE_BEGIN_GEN, 0, none);
        const std::string assign = " = ";
        if (word.size() > assign.size() && word.compare(word.size() - assign.size(), assign.size(), assign) == 0)
            names.push_back(word.substr(0, word.size() - assign.size()));
    });
    return names;
}

// After a blocking assignment: the signals it wrote show their new values at once.
void commit_lines(VIR* target, std::string& out, int indent) {
    for (const std::string& name : committed(target)) {
        gen::tabs(out, indent);
        out += "lumo_commit(" + name + ");\n";
    }
}

// A blocking write: its variables may become signals whose writes are committed. (Their
// declarations include the runtime header when they write the lumo_signal type.)
void mark_blocking_target(VIR* target) {
    each_target(target, [&](VIR_IdExpression* e, VIR_Declaration* d) {
        if (commit_candidate(e, d)) d->blocking_written = true;
    });
}

void mark_nonblocking_target(VIR* target) {
    each_target(target, [&](VIR_IdExpression*, VIR_Declaration* d) {
        const bool variable = vir_cast<VIR_VariableDeclaration>(d) || vir_cast<VIR_RegisterDeclaration>(d);
        auto* port = vir_cast<VIR_SignalDeclaration>(d);
        if ((variable || (port && gen::output_port(*port))) && d->get_parent_block() &&
            d->get_parent_block() == d->get_module_ptr())
            d->nonblocking_written = true;
    });
}

VIR_Declaration* declaration_of(VIR* expression) {
    auto* e = vir_cast<VIR_IdExpression>(expression);
    if (e && e->get_next()) return gen::named_declaration(e);
    return e ? vir_cast<VIR_Declaration>(e->get_declaration()) : nullptr;
}

bool is_plain_name(const VIR* expression) {
    return expression && expression->get_kind() == VR_ID_EXPRESSION_KIND;
}

const char* name_text(const VIR_IdExpression* e) {
    return e && e->get_id() && e->get_id()->get_name() ? e->get_id()->get_name() : "";
}

Generated generated_as(const VIR_Declaration* decl) {
    // A variable of a task, function or named block is a plain member or local.
    if (!decl || gen::local_variable(decl)) return Generated::other;
    switch (decl->get_kind()) {
    case VR_SIGNAL_DECLARATION_KIND:
        return Generated::port;
    case VR_NET_DECLARATION_KIND:
    case VR_DRIVING_NET_DECLARATION_KIND:
        return Generated::signal;
    case VR_VARIABLE_DECLARATION_KIND:
    case VR_REGISTER_DECLARATION_KIND:
    case VR_MEM_VAR_DECLARATION_KIND:
        // A named event is an event object whatever marks it.
        if (static_cast<const VIR_VariableDeclaration*>(decl)->get_var_type() == VR_EVENT_VARIABLE)
            return Generated::other;
        return decl->referenced ? Generated::signal : Generated::other;
    default:
        return Generated::other;
    }
}

bool waits_for_event(const VIR_EventControl* ec) {
    if (!ec) return false;
    if (auto* either = vir_cast<VIR_OREventControl>(ec))
        return waits_for_event(either->get_left()) || waits_for_event(either->get_right());
    if (ec->get_kind() == VR_EDGE_EVENT_CONTROL_KIND) return true;
    auto* v = vir_cast<VIR_VariableDeclaration>(declaration_of(ec->get_ev_exp()));
    return v && v->get_var_type() == VR_EVENT_VARIABLE;
}

int sensitivity_lines(VIR_EventControl& ec, VIR& reader, std::string& out, int indent) {
    VR_StringList seen;
    if (!ec.get_is_wildcard()) {
        out += gen_text::sensitive;
        ec.generate_h(out, VR_SENSITIVITY_GEN, indent, seen);
        out += ";\n";
    } else {
        std::string items;
        if (int r = reader.generate_h(items, VR_SENSITIVITY_GEN, indent, seen)) return r;
        if (!items.empty()) out += gen_text::sensitive + items + ";\n";
    }
    // Without it the process runs once at the start, as if the edge had come.
    if (waits_for_event(&ec)) out += "\t\tdont_initialize();\n";
    return 0;
}

namespace {
// A range whose bounds are not the same literal.
bool wide_range(const VIR_Expression* msb, const VIR_Expression* lsb) {
    if (!msb || !lsb) return false;
    auto* m = vir_cast<VIR_Number>(msb);
    auto* l = vir_cast<VIR_Number>(lsb);
    if (!m || !l || !m->get_digits() || !l->get_digits()) return true;
    return gen::read_decimal(m->get_digits()) != gen::read_decimal(l->get_digits()) || m->get_base() != l->get_base();
}
}  // namespace

bool multi_bit(const VIR_Declaration* decl) {
    if (!decl) return false;
    if (!decl->width_text.empty()) return decl->width_text != "1";
    // Not generated yet: the declared range tells.
    if (auto* v = vir_cast<VIR_VariableDeclaration>(decl)) {
        VR_VariableType t = v->get_var_type();
        if (t == VR_INTEGER_VARIABLE || t == VR_TIME_VARIABLE) return true;
    }
    if (auto* r = vir_cast<VIR_RegisterDeclaration>(decl)) return wide_range(r->get_msb(), r->get_lsb());
    if (auto* s = vir_cast<VIR_SignalDeclaration>(decl))
        return s->get_var_type() == VR_INTEGER_VARIABLE || s->get_var_type() == VR_TIME_VARIABLE ||
               wide_range(s->get_msb(), s->get_lsb());
    if (auto* n = vir_cast<VIR_NetDeclaration>(decl)) return wide_range(n->get_msb(), n->get_lsb());
    return false;
}

std::string text_of(VIR* node, int mode, int indent, int* result) {
    std::string text;
    int r = node ? node->generate_cpp(text, mode, indent, gen::no_list()) : 0;
    if (result) *result = r;
    return text;
}

std::string edge_temporary(VIR_ModuleDeclaration* module, VIR_IdExpression* name, const std::string& index,
                           const std::string& bit_text, int indent, bool once) {
    std::string temp = proc_text::edge_temp_prefix + gen::written_name(name) + proc_text::edge_temp_infix + gen::file_safe(index);
    if (!module) return temp;
    // The module's member names are hashed: no scan of its temporaries per edge.
    const bool fresh = module->member_names.insert(temp).second;
    if (fresh) {
        module->temp_signal_decls += "\n\tsc_signal<bool> " + temp + ";";
        module->temp_signal_names.push_back(temp);
    } else if (once) {
        return temp;
    }
    module->signal_handler_body += "\t\t" + temp + " = " + bit_text + ";\n";
    name->generate_h(module->signal_handler_sensitivity, VR_SENSITIVITY_GEN, indent, module->signal_handler_inputs);
    return temp;
}

namespace {
thread_local bool marking_reads = false;
}

MarkReads::MarkReads() : saved_(marking_reads) { marking_reads = true; }
MarkReads::~MarkReads() { marking_reads = saved_; }
bool MarkReads::active() { return marking_reads; }

namespace {
// Of the process or subprogram body this worker is walking.
thread_local const VIR* current_writer = nullptr;
thread_local std::vector<VIR_Declaration*>* writes_log = nullptr;  // kept, not counted yet

// A variable of the module that processes may share: not an event or a block's own; an
// output port declared reg, integer or time.
bool shared_candidate(VIR_Declaration* d) {
    if (auto* port = vir_cast<VIR_SignalDeclaration>(d)) {
        const VR_VariableType var = port->get_var_type();
        if (port->get_port_type() != VR_OUTPUT_PORT ||
            (var != VR_REG_VARIABLE && var != VR_INTEGER_VARIABLE && var != VR_TIME_VARIABLE))
            return false;
    } else {
        auto* v = vir_cast<VIR_VariableDeclaration>(d);
        if (!v || v->get_var_type() == VR_EVENT_VARIABLE) return false;
    }
    return d->get_parent_block() && d->get_parent_block() == d->get_module_ptr();
}

void count_writer(VIR_Declaration* d) {
    if (writes_log) {
        writes_log->push_back(d);
    } else if (VIR_ModuleDeclaration* m = gen::module_of(d->get_module_ptr())) {
        auto [first, added] = m->first_writers.emplace(d, current_writer);
        if (!added && first->second != current_writer) d->many_writers = true;
    }
}
}  // namespace

WritingScope::WritingScope(const VIR* writer, std::vector<VIR_Declaration*>* log)
    : saved_writer_(current_writer), saved_log_(writes_log) {
    current_writer = writer;
    writes_log = log;
}
WritingScope::WritingScope(const VIR* subprogram, VIR_ModuleDeclaration* body_of)
    : WritingScope(subprogram, body_of ? &body_of->subprogram_writes[subprogram] : nullptr) {}
WritingScope::~WritingScope() {
    current_writer = saved_writer_;
    writes_log = saved_log_;
}

const VIR* WritingScope::writer() { return current_writer; }

void count_writes(const VIR* writer, const std::vector<VIR_Declaration*>& written) {
    if (!writer) return;
    WritingScope scope(writer, writes_log);
    for (VIR_Declaration* d : written) count_writer(d);
}

void note_write(VIR* target) {
    if (!current_writer) return;
    each_target(target, [](VIR_IdExpression*, VIR_Declaration* d) {
        if (shared_candidate(d)) count_writer(d);
    });
}

void writes_of_call(const VIR* subprogram, VIRCodeGen_Block* module_ptr) {
    if (!current_writer || !subprogram || subprogram == current_writer) return;
    VIR_ModuleDeclaration* m = gen::module_of(module_ptr);
    if (!m) return;
    auto found = m->subprogram_writes.find(subprogram);
    if (found == m->subprogram_writes.end()) return;
    // Copied: counting for a body in progress may add to the map.
    const std::vector<VIR_Declaration*> written = found->second;
    count_writes(current_writer, written);
}

int sensitivity_of(VIR_Expression* e, std::string& out, int indent, VR_StringList& list) {
    if (!e) return 0;
    if (marking_reads) {
        std::string scratch;
        if (int r = e->generate_h(scratch, VR_ANALYSIS_GEN, indent, gen::no_list())) return r;
    }
    return e->generate_h(out, VR_SENSITIVITY_GEN, indent, list);
}

int braced(VIR_Statement* st, std::string& out, int indent, VR_StringList& list) {
    gen::tabs(out, indent);
    out += "{\n";
    if (st)
        if (int r = st->generate_cpp(out, VR_STATEMENT_GEN, indent + 1, list)) return r;
    gen::tabs(out, indent);
    out += "}\n";
    return 0;
}

int join_events(std::string& out, const std::vector<VIR_Expression*>& operands, int indent) {
    bool first = true;
    for (VIR_Expression* e : operands) {
        if (!e || e->get_is_const()) continue;
        std::string event;
        if (int r = e->generate_cpp(event, VR_EVENT_GEN, indent, gen::no_list())) return r;
        if (event.empty()) continue;
        if (!first) out += " | ";
        first = false;
        out += event;
    }
    return 0;
}

}  // namespace proc_gen
