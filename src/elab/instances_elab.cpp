// Elaboration of instances of every kind and of continuous assignments: binding the
// instantiated unit, scoping the connections, and the implicit-net rule.
#include <cassert>

#include "elab/frame.h"
#include "elab/messages_structure.h"
#include "ir/cast.h"
#include "ir/nodes.h"

namespace {

// The connection is a plain name: no select, no dotted continuation.
VIR_IdExpression* plain_identifier(VIR_Expression* e) {
    if (!e || e->get_kind() != VR_ID_EXPRESSION_KIND) return nullptr;
    auto* id = static_cast<VIR_IdExpression*>(e);
    return id->get_next() ? nullptr : id;
}

// The implicit-net rule for one plain identifier seen from `scope`; the new net is stamped
// with the position of `holder` (the instance or assignment, not the identifier).
void declare_implicit_net(VIR* holder, VIRCodeGen_Block* scope, VIR_IdExpression* e) {
    VIR_Identifier* id = e ? e->get_id() : nullptr;
    if (!id || !scope) return;
    if (scope->find_identifier(id, 0, 1)) return;
    // The net joins the items of the module around any generate scopes.
    auto* module = elab_scope_past<VIR_Generate, VIR_ModuleDeclaration>(scope);
    if (!module) return;

    const char* file = holder->get_file_name();
    int line = holder->get_line_number();
    auto* name = VIR_RegisterIdentifier::get();
    if (file) Set_LineFileName(name, line, file);
    name->set_name(id->get_name());
    auto* net = VIR_NetDeclaration::get();
    if (file) Set_LineFileName(net, line, file);
    net->set_name(name);
    net->set_net_type(VR_WIRE_NET);

    module->add_front_item(net);
    net->set_parent_block(module);
    net->prune();
}

// Replaces the instance's unit name by the found declaration's own name node.
void share_name(VIRBase_Instantiation* inst, VIR* found) {
    VIR_Identifier* own = elab_name_of(found);
    if (!own) return;
    VIR_Identifier* copy = own->get_a_copy();
    VIRBase::release(inst->get_name());
    inst->set_name(copy);
}

// The module or primitive an instance names. Units are a name space of their own: a net named
// like one in the instantiating module (wire [3:0] leaf; leaf u(a, leaf);) does not hide it.
VIR* find_unit(VIRCodeGen_Block* scope, VIR_Identifier* name) {
    for (VIRCodeGen_Block* s = scope; s; s = s->get_scope_node() ? elab_get_scope(s->get_scope_node()) : nullptr)
        if (s->get_owner_kind() == VR_SOURCE_TEXT_KIND) return s->find_decl(name, 0, 0);
    return scope ? scope->find_decl(name, 0, 1) : nullptr;
}

}  // namespace

// ---- the base of every instance ------------------------------------------------------------

void VIRCodeGen_Instantiation::setup() { module_ptr = elab_module_of(parent_block); }

int VIRCodeGen_Instantiation::prune() {
    if (name) {
        if (VIR* found = find_unit(parent_block, name)) share_name(this, found);
        name->prune();
    }
    elab_prune_in(msb, parent_block);
    elab_prune_in(lsb, parent_block);
    if (label) label->prune();
    VIRCodeGen::prune();
    setup();
    return 0;
}

int VIRCodeGen_Instantiation::resolve_default_declaration(VIR_IdExpression* e) {
    declare_implicit_net(this, parent_block, e);
    return 0;
}

void VIRCodeGen_Instantiation::prune_terminal(VIR_Expression* e, bool implicit_net, bool scope_index) {
    if (!e) return;
    elab_set_scope(e, parent_block);
    if (scope_index && e->get_kind() == VR_ID_INDEXED_KIND)
        elab_set_scope(static_cast<VIR_IdIndexed*>(e)->get_indx(), parent_block);
    if (implicit_net && default_nettype != VR_NONE_NET)
        if (VIR_IdExpression* id = plain_identifier(e)) resolve_default_declaration(id);
    e->prune();
}

// ---- module instances ------------------------------------------------------------------

int VIRCodeGen_ModuleInstantiation::prune() {
    // A dotted name through this instance may lead back into it while it is elaborated.
    if (prune_state != 0) return 0;
    prune_state = 1;
    if (name && parent_block) {
        VIR* found = find_unit(parent_block, name);
        if (found && found->get_kind() == VR_MODULE_DECLARATION_KIND) {
            instantiated_module = static_cast<VIR_ModuleDeclaration*>(found);
            share_name(this, found);
        }
    }
    if (parameter_values)
        for (VIR_Expression* e : *parameter_values) prune_terminal(e, false, false);
    if (ordered_port_connections)
        for (VIR_Expression* e : *ordered_port_connections) prune_terminal(e, true, false);
    if (named_port_connections)
        for (VIR_PortDeclaration* p : *named_port_connections) {
            // The port name belongs to the instantiated module and is never looked up.
            p->set_parent_block(parent_block);
            if (default_nettype != VR_NONE_NET)
                if (VIR_IdExpression* id = plain_identifier(p->get_port_exp())) resolve_default_declaration(id);
            p->prune();
            p->set_parent_block(nullptr);
        }
    if (parameter_names)
        for (VIR_PortDeclaration* p : *parameter_names) {
            p->set_parent_block(parent_block);
            p->prune();
            p->set_parent_block(nullptr);
        }
    VIRCodeGen_Instantiation::prune();
    elab_note_definition(static_cast<VIR_ModuleInstantiation*>(this), parent_block);
    return 0;
}

int VIRCodeGen_ModuleInstantiation::add_named_port(VIR_PortDeclaration* p) {
    assert(p != nullptr);
    if (!p) return 0;
    // The override's name is the parameter part of the defparam target, which may be the
    // parameter's own name node in the instantiated module: its links stay as they are.
    VIR_Identifier* pname = p->get_name();
    VIRCodeGen_Block* name_scope = pname ? pname->get_parent_block() : nullptr;
    VIRCodeGen_Block* name_module = pname ? pname->get_module_ptr() : nullptr;
    p->set_parent_block(parent_block);
    p->prune();
    p->set_parent_block(nullptr);
    if (pname) {
        pname->set_parent_block(name_scope);
        pname->set_module_ptr(name_module);
    }
    if (!parameter_names) parameter_names = new VIR_List<VIR_PortDeclaration>();
    parameter_names->append_element_list(p);
    return 0;
}

// ---- primitive instances -----------------------------------------------------------------

int VIRCodeGen_UDPInstantiation::prune() {
    if (prune_state != 0) return 0;
    prune_state = 1;
    if (name && parent_block) {
        VIR* found = find_unit(parent_block, name);
        if (found && found->get_kind() == VR_UDP_DECLARATION_KIND) {
            instantiated_udp = static_cast<VIR_UDPDeclaration*>(found);
            share_name(this, found);
        }
    }
    // An instance made from one written with named connections only has no output.
    if (!output_port_connection) elab_error(elab_msg::port_count_mismatch, this);
    if (drvst) drvst->prune();
    elab_prune_in(delay, parent_block);
    prune_terminal(output_port_connection, false, false);
    if (input_port_connections)
        for (VIR_Expression* e : *input_port_connections) prune_terminal(e, false, false);
    return VIRCodeGen_Instantiation::prune();
}

// ---- gates and switches ------------------------------------------------------------------
// Strengths are elaborated without a scope; delays and terminals take the instance's.

int VIRCodeGen_EnableGateInstantiation::prune() {
    if (drvst) drvst->prune();
    elab_prune_in(delay, parent_block);
    prune_terminal(output, true, true);
    prune_terminal(input, true, true);
    prune_terminal(enable, true, true);
    return VIRCodeGen_Instantiation::prune();
}

int VIRCodeGen_NInputGateInstantiation::prune() {
    if (drvst) drvst->prune();
    elab_prune_in(delay, parent_block);
    prune_terminal(output, true, false);
    if (inputs)
        for (VIR_Expression* e : *inputs) prune_terminal(e, true, false);
    return VIRCodeGen_Instantiation::prune();
}

int VIRCodeGen_NOutputGateInstantiation::prune() {
    if (drvst) drvst->prune();
    elab_prune_in(delay, parent_block);
    if (outputs)
        for (VIR_Expression* e : *outputs) prune_terminal(e, true, false);
    prune_terminal(input, true, false);
    return VIRCodeGen_Instantiation::prune();
}

int VIRCodeGen_CMOSSwitchInstantiation::prune() {
    elab_prune_in(delay, parent_block);
    prune_terminal(output, false, true);
    prune_terminal(input, false, true);
    prune_terminal(ncontrol, false, true);
    prune_terminal(pcontrol, false, true);
    return VIRCodeGen_Instantiation::prune();
}

int VIRCodeGen_MOSSwitchInstantiation::prune() {
    // Linked to its module before its delay and terminals are elaborated.
    VIRCodeGen_Instantiation::prune();
    elab_prune_in(delay, parent_block);
    prune_terminal(output, false, true);
    prune_terminal(input, false, true);
    prune_terminal(enable, false, true);
    return 0;
}

int VIRCodeGen_PassSwitchInstantiation::prune() {
    prune_terminal(inout1, false, true);
    prune_terminal(inout2, false, true);
    return VIRCodeGen_Instantiation::prune();
}

int VIRCodeGen_PassEnSwitchInstantiation::prune() {
    elab_prune_in(delay, parent_block);
    prune_terminal(enable, false, true);
    return VIRCodeGen_PassSwitchInstantiation::prune();
}

int VIRCodeGen_PullGateInstantiation::prune() {
    if (drvst) drvst->prune();
    prune_terminal(output, false, true);
    return VIRCodeGen_Instantiation::prune();
}

// ---- continuous assignments ----------------------------------------------------------------

int VIRCodeGen_ContinuousAssignment::resolve_default_declaration(VIR_IdExpression* e) {
    declare_implicit_net(this, parent_block, e);
    return 0;
}

int VIRCodeGen_ContinuousAssignment::prune() {
    if (drvst) drvst->prune();
    elab_prune_in(delay, parent_block);
    if (default_nettype != VR_NONE_NET)
        if (VIR_IdExpression* id = plain_identifier(lval)) resolve_default_declaration(id);
    VIRBase_ContinuousAssignment::prune();
    module_ptr = elab_module_of(parent_block);
    return 0;
}
