// Elaboration of user-defined primitives: port binding, the primitive's scope and its table.
#include "elab/frame.h"
#include "ir/cast.h"
#include "ir/nodes.h"

namespace {

using DeclList = VIR_List<VIR_Declaration>;

bool same_declared_name(VIR_Declaration* a, VIR_Declaration* b) {
    return a && b && elab_same_name(a->get_name(), b->get_name());
}

// Binds one port to the declarations after it: a bare port is replaced by the direction
// declaration of its name (which leaves `decls`), and a direction declaration takes the
// variable type of a later reg declaration of its name (which is destroyed). Returns the port
// as it stands afterwards.
VIR_Declaration* bind_port(VIR_Declaration* port, DeclList* decls) {
    if (!decls) return port;
    auto& elements = decls->get_elements();
    for (std::size_t j = 0; j < elements.size();) {
        VIR_Declaration* d = elements[j];
        if (port->get_kind() == VR_PORT_DECLARATION_KIND && d->get_kind() == VR_SIGNAL_DECLARATION_KIND &&
            same_declared_name(port, d)) {
            elements.erase(elements.begin() + j);
            VIRBase::release(port);
            port = d;
        } else if (port->get_kind() == VR_SIGNAL_DECLARATION_KIND &&
                   d->get_kind() == VR_REGISTER_DECLARATION_KIND && same_declared_name(port, d)) {
            static_cast<VIR_SignalDeclaration*>(port)->set_var_type(static_cast<VIR_RegisterDeclaration*>(d)->get_var_type());
            elements.erase(elements.begin() + j);
            VIRBase::release(d);
        } else {
            ++j;
        }
    }
    return port;
}

}  // namespace

// ---- the primitive ---------------------------------------------------------------------------

int VIRCodeGen_UDPDeclaration::prune() {
    // Merging the declarations a second time would find them gone.
    if (prune_state != 0) return 0;
    prune_state = 1;
    VIRCodeGen_Block* scope = this;
    if (input_ports) {
        auto& ports = input_ports->get_elements();
        for (auto& port : ports)
            if (port) port = bind_port(port, port_declarations);
    }
    if (output_port) output_port = bind_port(output_port, port_declarations);
    elab_prune_in(output_port, scope);
    if (input_ports)
        for (VIR_Declaration* d : *input_ports) elab_set_scope(d, scope);
    if (port_declarations)
        for (VIR_Declaration* d : *port_declarations) elab_set_scope(d, scope);
    if (body) body->set_udp_ptr(static_cast<VIR_UDPDeclaration*>(this));
    if (input_ports)
        for (VIR_Declaration* d : *input_ports) d->prune();
    if (port_declarations)
        for (VIR_Declaration* d : *port_declarations) d->prune();
    if (body) body->prune();
    return VIRCodeGen_Declaration::prune();
}

VIR* VIRCodeGen_UDPDeclaration::find_decl(VIR_Identifier* id, int line, int upward) {
    if (!id) return nullptr;
    if (elab_same_name(name, id)) return elab_count_use(static_cast<VIR_UDPDeclaration*>(this), id);
    if (output_port && elab_same_name(output_port->get_name(), id)) return elab_count_use(output_port, id);
    if (VIR* found = elab_find_declaration(input_ports, id)) return found;
    if (VIR* found = elab_find_declaration(port_declarations, id)) return found;
    return upward && parent_block ? parent_block->find_decl(id, line, 1) : nullptr;
}

VIR* VIRCodeGen_UDPDeclaration::find_inst(VIR_Identifier*, int, int) { return nullptr; }

VIR* VIRCodeGen_UDPDeclaration::find_blck(VIR_Identifier*, int, int) { return nullptr; }

VIR* VIRCodeGen_UDPDeclaration::find_identifier(VIR_Identifier* id, int line, int upward) {
    return find_decl(id, line, upward);
}

VIR* VIRCodeGen_UDPDeclaration::to_vir_type() { return static_cast<VIR_UDPDeclaration*>(this); }

// ---- the table ---------------------------------------------------------------------------------
// Rows, symbols and edge inputs get no scope; the body and every row know the primitive.

namespace {

template <class Entry>
void prune_rows(VIR_List<Entry>* entries, VIR_UDPDeclaration* udp) {
    if (!entries) return;
    for (Entry* row : *entries) {
        if (!row) continue;
        row->set_udp_ptr(udp);
        row->prune();
    }
}

void prune_symbols(VIR_List<VIR_LevelSymbol>* symbols) {
    if (!symbols) return;
    for (VIR_LevelSymbol* s : *symbols)
        if (s) s->prune();
}

}  // namespace

int VIRCodeGen_UDPCombinationalBody::prune() {
    prune_rows(entries, udp_ptr);
    return VIRCodeGen_Declaration::prune();
}

int VIRCodeGen_UDPSequentialBody::prune() {
    prune_rows(entries, udp_ptr);
    return VIRCodeGen_Declaration::prune();
}

int VIRCodeGen_CombinationalEntry::prune() {
    prune_symbols(level_symbol_list);
    return VIRCodeGen::prune();
}

int VIRCodeGen_SequentialEntry::prune() {
    if (edge_input) edge_input->prune();
    prune_symbols(level_symbol_list);
    return VIRCodeGen::prune();
}

int VIRCodeGen_EdgeInput::prune() {
    prune_symbols(left);
    prune_symbols(right);
    return VIRCodeGen::prune();
}
