// Semantic checks of modules and declarations: the multiple-definition check every
// declaration inherits, port directions, unreferenced declarations, constant bounds and
// values, and defparam targets.
#include "elab/checks_common.h"

// ---- Declaration base ----

int VIRCodeGen_Declaration::semantic_chk() {
    if (!name) return 0;
    if (parent_block) {
        // Only this scope, and instances up to the name's line: an instance labelled alike
        // further down reports the clash itself.
        VIR* found = parent_block->find_identifier(name, name->get_line_number(), 0);
        if (found && found != static_cast<VIR*>(static_cast<VIR_Declaration*>(this)))
            check_log(check_msg::multiple_definition, name, check_text(name));
    }
    name->semantic_chk();
    return 0;
}

// ---- Module ----

namespace {

// The first name of a port expression that no input, output or inout declaration covers:
// unresolved, or bound to another kind of declaration. Null when every name is covered.
VIR_IdExpression* name_without_direction(VIR_Expression* e) {
    if (is_name_reference(e)) {
        auto* ref = static_cast<VIR_IdExpression*>(e);
        return vir_cast<VIR_SignalDeclaration>(ref->get_declaration()) ? nullptr : ref;
    }
    if (auto* cat = vir_cast<VIR_Concatenation>(e)) {
        if (cat->get_exps())
            for (VIR_Expression* x : *cat->get_exps())
                if (VIR_IdExpression* found = name_without_direction(x)) return found;
    }
    return nullptr;
}

// The port list entry lacks a direction: the identifier to report it with, or the entry
// itself when it has no name. A port written as an expression (b[0], {a, b}) stays a port
// entry of its own, so its names are looked at; one written without an expression (.e())
// has nothing to declare.
VIR* port_without_direction(VIR_Declaration* port) {
    switch (port->get_kind()) {
    case VR_PORT_DECLARATION_KIND: {
        VIR_IdExpression* ref = name_without_direction(static_cast<VIR_PortDeclaration*>(port)->get_port_exp());
        if (!ref) return nullptr;
        if (port->get_name()) return port->get_name();
        return ref->get_id() ? static_cast<VIR*>(ref->get_id()) : ref;
    }
    case VR_NET_DECLARATION_KIND:
    case VR_DRIVING_NET_DECLARATION_KIND:
    case VR_STORAGE_NET_DECLARATION_KIND:
        break;
    case VR_REGISTER_DECLARATION_KIND:
        if (static_cast<VIR_RegisterDeclaration*>(port)->get_var_type() != VR_REG_VARIABLE) return nullptr;
        break;
    default:
        return nullptr;
    }
    return port->get_name() ? static_cast<VIR*>(port->get_name()) : port;
}

}  // namespace

int VIRCodeGen_ModuleDeclaration::semantic_chk() {
    VIRCodeGen_Declaration::semantic_chk();
    if (list_of_ports)
        for (VIR_Declaration* port : *list_of_ports) {
            VIR* at = port ? port_without_direction(port) : nullptr;
            if (at) check_log(check_msg::port_direction_missing, at, check_text(vir_cast<VIR_Identifier>(at)));
        }
    // The outside name of a port written as an expression (.c(d), .a({b, c})) is read by no
    // name inside the module; the port is used through its expression.
    if (list_of_ports)
        for (VIR_Declaration* port : *list_of_ports) {
            if (!port) continue;
            port->semantic_chk();
            auto* written = vir_cast<VIR_PortDeclaration>(port);
            if (!written || !written->get_port_exp()) check_referenced(port);
        }
    check_each_referenced(other_items);
    return 0;
}

// ---- Declaration kinds ----

int VIRCodeGen_NetDeclaration::semantic_chk() {
    VIRCodeGen_Declaration::semantic_chk();
    check_child(delay);
    check_constant(lsb);
    check_constant(msb);
    return 0;
}

int VIRCodeGen_DrivingNetDeclaration::semantic_chk() {
    VIRCodeGen_NetDeclaration::semantic_chk();
    check_child(drvst);
    check_child(exp);
    return 0;
}

int VIRCodeGen_StorageNetDeclaration::semantic_chk() {
    VIRCodeGen_NetDeclaration::semantic_chk();
    check_child(chrgst);
    return 0;
}

int VIRCodeGen_SignalDeclaration::semantic_chk() {
    VIRCodeGen_Declaration::semantic_chk();
    check_constant(msb);
    check_constant(lsb);
    return 0;
}

int VIRCodeGen_RegisterDeclaration::semantic_chk() {
    VIRCodeGen_Declaration::semantic_chk();
    check_constant(msb);
    check_constant(lsb);
    return 0;
}

int VIRCodeGen_ParameterDeclaration::semantic_chk() {
    VIRCodeGen_Declaration::semantic_chk();
    check_constant(exp);  // the range of a parameter is not checked
    return 0;
}

int VIRCodeGen_PortDeclaration::semantic_chk() {
    // Its name is a port's outside name (.q(y)) or a port's in an instance: neither is declared
    // in the scope around it, so nothing there clashes with it.
    if (name) name->semantic_chk();
    check_child(port_exp);
    return 0;
}

int VIRCodeGen_Range::semantic_chk() {
    check_child(msb);
    check_child(lsb);
    return 0;
}

// ---- defparam ----

int VIRCodeGen_DefParam::semantic_chk() {
    // An unresolved target was reported by elaboration already.
    VIR* target = target_of(lval);
    if (target && target->get_kind() != VR_PARAMETER_DECLARATION_KIND)
        check_log(check_msg::defparam_not_parameter, lval, lval->GetDottedName());
    return VIRCodeGen_Assignment::semantic_chk();
}
