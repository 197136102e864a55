/*
 * Helpers shared by the generator: they append SystemC text to a caller's string, test
 * declarations for how they are written, and read or rewrite expression text. What must last
 * between calls sits either in thread-local variables, one set per worker, or in tables of the
 * module declaration, such as its include list and parameter indexes. The notes on the unit being
 * written and on constant values are set by scope objects that put the former value back, so they
 * nest. Parameter expansion fills the module's indexes first and then replaces names token by
 * token.
 */
#include "gen/gen.h"

#include "gen/expr_types.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "gen/names.h"
#include "gen/params.h"
#include "gen/proc_gen.h"
#include "gen/texts.h"
#include "ir/cast.h"

namespace gen {

void tabs(std::string& out, int n) {
    // The test also keeps a negative n from turning into a huge std::size_t.
    if (n > 0) out.append(static_cast<std::size_t>(n), '\t');
}

void fresh_line(std::string& out) {
    if (!out.empty() && out.back() != '\n') out += '\n';
}

// The refusal becomes an #error line in the generated text, so it surfaces when that text is
// compiled. A directive has to start its own line, hence fresh_line first.
void refuse(std::string& out, const char* text) {
    fresh_line(out);
    out += "#error ";
    out += text;
    out += '\n';
}

void refuse_kind(std::string& out, VR_Kind kind) {
    fresh_line(out);
    out += "#error ";
    out += gen_text::refusal_prefix;
    out += VR_KIND_TEXT[kind];
    out += gen_text::refusal_suffix;
    out += '\n';
}

VR_StringList& no_list() {
    // One per generation worker: lists are handed down while another worker writes its own.
    thread_local VR_StringList empty;
    // Emptied on each call, so entries left by an earlier user don't leak into the next. Two calls
    // on one thread return the same list.
    empty.clear();
    return empty;
}

VIR_ModuleDeclaration* module_of(VIRCodeGen_Block* module_ptr) {
    return module_ptr ? vir_scope_cast<VIR_ModuleDeclaration>(module_ptr) : nullptr;
}

VIR_SourceText* root_of(VIR_ModuleDeclaration* module) {
    return module && module->get_parent_block() ? vir_scope_cast<VIR_SourceText>(module->get_parent_block())
                                                : nullptr;
}

// Reads the leading digits only: "12" gives 12, while a name such as "W" gives 0. Callers that
// must tell 0 from a name have to test the text themselves.
long read_decimal(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// Different names can come out equal: "a-b" and "a.b" both become "a_b".
std::string file_safe(const std::string& name) {
    std::string safe = name;
    for (char& c : safe) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!keep) c = '_';
    }
    return safe;
}

std::string unit_file_stem(const VIR* unit) {
    std::string base = unit->get_file_name() ? unit->get_file_name() : "";
    base = base.substr(0, base.find('.'));
    // The unit's C++ name: only [A-Za-z0-9_], and one name per unit.
    return file_safe(base) + "_" + unit_cpp_name(vir_cast<VIR_Declaration>(unit));
}

namespace {
thread_local const VIR_Declaration* unit_written = nullptr;
}

// Remembers the unit that was being written, so that a nested WritingUnit hands it back when it
// ends. The objects must end in the reverse order of their creation.
WritingUnit::WritingUnit(const VIR_Declaration* unit) : outer(unit_written) { unit_written = unit; }
WritingUnit::~WritingUnit() { unit_written = outer; }

void use_runtime(VIR_ModuleDeclaration* module, RuntimeHeader header) {
    // The position in this table is the bit number of the header: 1u << 2 selects lumo_signal.
    // Reordering the names would break the match with RuntimeHeader.
    static const char* const names[] = {"lumo_print", "lumo_sched", "lumo_signal", "lumo_readmem", "lumo_types", "lumo_nets"};
    if (!module) return;
    // While a unit is being written, requests on behalf of another module are dropped.
    if (unit_written && unit_written != module) return;
    for (unsigned bit = 0; bit < sizeof names / sizeof names[0]; ++bit)
        if (header == (1u << bit) && module->include_keys.insert(names[bit]).second)
            module->include_list.push_back(names[bit]);
}

bool written_at_once(const VIR2SystemC_Declaration& decl) {
    return decl.blocking_written && decl.referenced && !decl.four_valued;
}

// Wider than written_at_once: a nonblocking write qualifies here too.
bool ordered_writes(const VIR2SystemC_Declaration& decl) {
    return (decl.blocking_written || decl.nonblocking_written) && decl.referenced && !decl.four_valued;
}

bool output_port(const VIR_SignalDeclaration& port) {
    return port.get_port_type() == VR_OUTPUT_PORT || port.get_port_type() == VR_INOUT_PORT;
}

// The last test matters for port_commits alone, since written_at_once already excludes four-valued
// declarations.
bool commits_through(const VIR2SystemC_Declaration& decl) {
    return (written_at_once(decl) || decl.port_commits) && !decl.four_valued;
}

bool ordered_channel(const VIR2SystemC_Declaration& decl) {
    return (ordered_writes(decl) || decl.port_commits) && !decl.four_valued;
}

bool written_by_many(const VIR2SystemC_Declaration& decl) {
    return decl.many_writers && decl.referenced && !decl.four_valued;
}

// Leaves the body open: the caller writes the statements and the closing brace.
void process_definition_head(std::string& out, const VIR_ModuleDeclaration* module,
                             const std::string& process_name) {
    out += module->template_header;
    out += "\nvoid ";
    out += unit_cpp_name(module);
    out += module->template_args;
    out += "::";
    out += process_name;
    out += "() \n{\n";
}

namespace {
thread_local bool runtime_helpers_noted = false;  // by the file this worker is writing
}  // namespace

namespace {

// Recursive descent over text from at: sum := product {(+|-) product}; product := unary
// {(*|/|%) unary}; unary := [-|+] (number | '(' sum ')').
struct ConstantReader {
    const std::string& text;
    std::size_t at = 0;
    // Once false it stays false; reading goes on, but the result no longer counts.
    bool ok = true;

    void blanks() {
        while (at < text.size() && text[at] == ' ') ++at;
    }
    // Skips blanks even when c isn't found, which does no harm as blanks carry no meaning between
    // tokens.
    bool take(char c) {
        blanks();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    long long unary() {
        if (take('-')) return -unary();
        if (take('+')) return unary();
        if (take('(')) {
            const long long v = sum();
            if (!take(')')) ok = false;
            return v;
        }
        blanks();
        const std::size_t start = at;
        // The bound on v stops before v * 10 + 9 could overflow a long long. Digits left over by
        // it then make constant_value fail, because the text isn't read to its end.
        long long v = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && v < (1LL << 56)) v = v * 10 + (text[at++] - '0');
        while (at < text.size() && (text[at] == 'U' || text[at] == 'L' || text[at] == 'u' || text[at] == 'l')) ++at;
        if (at == start) ok = false;
        return v;
    }
    long long product() {
        long long v = unary();
        for (;;) {
            if (take('*')) {
                v *= unary();
            } else if (take('/') || take('%')) {
                // take has just moved past the operator, so it is the character before at.
                const bool divide = text[at - 1] == '/';
                const long long d = unary();
                // A zero divisor makes the text no constant, instead of dividing by zero here in
                // the generator.
                if (d == 0) {
                    ok = false;
                    return 0;
                }
                v = divide ? v / d : v % d;
            } else {
                return v;
            }
        }
    }
    long long sum() {
        long long v = product();
        for (;;) {
            if (take('+'))
                v += product();
            else if (take('-'))
                v -= product();
            else
                return v;
        }
    }
};

}  // namespace

// True only if the whole text is a constant: "2*(3+1)" gives 8. The value is set on failure too:
// "W-1" leaves -1 and returns false, so the result must be checked before value is used.
bool constant_value(const std::string& text, long long& value) {
    ConstantReader r{text};
    value = r.sum();
    r.blanks();
    return r.ok && r.at == text.size() && !text.empty();
}

bool holds_z(VIR_Expression* value, int indent) {
    if (!value) return false;
    const VR_Kind k = value->get_kind();
    if (k != VR_NUMBER_KIND && k != VR_TRINARY_EXPRESSION_KIND && k != VR_CONCATENATION_KIND) return false;
    std::string scratch;
    // The scan is run for its effect on the node: has_z is read just below, and the text in
    // scratch is dropped.
    value->generate_h(scratch, VR_XZ_SCAN_GEN, indent, no_list());
    if (auto* n = vir_cast<VIR_Number>(value)) return n->has_z;
    if (auto* c = vir_cast<VIR_Concatenation>(value)) return c->has_z;
    // The kind test above leaves only the conditional expression here, which is what makes the
    // static_cast valid.
    return static_cast<VIR_TrinaryExpression*>(value)->has_z;
}

std::string four_valued_as_integer(const std::string& value, const std::string& width) {
    const long bits = read_decimal(width);
    // Needed because read_decimal gives 0 for a name: without this test a width of "W" would pass
    // as 32 bits or fewer. Widths "8", "40" and "W" lead to to_uint, to_uint64 and lumo_value<W>.
    const bool known = !width.empty() && width.find_first_not_of("0123456789") == std::string::npos;
    if (width.empty() || (known && bits <= 32)) return value + ".to_uint()";
    if (known && bits <= 64) return value + ".to_uint64()";
    note_runtime_helpers();
    return "lumo_value<" + width + ">(" + value + ")";
}

void note_runtime_helpers() { runtime_helpers_noted = true; }

// Reading clears the note, so a second call for the same file would return false.
bool take_runtime_helpers() {
    bool noted = runtime_helpers_noted;
    runtime_helpers_noted = false;
    return noted;
}

namespace {
thread_local bool constant_value_held = false;
}  // namespace

ConstantValue::ConstantValue() : saved_(constant_value_held) { constant_value_held = true; }
ConstantValue::~ConstantValue() { constant_value_held = saved_; }
bool ConstantValue::held() { return constant_value_held; }

// Replaces whole identifiers for which value_of returns a text; a null pointer keeps the word.
// Inserted text isn't scanned again, so a caller that wants nested names replaced must expand the
// value itself.
std::string substitute_names(const std::string& text,
                             const std::function<const std::string*(const std::string&)>& value_of) {
    std::string out;
    out.reserve(text.size());
    auto ident_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    // Looks at the output written so far: in "a.W" or "T::W" the W belongs to something else and
    // must not be taken for a parameter.
    auto after_member_access = [&out] {
        const std::size_t n = out.size();
        return n >= 1 && (out[n - 1] == '.' || (n >= 2 && (out.compare(n - 2, 2, "->") == 0 || out.compare(n - 2, 2, "::") == 0)));
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        std::size_t j = i + 1;
        if (c == '"' || c == '\'') {
            while (j < text.size() && text[j] != c) j += text[j] == '\\' ? 2 : 1;
            // Takes in the closing quote; the min covers an unclosed literal or a trailing
            // backslash, where j would pass the end.
            j = std::min(j + 1, text.size());
            out.append(text, i, j - i);
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            while (j < text.size() && ident_char(text[j])) ++j;
            const std::string word = text.substr(i, j - i);
            const std::string* value = after_member_access() ? nullptr : value_of(word);
            out += value ? *value : word;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            while (j < text.size() && (ident_char(text[j]) || text[j] == '.')) ++j;
            // Numbers are copied whole, so the letters in "0x1F" or "10UL" aren't looked up as
            // names.
            out.append(text, i, j - i);
        } else {
            out += c;
        }
        i = j;
    }
    return out;
}

void index_local_parameters(VIR_ModuleDeclaration& module) {
    if (module.local_parameters_indexed) return;
    // The index is built once per module; parameters added to it afterwards are not picked up.
    module.local_parameters_indexed = true;
    if (VIR_List<VIR>* items = module.get_other_items())
        for (VIR* item : *items)
            if (auto* p = vir_cast<VIR_ParameterDeclaration>(item))
                if (p->get_name()) module.local_parameters.emplace(cpp_name(p->get_name()), p);
    if (!templates_in_use()) return;
    if (VIR_List<VIR_Declaration>* params = module.get_list_of_parameters())
        for (VIR_Declaration* d : *params)
            if (auto* p = vir_cast<VIR_ParameterDeclaration>(d))
                if (p->get_name() && !is_instance_template_parameter(p))
                    module.member_parameters.emplace(cpp_name(p->get_name()), p);
}

std::string expand_local_parameters(VIR_ModuleDeclaration& module, const std::string& text, int indent,
                                    bool members_too) {
    index_local_parameters(module);
    if (module.local_parameters.empty() && (!members_too || module.member_parameters.empty())) return text;
    // Values made in this call; a local parameter whose value names itself, directly or
    // through others, keeps its name there.
    std::unordered_map<std::string, std::string> made;
    // The parameters whose values are being expanded at this moment, outermost first; meeting one
    // of them again means a cycle.
    std::vector<const VIR*> open;
    std::function<std::string(const std::string&)> expand = [&](const std::string& t) {
        return substitute_names(t, [&](const std::string& word) -> const std::string* {
            auto found = module.local_parameters.find(word);
            if (found == module.local_parameters.end()) {
                if (!members_too) return nullptr;
                found = module.member_parameters.find(word);
                if (found == module.member_parameters.end()) return nullptr;
            }
            auto* p = vir_cast<VIR_ParameterDeclaration>(found->second);
            for (const VIR* o : open)
                if (o == p) return nullptr;
            auto done = made.find(word);
            if (done != made.end()) return &done->second;
            std::string value;
            if (p) write_parameter_value(value, *p, p->get_exp(), indent);
            open.push_back(p);
            // The parentheses keep the value one operand: with P as A+1, "P*2" becomes "(A+1)*2"
            // when A is no known parameter.
            value = "(" + expand(value) + ")";
            open.pop_back();
            // The pointer stays good while made grows, as an unordered_map doesn't move its
            // elements on a rehash.
            return &made.emplace(word, std::move(value)).first->second;
        });
    };
    return expand(text);
}

int analyse_once(VIR* subprogram, VIRCodeGen_Block* module_ptr, std::string& out, int indent) {
    if (!subprogram) return 0;
    VIR_ModuleDeclaration* module = module_of(module_ptr);
    if (!module) return subprogram->generate_h(out, VR_ANALYSIS_GEN, indent, no_list());
    // The entry goes in before the analysis runs, so a subprogram that reaches itself through its
    // own calls finds it and stops there.
    auto [entry, first] = module->analysed_subprograms.emplace(subprogram, std::string());
    if (first) {
        std::string result;
        int r = 0;
        {
            proc_gen::WritingScope writing(subprogram, module);
            r = subprogram->generate_h(result, VR_ANALYSIS_GEN, indent, no_list());
        }
        // The map may have grown meanwhile: find the entry again.
        module->analysed_subprograms[subprogram] = result;
        if (r) return r;
        if (!result.empty()) out = result;
    } else if (!entry->second.empty()) {
        out = entry->second;
    }
    // What the body writes, the caller writes.
    proc_gen::writes_of_call(subprogram, module_ptr);
    return 0;
}

}  // namespace gen
