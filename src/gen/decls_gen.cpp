// Declarations: ports, nets, registers, variables, parameters, port-list entries, register
// names and memory dimensions.
#include "gen/decl_types.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/header_ports.h"
#include "gen/literals.h"
#include "gen/names.h"
#include "gen/params.h"
#include "gen/port_binding.h"
#include "ir/cast.h"

namespace {

namespace decl_text {
const char* const read_suffix = ".read()";
const char* const static_member = "static constexpr ";
const char* const inline_member = "static inline const ";
// A port whose variable type has no port class, and a trireg net: refused by name.
const char* const port_without_type = "Port %s of type %s is not converted!";
const char* const trireg_net = "Trireg net %s is not converted!";
// Verilog's words for the variable types, by VR_VariableType.
const char* const variable_words[] = {"", "time", "integer", "real", "realtime", "event", "reg"};
}  // namespace decl_text

std::string refusal(const char* format, const std::string& name, const std::string& what = "") {
    std::string text = format;
    std::size_t at = text.find("%s");
    text.replace(at, 2, name);
    at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, what);
    return text;
}

// The name of a declaration as C++ writes it.
std::string name_of(const VIR_Declaration& d) { return gen::cpp_name(d.get_name()); }

// The memory dimensions of a declared name: "[256]" per range.
int dimensions(std::string& out, VIR_Identifier* name, int indent) {
    auto* reg = vir_cast<VIR_RegisterIdentifier>(name);
    if (!reg || !reg->get_ranges()) return 0;
    for (VIR_Range* r : *reg->get_ranges())
        if (r)
            if (int rr = r->generate_h(out, VR_DEFAULT_GEN, indent, gen::no_list())) return rr;
    return 0;
}

bool has_dimensions(VIR_Identifier* name) {
    auto* reg = vir_cast<VIR_RegisterIdentifier>(name);
    return reg && reg->get_ranges() && reg->get_ranges()->size() > 0;
}

// indent tabs, the type, a tab, the name (asked in name_mode) with its dimensions, ";\n".
int member_line(std::string& out, int indent, const std::string& type, VIR_Declaration& d, int name_mode) {
    gen::tabs(out, indent);
    out += type;
    out += '\t';
    if (d.get_name()) {
        if (int r = d.get_name()->generate_h(out, name_mode, indent, gen::no_list())) return r;
        if (int r = dimensions(out, d.get_name(), indent)) return r;
    }
    out += ";\n";
    return 0;
}

// Once a declaration is a signal, every read of its name goes through read().
void reads_as_signal(VIR_Declaration& d) {
    if (d.get_name()) d.get_name()->read_suffix = decl_text::read_suffix;
}

// A value given once, when the module is built: a signal's constructor value in the
// initialiser list, or an assignment at the start of the constructor for a plain member.
void initial_value(VIR_Declaration& d, const std::string& value, bool signal) {
    VIR_ModuleDeclaration* m = gen::module_of(d.get_module_ptr());
    if (!m || value.empty()) return;
    const std::string name = name_of(d);
    if (signal)
        m->member_initialisers.push_back(name + "(\"" + name + "\", " + value + ")");
    else
        m->constructor_assignments += "\t\t" + name + " = " + value + ";\n";
}

// The value written with a declared name (reg r = 5;), in the declaration's value type.
std::string written_value(VIR_Declaration& d, VIR_RegisterIdentifier& name, int indent) {
    std::string value;
    if (d.four_valued)
        gen::four_valued_value(value, name.get_exp(), d.width_text, indent);
    else
        name.get_exp()->generate_cpp(value, VR_RVALUE_GEN, indent, gen::no_list());
    return value;
}

// The initial value written with the declaration (reg r = 5;); memories have none.
void declared_initial_value(VIR_Declaration& d, bool signal, int indent) {
    auto* reg = vir_cast<VIR_RegisterIdentifier>(d.get_name());
    if (!reg || !reg->get_exp() || has_dimensions(reg)) return;
    initial_value(d, written_value(d, *reg, indent), signal);
}

// An output variable's starting value (output reg q = 1): the port hands it to the channel it
// is bound to once elaboration ends, before any process runs.
void port_initial_value(VIR_Declaration& d, int indent) {
    auto* reg = vir_cast<VIR_RegisterIdentifier>(d.get_name());
    VIR_ModuleDeclaration* m = gen::module_of(d.get_module_ptr());
    if (!reg || !reg->get_exp() || !m) return;
    m->constructor_assignments += "\t\t" + name_of(d) + ".initialize(" + written_value(d, *reg, indent) + ");\n";
}

// Every bit set, in a form that every integer, bit-vector and logic type of the width takes.
std::string all_ones(const VIR2SystemC_Declaration& d) {
    if (d.width_text == "1") return d.four_valued ? "SC_LOGIC_1" : "1";
    if (d.symbolic_width || d.wide) return "-1";
    const long w = gen::read_decimal(d.width_text);
    return bin2hex(std::string(static_cast<std::size_t>(w), '1')) + (w > 32 ? "ULL" : "");
}

}  // namespace

// ---- SignalDeclaration: a port with its direction, or a task or function argument -----------

int VIR2SystemC_SignalDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    gen::compute_width(*this, get_msb(), get_lsb(), get_net_type() == VR_TRI_NET, indent);
    const VR_VariableType var = get_var_type();
    const bool vector_type = var == VR_REG_VARIABLE || var == VR_NONE_VARIABLE;
    switch (mode) {
    case VR_DEFAULT_GEN: {
        auto& self = *static_cast<VIR_SignalDeclaration*>(this);
        const std::string type = gen::port_type(*this, gen::member_direction(self), var, get_is_signed());
        if (type.empty()) {
            const bool known = var >= 0 && var < VR_VariableType(sizeof decl_text::variable_words / sizeof(char*));
            gen::refuse(out, refusal(decl_text::port_without_type, name_of(*this), known ? decl_text::variable_words[var] : "")
                                 .c_str());
            return 0;
        }
        gen::tabs(out, indent);
        out += type + '\t' + name_of(*this) + ";\n";
        reads_as_signal(*this);
        if (gen::bound_inside(self)) gen::bind_inside(self);
        if (gen::output_port(*static_cast<VIR_SignalDeclaration*>(this)) &&
            (gen::written_at_once(*this) || gen::written_by_many(*this)))
            gen::use_runtime(gen::module_of(get_module_ptr()), gen::runtime_signal);  // lumo_commit, lumo_write_part
        port_initial_value(*this, indent);
        return 0;
    }
    case VR_OBJECT_DECL_GEN:
        gen::tabs(out, indent);
        out += vector_type ? gen::value_type(*this, get_is_signed(), gen::TypeForm::plain)
                           : gen::variable_cpp_type(var, gen::TypeForm::argument);
        out += '\t' + name_of(*this) + ";\n";
        return 0;
    case VR_ARG_TYPE_GEN:
        out += vector_type ? gen::value_type(*this, get_is_signed(), gen::TypeForm::argument)
                           : gen::variable_cpp_type(var, gen::TypeForm::argument);
        return 0;
    case VR_SENSITIVITY_GEN:
        out += " << " + name_of(*this);
        return 0;
    default:
        return 0;
    }
}

int VIR2SystemC_SignalDeclaration::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }

// ---- NetDeclaration: a signal; supply nets are driven by the signal handler -----------------

std::string gen::pulled_net_type(const VIR2SystemC_Declaration& net, VR_NetType type, VIRCodeGen_Block* module_ptr) {
    if (!net.four_valued || (type != VR_TRI0_NET && type != VR_TRI1_NET)) return std::string();
    gen::use_runtime(gen::module_of(module_ptr), gen::runtime_nets);
    const char* up = type == VR_TRI1_NET ? "true" : "false";
    return net.width_text == "1" ? std::string("lumo_pulled_resolved<") + up + ">"
                                 : "lumo_pulled_rv<" + net.width_text + ", " + up + ">";
}

int VIR2SystemC_NetDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    gen::compute_width(*this, get_msb(), get_lsb(), get_net_type() == VR_TRI_NET, indent);
    if (mode != VR_DEFAULT_GEN && mode != VR_OBJECT_DECL_GEN) return 0;
    if (gen::is_not_connected_net(this)) return 0;
    if (get_net_type() == VR_TRIREG_NET) {
        gen::refuse(out, refusal(decl_text::trireg_net, name_of(*this)).c_str());
        return 0;
    }
    const bool signal = mode == VR_DEFAULT_GEN;
    const VR_NetType net_type = get_net_type();
    const std::string pulled_type = signal ? gen::pulled_net_type(*this, net_type, get_module_ptr()) : std::string();
    const bool pulled = !pulled_type.empty();
    const std::string type =
        pulled ? pulled_type
               : gen::value_type(*this, get_is_signed(), signal ? gen::TypeForm::signal : gen::TypeForm::plain,
                                 several_writers ? gen::Writers::many : gen::Writers::one);
    if (int r = member_line(out, indent, type, *this, mode)) return r;
    if (signal) reads_as_signal(*this);

    VIR_ModuleDeclaration* m = gen::module_of(get_module_ptr());
    if (!m) return 0;
    const std::string name = name_of(*this);
    if (net_type == VR_SUPPLY1_NET) m->signal_handler_body += "\t\t" + name + " = " + all_ones(*this) + ";\n";
    if (net_type == VR_SUPPLY0_NET) m->signal_handler_body += "\t\t" + name + " = 0;\n";
    // Supplies hold their value from the start, as processes at time 0 read it; an undriven
    // tri1 net reads as pulled up (a driver overrides the start value).
    if (signal && !pulled && (net_type == VR_SUPPLY1_NET || net_type == VR_TRI1_NET))
        initial_value(*this, all_ones(*this), true);
    if (signal && net_type == VR_SUPPLY0_NET && four_valued) initial_value(*this, "0", true);
    return 0;
}

int VIR2SystemC_NetDeclaration::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }

// ---- RegisterDeclaration: a signal when processes share it, else a plain member --------------

int VIR2SystemC_RegisterDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    gen::compute_width(*this, get_msb(), get_lsb(), false, indent);
    switch (mode) {
    case VR_ARG_TYPE_GEN:
        out += gen::value_type(*this, get_is_signed(), gen::TypeForm::argument);
        return 0;
    case VR_DEFAULT_GEN:
        if (referenced) {
            const std::string type = gen::value_type(*this, get_is_signed(), gen::TypeForm::signal, gen::Writers::many);
            if (int r = member_line(out, indent, type, *this, mode)) return r;
            reads_as_signal(*this);
            declared_initial_value(*this, true, indent);
            return 0;
        }
        if (int r = member_line(out, indent, gen::value_type(*this, get_is_signed(), gen::TypeForm::plain), *this, mode))
            return r;
        declared_initial_value(*this, false, indent);
        return 0;
    case VR_OBJECT_DECL_GEN:
        return member_line(out, indent, gen::value_type(*this, get_is_signed(), gen::TypeForm::plain), *this, mode);
    default:
        return 0;
    }
}

int VIR2SystemC_RegisterDeclaration::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }

// ---- VariableDeclaration: integer, time, real, realtime and event variables ------------------

namespace {

int variable_line(VIR_VariableDeclaration& v, std::string& out, int mode, int indent) {
    if (mode != VR_DEFAULT_GEN && mode != VR_OBJECT_DECL_GEN) return 0;
    const VR_VariableType var = v.get_var_type();
    // Processes that share a variable read it as a signal; an event stays an sc_event.
    const bool signal = mode == VR_DEFAULT_GEN && v.referenced && var != VR_EVENT_VARIABLE;
    const bool at_once = signal && gen::ordered_writes(v);
    const bool shared = signal && gen::written_by_many(v);
    if (at_once || shared) gen::use_runtime(gen::module_of(v.get_module_ptr()), gen::runtime_signal);
    const std::string type =
        gen::variable_cpp_type(var, signal ? gen::TypeForm::signal : gen::TypeForm::plain, at_once, shared);
    if (type.empty()) return 0;
    if (int r = member_line(out, indent, type, v, mode)) return r;
    if (signal) reads_as_signal(v);
    if (mode == VR_DEFAULT_GEN) declared_initial_value(v, signal, indent);
    return 0;
}

}  // namespace

int VIR2SystemC_VariableDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    return variable_line(*static_cast<VIR_VariableDeclaration*>(this), out, mode, indent);
}

int VIR2SystemC_VariableDeclaration::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }

// A variable array declared by its limits: the variable with one dimension.
int VIR2SystemC_MemVarDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    if (mode != VR_DEFAULT_GEN && mode != VR_OBJECT_DECL_GEN) return 0;
    const std::string type = gen::variable_cpp_type(get_var_type(), gen::TypeForm::plain);
    if (type.empty()) return 0;
    gen::tabs(out, indent);
    out += type + '\t' + name_of(*this) + "[";
    if (int r = gen::dimension_width(out, get_upper_limit(), get_lower_limit(), indent)) return r;
    out += "];\n";
    return 0;
}

int VIR2SystemC_MemVarDeclaration::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }

// ---- ParameterDeclaration: a template parameter or a static member -------------------------

int VIR2SystemC_ParameterDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    auto& self = *static_cast<VIR_ParameterDeclaration*>(this);
    const std::string type = gen::parameter_cpp_type(self);
    // A declared range gives the width its reads have (printed digits, operand widths).
    if (get_msb() && get_lsb()) gen::compute_width(*this, get_msb(), get_lsb(), false, indent);
    switch (mode) {
    case VR_DEFAULT_GEN:
        return gen::write_parameter_value(out, self, get_exp(), indent);
    case VR_PARAM_TYPE_GEN:
        out += type;
        return 0;
    case VR_OBJECT_DECL_GEN:
        // Arithmetic members need constexpr to be defined in the class (doubles) and to be
        // usable by reference without a definition elsewhere; big integers are inline members.
        gen::tabs(out, indent);
        out += gen::is_big_parameter(self) ? decl_text::inline_member : decl_text::static_member;
        out += type;
        if (get_name())
            if (int r = get_name()->generate_h(out, VR_OBJECT_DECL_GEN, indent, gen::no_list())) return r;
        out += " = ";
        if (int r = gen::write_parameter_value(out, self, get_exp(), indent)) return r;
        out += ";\n";
        return 0;
    default:
        return 0;
    }
}

int VIR2SystemC_ParameterDeclaration::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }

// ---- PortDeclaration: a port-list entry or a named connection stands for its expression ------

int VIR2SystemC_PortDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    auto& self = *static_cast<VIR_PortDeclaration*>(this);
    // A module header's port written as an expression is a member of its own.
    if (mode == VR_DEFAULT_GEN && gen::header_port(&self)) return gen::write_header_port(out, self, indent);
    return get_port_exp() ? get_port_exp()->generate_h(out, mode, indent, gen::no_list()) : 0;
}

int VIR2SystemC_PortDeclaration::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    return get_port_exp() ? get_port_exp()->generate_cpp(out, mode, indent, gen::no_list()) : 0;
}

// ---- Range: one memory dimension, "[" width "]" ----------------------------------------------

int VIR2SystemC_Range::generate_h(std::string& out, int, int indent, VR_StringList&) {
    if (!get_msb() || !get_lsb()) return 0;
    out += '[';
    if (int r = gen::dimension_width(out, get_msb(), get_lsb(), indent)) return r;
    out += ']';
    return 0;
}

int VIR2SystemC_Range::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }
