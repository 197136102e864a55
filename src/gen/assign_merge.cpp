// Regrouping of a module's continuous assignments before its class is written: one process
// writes all the selects of a vector, or combines all the drivers of a wired net.
#include "gen/gen.h"
#include "gen/module_gen.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "driver/settings.h"
#include "gen/expr_types.h"
#include "gen/literals.h"
#include "gen/names.h"
#include "gen/port_binding.h"
#include "gen/selects.h"
#include "ir/cast.h"

namespace {

VIR_ContinuousAssignment* as_assignment(VIR* item) { return vir_cast<VIR_ContinuousAssignment>(item); }

bool is_select(const VIR* e) {
    return e && (e->get_kind() == VR_ID_INDEXED_KIND || e->get_kind() == VR_ID_VECTORED_KIND);
}
bool is_plain(const VIR* e) { return e && e->get_kind() == VR_ID_EXPRESSION_KIND; }

std::string target_name(VIR_ContinuousAssignment* a) {
    auto* target = vir_cast<VIR_IdExpression>(a->get_lval());
    return target && target->get_id() && target->get_id()->get_name() ? target->get_id()->get_name() : "";
}

std::string delay_text(VIR_ContinuousAssignment* a, int indent) {
    std::string text;
    if (a->get_delay()) a->get_delay()->generate_cpp(text, VR_RVALUE_GEN, indent, gen::no_list());
    return text;
}

VR_NetType net_type(VIR_ContinuousAssignment* a) {
    auto* target = vir_cast<VIR_IdExpression>(a->get_lval());
    VIR* decl = target ? target->get_declaration() : nullptr;
    if (auto* net = vir_cast<VIR_NetDeclaration>(decl)) return net->get_net_type();
    if (auto* port = vir_cast<VIR_SignalDeclaration>(decl)) return port->get_net_type();
    return VR_WIRE_NET;
}

bool is_wired(VR_NetType t) {
    return t == VR_WAND_NET || t == VR_TRIAND_NET || t == VR_WOR_NET || t == VR_TRIOR_NET;
}

// One pass over the items: the first assignment of each key takes in the later ones of the
// same key, in order, and they leave the items. An empty key does not qualify. Keys are
// hashed, so the pass stays linear in the number of items.
template <class Key, class Fold>
void fold_pass(std::vector<VIR*>& items, Key key_of, Fold fold) {
    std::unordered_map<std::string, VIR_ContinuousAssignment*> first_of;
    std::size_t kept = 0;
    for (VIR* item : items) {
        VIR_ContinuousAssignment* a = as_assignment(item);
        std::string key = a ? key_of(a) : std::string();
        if (!key.empty()) {
            auto [it, inserted] = first_of.emplace(std::move(key), a);
            if (!inserted) {
                it->second->merged_assignments->append_element_list(a);
                fold(it->second);
                continue;
            }
        }
        items[kept++] = item;
    }
    items.resize(kept);
}

// The bits a select writes, in the vector's declared numbering, when its bounds are literals.
struct Bits {
    bool known = false;
    long long low = 0, high = 0;
};

Bits bits_of(const VIR* target) {
    Bits b;
    long long m = 0, l = 0;
    auto literal = [](const VIR_Expression* e, long long& v) {
        auto* n = vir_cast<VIR_Number>(e);
        return n && n->get_kind() == VR_NUMBER_KIND && gen::literal_value(*n, v);
    };
    if (auto* bit = vir_cast<VIR_IdIndexed>(target)) {
        if (bit->get_is_memory_select() || !literal(bit->get_indx(), m)) return b;
        b.known = true;
        b.low = b.high = m;
    } else if (auto* part = vir_cast<VIR_IdVectored>(target)) {
        if (part->get_indexes() && part->get_indexes()->size()) return b;
        if (!literal(part->get_msb(), m) || !literal(part->get_lsb(), l)) return b;
        b.known = true;
        switch (part->get_select_operator()) {
        case VR_PLUSCOLON_RSOP:
            b.low = m, b.high = m + l - 1;
            break;
        case VR_MINUSCOLON_RSOP:
            b.low = m - l + 1, b.high = m;
            break;
        default:
            b.low = std::min(m, l), b.high = std::max(m, l);
            break;
        }
    }
    return b;
}

bool delayed(VIR_ContinuousAssignment* a) {
    if (general_settings && !general_settings->honour_delays) return false;
    if (a->get_delay()) return true;
    auto* target = vir_cast<VIR_IdExpression>(a->get_lval());
    auto* net = vir_cast<VIR_NetDeclaration>(target ? target->get_declaration() : nullptr);
    return net && net->get_delay();
}

// Assignments to selects of one vector without a delay are folded into one process, except one
// that writes bits an assignment of the group writes already: two drivers of the same bits
// resolve, which one process writing them in turn would not. It starts a group of its own.
void fold_selects(std::vector<VIR*>& items, int indent) {
    struct Group {
        VIR_ContinuousAssignment* first;
        std::vector<Bits> bits;
    };
    std::unordered_map<std::string, std::vector<Group>> groups;
    std::size_t kept = 0;
    for (VIR* item : items) {
        VIR_ContinuousAssignment* a = as_assignment(item);
        // A delayed select changes on its own: its delay starts when what it reads changes.
        if (!a || !is_select(a->get_lval()) || delayed(a)) {
            items[kept++] = item;
            continue;
        }
        const Bits bits = bits_of(a->get_lval());
        auto overlaps = [&](const Group& g) {
            for (const Bits& o : g.bits)
                if (bits.known && o.known && bits.low <= o.high && o.low <= bits.high) return true;
            return false;
        };
        std::vector<Group>& of_key = groups[target_name(a) + '\0' + delay_text(a, indent)];
        Group* into = nullptr;
        for (Group& g : of_key)
            if (!overlaps(g)) {
                into = &g;
                break;
            }
        if (!into) {
            of_key.push_back(Group{a, {bits}});
            items[kept++] = item;
            continue;
        }
        into->bits.push_back(bits);
        into->first->merged_assignments->append_element_list(a);
        into->first->merged_part_selects = true;
    }
    items.resize(kept);
}

// ---- Drivers of nets ----------------------------------------------------------------

// How a process writes a net.
enum class Writer {
    assignment,  // a continuous assignment (a process of its own)
    direct,      // a port or gate output bound to the net itself, or a resolved port bound to
                 // bits of it through a view: a driver of its own
    handler,     // a two-valued port or gate output bound to bits: the signal handler writes them
};

// The declarations that processes write, counted by how they write them.
class Drivers {
public:
    // One process writing target (a name, a select or a concatenation of them), from module.
    void add(VIR* target, Writer how, VIR_ModuleDeclaration* module) {
        if (auto* c = vir_cast<VIR_Concatenation>(target)) {
            if (c->get_exps())
                for (VIR_Expression* part : *c->get_exps()) add(part, how, module);
            return;
        }
        auto* ref = vir_cast<VIR_IdExpression>(target);
        if (!ref) return;
        // A dotted name writes the net its last part names, inside the instance.
        const VIR_IdExpression* written = ref->get_next() ? gen::dotted_select(ref) : ref;
        if (!written) written = ref;
        auto* decl = ref->get_next() ? gen::named_declaration(ref) : vir_cast<VIR_Declaration>(ref->get_declaration());
        if (!decl) return;
        Count& n = counts_[decl];
        const bool whole = written->get_kind() == VR_ID_EXPRESSION_KIND;
        switch (how) {
        case Writer::assignment:
            if (whole)
                ++n.whole;
            else
                n.part_lines.push_back({target->get_line_number(), module});
            break;
        case Writer::direct:
            ++n.direct;
            break;
        case Writer::handler:
            (whole ? n.direct : n.handler_parts) += 1;
            if (!whole) n.handler_module = module;
            break;
        }
    }
    // The process of a net declared with its driver (wire w = a;).
    void add_declared(VIR_DrivingNetDeclaration* d) { ++counts_[d].whole; }
    // A net that assignments write together with other writers is resolved: two assignments
    // of the whole, or an assignment and any other process (another assignment of a part, an
    // instance or gate output). Outputs alone resolve only when their ports are resolved, which
    // the instances' analysis marks: two-valued ports never release a net. Each process that
    // writes parts by assignment, and the signal handler for the parts it writes, keep their
    // own bits.
    void mark() {
        for (auto& [decl, n] : counts_) {
            const int handler = n.handler_parts > 0 ? 1 : 0;
            const int parts = int(n.part_lines.size());
            const int writers = n.whole + parts + n.direct + handler;
            if (n.whole < 2 && (n.whole + parts < 1 || writers < 2)) continue;
            decl->four_valued = true;
            if (parts + handler > 0) split(*decl, n);
        }
    }

private:
    struct PartLine {
        int line;
        VIR_ModuleDeclaration* module;  // of the assignment (a dotted name's is not the net's)
    };
    struct Count {
        int whole = 0;
        int direct = 0;
        int handler_parts = 0;
        VIR_ModuleDeclaration* handler_module = nullptr;
        std::vector<PartLine> part_lines;  // the assignments to parts, one each
    };

    // The bits that each process writing parts keeps: a member of its module, all z at first.
    static void split(VIR_Declaration& decl, const Count& n) {
        decl.split_drivers = true;
        const std::string type = "sc_lv<" + gen::type_of_declaration(&decl).width.text + ">";
        auto own = [&](VIR_ModuleDeclaration* m, const std::string& name) {
            if (!m || !m->temp_signal_set.insert(name).second) return;
            m->temp_signal_names.push_back(name);
            m->temp_signal_decls += "\n\t" + type + " " + name + "{" + type + "(SC_LOGIC_Z)};";
        };
        for (const PartLine& p : n.part_lines) own(p.module, gen::driver_member(decl, std::to_string(p.line)));
        if (n.handler_parts > 0) own(n.handler_module, gen::driver_member(decl, "bound"));
    }

    std::unordered_map<VIR_Declaration*, Count> counts_;
};

// The ports of a module by position and by name, made once per instantiated module.
class ModulePorts {
public:
    VIR_SignalDeclaration* at(VIR_ModuleDeclaration* m, std::size_t position) { return port_at(m, position); }
    VIR_SignalDeclaration* named(VIR_ModuleDeclaration* m, const std::string& name) {
        if (!m) return nullptr;  // an instance of a module missing from the design
        auto [entry, made] = by_module_.emplace(m, std::unordered_map<std::string, VIR_SignalDeclaration*>());
        // A port is named by its outside name: that of a header port written as an expression
        // (.q(y)), else its declaration's.
        if (made && m->get_list_of_ports())
            for (std::size_t i = 0; i < m->get_list_of_ports()->size(); ++i)
                if (VIR_SignalDeclaration* p = port_at(m, i)) {
                    VIR_Declaration* named = (*m->get_list_of_ports())[i];
                    if (!named->get_name()) named = p;
                    if (named->get_name() && named->get_name()->get_name())
                        entry->second.emplace(named->get_name()->get_name(), p);
                }
        auto found = entry->second.find(name);
        return found == entry->second.end() ? nullptr : found->second;
    }

private:
    static VIR_SignalDeclaration* port_at(VIR_ModuleDeclaration* m, std::size_t i) {
        if (!m || !m->get_list_of_ports() || i >= m->get_list_of_ports()->size()) return nullptr;
        return gen::port_declaration((*m->get_list_of_ports())[i]);
    }
    std::unordered_map<VIR_ModuleDeclaration*, std::unordered_map<std::string, VIR_SignalDeclaration*>> by_module_;
};

bool drives(const VIR_SignalDeclaration* p) {
    return p && (p->get_port_type() == VR_OUTPUT_PORT || p->get_port_type() == VR_INOUT_PORT);
}

struct Output {
    VIR* target;
    Writer how;
};

// A connection of a port or gate output: a plain name is bound to the net itself; bits bound to
// a resolved output (an enable gate's, a four-valued port) through a view; others through the
// signal handler.
Output output(VIR* target, bool resolved) {
    const bool plain = target && target->get_kind() == VR_ID_EXPRESSION_KIND;
    return Output{target, plain || resolved ? Writer::direct : Writer::handler};
}

// What an instance or a gate writes: its output terminals and the connections of its module's
// output and inout ports.
std::vector<Output> outputs_of(VIR* item, ModulePorts& ports) {
    std::vector<Output> outputs;
    if (auto* g = vir_cast<VIR_NInputGateInstantiation>(item)) {
        outputs.push_back(output(g->get_output(), false));
    } else if (auto* g = vir_cast<VIR_EnableGateInstantiation>(item)) {
        outputs.push_back(output(g->get_output(), true));
    } else if (auto* g = vir_cast<VIR_NOutputGateInstantiation>(item)) {
        if (g->get_outputs())
            for (VIR_Expression* e : *g->get_outputs()) outputs.push_back(output(e, false));
    } else if (auto* u = vir_cast<VIR_UDPInstantiation>(item)) {
        outputs.push_back(output(u->get_output_port_connection(), false));
    } else if (auto* inst = vir_cast<VIR_ModuleInstantiation>(item)) {
        VIR_ModuleDeclaration* m = inst->get_instantiated_module();
        auto add = [&](VIR_Expression* connection, const VIR_SignalDeclaration* port) {
            if (drives(port)) outputs.push_back(output(connection, port->four_valued));
        };
        if (auto* ordered = inst->get_ordered_port_connections())
            for (std::size_t i = 0; i < ordered->size(); ++i) add((*ordered)[i], ports.at(m, i));
        if (auto* named = inst->get_named_port_connections())
            for (VIR_PortDeclaration* p : *named)
                if (p && p->get_name() && p->get_name()->get_name())
                    add(p->get_port_exp(), ports.named(m, p->get_name()->get_name()));
    }
    return outputs;
}

}  // namespace

namespace gen {

void merge_continuous_assignments(VIR_ModuleDeclaration& module, int indent) {
    if (!module.get_other_items()) return;
    std::vector<VIR*>& items = module.get_other_items()->get_elements();
    fold_selects(items, indent);
    // The key joins what must be equal; the delay text comes last and may hold anything.
    fold_pass(
        items,
        [&](VIR_ContinuousAssignment* a) {
            if (!is_plain(a->get_lval()) || !is_wired(net_type(a))) return std::string();
            return std::to_string(net_type(a)) + '\0' + target_name(a) + '\0' + delay_text(a, indent);
        },
        [](VIR_ContinuousAssignment* a) {
            VR_NetType t = net_type(a);
            if (t == VR_WAND_NET || t == VR_TRIAND_NET)
                a->wired_and = true;
            else
                a->wired_or = true;
        });
    // A wired net left with drivers of different delays: each group writes a driver signal of
    // its own, and the net combines them, so that it stays wired-and or wired-or.
    std::unordered_map<std::string, std::vector<VIR_ContinuousAssignment*>> groups;
    for (VIR* item : items)
        if (VIR_ContinuousAssignment* a = as_assignment(item))
            if (is_plain(a->get_lval()) && is_wired(net_type(a)))
                groups[std::to_string(net_type(a)) + '\0' + target_name(a)].push_back(a);
    // A driver in the net's declaration (wand w = a;) is one more, after the assignments.
    std::unordered_map<std::string, VIR_DrivingNetDeclaration*> declared;
    for (VIR* item : items)
        if (auto* d = vir_cast<VIR_DrivingNetDeclaration>(item))
            if (is_wired(d->get_net_type()) && d->get_name() && d->get_name()->get_name())
                declared[std::to_string(d->get_net_type()) + '\0' + d->get_name()->get_name()] = d;
    for (auto& [key, heads] : groups) {
        auto found = declared.find(key);
        VIR_DrivingNetDeclaration* declaration = found == declared.end() ? nullptr : found->second;
        const std::size_t count = heads.size() + (declaration ? 1 : 0);
        if (count < 2) continue;
        for (std::size_t k = 0; k < heads.size(); ++k) {
            heads[k]->wired_driver = static_cast<int>(k);
            heads[k]->wired_drivers = static_cast<int>(count);
        }
        if (declaration) declaration->wired_driver = static_cast<int>(heads.size());
    }
}

void mark_multiple_drivers(VIR_ModuleDeclaration& module) {
    if (!module.get_other_items()) return;
    // A net that several processes write is resolved (Drivers::mark).
    Drivers drivers;
    ModulePorts ports;
    for (VIR* item : module.get_other_items()->get_elements()) {
        if (auto* a = as_assignment(item)) {
            if (a->wired_driver < 0) drivers.add(a->get_lval(), Writer::assignment, &module);
            continue;
        }
        if (auto* d = vir_cast<VIR_DrivingNetDeclaration>(item)) {
            if (d->wired_driver < 0) drivers.add_declared(d);
            continue;
        }
        for (const Output& o : outputs_of(item, ports)) drivers.add(o.target, o.how, &module);
    }
    drivers.mark();
}

}  // namespace gen
