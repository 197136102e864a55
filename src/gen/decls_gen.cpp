// Declarations: ports, parameters, port-list entries and declared names.
#include "gen/decl_types.h"
#include "gen/gen.h"
#include "ir/nodes.h"

namespace {

const char* name_text(const VIR_Declaration* d) {
    return d->get_name() && d->get_name()->get_name() ? d->get_name()->get_name() : "";
}

}  // namespace

// ---- SignalDeclaration: a port with its direction --------------------------------------------

int VIR2SystemC_SignalDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    gen::compute_width(*this, get_msb(), get_lsb(), get_net_type() == VR_TRI_NET, indent);
    switch (mode) {
    case VR_DEFAULT_GEN:
        gen::tabs(out, indent);
        out += gen::port_type(*this, get_port_type(), get_var_type(), get_is_signed());
        out += '\t';
        out += name_text(this);
        out += ";\n";
        if (get_name()) get_name()->read_suffix = ".read()";
        break;
    case VR_OBJECT_DECL_GEN:
        gen::tabs(out, indent);
        if (get_var_type() == VR_INTEGER_VARIABLE)
            out += "int ";
        else if (get_var_type() == VR_REG_VARIABLE || get_var_type() == VR_NONE_VARIABLE)
            out += gen::value_type(*this, get_is_signed(), gen::TypeForm::plain);
        out += '\t';
        out += name_text(this);
        out += ";\n";
        break;
    case VR_ARG_TYPE_GEN:
        if (get_var_type() == VR_INTEGER_VARIABLE)
            out += "int ";
        else if (get_var_type() == VR_REG_VARIABLE || get_var_type() == VR_NONE_VARIABLE)
            out += gen::value_type(*this, get_is_signed(), gen::TypeForm::argument);
        break;
    case VR_SENSITIVITY_GEN:
        out += " << ";
        out += name_text(this);
        break;
    default:
        break;
    }
    return 0;
}

int VIR2SystemC_SignalDeclaration::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }

// ---- ParameterDeclaration: a template parameter or a static const member ---------------------

namespace {

const char* parameter_type(const VIR_ParameterDeclaration& p) {
    switch (p.get_var_type()) {
    case VR_NONE_VARIABLE:
        if (p.get_is_signed()) return "int ";
        if (p.get_exp() && p.get_exp()->get_kind() == VR_STRING_EXPRESSION_KIND) return "sc_string ";
        if (p.get_exp() && p.get_exp()->get_kind() == VR_REAL_NUMBER_KIND) return "double ";
        return "unsigned ";
    case VR_TIME_VARIABLE: return "sc_time ";
    case VR_INTEGER_VARIABLE: return "int ";
    case VR_REAL_VARIABLE:
    case VR_REALTIME_VARIABLE: return "double ";
    default: return "";
    }
}

}  // namespace

int VIR2SystemC_ParameterDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    const char* type = parameter_type(*static_cast<VIR_ParameterDeclaration*>(this));
    auto value = [&]() { return get_exp() ? get_exp()->generate_cpp(out, VR_RVALUE_GEN, indent, gen::no_list()) : 0; };
    switch (mode) {
    case VR_DEFAULT_GEN:
        return value();
    case VR_PARAM_TYPE_GEN:
        out += type;
        return 0;
    case VR_OBJECT_DECL_GEN:
        gen::tabs(out, indent);
        out += "static const ";
        out += type;
        if (get_name())
            if (int r = get_name()->generate_h(out, VR_OBJECT_DECL_GEN, indent, gen::no_list())) return r;
        out += " = ";
        if (int r = value()) return r;
        out += ";\n";
        return 0;
    default:
        return 0;
    }
}

int VIR2SystemC_ParameterDeclaration::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }

// ---- PortDeclaration: a port-list entry or a named connection stands for its expression ------

int VIR2SystemC_PortDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    return get_port_exp() ? get_port_exp()->generate_h(out, mode, indent, gen::no_list()) : 0;
}

int VIR2SystemC_PortDeclaration::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    return get_port_exp() ? get_port_exp()->generate_cpp(out, mode, indent, gen::no_list()) : 0;
}

// ---- Identifier: a declared name --------------------------------------------------------------

int VIR2SystemC_Identifier::generate_h(std::string& out, int, int, VR_StringList&) {
    if (get_name()) out += get_name();
    return 0;
}

int VIR2SystemC_Identifier::generate_cpp(std::string& out, int mode, int, VR_StringList&) {
    if (get_name()) out += get_name();
    if (mode == VR_STATEMENT_GEN || mode == VR_RVALUE_GEN || mode == VR_NAME_PART_GEN || mode == VR_RVALUE_4V_GEN)
        out += read_suffix;
    return 0;
}
