#include "gen/params.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "driver/settings.h"
#include "gen/decl_types.h"
#include "gen/gen.h"
#include "gen/literals.h"
#include "gen/names.h"
#include "gen/port_binding.h"
#include "ir/cast.h"

namespace gen {

namespace {

const char* const width_prefix = "lumo_width_";

bool ranged(const VIR_ParameterDeclaration& p) { return p.get_msb() && p.get_lsb(); }

// The type is the declaration's (a range, integer, time, real), not that of a value.
bool fixed_type(const VIR_ParameterDeclaration& p) { return ranged(p) || p.get_var_type() != VR_NONE_VARIABLE; }

// A big-integer type (sc_dt::sc_biguint<96>).
bool is_big(const std::string& cpp_type) { return cpp_type.compare(0, 9, "sc_dt::sc") == 0; }

// An empty named value (.b()) gives nothing.
bool given(const VIR_Expression* e) { return e && !is_not_connected(e); }

// The type a value gives a parameter.
ExprType value_type(const VIR_Expression* e) { return type_of(e); }

ExprType declared_type(const VIR_ParameterDeclaration& p) {
    ExprType t;
    switch (p.get_var_type()) {
    case VR_INTEGER_VARIABLE:
        t.width = BitWidth::of(32);
        t.is_signed = t.native_signed = true;
        return t;
    case VR_TIME_VARIABLE:
        t.width = BitWidth::of(64);
        return t;
    case VR_REAL_VARIABLE:
    case VR_REALTIME_VARIABLE:
        t.is_real = true;
        return t;
    case VR_NONE_VARIABLE:
        break;
    default:
        return t;
    }
    if (ranged(p)) {
        std::string width = p.width_text;
        if (width.empty()) dimension_width(width, p.get_msb(), p.get_lsb(), 0);
        t.width = BitWidth::symbolic(width);
        t.is_signed = t.native_signed = p.get_is_signed();
        return t;
    }
    t = value_type(p.get_exp());
    if (t.is_real) return t;
    t.is_signed = t.native_signed = t.is_signed || p.get_is_signed();
    return t;
}

// A type that names itself (a value defined through itself, which elaboration reports).
const ExprType circular{BitWidth::of(32), true, false, true};

VIR_ModuleDeclaration* module_of_parameter(const VIR_ParameterDeclaration& p) {
    return module_of(p.get_module_ptr() ? p.get_module_ptr() : p.get_parent_block());
}

// The value an instance gives a parameter of its module: by position, then by name (defparams
// come after the named values, and a later one wins); null when it gives none.
VIR_Expression* value_given(VIR_ModuleInstantiation& inst, VIR_ModuleDeclaration& module,
                            const VIR_ParameterDeclaration& p) {
    VIR_List<VIR_Declaration>* params = module.get_list_of_parameters();
    VIR_Expression* value = nullptr;
    if (VIR_List<VIR_Expression>* values = inst.get_parameter_values())
        for (std::size_t k = 0; params && k < values->size() && k < params->size(); ++k)
            if ((*params)[k] == &p && given((*values)[k])) value = (*values)[k];
    const char* name = p.get_name() && p.get_name()->get_name() ? p.get_name()->get_name() : "";
    if (VIR_List<VIR_PortDeclaration>* names = inst.get_parameter_names())
        for (VIR_PortDeclaration* n : *names)
            if (n && n->get_name() && n->get_name()->get_name() && std::strcmp(n->get_name()->get_name(), name) == 0 &&
                given(n->get_port_exp()))
                value = n->get_port_exp();
    return value;
}

// The type is kept on the parameter once resolved, so that the modules' workers only read it.
void resolve(VIR_ParameterDeclaration& p) {
    if (p.type_state != 0) return;
    p.type_state = 1;  // a value that names the parameter finds it in progress
    VIR_ModuleDeclaration* module = module_of_parameter(p);
    const ExprType own = declared_type(p);
    p.resolved_real = own.is_real;
    // Without template parameters (-p) no instance gives a value.
    if (fixed_type(p) || own.is_real || !module || !module->instantiations_found ||
        p.get_is_local() || !templates_in_use()) {
        p.resolved_signed = own.is_signed;
        p.resolved_width = own.width.text;
        p.type_state = 2;
        return;
    }
    // The values that reach the class: each instance's, and the default where an instance
    // gives none or nothing instantiates the module.
    std::vector<ExprType> types;
    bool default_used = module->instantiations.empty();
    for (VIR_ModuleInstantiation* inst : module->instantiations) {
        VIR_Expression* value = value_given(*inst, *module, p);
        if (!value) {
            default_used = true;
            continue;
        }
        const ExprType t = value_type(value);
        if (!t.is_real) types.push_back(t);
    }
    if (default_used || types.empty()) types.push_back(value_type(p.get_exp()));
    bool all_signed = true, same_width = true;
    long widest = 0;
    for (const ExprType& t : types) {
        all_signed = all_signed && t.is_signed;
        same_width = same_width && t.width.known() && t.width.text == types.front().width.text;
        widest = widest >= 0 && t.width.bits > 0 ? std::max(widest, t.width.bits) : -1;
    }
    p.resolved_signed = all_signed || p.get_is_signed();
    // A value wider than a template argument (a text of more than 8 characters) makes the
    // parameter a big-integer member at the widest width, which no instance sets.
    p.instance_width = !same_width && widest <= 64;
    // Of values of several widths, the widest gives the C++ type (unknown: 64 bits).
    p.resolved_width = same_width ? types.front().width.text : widest > 0 ? std::to_string(widest) : "";
    p.type_state = 2;
}

// The bits of the C++ type: 32 or 64.
int cpp_bits(const VIR_ParameterDeclaration& p) {
    const ExprType t = parameter_value_type(p);
    long bits = t.width.bits;
    if (p.type_state == 2 && p.instance_width) bits = read_decimal(p.resolved_width);
    return bits > 0 && bits <= 32 ? 32 : 64;
}

std::string number_text(long long v, bool is_signed) {
    char text[40];
    if (is_signed) {
        if (v == INT64_MIN) return "(-9223372036854775807LL - 1)";
        std::snprintf(text, sizeof text, "%lld%s", v, v > INT32_MAX || v < INT32_MIN ? "LL" : "");
    } else {
        const auto u = static_cast<unsigned long long>(v);
        std::snprintf(text, sizeof text, "%llu%s", u, u > 0xffffffffULL ? "ULL" : "");
    }
    return text;
}

// v at width bits: cut, and sign-extended when signed.
long long at_width(long long v, long bits, bool is_signed) {
    if (bits <= 0 || bits >= 64) return v;
    const auto u = static_cast<unsigned long long>(v) & ((1ULL << bits) - 1);
    if (is_signed && ((u >> (bits - 1)) & 1)) return static_cast<long long>(u | ~((1ULL << bits) - 1));
    return static_cast<long long>(u);
}

// A name or a number: C++ gives its text the type of what it names.
bool simple(const VIR_Expression* e) {
    return e && (e->get_kind() == VR_NUMBER_KIND || e->get_kind() == VR_ID_EXPRESSION_KIND);
}

std::string parenthesised(const std::string& text) { return "(" + text + ")"; }

// "((8))" is 8: parentheses around a whole text dropped.
std::string unparenthesised(std::string text) {
    while (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        int depth = 0;
        bool whole = true;
        for (std::size_t i = 0; i + 1 < text.size() && whole; ++i) {
            depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
            whole = depth > 0;
        }
        if (!whole) break;
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

}  // namespace

ExprType parameter_value_type(const VIR_ParameterDeclaration& p) {
    if (p.type_state == 1) return circular;
    if (p.type_state == 0) {
        // While the types are resolved, one that a value names is resolved when asked for;
        // a parameter the resolution does not reach (none of a design root) is read as declared.
        VIR_ModuleDeclaration* module = module_of_parameter(p);
        if (!module || !module->instantiations_found || module->parameters_resolved) return declared_type(p);
        resolve(const_cast<VIR_ParameterDeclaration&>(p));
    }
    ExprType t;
    if (p.resolved_real) {
        t.is_real = true;
        return t;
    }
    t.width = BitWidth::symbolic(p.instance_width ? width_parameter_name(p) : p.resolved_width);
    t.is_signed = t.native_signed = p.resolved_signed;
    return t;
}

std::string parameter_cpp_type(const VIR_ParameterDeclaration& p) {
    switch (p.get_var_type()) {
    case VR_NONE_VARIABLE: {
        const ExprType t = parameter_value_type(p);
        if (t.is_real) return "double ";
        // Wider than the 64 bits of a template argument (a text of more than 8 characters): a
        // big integer, member of the class.
        if (t.width.bits > 64) return std::string(t.is_signed ? "sc_dt::sc_bigint<" : "sc_dt::sc_biguint<") + t.width.text + "> ";
        if (cpp_bits(p) == 32) return t.is_signed ? "int " : "unsigned ";
        return t.is_signed ? "sc_dt::int64 " : "sc_dt::uint64 ";
    }
    case VR_TIME_VARIABLE: return "sc_dt::uint64 ";
    case VR_INTEGER_VARIABLE: return "int ";
    case VR_REAL_VARIABLE:
    case VR_REALTIME_VARIABLE: return "double ";
    default: return "";
    }
}

bool is_template_parameter(const VIR_Declaration* d) {
    auto* p = vir_cast<VIR_ParameterDeclaration>(d);
    if (!p || p->get_var_type() == VR_TIME_VARIABLE) return false;
    const std::string type = parameter_cpp_type(*p);
    return type != "double " && !type.empty() && !is_big(type);
}

bool is_big_parameter(const VIR_ParameterDeclaration& p) { return is_big(parameter_cpp_type(p)); }

bool templates_in_use() { return !general_settings || !general_settings->no_template_params; }

bool is_instance_template_parameter(const VIR_Declaration* d) {
    auto* p = vir_cast<VIR_ParameterDeclaration>(d);
    return p && !p->get_is_local() && is_template_parameter(p) && templates_in_use();
}

bool has_width_parameter(const VIR_ParameterDeclaration& p) {
    return p.type_state == 2 && p.instance_width && is_instance_template_parameter(&p);
}

std::string width_parameter_name(const VIR_ParameterDeclaration& p) { return width_prefix + cpp_name(p.get_name()); }

std::string template_default(const std::string& value) {
    return value.find('>') == std::string::npos ? value : parenthesised(value);
}

std::string given_width(VIR_Expression* value) { return value_type(value).width.text; }

int write_parameter_value(std::string& out, const VIR_ParameterDeclaration& p, VIR_Expression* value, int indent,
                          const std::function<std::string(const std::string&)>* width_terms) {
    if (!value) return 0;
    std::string cpp = parameter_cpp_type(p);
    if (is_big(cpp)) {
        // A member initialised when the model starts: the value need not be a constant.
        AssignTarget big;
        big.width = parameter_value_type(p).width;
        return write_assigned_value(out, value, big, VR_RVALUE_GEN, indent, no_list());
    }
    ConstantValue constant;
    if (cpp == "double " || cpp.empty())  // reals as written
        return value->generate_cpp(out, VR_RVALUE_GEN, indent, no_list());
    cpp.pop_back();
    const int bits = cpp_bits(p);
    // The type this value gives the parameter: the declared one, else the value's own width
    // with the class's sign.
    ExprType target = parameter_value_type(p);
    const ExprType vt = value_type(value);
    if (!fixed_type(p)) target.width = vt.width;
    // A declared width of the module's parameters, in the terms of the instance's module.
    BitWidth width = target.width;
    if (width_terms && !width.bits && fixed_type(p)) width = BitWidth::symbolic(unparenthesised((*width_terms)(width.text)));
    const long w = width.bits > 64 ? bits : width.bits;

    long long v = 0;
    auto* n = vir_cast<VIR_Number>(value);
    if (n && n->get_kind() == VR_NUMBER_KIND && w > 0 && w <= 64 && literal_value(*n, v)) {
        const long long held = at_width(v, w < bits ? w : bits, target.is_signed);
        // A negative value is written as the C++ type holds it: a literal's own text may be the
        // negation of an unsigned number (-0012032061336ULL).
        if (held == v && v >= 0) return value->generate_cpp(out, VR_RVALUE_GEN, indent, no_list());
        out += number_text(held, target.is_signed);
        return 0;
    }

    std::string text;
    AssignTarget assigned;
    assigned.width = width;
    if (int r = write_assigned_value(text, value, assigned, VR_RVALUE_GEN, indent, no_list())) return r;
    const expr::Region region{width, target.is_signed, false, true};
    const bool clean = !vt.is_real && expr::clean_in(value, region);
    const bool same_type = vt.width.text == width.text && vt.is_signed == target.is_signed;
    const bool full = w == bits;
    if (!full && !(same_type && clean)) {
        // Cut to the width, or its bits sign-extended: a constant of its own.
        if (target.is_signed) {
            text = "lumo_signed_bits(" + text + ", " + width.text + ")";
            note_runtime_helpers();
        } else if (w > 0) {
            char mask[32];
            std::snprintf(mask, sizeof mask, "0x%llxULL", (1ULL << w) - 1);
            text = "((" + text + ") & " + mask + ")";
        } else {
            text = "lumo_const_bits(" + text + ", (" + width.text + ") - 1, 0, 64)";
            note_runtime_helpers();
        }
        out += text;
        return 0;
    }
    // C++ refuses a narrowing conversion in a template argument: a value of another sign or
    // width, or an unsigned one that C++ may compute as negative, is cast.
    const bool cast = !same_type || (!target.is_signed && !clean && !simple(value));
    out += cast ? cpp + parenthesised(text) : text;
    return 0;
}

void resolve_parameter_types(VIR_List<VIR_Declaration>* units) {
    if (!units) return;
    std::vector<VIR_ModuleDeclaration*> modules;
    for (VIR_Declaration* d : *units)
        if (auto* m = vir_cast<VIR_ModuleDeclaration>(d)) modules.push_back(m);
    for (VIR_ModuleDeclaration* m : modules) {
        m->instantiations.clear();
        m->instantiations_found = true;
    }
    for (VIR_ModuleDeclaration* m : modules)
        if (VIR_List<VIR>* items = m->get_other_items())
            for (VIR* item : *items)
                if (auto* inst = vir_cast<VIR_ModuleInstantiation>(item))
                    if (VIR_ModuleDeclaration* target = inst->get_instantiated_module())
                        target->instantiations.push_back(inst);
    auto resolve_each = [](auto* list) {
        if (list)
            for (auto* d : *list)
                if (auto* p = vir_cast<VIR_ParameterDeclaration>(d)) resolve(*p);
    };
    for (VIR_ModuleDeclaration* m : modules) {
        resolve_each(m->get_list_of_parameters());
        resolve_each(m->get_other_items());
        if (VIR_List<VIR>* items = m->get_other_items())
            for (VIR* item : *items)
                if (auto* task = vir_cast<VIR_TaskDeclaration>(item)) resolve_each(task->get_decl());
    }
    for (VIR_ModuleDeclaration* m : modules) {
        m->parameters_resolved = true;
        index_local_parameters(*m);
    }
}

}  // namespace gen
