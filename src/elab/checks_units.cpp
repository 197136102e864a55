// Semantic checks of blocks of statements, tasks, functions and user-defined primitives
// with their tables. Generate constructs check nothing: what they hold is never examined.
#include "elab/checks_common.h"

// ---- Block of statements ----

int VIRCodeGen_BlockOfStatement::semantic_chk() {
    VIRCodeGen_Statement::semantic_chk();
    check_child(blockid);
    check_each_referenced(decls);
    check_each(sts);
    return 0;
}

// ---- Task and function ----

int VIRCodeGen_TaskDeclaration::semantic_chk() {
    VIRCodeGen_Declaration::semantic_chk();
    check_each_referenced(decl);
    // Inside a function, the body's checks count the assignments to the function's name.
    check_child(st);
    return 0;
}

int VIRCodeGen_FunctionDeclaration::semantic_chk() {
    // The count is read below; a repeated check starts it afresh.
    return_assign_count = 0;
    VIRCodeGen_TaskDeclaration::semantic_chk();
    bool has_input = false;
    if (decl)
        for (VIR_Declaration* d : *decl) {
            if (!d) continue;
            bool clash = elab_same_text(d->get_name(), name);
            switch (d->get_kind()) {
            case VR_REGISTER_DECLARATION_KIND:
                if (clash) check_log(check_msg::function_name_register, d, check_text(name));
                break;
            case VR_VARIABLE_DECLARATION_KIND:
            case VR_MEM_VAR_DECLARATION_KIND:
                if (clash) check_log(check_msg::function_name_variable, d, check_text(name));
                break;
            case VR_SIGNAL_DECLARATION_KIND:
                if (clash) check_log(check_msg::function_name_signal, d, check_text(name));
                if (static_cast<VIR_SignalDeclaration*>(d)->get_port_type() == VR_INPUT_PORT) has_input = true;
                break;
            default:
                break;
            }
        }
    if (!has_input) check_log(check_msg::function_without_input, static_cast<VIR_FunctionDeclaration*>(this));
    check_constant(rmsb);
    check_constant(rlsb);
    if (return_assign_count == 0) check_log(check_msg::function_without_result, name, check_text(name));
    return 0;
}

// ---- User-defined primitive ----

namespace {

// The name a primitive port is reported with: its own, or that of a bare port's expression.
VIR_Identifier* udp_port_name(VIR_Declaration* port) {
    if (port->get_name()) return port->get_name();
    if (auto* bare = vir_cast<VIR_PortDeclaration>(port)) return reference_id(bare->get_port_exp());
    return nullptr;
}

void log_at_port(const check_msg::Message& m, VIR_Declaration* port) {
    VIR_Identifier* id = udp_port_name(port);
    check_log(m, id ? static_cast<VIR*>(id) : port, check_text(id));
}

// A port that no direction declaration was bound to.
bool lacks_direction(VIR_Declaration* port) {
    if (port->get_kind() == VR_PORT_DECLARATION_KIND) return true;
    auto* reg = vir_cast<VIR_RegisterDeclaration>(port);
    return reg && reg->get_var_type() == VR_REG_VARIABLE;
}

VR_PortType direction_of(VIR_Declaration* port) {
    auto* s = vir_cast<VIR_SignalDeclaration>(port);
    return s ? s->get_port_type() : VR_NONE_PORT;
}

// The first row whose level symbols do not match the inputs in number; rows written with an
// edge have no level symbols and are passed over.
template <class Entry>
bool rows_match(VIR_List<Entry>* rows, std::size_t inputs) {
    if (!rows) return true;
    for (Entry* row : *rows) {
        if (!row || !row->get_level_symbol_list()) continue;
        if (row->get_level_symbol_list()->size() != inputs) return false;
    }
    return true;
}

}  // namespace

int VIRCodeGen_UDPDeclaration::semantic_chk() {
    VIRCodeGen_Declaration::semantic_chk();
    if (output_port) {
        VR_PortType dir = direction_of(output_port);
        if (lacks_direction(output_port))
            log_at_port(check_msg::port_direction_missing, output_port);
        else if (dir == VR_INPUT_PORT || dir == VR_INOUT_PORT)
            log_at_port(check_msg::udp_first_port_not_output, output_port);
    }
    if (input_ports)
        for (VIR_Declaration* port : *input_ports) {
            if (!port) continue;
            if (lacks_direction(port))
                log_at_port(check_msg::port_direction_missing, port);
            else if (direction_of(port) == VR_OUTPUT_PORT)
                log_at_port(check_msg::udp_later_port_not_input, port);
        }
    check_child(output_port);
    check_each(input_ports);
    // What is left here after elaboration was bound to no port.
    if (port_declarations)
        for (VIR_Declaration* d : *port_declarations) {
            if (!d) continue;
            d->semantic_chk();
            if (d->get_name()) check_log(check_msg::unreferenced, d->get_name(), check_text(d->get_name()));
        }
    std::size_t inputs = count_of(input_ports);
    bool match = true;
    if (auto* comb = vir_cast<VIR_UDPCombinationalBody>(body)) match = rows_match(comb->get_entries(), inputs);
    if (auto* seq = vir_cast<VIR_UDPSequentialBody>(body)) match = rows_match(seq->get_entries(), inputs);
    if (!match) check_log(check_msg::udp_row_width, name, check_text(name));
    check_child(body);
    return 0;
}

// The table and its rows report nothing; they are walked for completeness.

int VIRCodeGen_UDPCombinationalBody::semantic_chk() {
    VIRCodeGen_Declaration::semantic_chk();
    check_each(entries);
    return 0;
}

int VIRCodeGen_UDPSequentialBody::semantic_chk() {
    VIRCodeGen_Declaration::semantic_chk();
    check_each(entries);
    return 0;
}

int VIRCodeGen_CombinationalEntry::semantic_chk() {
    check_each(level_symbol_list);
    return 0;
}

int VIRCodeGen_SequentialEntry::semantic_chk() {
    check_child(edge_input);
    check_each(level_symbol_list);
    return 0;
}

int VIRCodeGen_EdgeInput::semantic_chk() {
    check_each(left);
    check_each(right);
    return 0;
}
