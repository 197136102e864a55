// Semantic checks of instances of every kind and their connections, of continuous
// assignments, and of specify blocks with their module paths.
#include <string>
#include <unordered_map>
#include <vector>

#include "elab/checks_common.h"

namespace {

// The direction declaration of a port entry: the entry itself, or for a port written as an
// expression (.q(y), .a({b, c}), b[3:0]) the declaration of its first name.
const VIR_SignalDeclaration* direction_of(const VIR* port) {
    if (auto* s = vir_cast<VIR_SignalDeclaration>(port)) return s;
    auto* p = vir_cast<VIR_PortDeclaration>(port);
    const VIR_Expression* e = p ? p->get_port_exp() : nullptr;
    while (auto* cat = vir_cast<VIR_Concatenation>(e)) e = cat->get_exps() && cat->get_exps()->size() ? (*cat->get_exps())[0] : nullptr;
    auto* ref = vir_cast<VIR_IdExpression>(e);
    return ref ? vir_cast<VIR_SignalDeclaration>(ref->get_declaration()) : nullptr;
}

// Registers may only meet input ports.
bool is_input_port(const VIR* port) {
    const VIR_SignalDeclaration* s = direction_of(port);
    return s && s->get_port_type() == VR_INPUT_PORT;
}

// A port left empty in the module's header (module m(a, , c), .e()): its connection goes
// nowhere.
bool is_empty_port(const VIR* port) {
    auto* p = vir_cast<VIR_PortDeclaration>(port);
    return p && !p->get_port_exp();
}

// Output and inout ports bind names: a connection to one that is not a name, a select of a name
// or a concatenation of those is reported. Any expression may drive an input port (generation
// binds it through a constant signal or a temporary), and so may a connection whose port has no
// direction or that has no port (reported otherwise, 2003 and 2009), as generation binds those
// as inputs.
bool binds_a_name(const VIR* port) {
    const VIR_SignalDeclaration* s = direction_of(port);
    return s && (s->get_port_type() == VR_OUTPUT_PORT || s->get_port_type() == VR_INOUT_PORT);
}

// The port of a module by name, the first of each name in port order. Built once per module
// and kept while the port list stays the same, so many instances cost no rescans.
class PortNames {
public:
    VIR_Declaration* find(VIR_ModuleDeclaration* m, const std::string& text) {
        Entry& e = cache_[m];
        VIR_List<VIR_Declaration>* ports = m->get_list_of_ports();
        if (!e.built || e.id != m->get_class_id() || e.list != ports || e.size != count_of(ports)) {
            e.by_name.clear();
            if (ports)
                for (VIR_Declaration* p : *ports)
                    if (p && p->get_name() && p->get_name()->get_name()) e.by_name.emplace(p->get_name()->get_name(), p);
            e.id = m->get_class_id();
            e.list = ports;
            e.size = count_of(ports);
            e.built = true;
        }
        auto it = e.by_name.find(text);
        return it == e.by_name.end() ? nullptr : it->second;
    }

private:
    struct Entry {
        bool built = false;
        long id = 0;
        const void* list = nullptr;
        std::size_t size = 0;
        std::unordered_map<std::string, VIR_Declaration*> by_name;
    };
    std::unordered_map<const VIR_ModuleDeclaration*, Entry> cache_;
};

PortNames& port_names() {
    static PortNames names;
    return names;
}

std::size_t parameter_count(VIR_ModuleDeclaration* m) {
    std::size_t n = 0;
    if (m->get_list_of_parameters())
        for (VIR_Declaration* d : *m->get_list_of_parameters())
            if (d && d->get_kind() == VR_PARAMETER_DECLARATION_KIND) ++n;
    return n;
}

}  // namespace

// ---- Base of every instance ----

int VIRCodeGen_Instantiation::semantic_chk() {
    check_child(name);
    check_constant(msb);
    check_constant(lsb);
    if (label && parent_block) {
        int line = label->get_line_number();
        VIR* d = parent_block->find_decl(label, line, 0);
        VIR* b = parent_block->find_blck(label, line, 0);
        VIR* i = parent_block->find_inst(label, line, 0);
        if (d || b) check_log(check_msg::multiple_definition, label, check_text(label));
        if (i && i != static_cast<VIR*>(static_cast<VIR_Instantiation*>(this)))
            check_log(check_msg::multiple_definition, label, check_text(label));
    }
    return 0;
}

// ---- Module instances ----

int VIRCodeGen_ModuleInstantiation::semantic_chk() {
    VIRCodeGen_Instantiation::semantic_chk();
    VIR_ModuleDeclaration* m = instantiated_module;
    if (!m) return 0;
    VIR* self = static_cast<VIR_ModuleInstantiation*>(this);
    // Recursive instantiation is an error of elaboration.

    if (parameter_values) {
        if (parameter_values->size() != parameter_count(m)) check_log(check_msg::parameter_count, self);
        check_each(parameter_values);
    }

    VIR_List<VIR_Declaration>* ports = m->get_list_of_ports();
    if (ordered_port_connections) {
        if (!ports || ports->size() != ordered_port_connections->size()) check_log(check_msg::port_count, self);
        std::size_t k = 0;
        for (VIR_Expression* e : *ordered_port_connections) {
            std::size_t at = k++;
            if (!e) continue;
            e->semantic_chk();
            VIR_Declaration* port = ports && at < ports->size() ? (*ports)[at] : nullptr;
            if (binds_a_name(port) && !IsLVal(e)) check_log(check_msg::lvalue_required, e);
            if (IsReg(e) && port && !is_input_port(port) && !is_empty_port(port))
                check_log(check_msg::output_to_register, e);
        }
    } else if (named_port_connections) {
        if (!ports) check_log(check_msg::port_count, self);
        // Names given so far, with how often each was given.
        std::unordered_map<std::string, int> given;
        for (VIR_PortDeclaration* p : *named_port_connections) {
            if (!p) continue;
            p->semantic_chk();
            std::string text = check_text(p->get_name());
            VIR_Declaration* port = nullptr;
            if (p->get_name()) {
                port = ports ? port_names().find(m, text) : nullptr;
                if (!port) check_log(check_msg::port_name_not_found, p->get_name(), text);
                int& earlier = given[text];
                for (int n = 0; n < earlier; ++n) check_log(check_msg::port_name_repeated, p, text);
                ++earlier;
            }
            VIR_Expression* e = p->get_port_exp();
            if (binds_a_name(port) && !IsLVal(e)) check_log(check_msg::lvalue_required, p);
            if (IsReg(e) && port && !is_input_port(port) && !is_empty_port(port))
                check_log(check_msg::output_to_register, p);
        }
    } else if (ports) {
        check_log(check_msg::port_count, self);
    }
    return 0;
}

// ---- Primitive instances ----

int VIRCodeGen_UDPInstantiation::semantic_chk() {
    VIRCodeGen_Instantiation::semantic_chk();
    VIR_UDPDeclaration* u = instantiated_udp;
    if (!u) return 0;
    VIR* self = static_cast<VIR_UDPInstantiation*>(this);
    if (static_cast<VIRCodeGen_Block*>(u) == parent_block) check_log(check_msg::recursive_instance, self);
    check_child(drvst);
    check_child(delay);
    if (output_port_connection) {
        output_port_connection->semantic_chk();
        if (!IsLVal(output_port_connection)) check_log(check_msg::lvalue_required, output_port_connection);
        VIR* target = target_of(output_port_connection);
        if (vir_cast<VIR_RegisterDeclaration>(target) || vir_cast<VIR_MemVarDeclaration>(target))
            check_log(check_msg::output_to_register, output_port_connection);
    }
    if (input_port_connections) {
        if (input_port_connections->size() != count_of(u->get_input_ports())) check_log(check_msg::port_count, self);
        // Any expression may drive a primitive's input.
        for (VIR_Expression* e : *input_port_connections) check_child(e);
    }
    return 0;
}

// ---- Gates and switches ----

int VIRCodeGen_EnableGateInstantiation::semantic_chk() {
    VIRCodeGen_Instantiation::semantic_chk();
    check_child(drvst);
    check_child(delay);
    check_child(output);
    check_child(input);
    check_child(enable);
    return 0;
}

int VIRCodeGen_NInputGateInstantiation::semantic_chk() {
    VIRCodeGen_Instantiation::semantic_chk();
    check_child(drvst);
    check_child(delay);
    check_child(output);
    check_each(inputs);
    return 0;
}

int VIRCodeGen_NOutputGateInstantiation::semantic_chk() {
    VIRCodeGen_Instantiation::semantic_chk();
    check_child(drvst);
    check_child(delay);
    check_each(outputs);
    check_child(input);
    return 0;
}

int VIRCodeGen_CMOSSwitchInstantiation::semantic_chk() {
    VIRCodeGen_Instantiation::semantic_chk();
    check_child(delay);
    check_child(output);
    check_child(input);
    check_child(ncontrol);
    check_child(pcontrol);
    return 0;
}

int VIRCodeGen_MOSSwitchInstantiation::semantic_chk() {
    VIRCodeGen_Instantiation::semantic_chk();
    check_child(delay);
    check_child(output);
    check_child(input);
    check_child(enable);
    return 0;
}

int VIRCodeGen_PassSwitchInstantiation::semantic_chk() {
    VIRCodeGen_Instantiation::semantic_chk();
    check_child(inout1);
    check_child(inout2);
    return 0;
}

int VIRCodeGen_PassEnSwitchInstantiation::semantic_chk() {
    VIRCodeGen_PassSwitchInstantiation::semantic_chk();
    check_child(delay);
    check_child(enable);
    return 0;
}

int VIRCodeGen_PullGateInstantiation::semantic_chk() {
    check_child(drvst);
    check_child(output);
    return VIRCodeGen_Instantiation::semantic_chk();
}

// ---- Continuous assignments ----

namespace {

// Input ports written through a concatenation, nested ones included.
void check_continuous_elements(VIR_Concatenation* cat) {
    if (!cat->get_exps()) return;
    for (VIR_Expression* e : *cat->get_exps()) {
        if (auto* inner = vir_cast<VIR_Concatenation>(e)) {
            check_continuous_elements(inner);
        } else if (is_name_reference(e) && is_input_port(target_of(e))) {
            check_log(check_msg::continuous_target, e, static_cast<VIR_LValue*>(e)->GetDottedName());
        }
    }
}

}  // namespace

int VIRCodeGen_ContinuousAssignment::semantic_chk() {
    VIRCodeGen_Assignment::semantic_chk();
    if (lval) {
        if (is_unassignable(lval->get_target()))
            check_log(check_msg::incompatible_target, lval, lval->GetDottedName());
        if (auto* cat = vir_cast<VIR_Concatenation>(lval))
            check_continuous_elements(cat);
        else if (is_name_reference(lval) && vir_cast<VIR_RegisterDeclaration>(lval->get_target()))
            check_log(check_msg::continuous_target, lval, lval->GetDottedName());
    }
    check_child(drvst);
    check_child(delay);
    return 0;
}

// ---- Module paths ----

namespace {

bool is_port_direction(const VIR* target, VR_PortType a, VR_PortType b) {
    auto* s = vir_cast<VIR_SignalDeclaration>(target);
    return s && (s->get_port_type() == a || s->get_port_type() == b);
}

// The text of a terminal whose name was not found, logged at its identifier.
void log_not_found(VIR_LValue* terminal) {
    VIR_Identifier* id = reference_id(terminal);
    check_log(check_msg::path_terminal_not_found, id ? static_cast<VIR*>(id) : terminal, check_text(id));
}

void check_source(VIR_LValue* s) {
    if (s->get_kind() == VR_CONCATENATION_KIND) {
        check_log(check_msg::path_concatenation, s);
        return;
    }
    if (is_name_reference(s) && s->get_next()) {
        check_log(check_msg::path_hierarchical, s);
        return;
    }
    VIR* target = s->get_target();
    if (!target) {
        log_not_found(s);
        return;
    }
    if (vir_cast<VIR_NetDeclaration>(target) || vir_cast<VIR_VariableDeclaration>(target))
        check_log(check_msg::path_source_not_port, s);
    else if (vir_cast<VIR_SignalDeclaration>(target) && !is_port_direction(target, VR_INPUT_PORT, VR_INOUT_PORT))
        check_log(check_msg::path_source_direction, s);
}

void check_destination(VIR_LValue* d) {
    VIR* target = d->get_target();
    if (!target)
        log_not_found(d);
    else if (!vir_cast<VIR_SignalDeclaration>(target))
        check_log(check_msg::path_destination_not_port, d);
    else if (!is_port_direction(target, VR_OUTPUT_PORT, VR_INOUT_PORT))
        check_log(check_msg::path_destination_input, d);
}

}  // namespace

int VIRCodeGen_PathDeclaration::semantic_chk() {
    if (input_terminals)
        for (VIR_LValue* s : *input_terminals)
            if (s) check_source(s);
    if (output_terminals)
        for (VIR_LValue* d : *output_terminals)
            if (d) check_destination(d);
    check_each(path_delays);
    return 0;
}

int VIRCodeGen_ESPDeclaration::semantic_chk() {
    VIRCodeGen_PathDeclaration::semantic_chk();
    check_child(data_source);
    return 0;
}

int VIRCodeGen_SDPDeclaration::semantic_chk() {
    VIRCodeGen_ESPDeclaration::semantic_chk();
    check_child(condition);
    return 0;
}

// ---- The rest of the specify family ----

int VIRCodeGen_SpecifyBlock::semantic_chk() {
    check_each(items_list);
    return 0;
}

int VIRCodeGen_SpecParamDeclaration::semantic_chk() {
    check_each(list_of_assign);
    return 0;
}

int VIRCodeGen_PulseControlSpecParam::semantic_chk() {
    check_child(reject);
    check_child(error);
    check_child(input_terminal);
    check_child(output_terminal);
    return VIRCodeGen_Assignment::semantic_chk();
}

int VIRCodeGen_SystemTimingCheck::semantic_chk() {
    check_child(event1);
    check_child(event2);
    check_child(limit1);
    check_child(limit2);
    check_child(constant);
    check_child(notify_reg);
    return 0;
}

int VIRCodeGen_TimingCheckCondition::semantic_chk() {
    check_child(left);
    return 0;
}

int VIRCodeGen_TimingCheckEvent::semantic_chk() {
    check_child(ev_control);
    check_child(terminal);
    check_child(condition);
    return 0;
}
