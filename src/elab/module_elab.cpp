// Elaboration of the design root and of modules: item flattening, parameter moving, the
// merge of ports with their declarations, primitive instances, linking, and defparams.
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "elab/frame.h"
#include "elab/messages_core.h"
#include "elab/messages_structure.h"

// ---- Design root ----

namespace {

// A module that instantiates itself, directly or through others, has no end: each instance
// that closes such a circle is an error (found by a depth-first walk of the instances).
void report_recursive_instances(VIR_List<VIR_Declaration>* units) {
    std::unordered_map<const VIR_ModuleDeclaration*, int> state;  // 1 on the walk's path, 2 done
    struct Step {
        VIR_ModuleDeclaration* module;
        std::size_t next_item;
    };
    for (VIR_Declaration* unit : *units) {
        auto* start = vir_cast<VIR_ModuleDeclaration>(unit);
        if (!start || state[start] != 0) continue;
        std::vector<Step> path{{start, 0}};
        state[start] = 1;
        while (!path.empty()) {
            Step& step = path.back();
            VIR_List<VIR>* items = step.module->get_other_items();
            if (!items || step.next_item >= items->size()) {
                state[step.module] = 2;
                path.pop_back();
                continue;
            }
            auto* inst = vir_cast<VIR_ModuleInstantiation>((*items)[step.next_item++]);
            VIR_ModuleDeclaration* target = inst ? inst->get_instantiated_module() : nullptr;
            if (!target) continue;
            int& seen = state[target];
            if (seen == 1)
                elab_error(elab_msg::recursive_instance, inst);
            else if (seen == 0) {
                seen = 1;
                path.push_back({target, 0});
            }
        }
    }
}

}  // namespace

int VIRCodeGen_SourceText::prune() {
    if (prune_state == 1 || prune_state == 2) return 0;
    prune_state = 1;  // the root stays in progress: it is never entered twice
    if (!description_list) return 0;
    for (VIR_Declaration* unit : *description_list)
        if (vir_cast<VIR_ModuleDeclaration>(unit) || vir_cast<VIR_UDPDeclaration>(unit)) unit->set_parent_block(this);
    for (VIR_Declaration* unit : *description_list) unit->prune();
    // Implicit nets that reached a module after its own elaboration join its items now.
    for (VIR_Declaration* unit : *description_list)
        if (auto* m = vir_cast<VIR_ModuleDeclaration>(unit)) m->flush_front_items();
    elab_check_definitions(*static_cast<VIR_SourceText*>(this));
    report_recursive_instances(description_list);
    return 0;
}

int VIRCodeGen_SourceText::semantic_chk() {
    if (description_list)
        for (VIR_Declaration* unit : *description_list) unit->semantic_chk();
    return 0;
}

// ---- Module ----

namespace {

bool takes_part_in_port_merge(const VIR* item) {
    const VR_Kind k = item->get_kind();
    // An integer or time declaration gives a port its type, as a reg does (output [31:0] n;
    // integer n;).
    if (k == VR_VARIABLE_DECLARATION_KIND) {
        const VR_VariableType v = static_cast<const VIR_VariableDeclaration*>(item)->get_var_type();
        return v == VR_INTEGER_VARIABLE || v == VR_TIME_VARIABLE;
    }
    return k == VR_REGISTER_DECLARATION_KIND || k == VR_SIGNAL_DECLARATION_KIND || k == VR_NET_DECLARATION_KIND ||
           k == VR_DRIVING_NET_DECLARATION_KIND || k == VR_STORAGE_NET_DECLARATION_KIND;
}

// The name a port entry merges by: a bare port's plain-name expression, or the declared name.
// A port named otherwise outside (.q(y)) stays an entry of its own, as do ports written as
// selects and concatenations: the outside sees its name, the module its expression.
VIR_Identifier* port_name(VIR_Declaration* port) {
    if (port->get_kind() != VR_PORT_DECLARATION_KIND) return port->get_name();
    auto* e = static_cast<VIR_PortDeclaration*>(port)->get_port_exp();
    if (!e || e->get_kind() != VR_ID_EXPRESSION_KIND) return nullptr;
    VIR_Identifier* inside = static_cast<VIR_IdExpression*>(e)->get_id();
    if (port->get_name() && !elab_same_text(port->get_name(), inside)) return nullptr;
    return inside;
}

// The names that a port entry written as an expression reaches: its names, the names it
// selects from, those of its concatenations.
void names_reached(VIR_Expression* e, std::vector<VIR_Identifier*>& names) {
    if (auto* cat = vir_cast<VIR_Concatenation>(e)) {
        if (cat->get_exps())
            for (VIR_Expression* part : *cat->get_exps()) names_reached(part, names);
        return;
    }
    auto* ref = vir_cast<VIR_IdExpression>(e);
    if (ref && ref->get_id() && ref->get_id()->get_name()) names.push_back(ref->get_id());
}

std::string text_of(VIR_Identifier* id) { return id && id->get_name() ? id->get_name() : std::string(); }

void take_net_type(VIR_SignalDeclaration* port, VIR_NetDeclaration* net) {
    port->set_net_type(net->get_net_type());
    if (!port->get_is_signed()) port->set_is_signed(net->get_is_signed());
}

// The value of a literal bound; false for x or z digits and other forms.
bool bound_value(const VIR_Expression* e, long long& value) {
    auto* n = vir_cast<VIR_Number>(e);
    if (!n || n->get_kind() != VR_NUMBER_KIND || !n->get_digits()) return false;
    static const int radix[] = {10, 2, 8, 16};  // by VR_BaseType
    const VR_BaseType base = n->get_base();
    if (base < VR_DECIMAL_BASE || base > VR_HEX_BASE) return false;
    char* end = nullptr;
    value = std::strtoll(n->get_digits(), &end, radix[base]);
    if (!end || *end != '\0' || end == n->get_digits()) return false;
    if (n->get_sign() == VR_MINUS_UB) value = -value;
    return true;
}

// A net or variable declaration of a port gives a range that IEEE requires to be the port's:
// a vector declaration of a scalar port, or literal bounds of other values, is an error. A
// scalar declaration of a vector port takes the port's range.
bool ranges_differ(const VIR_SignalDeclaration* port, const VIR_Expression* msb, const VIR_Expression* lsb) {
    if (!msb || !lsb) return false;
    if (!port->get_msb() || !port->get_lsb()) return true;
    long long pm = 0, pl = 0, m = 0, l = 0;
    return bound_value(port->get_msb(), pm) && bound_value(port->get_lsb(), pl) && bound_value(msb, m) &&
           bound_value(lsb, l) && (pm != m || pl != l);
}

const VIR_Expression* declared_msb(const VIR* item) {
    if (auto* n = vir_cast<VIR_NetDeclaration>(item)) return n->get_msb();
    if (auto* r = vir_cast<VIR_RegisterDeclaration>(item)) return r->get_msb();
    return nullptr;
}

const VIR_Expression* declared_lsb(const VIR* item) {
    if (auto* n = vir_cast<VIR_NetDeclaration>(item)) return n->get_lsb();
    if (auto* r = vir_cast<VIR_RegisterDeclaration>(item)) return r->get_lsb();
    return nullptr;
}

// `output q; reg q = 1;`: the port takes the register's starting value with its name.
void take_starting_value(VIR_SignalDeclaration* port, VIR_VariableDeclaration* reg) {
    auto* name = vir_cast<VIR_RegisterIdentifier>(reg->get_name());
    if (!name || !name->get_exp() || vir_cast<VIR_RegisterIdentifier>(port->get_name())) return;
    VIRBase::release(port->get_name());
    port->set_name(name->get_a_copy());
}

VIR_ContinuousAssignment* assignment_from(VIR_DrivingNetDeclaration* net);

// A net, register or variable declaration of a port's name joins the port's direction
// declaration: the port takes its variable or net type, signedness and starting value, and
// its range must be the port's; a net declared with a value leaves its assignment in its place.
void merge_into(VIR_SignalDeclaration* signal, VIR*& slot, bool& removed) {
    VIR* item = slot;
    const VR_Kind ik = item->get_kind();
    auto* decl = static_cast<VIR_Declaration*>(item);
    if (ranges_differ(signal, declared_msb(item), declared_lsb(item)))
        elab_error(elab_msg::port_range_mismatch, decl->get_name(), text_of(decl->get_name()));
    if (ik == VR_REGISTER_DECLARATION_KIND || ik == VR_VARIABLE_DECLARATION_KIND) {
        auto* reg = static_cast<VIR_VariableDeclaration*>(item);
        signal->set_var_type(reg->get_var_type());
        if (!signal->get_is_signed())
            signal->set_is_signed(reg->get_is_signed() || reg->get_var_type() == VR_INTEGER_VARIABLE);
        take_starting_value(signal, reg);
    } else {
        take_net_type(signal, static_cast<VIR_NetDeclaration*>(item));
    }
    if (ik == VR_DRIVING_NET_DECLARATION_KIND) {
        slot = assignment_from(static_cast<VIR_DrivingNetDeclaration*>(item));
    } else {
        slot = nullptr;
        removed = true;
    }
    VIRBase::release(item);
}

// The continuous assignment that drives a port from its net declaration's value.
VIR_ContinuousAssignment* assignment_from(VIR_DrivingNetDeclaration* net) {
    int line = net->get_line_number();
    const char* file = net->get_file_name();
    auto* assign = VIR_ContinuousAssignment::get();
    Set_LineFileName(assign, line, file);
    auto* target = VIR_IdExpression::get();
    Set_LineFileName(target, line, file);
    auto* id = VIR_Identifier::get();
    Set_LineFileName(id, line, file);
    if (net->get_name()) id->set_name(net->get_name()->get_name());
    target->set_id(id);
    assign->set_lval(target);
    if (net->get_exp()) assign->set_exp(net->get_exp()->get_a_copy());
    if (net->get_drvst()) assign->set_drvst(net->get_drvst()->get_a_copy());
    if (net->get_delay()) assign->set_delay(net->get_delay()->get_a_copy());
    assign->set_default_nettype(VR_NONE_NET);
    return assign;
}

// A module instance of a user-defined primitive rebuilt as a primitive instance.
VIR_UDPInstantiation* primitive_instance_from(VIR_ModuleInstantiation* inst) {
    auto* udp = VIR_UDPInstantiation::get();
    Set_LineFileName(udp, inst->get_line_number(), inst->get_file_name());
    if (inst->get_lsb()) udp->set_lsb(inst->get_lsb()->get_a_copy());
    if (inst->get_msb()) udp->set_msb(inst->get_msb()->get_a_copy());
    if (inst->get_name()) udp->set_name(inst->get_name()->get_a_copy());
    if (inst->get_label()) udp->set_label(inst->get_label()->get_a_copy());
    auto* inputs = new VIR_List<VIR_Expression>();
    if (VIR_List<VIR_Expression>* ordered = inst->get_ordered_port_connections()) {
        for (std::size_t i = 0; i < ordered->size(); ++i) {
            VIR_Expression* c = (*ordered)[i]->get_a_copy();
            if (i == 0)
                udp->set_output_port_connection(c);
            else
                inputs->append_element_list(c);
        }
    }
    udp->set_input_port_connections(inputs);
    // What the instance wrote after `#` is the primitive's delay (rise, fall): kept, so that the
    // delay is not silently lost. The time unit is the default one; nothing counts in it.
    VIR_List<VIR_Expression>* values = inst->get_parameter_values();
    if (values && values->size() >= 1 && values->size() <= 2 && (*values)[0]) {
        auto* delay = VIR_Delay2::get();
        Set_LineFileName(delay, inst->get_line_number(), inst->get_file_name());
        delay->set_delayval1((*values)[0]->get_a_copy());
        if (values->size() == 2 && (*values)[1]) delay->set_delayval2((*values)[1]->get_a_copy());
        udp->set_delay(delay);
    }
    return udp;
}

}  // namespace

int VIRCodeGen_ModuleDeclaration::prune() {
    if (prune_state == 1 || prune_state == 2) return 0;
    prune_state = 1;
    VIRCodeGen_Block* self = this;

    // Items: nested lists spliced in place.
    other_items = other_items ? elab_flatten(other_items) : new VIR_List<VIR>();
    std::vector<VIR*>& items = other_items->get_elements();

    // Parameters of the body join the header's; local ones stay.
    if (!list_of_parameters) list_of_parameters = new VIR_List<VIR_Declaration>();
    std::size_t kept = 0;
    for (VIR* item : items) {
        auto* param = vir_cast<VIR_ParameterDeclaration>(item);
        if (param && !param->get_is_local())
            list_of_parameters->append_element_list(param);
        else
            items[kept++] = item;
    }
    items.resize(kept);

    merge_ports();

    if (list_of_ports)
        for (VIR_Declaration* port : *list_of_ports)
            if (elab_is_declaration(port)) port->set_parent_block(self);
    for (VIR_Declaration* param : *list_of_parameters)
        if (elab_is_declaration(param)) param->set_parent_block(self);

    // Instances whose name is a user-defined primitive become primitive instances.
    for (VIR*& item : items) {
        auto* inst = vir_cast<VIR_ModuleInstantiation>(item);
        if (!inst || !parent_block || !inst->get_name()) continue;
        VIR* unit = parent_block->find_decl(inst->get_name(), 0, 1);
        if (!unit || unit->get_kind() != VR_UDP_DECLARATION_KIND) continue;
        // A primitive has no named ports to bind: without ordered connections there is no output.
        VIR_List<VIR_Expression>* ordered = inst->get_ordered_port_connections();
        if (!ordered || ordered->size() == 0) {
            elab_error(elab_msg::port_count_mismatch, inst);
            continue;
        }
        item = primitive_instance_from(inst);
        VIRBase::release(inst);
    }

    for (VIR* item : items) {
        VR_Kind k = item->get_kind();
        if (elab_is_declaration_kind(k) || elab_is_instance_kind(k) || elab_is_statement_kind(k) ||
            k == VR_SPECIFY_BLOCK_KIND || k == VR_SPECPARAM_DECLARATION_KIND || k == VR_GENERATE_INSTANTIATION_KIND)
            elab_set_scope(item, self);
        // A dotted name may reach a named process block before its process is elaborated: the
        // statements on the way to each such block know their scope already.
        elab_walk_process_blocks(elab_process_statement(item), self,
                                 [](VIR_Statement* st, VIRCodeGen_Block* scope) { elab_set_scope(st, scope); });
    }
    invalidate_scope_index();

    if (list_of_ports)
        for (VIR_Declaration* port : *list_of_ports) port->prune();
    for (VIR_Declaration* param : *list_of_parameters) param->prune();
    // Implicit nets made while the items are elaborated wait aside (add_front_item); each
    // item present now is elaborated once.
    std::vector<VIR*> snapshot = items;
    for (VIR* item : snapshot) item->prune();

    apply_defparams();
    flush_front_items();

    return VIRCodeGen_Declaration::prune();
}

void VIRCodeGen_ModuleDeclaration::merge_ports() {
    if (!list_of_ports) return;
    std::vector<VIR*>& items = other_items->get_elements();
    std::vector<VIR_Declaration*>& ports = list_of_ports->get_elements();
    // The positions of the items that may merge with each port, in item order. Only the port
    // names are indexed: a module has few ports and may have a great many items.
    std::unordered_map<std::string, std::vector<std::size_t>> by_name;
    for (VIR_Declaration* port : ports)
        if (VIR_Identifier* name = port_name(port); name && name->get_name())
            by_name.emplace(name->get_name(), std::vector<std::size_t>());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!takes_part_in_port_merge(items[i])) continue;
        VIR_Identifier* id = static_cast<VIR_Declaration*>(items[i])->get_name();
        if (!id || !id->get_name()) continue;
        auto found = by_name.find(id->get_name());
        if (found != by_name.end()) found->second.push_back(i);
    }
    bool removed = false;
    for (VIR_Declaration*& port : ports) {
        VIR_Identifier* name = port_name(port);
        auto found = by_name.find(text_of(name));
        if (!name || found == by_name.end()) continue;
        for (std::size_t at : found->second) {
            VIR* item = items[at];
            if (!item || !takes_part_in_port_merge(item)) continue;  // merged before
            auto* decl = static_cast<VIR_Declaration*>(item);
            if (!elab_same_name(decl->get_name(), name)) continue;
            VR_Kind ik = item->get_kind();
            if (port->get_kind() == VR_PORT_DECLARATION_KIND && ik == VR_SIGNAL_DECLARATION_KIND) {
                VIRBase::release(port);
                port = decl;
                name = decl->get_name();
                items[at] = nullptr;
                removed = true;
            } else if (port->get_kind() == VR_SIGNAL_DECLARATION_KIND && ik != VR_SIGNAL_DECLARATION_KIND) {
                auto* signal = static_cast<VIR_SignalDeclaration*>(port);
                merge_into(signal, items[at], removed);
                name = signal->get_name();  // the old name node may be gone
            } else {
                elab_error(elab_msg::illegal_declaration, decl->get_name(), text_of(decl->get_name()));
            }
        }
    }

    // The names that ports written as expressions reach keep their direction declarations
    // among the items; the net and register declarations of those names join them, as they
    // join a port's.
    std::vector<VIR_Identifier*> reached;
    for (VIR_Declaration* port : ports)
        if (auto* entry = vir_cast<VIR_PortDeclaration>(port)) names_reached(entry->get_port_exp(), reached);
    if (!reached.empty()) {
        std::unordered_map<std::string, VIR_SignalDeclaration*> inner;
        for (VIR_Identifier* id : reached) inner.emplace(id->get_name(), nullptr);
        for (VIR* item : items) {
            auto* signal = vir_cast<VIR_SignalDeclaration>(item);
            auto found = signal && signal->get_name() && signal->get_name()->get_name()
                             ? inner.find(signal->get_name()->get_name())
                             : inner.end();
            if (found != inner.end() && !found->second) found->second = signal;
        }
        for (VIR*& item : items) {
            if (!item || !takes_part_in_port_merge(item) || item->get_kind() == VR_SIGNAL_DECLARATION_KIND)
                continue;
            VIR_Identifier* id = static_cast<VIR_Declaration*>(item)->get_name();
            auto found = id && id->get_name() ? inner.find(id->get_name()) : inner.end();
            if (found != inner.end() && found->second) merge_into(found->second, item, removed);
        }
    }
    if (!removed) return;
    std::size_t kept = 0;
    for (VIR* item : items)
        if (item) items[kept++] = item;
    items.resize(kept);
}

void VIRCodeGen_ModuleDeclaration::apply_defparams() {
    std::vector<VIR_DefParam*> defparams;
    for (VIR* item : other_items->get_elements())
        if (auto* dp = vir_cast<VIR_DefParam>(item)) defparams.push_back(dp);
    if (defparams.empty()) return;
    std::unordered_map<std::string, VIR_ModuleInstantiation*> by_label;
    for (VIR* item : other_items->get_elements())
        if (auto* inst = vir_cast<VIR_ModuleInstantiation>(item))
            if (inst->get_label() && inst->get_label()->get_name())
                by_label.emplace(inst->get_label()->get_name(), inst);  // the first keeps the label
    for (VIR_DefParam* dp : defparams) {
        // Only inst.param: a deeper name would name a parameter of another module.
        auto* head = vir_cast<VIR_IdExpression>(dp->get_lval());
        auto* param = head ? vir_cast<VIR_IdExpression>(head->get_next()) : nullptr;
        if (!param || param->get_next() || !head->get_id() || !param->get_id() || !dp->get_exp()) continue;
        auto inst = by_label.find(text_of(head->get_id()));
        if (inst == by_label.end()) continue;
        // The name is the overridden parameter's own node once the target is resolved; the
        // entry's elaboration must not take it out of the parameter's module.
        VIR_Identifier* name = param->get_id();
        VIRCodeGen_Block* name_scope = name->get_parent_block();
        VIRCodeGen_Block* name_module = name->get_module_ptr();
        auto* entry = VIR_PortDeclaration::get();
        entry->set_name(name->get_a_copy());
        entry->set_port_exp(dp->get_exp()->get_a_copy());
        inst->second->add_named_port(entry);
        name->set_parent_block(name_scope);
        name->set_module_ptr(name_module);
    }
}
