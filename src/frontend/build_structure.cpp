/*
 * Builds the tree nodes for gate, switch, module and primitive instances, generate constructs,
 * user-defined primitives and specify blocks. Instances are made in two steps: a function per
 * instance stores its label, range and terminals, then a statement function walks the finished
 * list and fills in what the whole statement shares, such as type, strength, delay and default net
 * type. Nodes passed in move into the result or are released, so a caller must not use them
 * afterwards. Where several instances need the same node, the first is served through hand_out
 * with its flag true and the later ones with it false.
 */
#include "frontend/build_structure.h"

#include <cstring>

#include "frontend/build_behaviour.h"
#include "frontend/syntax_messages_structure.h"
#include "frontend/verilog_numbers.h"
#include "frontend/verilog_parser.h"
#include "ir/cast.h"

namespace structure {

namespace {

using build::hand_out;

// Passes the three pointers on without sharing them, so one head serves one instance; a second
// instance needs a head of its own.
template <class T>
void set_head(T* inst, const InstanceHead& head) {
    inst->set_label(head.label);
    inst->set_msb(head.msb);
    inst->set_lsb(head.lsb);
}

// A list of its own for a second holder, over the same (shared) elements.
template <class T>
VIR_List<T>* shared_copy(VIR_List<T>* list) {
    // Null stays null, so an instance without parameter values or names does not get an empty list
    // instead.
    if (!list) return nullptr;
    auto* copy = new VIR_List<T>();
    for (T* e : *list) copy->append_element_list(share(e));
    return copy;
}

}  // namespace

// Gives up a node that no result takes. A child that has moved elsewhere must first be cleared
// from its old parent, as path_delays and take_path do, or it would be released along with that
// parent.
void drop(VIR* node) { vir_release_owned(node); }

// A null target starts as an empty list, so the first group of declarations needs no special case
// in the caller.
DeclList* splice(DeclList* into, DeclList* from) { return vl_splice(into ? into : new DeclList(), from); }

// ---- gate and switch instances ---------------------------------------------------------

VIR_Instantiation* n_input_gate(InstanceHead head, VIR_Expression* output, ExpList* inputs, Pos pos) {
    // Only the terminals and the head are known at this point; gate type, strength, delay and
    // default net type come from gate_statement once the whole statement is reduced.
    auto* g = stamped(VIR_NInputGateInstantiation::get(), pos);
    set_head(g, head);
    g->set_output(output);
    g->set_inputs(inputs);
    return g;
}

// The last terminal is the input and those before it are outputs: for (o1, o2, in) the input is in
// and the outputs are o1, o2. A single terminal becomes the input and leaves an empty output list.
VIR_Instantiation* n_output_gate(InstanceHead head, ExpList* terminals, Pos pos) {
    auto* g = stamped(VIR_NOutputGateInstantiation::get(), pos);
    set_head(g, head);
    // A missing terminal list (an error production's value) leaves no input and no outputs.
    if (terminals && terminals->size() > 0) {
        VIR_Expression* input = (*terminals)[terminals->size() - 1];
        // The input has to leave the list before the same list becomes the outputs, otherwise the
        // node would hold it twice.
        terminals->remove_element_list(input);
        g->set_input(input);
        g->set_outputs(terminals);
    } else {
        drop(terminals);
    }
    return g;
}

VIR_Instantiation* enable_gate(InstanceHead head, VIR_Expression* output, VIR_Expression* input,
                               VIR_Expression* enable, Pos pos) {
    auto* g = stamped(VIR_EnableGateInstantiation::get(), pos);
    set_head(g, head);
    g->set_output(output);
    g->set_input(input);
    g->set_enable(enable);
    return g;
}

// Takes the same terminals as enable_gate but makes a different kind of node, which matters in
// gate_statement: a MOS switch gets a delay there and no strength.
VIR_Instantiation* mos_switch(InstanceHead head, VIR_Expression* output, VIR_Expression* input,
                              VIR_Expression* enable, Pos pos) {
    auto* g = stamped(VIR_MOSSwitchInstantiation::get(), pos);
    set_head(g, head);
    g->set_output(output);
    g->set_input(input);
    g->set_enable(enable);
    return g;
}

// This kind has no case of its own in gate_statement, so it receives neither strength nor delay
// from the statement.
VIR_Instantiation* pass_switch(InstanceHead head, VIR_Expression* inout1, VIR_Expression* inout2,
                               Pos pos) {
    auto* g = stamped(VIR_PassSwitchInstantiation::get(), pos);
    set_head(g, head);
    g->set_inout1(inout1);
    g->set_inout2(inout2);
    return g;
}

VIR_Instantiation* pass_enable_switch(InstanceHead head, VIR_Expression* inout1,
                                      VIR_Expression* inout2, VIR_Expression* enable, Pos pos) {
    auto* g = stamped(VIR_PassEnSwitchInstantiation::get(), pos);
    set_head(g, head);
    g->set_inout1(inout1);
    g->set_inout2(inout2);
    g->set_enable(enable);
    return g;
}

VIR_Instantiation* cmos_switch(InstanceHead head, VIR_Expression* output, VIR_Expression* input,
                               VIR_Expression* ncontrol, VIR_Expression* pcontrol, Pos pos) {
    auto* g = stamped(VIR_CMOSSwitchInstantiation::get(), pos);
    set_head(g, head);
    g->set_output(output);
    g->set_input(input);
    g->set_ncontrol(ncontrol);
    g->set_pcontrol(pcontrol);
    return g;
}

// The node does not yet know whether it pulls up or down; pull_statement sets that for the whole
// statement.
VIR_Instantiation* pull_gate(InstanceHead head, VIR_Expression* output, Pos pos) {
    auto* g = stamped(VIR_PullGateInstantiation::get(), pos);
    set_head(g, head);
    g->set_output(output);
    return g;
}

VIR_PullStrength* pull_strength(VR_StrengthType value1, VR_StrengthType value2, bool is_up, Pos pos) {
    auto* s = stamped(VIR_PullStrength::get(), pos);
    s->set_value1(value1);
    s->set_value2(value2);
    s->set_is_up(is_up);
    return s;
}

// Completes the instances of one gate statement and returns the same list. The list is
// dereferenced at once, so it must not be null, though it may be empty. The delay arrives as a
// general node because its class depends on the kind of gate.
InstList* gate_statement(InstList* list, VR_GateSwType type, VIR_DriveStrength* drvst, VIR* delay,
                         VR_NetType nettype) {
    bool first = true;
    // Strength and delay are tracked apart because the switch kinds below take a delay but no
    // strength. For a list of MOS switches delay_taken ends true and strength_taken false, so only
    // the strength is released at the end.
    bool strength_taken = false;
    bool delay_taken = false;
    for (VIR_Instantiation* inst : *list) {
        if (auto* g = vir_cast<VIR_GateInstantiation>(inst)) g->set_gstype(type);
        switch (inst->get_kind()) {
        case VR_N_INPUT_GATE_INSTANTIATION_KIND: {
            auto* g = static_cast<VIR_NInputGateInstantiation*>(inst);
            g->set_drvst(hand_out(drvst, first));
            // Gates with n inputs or n outputs accept at most a rise and a fall delay, hence
            // Delay2; enable gates and the switches below can also have a turn-off delay, hence
            // Delay3.
            g->set_delay(hand_out(vir_cast<VIR_Delay2>(delay), first));
            strength_taken = delay_taken = true;
            break;
        }
        case VR_N_OUTPUT_GATE_INSTANTIATION_KIND: {
            auto* g = static_cast<VIR_NOutputGateInstantiation*>(inst);
            g->set_drvst(hand_out(drvst, first));
            g->set_delay(hand_out(vir_cast<VIR_Delay2>(delay), first));
            strength_taken = delay_taken = true;
            break;
        }
        case VR_ENABLE_GATE_INSTANTIATION_KIND: {
            auto* g = static_cast<VIR_EnableGateInstantiation*>(inst);
            g->set_drvst(hand_out(drvst, first));
            g->set_delay(hand_out(vir_cast<VIR_Delay3>(delay), first));
            strength_taken = delay_taken = true;
            break;
        }
        case VR_MOS_SWITCH_INSTANTIATION_KIND:
            static_cast<VIR_MOSSwitchInstantiation*>(inst)->set_delay(
                hand_out(vir_cast<VIR_Delay3>(delay), first));
            delay_taken = true;
            break;
        case VR_PASS_EN_SWITCH_INSTANTIATION_KIND:
            static_cast<VIR_PassEnSwitchInstantiation*>(inst)->set_delay(
                hand_out(vir_cast<VIR_Delay3>(delay), first));
            delay_taken = true;
            break;
        case VR_CMOS_SWITCH_INSTANTIATION_KIND:
            static_cast<VIR_CMOSSwitchInstantiation*>(inst)->set_delay(
                hand_out(vir_cast<VIR_Delay3>(delay), first));
            delay_taken = true;
            break;
        default:
            break;
        }
        inst->set_default_nettype(nettype);
        // The flag counts instances rather than takers, which fits a statement whose instances are
        // all of one kind, as a single gate keyword gives.
        first = false;
    }
    // Nothing took them (no instance): they are released here, not lost.
    if (!strength_taken) drop(drvst);
    if (!delay_taken) drop(delay);
    return list;
}

// Sets the direction and shares the strength among the pull gates of one statement. The list must
// not be null; an empty one is allowed.
InstList* pull_statement(InstList* list, VIR_DriveStrength* strength, bool is_up,
                         VR_NetType nettype) {
    bool first = true;
    for (VIR_Instantiation* inst : *list) {
        if (auto* g = vir_cast<VIR_PullGateInstantiation>(inst)) {
            g->set_drvst(hand_out(strength, first));
            g->set_is_up(is_up);
            // Cleared only when a pull gate has taken the strength, so a true value after the loop
            // means that nobody holds it.
            first = false;
        }
        inst->set_default_nettype(nettype);
    }
    if (first) drop(strength);
    return list;
}

// ---- module instances ------------------------------------------------------------------

ModuleInstanceRecs* add_module_instance(ModuleInstanceRecs* recs, const ModuleInstanceRec& rec) {
    // The first instance of a statement arrives with no record list yet, so the list is made here.
    // The record is stored by value with its node pointers, which belong to the list until
    // module_instantiation or drop_module_instances consumes it.
    if (!recs) recs = new ModuleInstanceRecs();
    recs->push_back(rec);
    return recs;
}

// For a record that will not become an instance: its nodes have no other holder yet, so all five
// are given up here.
void drop_module_instance(const ModuleInstanceRec& rec) {
    drop(rec.ordered);
    drop(rec.named);
    drop(rec.label);
    drop(rec.msb);
    drop(rec.lsb);
}

// Use this only for records that were not handed to module_instantiation, since that function
// moves the nodes on and deletes the record list itself.
void drop_module_instances(ModuleInstanceRecs* recs) {
    if (!recs) return;
    for (const ModuleInstanceRec& r : *recs) drop_module_instance(r);
    delete recs;
}

// Turns each record into one instantiation node, all at the same position. For `m #(4) u1(a),
// u2(b);` it makes two nodes: u1 takes the value list itself, u2 a new list over the same shared
// value. Null or empty records give an empty list, not null.
InstList* module_instantiation(VIR_Identifier* module_name, ExpList* values, PortList* names,
                               ModuleInstanceRecs* recs, VR_NetType nettype, Pos pos) {
    auto* list = new InstList();
    VIR_Identifier* name = nullptr;
    bool first = true;
    if (recs) {
        for (const ModuleInstanceRec& r : *recs) {
            if (first) {
                // Made only when there is an instance to hold it, so an empty record list leaves
                // no stray identifier. The instances refer to this node instead of module_name,
                // which is released at the end.
                name = VIR_Identifier::get();
                name->set_name(module_name ? module_name->get_name() : nullptr);
            }
            auto* inst = stamped(VIR_ModuleInstantiation::get(), pos);
            inst->set_name(hand_out(name, first));
            inst->set_msb(r.msb);
            inst->set_lsb(r.lsb);
            // Each instance needs a list node of its own, while the elements in it can be shared.
            // The original list stays reachable through the first instance while the later copies
            // are made from it.
            inst->set_parameter_values(first ? values : shared_copy(values));
            inst->set_parameter_names(first ? names : shared_copy(names));
            inst->set_label(r.label);
            // Ordered connections win when present; otherwise the named list is stored, which may
            // be null for an instance without connections.
            if (r.ordered) {
                inst->set_ordered_port_connections(r.ordered);
            } else {
                inst->set_named_port_connections(r.named);
            }
            inst->set_default_nettype(nettype);
            list->append_element_list(inst);
            first = false;
        }
        // Only the container goes: the nodes its records pointed to now belong to the instances.
        delete recs;
    }
    // Still true when no record was seen, in which case no instance took the parameter lists.
    if (first) {
        drop(values);
        drop(names);
    }
    // Released after the loop because the loop reads the name text from it.
    drop(module_name);
    return list;
}

// Makes a new reference on each call, so every open connection has its own node. The reserved name
// build::kNotConnected marks it, and neither node gets a source position.
VIR_Expression* not_connected() {
    auto* e = VIR_IdExpression::get();
    auto* id = VIR_Identifier::get();
    id->set_name(build::kNotConnected);
    e->set_id(id);
    return e;
}

VIR_PortDeclaration* named_connection(VIR_Identifier* name, VIR_Expression* exp, Pos pos) {
    auto* p = stamped(VIR_PortDeclaration::get(), pos);
    p->set_name(name);
    p->set_port_exp(exp);
    return p;
}

// A port written as .name() gets the explicit marker expression instead of a null one, so it stays
// distinguishable from a connection whose expression is missing after an error.
VIR_PortDeclaration* named_empty_connection(VIR_Identifier* name, Pos pos) {
    auto* p = stamped(VIR_PortDeclaration::get(), pos);
    p->set_name(name);
    p->set_port_exp(not_connected());
    return p;
}

// ---- generate constructs ---------------------------------------------------------------

VIR_GenerateInstantiation* generate_region(VIR_List<VIR>* items, Pos pos) {
    auto* g = stamped(VIR_GenerateInstantiation::get(), pos);
    g->set_items(items);
    return g;
}

VIR_GenerateConditional* generate_if(VIR_Expression* cond, VIR* if_item, VIR* else_item, Pos pos) {
    auto* g = stamped(VIR_GenerateConditional::get(), pos);
    g->set_condition(cond);
    g->set_if_item(if_item);
    g->set_else_item(else_item);
    return g;
}

VIR_GenerateLoop* generate_loop(VIR_Assignment* init, VIR_Expression* cond, VIR_Assignment* iter,
                                VIR_Identifier* blockid, VIR_List<VIR>* items, Pos pos) {
    auto* g = stamped(VIR_GenerateLoop::get(), pos);
    g->set_init(init);
    g->set_iter(iter);
    g->set_condition(cond);
    g->set_blockid(blockid);
    g->set_items(items);
    return g;
}

VIR_GenerateBlock* generate_block(VIR_Identifier* blockid, VIR_List<VIR>* items, Pos pos) {
    auto* g = stamped(VIR_GenerateBlock::get(), pos);
    g->set_blockid(blockid);
    g->set_items(items);
    return g;
}

VIR_GenerateCase* generate_case(VIR_Expression* selector, VIR_List<VIR_GenerateCaseItem>* items,
                                Pos pos) {
    auto* g = stamped(VIR_GenerateCase::get(), pos);
    g->set_selector(selector);
    g->set_items(items);
    return g;
}

// The default item is told by is_default, not by an empty expression list; both are stored exactly
// as given.
VIR_GenerateCaseItem* generate_case_item(ExpList* exps, bool is_default, VIR* item, Pos pos) {
    auto* g = stamped(VIR_GenerateCaseItem::get(), pos);
    g->set_exps(exps);
    g->set_is_default(is_default);
    g->set_item(item);
    return g;
}

// ---- user-defined primitives -----------------------------------------------------------

DeclList* udp_port_list(VIR_List<VIR_Identifier>* names) {
    // Wraps each name in a port declaration, in order; udp_declaration relies on that order to
    // find the output. Null names give an empty list.
    auto* ports = new DeclList();
    if (names) {
        for (VIR_Identifier* id : *names) {
            auto* p = VIR_PortDeclaration::get();
            p->set_name(id);
            ports->append_element_list(p);
        }
        // The identifiers now belong to the port declarations, so only the list node may be
        // released here.
        vl_release_emptied(names);
    }
    return ports;
}

// Reports an output declared with a value. One message covers the whole list, however many outputs
// carry one, and the list is passed on unchanged.
DeclList* udp_outputs_without_value(const verilog_parser& p, DeclList* outputs) {
    if (outputs)
        for (VIR_Declaration* d : *outputs)
            if (auto* name = d ? vir_cast<VIR_RegisterIdentifier>(d->get_name()) : nullptr; name && name->get_exp()) {
                p.syntax_error(structure_msg::udp_declaration);
                break;
            }
    return outputs;
}

VIR_UDPDeclaration* udp_declaration(int keyword_line, VIR_Identifier* name, DeclList* ports,
                                    DeclList* port_declarations, VIR_UDPBodyDeclaration* body,
                                    Pos pos) {
    // The line is that of the keyword, passed in separately, because by the time the body is
    // reduced pos may be many lines further on; only the file name is taken from pos.
    auto* u = VIR_UDPDeclaration::get();
    Set_LineFileName(u, keyword_line, pos.file);
    u->set_name(name);
    // The first port of a primitive is its output: (q, a, b) gives output q and inputs a, b. It is
    // removed before the rest is stored as inputs so that it has one holder. With an empty list no
    // output is set.
    if (ports && ports->size() > 0) {
        VIR_Declaration* output = (*ports)[0];
        ports->remove_element_list(output);
        u->set_output_port(output);
    }
    u->set_input_ports(ports);
    u->set_port_declarations(port_declarations);
    u->set_body(body);
    return u;
}

VIR_UDPCombinationalBody* combinational_body(VIR_List<VIR_CombinationalEntry>* entries, Pos pos) {
    auto* b = stamped(VIR_UDPCombinationalBody::get(), pos);
    b->set_entries(entries);
    return b;
}

VIR_UDPSequentialBody* sequential_body(VR_InitialValue init, VIR_List<VIR_SequentialEntry>* entries,
                                       Pos pos) {
    auto* b = stamped(VIR_UDPSequentialBody::get(), pos);
    b->set_init_val(init);
    b->set_entries(entries);
    return b;
}

VIR_CombinationalEntry* combinational_entry(LevelList* inputs, VR_OutputSymbolType output, Pos pos) {
    auto* e = stamped(VIR_CombinationalEntry::get(), pos);
    e->set_level_symbol_list(inputs);
    e->set_output(output);
    return e;
}

// A table row without an edge. Level and edge rows share one node class, so is_level tells a
// reader whether the symbol list or the edge input is the filled one.
VIR_SequentialEntry* level_entry(LevelList* inputs, VR_LevelSymbolType current,
                                 VR_OutputSymbolType next, Pos pos) {
    auto* e = stamped(VIR_SequentialEntry::get(), pos);
    e->set_level_symbol_list(inputs);
    e->set_current(current);
    e->set_next(next);
    e->set_is_level(true);
    return e;
}

// A table row with an edge: the inputs sit in one edge node, which keeps the symbols before and
// after the edge apart, and the plain symbol list is not set.
VIR_SequentialEntry* edge_entry(VIR_EdgeInput* inputs, VR_LevelSymbolType current,
                                VR_OutputSymbolType next, Pos pos) {
    auto* e = stamped(VIR_SequentialEntry::get(), pos);
    e->set_edge_input(inputs);
    e->set_current(current);
    e->set_next(next);
    e->set_is_level(false);
    return e;
}

LevelList* add_level_symbol(LevelList* list, VR_LevelSymbolType symbol, Pos pos) {
    auto* s = stamped(VIR_LevelSymbol::get(), pos);
    s->set_level_symbol(symbol);
    return append(list, s);
}

// The indicator is the input that changes; left and right hold the level symbols on either side of
// it, so the column of the edge follows from the length of left.
VIR_EdgeInput* edge_input(LevelList* left, tag_Edge_Indicator_struct indicator, LevelList* right,
                          Pos pos) {
    auto* e = stamped(VIR_EdgeInput::get(), pos);
    e->set_edge_indicator(indicator);
    e->set_left(left);
    e->set_right(right);
    return e;
}

// Names the edge for a pair of levels such as (01). Going 0 to 1 is a rise and 1 to 0 a fall; 0 to
// x is row 0, column 2, a positive edge, and 1 to x is row 1, column 2, a negative one. Equal
// levels give no edge, except ? to ?, which is the any-change edge.
VR_EdgeSymbolType edge_of_levels(VR_LevelSymbolType first, VR_LevelSymbolType second) {
    // Rows: first level 0, 1, x, ?; columns: second level 0, 1, x, ?. 'b' gives no edge.
    static const VR_EdgeSymbolType table[4][4] = {
        {VR_NULL_EDGE, VR_RISE_EDGE, VR_P_EDGE, VR_P_EDGE},
        {VR_FALL_EDGE, VR_NULL_EDGE, VR_N_EDGE, VR_N_EDGE},
        {VR_N_EDGE, VR_P_EDGE, VR_NULL_EDGE, VR_NULL_EDGE},
        {VR_N_EDGE, VR_P_EDGE, VR_NULL_EDGE, VR_STAR_EDGE},
    };
    // The order of these numbers must match the rows and columns of the table. Levels outside the
    // table yield -1, which must be tested before indexing.
    auto index = [](VR_LevelSymbolType l) {
        switch (l) {
        case VR_ZERO_LEVEL: return 0;
        case VR_ONE_LEVEL: return 1;
        case VR_X_LEVEL: return 2;
        case VR_UNKNOWN_LEVEL: return 3;
        default: return -1;
        }
    };
    int i = index(first);
    int j = index(second);
    return i < 0 || j < 0 ? VR_NULL_EDGE : table[i][j];
}

// Reads an edge that the lexer delivered as a number. The digits are compared as text because the
// leading zero counts: as a value, 01 would be just 1.
tag_Edge_Indicator_struct edge_of_number(VIR_Number* number) {
    tag_Edge_Indicator_struct e;
    const char* digits = number ? number->get_digits() : nullptr;
    if (digits && std::strcmp(digits, "01") == 0) {
        e.level1 = VR_ZERO_LEVEL;
        e.level2 = VR_ONE_LEVEL;
        e.edge = VR_RISE_EDGE;
    } else if (digits && std::strcmp(digits, "10") == 0) {
        e.level1 = VR_ONE_LEVEL;
        e.level2 = VR_ZERO_LEVEL;
        e.edge = VR_FALL_EDGE;
    }
    // Comes last because digits points to text obtained from this node.
    drop(number);
    return e;
}

// Tells whether a literal has a non-zero digit before the first character that is no decimal
// digit. Digits 010 give true at the second character; digits 0x1 stop at x and give false. Null
// text is read as empty.
bool binary_literal_is_nonzero(const char* text) {
    tag_Number_Parts_struct parts = logical_number_displitter(text ? text : "");
    if (!parts.digits) return false;
    // The leading decimal digits are the integer read; any non-zero one makes it non-zero.
    for (char c : *parts.digits) {
        if (c < '0' || c > '9') break;
        if (c != '0') return true;
    }
    return false;
}

// Gives the instances of one primitive statement their shared name, strength and delay. The list
// must not be null; elements of another kind are skipped and do not use up the first turn.
InstList* udp_statement(InstList* list, VIR_Identifier* name, VIR_DriveStrength* drvst,
                        VIR_Delay2* delay) {
    bool first = true;
    for (VIR_Instantiation* inst : *list) {
        auto* u = vir_cast<VIR_UDPInstantiation>(inst);
        if (!u) continue;
        u->set_drvst(hand_out(drvst, first));
        u->set_delay(hand_out(delay, first));
        u->set_name(hand_out(name, first));
        first = false;
    }
    // With no primitive instance in the list the three nodes found no holder.
    if (first) {
        drop(drvst);
        drop(delay);
        drop(name);
    }
    return list;
}

// Reads the values of #(...) as a delay: #(3) gives one value, #(3, 5) two. No value gives null
// without a message; three or more are reported and also give null. The list is used up in each
// case.
VIR_Delay2* delay_of_values(const verilog_parser& p, ExpList* values) {
    const std::size_t count = values ? values->size() : 0;
    if (count == 0 || count > 2) {
        if (count > 2) p.syntax_error(structure_msg::parameter_value);
        drop(values);
        return nullptr;
    }
    VIR_Delay2* d = behaviour::delay2((*values)[0], count == 2 ? (*values)[1] : nullptr, behaviour::unit_in_force(p),
                                      behaviour::here(p));
    // The expressions have moved into the delay, so the list is emptied before it is deleted;
    // otherwise the two would both lay claim to them.
    values->get_elements().clear();
    delete values;
    return d;
}

// The primitive's name is not known to the instance yet; udp_statement adds it with strength and
// delay.
VIR_UDPInstantiation* udp_instance(InstanceHead head, VIR_Expression* output, ExpList* inputs, Pos pos) {
    auto* u = stamped(VIR_UDPInstantiation::get(), pos);
    set_head(u, head);
    u->set_output_port_connection(output);
    u->set_input_port_connections(inputs);
    return u;
}

// ---- specify blocks --------------------------------------------------------------------

VIR_SpecifyBlock* specify_block(VIR_List<VIR_SpecifyItem>* items) {
    auto* b = VIR_SpecifyBlock::get();
    b->set_items_list(items);
    return b;
}

VIR_SpecParamDeclaration* specparam_declaration(VIR_Expression* msb, VIR_Expression* lsb,
                                                VIR_List<VIR_Assignment>* assigns, Pos pos) {
    auto* d = stamped(VIR_SpecParamDeclaration::get(), pos);
    d->set_msb(msb);
    d->set_lsb(lsb);
    d->set_list_of_assign(assigns);
    return d;
}

// The position goes on the reference to the name, not on the assignment node.
VIR_Assignment* specparam_assignment(VIR_Identifier* name, VIR_Expression* exp, Pos pos) {
    auto* a = VIR_Assignment::get();
    auto* lval = stamped(VIR_IdExpression::get(), pos);
    lval->set_id(name);
    a->set_lval(lval);
    a->set_exp(exp);
    return a;
}

VIR_PulseControlSpecParam* pulse_control(VIR_MinTypMax* reject, VIR_MinTypMax* error,
                                         VIR_Expression* input, VIR_Expression* output, Pos pos) {
    auto* p = stamped(VIR_PulseControlSpecParam::get(), pos);
    p->set_reject(reject);
    p->set_error(error);
    p->set_input_terminal(input);
    p->set_output_terminal(output);
    return p;
}

VIR_PulseDeclaration* pulse_declaration(VR_PulseType pulse, LValueList* terminals, Pos pos) {
    auto* d = stamped(VIR_PulseDeclaration::get(), pos);
    d->set_pulse(pulse);
    d->set_output_terminals(terminals);
    return d;
}

// Starts from a null list, so it depends on append making a new one in that case.
LValueList* single_terminal(VIR_LValue* terminal) { return append<VIR_LValue>(nullptr, terminal); }

namespace {
// Fills the fields common to simple and edge-sensitive paths; edge and data source are left to the
// caller, since a simple path uses neither.
void fill_path(VIR_PathDeclaration* p, const PathDesc& desc, ExpList* delays) {
    p->set_is_parallel(desc.parallel);
    p->set_input_terminals(desc.inputs);
    p->set_output_terminals(desc.outputs);
    p->set_polarity(desc.polarity);
    p->set_path_delays(delays);
}

// Moves the path fields of `from` into `to`; `from` keeps none of them.
void take_path(VIR_SDPDeclaration* to, VIR_PathDeclaration* from) {
    to->set_is_parallel(from->get_is_parallel());
    to->set_input_terminals(from->get_input_terminals());
    to->set_output_terminals(from->get_output_terminals());
    to->set_path_delays(from->get_path_delays());
    to->set_polarity(from->get_polarity());
    // The callers release the old path straight after this, so pointers left in it would take the
    // moved nodes with them. Parallel flag and polarity are plain values and need no clearing.
    from->set_input_terminals(nullptr);
    from->set_output_terminals(nullptr);
    from->set_path_delays(nullptr);
}
}  // namespace

VIR_PathDeclaration* simple_path(const PathDesc& desc, ExpList* delays, Pos pos) {
    auto* p = stamped(VIR_PathDeclaration::get(), pos);
    fill_path(p, desc, delays);
    // A simple path has no place for a data source, so one found in the description is released
    // here.
    drop(desc.data_source);
    return p;
}

VIR_ESPDeclaration* edge_sensitive_path(const PathDesc& desc, ExpList* delays, Pos pos) {
    auto* p = stamped(VIR_ESPDeclaration::get(), pos);
    p->set_edge_id(desc.edge);
    fill_path(p, desc, delays);
    p->set_data_source(desc.data_source);
    return p;
}

// Wraps a simple path in a condition by moving its fields into a new node and releasing the
// emptied one. A null path leaves a node with the condition but no terminals.
VIR_SDPDeclaration* state_dependent_simple(VIR_Expression* cond, VIR_PathDeclaration* path, Pos pos) {
    auto* s = stamped(VIR_SDPDeclaration::get(), pos);
    s->set_edge_id(VR_POSEDGE_EDGE);
    if (path) take_path(s, path);
    s->set_condition(cond);
    s->set_if_type(VR_IF_SIMPLE_SDPD);
    drop(path);
    return s;
}

VIR_SDPDeclaration* state_dependent_edge(VIR_Expression* cond, VIR_ESPDeclaration* path, Pos pos) {
    auto* s = stamped(VIR_SDPDeclaration::get(), pos);
    if (path) {
        s->set_edge_id(path->get_edge_id());
        take_path(s, path);
        s->set_data_source(path->get_data_source());
        // take_path knows only the fields of the base path class, so the data source of an
        // edge-sensitive path is moved and cleared separately.
        path->set_data_source(nullptr);
    }
    s->set_condition(cond);
    s->set_if_type(VR_IF_EDGE_SDPD);
    drop(path);
    return s;
}

VIR_SDPDeclaration* state_dependent_ifnone(VIR_PathDeclaration* path, Pos pos) {
    auto* s = stamped(VIR_SDPDeclaration::get(), pos);
    s->set_edge_id(VR_POSEDGE_EDGE);
    s->set_if_type(VR_IF_NONE_SDPD);
    drop(path);
    return s;
}

// Collects delay values in the order given. A value written as one expression enters the list
// bare, while a triple such as 1:2:3 stays one min:typ:max element.
ExpList* path_delays(std::initializer_list<VIR*> mintypmaxes) {
    auto* list = new ExpList();
    for (VIR* value : mintypmaxes) {
        auto* m = vir_cast<VIR_MinTypMax>(value);
        if (m && m->get_count() == 1) {
            // The wrapper is dropped; its one expression moves to the list.
            VIR_Expression* single = m->get_exp0();
            // Cleared first, so that releasing the wrapper does not release the expression that
            // goes on the list.
            m->set_exp0(nullptr);
            drop(m);
            list->append_element_list(single);
        } else {
            list->append_element_list(vir_cast<VIR_Expression>(value));
        }
    }
    return list;
}

void drop_all(std::initializer_list<VIR*> values) {
    for (VIR* v : values) drop(v);
}

// Common constructor for the timing checks; what an individual check does not use is passed as
// null, as width_check does with the second event.
VIR_SystemTimingCheck* timing_check(VR_SystemTimingType type, VIR_TimingCheckEvent* event1,
                                    VIR_TimingCheckEvent* event2, VIR_Expression* limit1,
                                    VIR_Expression* limit2, VIR_Identifier* notify, Pos pos) {
    auto* c = stamped(VIR_SystemTimingCheck::get(), pos);
    c->set_st_type(type);
    c->set_event1(event1);
    c->set_event2(event2);
    c->set_limit1(limit1);
    c->set_limit2(limit2);
    c->set_notify_reg(notify);
    return c;
}

// Looks at the last element only and gives false for a null or empty list. The test n > 0 must
// come first, because n - 1 on an unsigned zero would wrap round.
bool ends_with_pulse_control(VIR* assignments) {
    const std::size_t n = assignments ? assignments->list_size() : 0;
    return n > 0 && vir_cast<VIR_PulseControlSpecParam>(assignments->list_at(n - 1)) != nullptr;
}

VIR_SystemTimingCheck* width_check(VIR_TimingCheckEvent* event, VIR_Expression* limit,
                                   VIR_Expression* threshold, VIR_Identifier* notify, Pos pos) {
    auto* c = timing_check(VR_WIDTH_SYSTIME, event, nullptr, limit, threshold, notify, pos);
    // The threshold is already held as the second limit, so this second holder needs its own share
    // of the node.
    c->set_constant(share(threshold));
    return c;
}

VIR_TimingCheckEvent* timing_check_event(VIR_TimingCheckEventControl* control, bool is_controlled,
                                         VIR_LValue* terminal, VIR_TimingCheckCondition* cond, Pos pos) {
    auto* e = stamped(VIR_TimingCheckEvent::get(), pos);
    e->set_terminal(terminal);
    e->set_ev_control(control);
    e->set_is_controlled(is_controlled);
    e->set_condition(cond);
    return e;
}

VIR_TimingCheckEventControl* event_edge(VR_EdgeControlType edge, Pos pos) {
    auto* c = stamped(VIR_TimingCheckEventControl::get(), pos);
    c->set_edge(edge);
    return c;
}

VIR_TimingCheckEdgeControl* edge_control(VR_EdgeControlType edge1, VR_EdgeControlType edge2, Pos pos) {
    auto* c = stamped(VIR_TimingCheckEdgeControl::get(), pos);
    c->set_edge1(edge1);
    c->set_edge2(edge2);
    return c;
}

VIR_TimingCheckCondition* timing_condition(VIR_Expression* left, VR_ScalarConstantType right,
                                           VR_TimingCheckOpType op, Pos pos) {
    auto* c = stamped(VIR_TimingCheckCondition::get(), pos);
    c->set_left(left);
    c->set_right(right);
    c->set_op(op);
    return c;
}

// Writes *op in either case, so a caller may use it even after false, when it is
// VR_NONE_TIMING_OP.
bool comparison_of(long op_code, VR_TimingCheckOpType* op) {
    switch (op_code) {
    case VR_EQU_BINARY: *op = VR_EQUAL_TIMING_OP; return true;
    case VR_EQT_BINARY: *op = VR_EQUALX_TIMING_OP; return true;
    case VR_NEQ_BINARY: *op = VR_NEQUAL_TIMING_OP; return true;
    case VR_NEQT_BINARY: *op = VR_NEQUALX_TIMING_OP; return true;
    default: *op = VR_NONE_TIMING_OP; return false;
    }
}

namespace {
// The scalar constant a literal stands for: '0', '1' or a binary literal, without a sign.
bool scalar_constant_of(VIR_Expression* exp, VR_ScalarConstantType* constant) {
    // On false the caller's constant is left untouched; it is written only once a literal has been
    // accepted.
    if (!exp || exp->get_kind() != VR_NUMBER_KIND) return false;
    auto* n = static_cast<VIR_Number*>(exp);
    if (n->get_sign() == VR_MINUS_UB || !n->get_digits()) return false;
    bool nonzero = false;
    if (n->get_base() == VR_BINARY_BASE) {
        // One non-zero digit is enough, so binary digits 10 count as one and 00 as zero.
        for (const char* c = n->get_digits(); *c >= '0' && *c <= '9'; ++c) nonzero = nonzero || *c != '0';
    } else if (n->get_base() == VR_DECIMAL_BASE && !n->get_size() && n->get_sign() == VR_NONE_UNARY &&
               (std::strcmp(n->get_digits(), "0") == 0 || std::strcmp(n->get_digits(), "1") == 0)) {
        // Outside binary only a bare 0 or 1 counts: it must have no size and no sign, so 1'd1, +1
        // and 2 are all refused.
        nonzero = n->get_digits()[0] == '1';
    } else {
        return false;
    }
    *constant = nonzero ? VR_ONE_SCALAR_CONAST : VR_ZERO_SCALAR_CONAST;
    return true;
}

// The operators that may stand between an expression and a scalar constant.
bool is_binary_operator(VR_UnaryBinaryOpType op) {
    // Wider than the comparisons that comparison_of knows. An operator listed here but not there
    // makes expression_condition report an error; one missing here, such as a binary plus, makes
    // the whole expression the condition.
    switch (op) {
    case VR_MOD_BINARY: case VR_MUL_BINARY: case VR_DIV_BINARY: case VR_EQU_BINARY:
    case VR_NEQ_BINARY: case VR_EQT_BINARY: case VR_NEQT_BINARY: case VR_ANDAND_BINARY:
    case VR_OROR_BINARY: case VR_LES_BINARY: case VR_SCHEDULE_BINARY: case VR_GRE_BINARY:
    case VR_GEQ_BINARY: case VR_SHL_BINARY: case VR_SHR_BINARY:
        return true;
    default:
        return false;
    }
}
}  // namespace

// Splits the expression after &&& into operand, operator and constant where it has that shape.
// With `en == 1'b1` the left side is en, the operator VR_EQUAL_TIMING_OP and the constant one.
// With `en == 2` the right side is no scalar constant, so the comparison stays whole as the left
// side.
VIR_TimingCheckCondition* expression_condition(const verilog_parser& p, VIR_Expression* exp, Pos pos) {
    auto* bin = vir_cast<VIR_BinaryExpression>(exp);
    VR_ScalarConstantType constant = VR_NONE_SCALAR_CONAST;
    if (!bin || !is_binary_operator(bin->get_binary_operator()) || !scalar_constant_of(bin->get_right(), &constant))
        return timing_condition(exp, VR_NONE_SCALAR_CONAST, VR_NONE_TIMING_OP, pos);
    VR_TimingCheckOpType op;
    // An operator such as * before a constant passes the test above but is no comparison. After
    // the report only its left operand is kept, with neither operator nor constant.
    if (!comparison_of(bin->get_binary_operator(), &op)) {
        p.syntax_error(structure_msg::polarity);
        constant = VR_NONE_SCALAR_CONAST;
    }
    VIR_Expression* left = bin->get_left();
    // The operand outlives the binary node, so it is detached before that node and its constant
    // are released.
    bin->set_left(nullptr);
    drop(bin);
    return timing_condition(left, constant, op, pos);
}

}  // namespace structure
