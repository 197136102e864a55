// Names: the mapping of Verilog names to C++ names, declared names, and references to them in
// every form that generated code writes.
#include "gen/names.h"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "gen/decl_types.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/literals.h"
#include "gen/locals.h"
#include "gen/port_temps.h"
#include "gen/params.h"
#include "ir/cast.h"

namespace {

// ---- The name mapping's table -----------------------------------------------------------------
namespace name_table {

// Names that C++, the C library, systemc.h or the generated code use (generated code calls
// wait(), printf(), pow() ...; sc_main declares dut, tf, ac and av; casex blocks a local value).
constexpr std::string_view reserved[] = {
    // C++ keywords and alternative tokens
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
    "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
    "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
    "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
    // the C and C++ library as generated code and systemc.h see it
    "abs", "pow", "rand", "srand", "printf", "fprintf", "sprintf", "snprintf", "scanf", "fscanf", "sscanf",
    "puts", "putchar", "fopen", "fclose", "fgets", "fgetc", "fputs", "fflush", "feof", "exit", "abort",
    "malloc", "free", "memcpy", "memset", "strlen", "strcmp", "strcpy", "strcat", "atoi", "atof", "time",
    "clock", "assert", "errno", "NULL", "EOF", "FILE", "stdin", "stdout", "stderr", "size_t", "std", "main",
    "cout", "cerr", "endl", "string", "int64", "uint64",
    // members of every SystemC module that processes call
    "wait", "sensitive", "sensitive_pos", "sensitive_neg", "next_trigger", "dont_initialize",
    // names that the generated code makes
    "value", "signal_handler", "udp_state", "entry", "dut", "tf", "ac", "av", "ZERO_SUPPLY", "ONE_SUPPLY",
};

#include "gen/cpp_names.inc"

// Prefixes and suffixes of generated names ("v_" and "_v" mark the mapped names themselves).
// The reserved names above must not begin with "v_" nor be "v"; one that begins with another
// of these (static_cast) is marked as any such name is.
constexpr std::string_view prefixes[] = {"v_", "esc_", "edg_", "lumo_", "if_", "sc_", "SC_", "always_process_",
                                         "initial_process_", "assign_process_", "nonblocking_process_",
                                         "monitor_process_", "static_", "BINARY_", "DECIMAL_", "OCTAL_", "HEX_"};
constexpr std::string_view suffixes[] = {"_v", "_tmp", "_exp", "_concat"};

const char* const mapped_prefix = "v_";
const char* const mapped_suffix = "_v";
const char* const escaped_prefix = "esc_";

}  // namespace name_table

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

bool ends_with(std::string_view s, std::string_view p) { return s.size() >= p.size() && s.substr(s.size() - p.size()) == p; }

bool is_word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool simple_name(std::string_view s) {
    if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
    for (char c : s)
        if (!is_word_char(c)) return false;
    return true;
}

// A name of the forms that generated names take: it could meet one of them.
bool generated_form(std::string_view name) {
    for (std::string_view p : name_table::prefixes)
        if (starts_with(name, p)) return true;
    for (std::string_view s : name_table::suffixes)
        if (ends_with(name, s)) return true;
    return false;
}

bool reserved(std::string_view name) {
    static const std::unordered_set<std::string_view> names = [] {
        std::unordered_set<std::string_view> all(std::begin(name_table::reserved), std::end(name_table::reserved));
        all.insert(std::begin(name_table::macro_names), std::end(name_table::macro_names));
        return all;
    }();
    return names.count(name) != 0;
}

// A class at global scope may not take a name that is already there: the function or type of
// that name hides it (std::dec through systemc.h, ::round, sc_core::wait).
bool global(std::string_view name) {
    static const std::unordered_set<std::string_view> names(std::begin(name_table::global_names),
                                                            std::end(name_table::global_names));
    return names.count(name) != 0;
}

std::string marked(std::string_view name) {
    std::string out = name_table::mapped_prefix;
    out += name;
    return out += name_table::mapped_suffix;
}

// Every character outside [A-Za-z0-9] as '_' and two hex digits.
std::string escaped(std::string_view text) {
    std::string out = name_table::escaped_prefix;
    for (unsigned char c : text) {
        if (is_word_char(static_cast<char>(c)) && c != '_') {
            out += static_cast<char>(c);
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "_%02x", c);
            out += code;
        }
    }
    return out;
}

}  // namespace

namespace gen {

namespace {
// The names of the design's units, set before generation starts; looked up by view, without a
// string per lookup.
std::vector<std::string> unit_name_texts;
std::unordered_set<std::string_view> unit_names;
}  // namespace

void set_unit_names(const std::vector<std::string>& names) {
    unit_names.clear();
    unit_name_texts = names;
    unit_names.insert(unit_name_texts.begin(), unit_name_texts.end());
}

std::string cpp_name(std::string_view verilog_name, std::string_view module_name) {
    std::string_view name = verilog_name;
    if (!simple_name(name)) {
        // An escaped identifier: without its backslash and the blank that ends it; one that
        // needed no escape is the plain name, as Verilog has it.
        if (!name.empty() && name[0] == '\\') name.remove_prefix(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\n')) name.remove_suffix(1);
        if (!simple_name(name)) return escaped(name);
    }
    // A member may not be named like its class, nor like another unit's class, which it would
    // hide; "v_" and "_v" keep these apart from the names that only gain the suffix.
    const bool hides_class = !module_name.empty() && (name == module_name || unit_names.count(name));
    if (hides_class || generated_form(name)) return marked(name);
    std::string out(name);
    return reserved(name) ? out += name_table::mapped_suffix : out;
}

namespace {

std::string map_identifier(const VIR_Identifier* id) {
    const VIR_ModuleDeclaration* m = module_of(id->get_module_ptr());
    // A variable of a task, function or named block is a member named after its scopes; a
    // named block's name is its label.
    if (const std::string* name = scope_name(m, id)) return *name;
    const bool member = m && m->get_name() != id && m->get_name() && m->get_name()->get_name();
    std::string name = cpp_name(id->get_name(), member ? m->get_name()->get_name() : "");
    // A local of a task, function or named block named like a parameter of its module
    // (input [w-1:0] w) would hide that member in the body, whose widths name it.
    const bool local = id->get_parent_block() && id->get_parent_block() != id->get_module_ptr();
    if (local && m && m->parameter_names.count(id->get_name())) return marked(name);
    return name;
}

}  // namespace

// Mapped when a reference first asks, which is after the scopes and parameters of every
// module were named: the mapping no longer changes then.
std::string cpp_name(const VIR_Identifier* id) {
    if (!id || !id->get_name()) return "";
    const char* text = id->cpp_text.load(std::memory_order_acquire);
    if (!text) {
        char* made = vir_copy_text(map_identifier(id).c_str());
        const char* kept = nullptr;
        if (id->cpp_text.compare_exchange_strong(kept, made, std::memory_order_acq_rel)) {
            text = made;
        } else {
            vir_free_text(made);  // another worker was first, with the same text
            text = kept;
        }
    }
    return text;
}

void index_parameter_names(VIR_ModuleDeclaration& module) {
    module.parameter_names.clear();
    auto add = [&module](VIR* item) {
        auto* p = vir_cast<VIR_ParameterDeclaration>(item);
        if (p && p->get_name() && p->get_name()->get_name()) module.parameter_names.insert(p->get_name()->get_name());
    };
    if (module.get_list_of_parameters())
        for (VIR_Declaration* d : *module.get_list_of_parameters()) add(d);
    if (module.get_other_items())
        for (VIR* item : *module.get_other_items()) add(item);
}

std::string enclosing_module_name(VIRCodeGen_Block* module_ptr) {
    const VIR_ModuleDeclaration* m = module_of(module_ptr);
    return m && m->get_name() && m->get_name()->get_name() ? m->get_name()->get_name() : "";
}

std::string written_name(const VIR_IdExpression* e) {
    const VIR_Identifier* id = e ? e->get_id() : nullptr;
    if (!id || !id->get_name()) return "";
    return e->get_declaration() ? cpp_name(id) : std::string(id->get_name());
}

const VIR_IdExpression* last_part(const VIR_IdExpression* e) {
    while (e && e->get_next()) {
        auto* next = vir_cast<VIR_IdExpression>(e->get_next());
        if (!next) break;
        e = next;
    }
    return e;
}

VIR_Declaration* named_declaration(const VIR_IdExpression* e) {
    const VIR_IdExpression* last = last_part(e);
    return last ? vir_cast<VIR_Declaration>(last->get_declaration()) : nullptr;
}

std::string reference_path(const VIR_IdExpression* e) {
    // Tasks, functions and named blocks on the way are no C++ scopes: their variables are
    // members named after them.
    std::string path;
    for (const VIR_IdExpression* part = e; part; part = vir_cast<VIR_IdExpression>(part->get_next())) {
        if (part->get_next() && scope_part(part->get_declaration())) continue;
        if (!path.empty()) path += ".";
        path += written_name(part);
    }
    return path;
}

VIR_IdExpression* dotted_select(const VIR_IdExpression* e) {
    if (!e || !e->get_next()) return nullptr;
    std::string path = scope_part(e->get_declaration()) ? "" : written_name(e) + ".";
    for (auto* part = vir_cast<VIR_IdExpression>(e->get_next()); part;
         part = vir_cast<VIR_IdExpression>(part->get_next())) {
        if (part->get_next()) {
            if (!scope_part(part->get_declaration())) path += written_name(part) + ".";
            continue;
        }
        if (auto* bit = vir_cast<VIR_IdIndexed>(part)) {
            bit->path_prefix = path;
            bit->path_module = e->get_module_ptr();
            bit->path_root = e;
            return bit;
        }
        if (auto* range = vir_cast<VIR_IdVectored>(part)) {
            range->path_prefix = path;
            range->path_module = e->get_module_ptr();
            range->path_root = e;
            return range;
        }
        return nullptr;
    }
    return nullptr;
}

const VIR_IdExpression* select_root(const VIR_IdExpression& s) {
    if (auto* bit = vir_cast<VIR_IdIndexed>(&s)) return bit->path_root;
    if (auto* range = vir_cast<VIR_IdVectored>(&s)) return range->path_root;
    return nullptr;
}

const std::string& select_path(const VIR_IdExpression& s) {
    static const std::string none;
    if (auto* bit = vir_cast<VIR_IdIndexed>(&s)) return bit->path_prefix;
    if (auto* range = vir_cast<VIR_IdVectored>(&s)) return range->path_prefix;
    return none;
}

std::string unit_cpp_name(const VIR_Declaration* unit) {
    if (!unit || !unit->get_name() || !unit->get_name()->get_name()) return "";
    std::string name = cpp_name(unit->get_name()->get_name());
    return global(name) ? name += name_table::mapped_suffix : name;
}

std::string c_string_text(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char code[8];
            std::snprintf(code, sizeof code, "\\%03o", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace gen

// ---- Identifier: a declared name --------------------------------------------------------------

namespace {

bool reads_value(int mode) {
    return mode == VR_STATEMENT_GEN || mode == VR_RVALUE_GEN || mode == VR_NAME_PART_GEN || mode == VR_RVALUE_4V_GEN;
}

}  // namespace

int VIR2SystemC_Identifier::generate_h(std::string& out, int, int, VR_StringList&) {
    out += gen::cpp_name(static_cast<VIR_Identifier*>(this));
    return 0;
}

int VIR2SystemC_Identifier::generate_cpp(std::string& out, int mode, int, VR_StringList&) {
    out += gen::cpp_name(static_cast<VIR_Identifier*>(this));
    if (reads_value(mode)) out += read_suffix;
    return 0;
}

// A register's name: its declaration writes the dimensions and hands the initial value over;
// references share the node, so the name itself writes only the name, read as a value.
int VIR2SystemC_RegisterIdentifier::generate_h(std::string& out, int mode, int, VR_StringList&) {
    out += gen::cpp_name(static_cast<VIR_Identifier*>(this));
    if (reads_value(mode) && mode != VR_NAME_PART_GEN) out += read_suffix;
    return 0;
}

int VIR2SystemC_RegisterIdentifier::generate_cpp(std::string& out, int mode, int, VR_StringList&) {
    out += gen::cpp_name(static_cast<VIR_Identifier*>(this));
    if (reads_value(mode)) out += read_suffix;
    return 0;
}

// ---- IdExpression: a reference to a declared name ---------------------------------------------

namespace {

namespace id_text {
const char* const sensitivity_item = " << ";
const char* const not_connected = "LUMO_NOT_CONNECTED";
const char* const copy_suffix = "_tmp";
const char* const signal_event = ".value_changed_event()";
const char* const port_event = ".value_changed().find_event()";
const char* const logic_cast = "(sc_logic)";
const char* const integer_cast = "(int)";
const char* const to_bool = ".to_bool()";
}  // namespace id_text

// The declaration a reference names, when it names a declaration (not an instance or block).
VIR_Declaration* declaration_of(const VIR_IdExpression& e) { return vir_cast<VIR_Declaration>(e.get_declaration()); }

std::string written_name(const VIR_IdExpression& e) { return gen::written_name(&e); }

// The width a reference reads: the declared width; integers and times have theirs by type.
std::string width_of(const VIR_Declaration* d) {
    if (!d) return "";
    if (!d->width_text.empty()) return d->width_text;
    if (auto* v = vir_cast<VIR_VariableDeclaration>(d)) {
        if (v->get_var_type() == VR_INTEGER_VARIABLE) return "32";
        if (v->get_var_type() == VR_TIME_VARIABLE) return "64";
    }
    return "";
}

// The type of a local copy of an assigned name: the type its value has.
std::string copy_type(const VIR_Declaration* d, const std::string& width) {
    if (auto* v = vir_cast<VIR_VariableDeclaration>(d))
        if (v->get_kind() == VR_VARIABLE_DECLARATION_KIND) {
            std::string t = gen::variable_cpp_type(v->get_var_type(), gen::TypeForm::argument);
            if (!t.empty()) return t;
        }
    if (width.empty()) return "int ";
    const bool four = d && d->four_valued;
    if (width == "1") return four ? "sc_logic " : "bool ";
    if (four) return "sc_lv<" + width + "> ";
    const bool wide = d && d->wide, symbolic = d && d->symbolic_width;
    if (symbolic) gen::use_width_types(d->get_module_ptr());
    return gen::integer_type(width, wide, symbolic, gen::type_of_declaration(d).is_signed);
}

bool is_signal_like(const VIR* d) {
    if (gen::local_variable(d)) return false;  // a variable of a task, function or named block
    switch (d ? d->get_kind() : VR_NO_KIND) {
    case VR_NET_DECLARATION_KIND:
    case VR_DRIVING_NET_DECLARATION_KIND:
    case VR_REGISTER_DECLARATION_KIND:
        return true;
    case VR_VARIABLE_DECLARATION_KIND: {
        auto* v = static_cast<const VIR_VariableDeclaration*>(d);
        return v->referenced && v->get_var_type() != VR_EVENT_VARIABLE;
    }
    default:
        return false;
    }
}

bool is_named_event(const VIR* d) {
    auto* v = vir_cast<VIR_VariableDeclaration>(d);
    return v && v->get_var_type() == VR_EVENT_VARIABLE;
}

}  // namespace

int VIR2SystemC_IdExpression::generate_h(std::string& out, int mode, int indent, VR_StringList& list) {
    auto& self = *static_cast<VIR_IdExpression*>(this);
    // A dotted name that ends in a select (s.mem[3]) is that select, reached through the path.
    if (VIR_IdExpression* select = gen::dotted_select(&self)) return select->generate_h(out, mode, indent, list);
    // A dotted name (dut.q) stands for what its last part declares, inside the instance.
    VIR_Declaration* decl = get_next() ? gen::named_declaration(&self) : declaration_of(self);
    switch (mode) {
    case VR_ANALYSIS_GEN:
        // A variable of a task, function or named block is never a signal.
        if (decl && !gen::local_variable(decl)) decl->referenced = true;
        return 0;
    case VR_WIDTH_GEN:
        if (decl) out = width_of(decl);
        return 0;
    case VR_SENSITIVITY_GEN: {
        if (is_parameter || !get_id() || !get_id()->get_name()) return 0;
        if (std::strcmp(get_id()->get_name(), id_text::not_connected) == 0) return 0;
        // @* is sensitive to what a block reads from outside itself: its own variables, and
        // those of tasks and functions, are no signals.
        if (gen::local_variable(decl)) return 0;
        const std::string name = gen::reference_path(&self);
        if (list.find(name)) return 0;
        out += id_text::sensitivity_item + name;
        list.push_back(name);
        return 0;
    }
    case VR_INPUT_BIND_GEN:
        // A parameter is a constant, which a signal of the port's type holds, as a literal's.
        if (decl && decl->get_kind() == VR_PARAMETER_DECLARATION_KIND)
            return gen::bind_value(out, &self, "PARAM_" + gen::written_name(&self), indent);
        [[fallthrough]];
    default:
        if (!get_declaration()) {
            out += written_name(self);
            return 0;
        }
        return get_id() ? get_id()->generate_h(out, mode, indent, gen::no_list()) : 0;
    }
}

int VIR2SystemC_IdExpression::generate_cpp(std::string& out, int mode, int indent, VR_StringList& list) {
    auto& self = *static_cast<VIR_IdExpression*>(this);
    if (VIR_IdExpression* select = gen::dotted_select(&self)) return select->generate_cpp(out, mode, indent, list);
    // A task, function or named block on the way is no C++ scope: its variable is a member.
    if (get_next() && gen::scope_part(get_declaration()))
        return get_next()->generate_cpp(out, mode, indent, list);
    VIR_Declaration* decl = declaration_of(self);
    const std::string name = written_name(self);
    // A dotted name is written, waited on and assigned through its whole path.
    if (get_next() && reads_value(mode) && gen::is_instance_template_parameter(gen::named_declaration(&self))) {
        // A template parameter is no member: the value the instances give it, in this module's terms.
        out += gen::parameter_through_instances(self);
        return 0;
    }
    if (get_next() && (mode == VR_EVENT_GEN || mode == VR_LVALUE_BEGIN_GEN)) {
        const VIR_Declaration* target = gen::named_declaration(&self);
        if (mode == VR_LVALUE_BEGIN_GEN) gen::tabs(out, indent);
        out += gen::reference_path(&self);
        if (mode == VR_LVALUE_BEGIN_GEN)
            out += " = ";
        else if (target && target->get_kind() == VR_SIGNAL_DECLARATION_KIND)
            out += id_text::port_event;
        else if (is_signal_like(target))
            out += id_text::signal_event;
        return 0;
    }
    switch (mode) {
    case VR_LOCAL_DECL_GEN:
        return 0;
    case VR_TMP_DECL_GEN: {
        if (list.find(name)) return 0;
        std::string width;
        generate_h(width, VR_WIDTH_GEN, indent, gen::no_list());
        list.push_back(name);
        gen::tabs(out, indent);
        out += copy_type(decl, width) + name + id_text::copy_suffix + "(" + name;
        if (get_id()) out += get_id()->read_suffix;
        out += ");\n";
        return 0;
    }
    case VR_LVALUE_BEGIN_GEN:
        gen::tabs(out, indent);
        out += name;
        if (list.find(name)) out += id_text::copy_suffix;
        out += " = ";
        return 0;
    case VR_LVALUE_END_GEN:
    case VR_LVALUE_END_TIMED_GEN:
        out += ";\n";
        if (mode == VR_LVALUE_END_TIMED_GEN && !list.empty()) {
            out += list.back();
            list.pop_back();
        }
        if (list.find(name)) {
            gen::tabs(out, indent);
            out += name + " = " + name + id_text::copy_suffix + ";\n";
        }
        return 0;
    case VR_EVENT_GEN:
        // A variable of a task, function or named block has no event (a named event has).
        if (gen::local_variable(decl) && !is_named_event(decl)) return 0;
        out += name;
        if (decl && decl->get_kind() == VR_SIGNAL_DECLARATION_KIND)
            out += id_text::port_event;
        else if (is_signal_like(decl))
            out += id_text::signal_event;
        return 0;
    default:
        break;
    }

    // The value as read.
    const std::string width = width_of(decl);
    const bool four = decl && decl->four_valued;
    if (mode == VR_RVALUE_4V_GEN && decl && width == "1") {
        // A one-bit value goes to an sc_logic target as sc_logic, to an sc_lv vector as a number.
        const std::string& hint = gen::FourValuedTarget::hint(list);
        const bool vector_target = !hint.empty() && hint != "1";
        if (!vector_target)
            out += id_text::logic_cast;
        else if (!four)
            out += id_text::integer_cast;
    }
    std::string value;
    if (!decl && !get_declaration())
        value = name + (reads_value(mode) && get_id() ? get_id()->read_suffix : "");
    else if (get_id())
        if (int r = get_id()->generate_cpp(value, mode, indent, gen::no_list())) return r;
    if (mode == VR_RVALUE_GEN && four)
        out += width == "1" ? value + id_text::to_bool : gen::four_valued_as_integer(value, width);
    else
        out += value;
    if (get_next()) {
        out += '.';
        get_next()->generate_cpp(out, mode, indent, gen::no_list());
    }
    return 0;
}
