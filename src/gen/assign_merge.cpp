// Regrouping of a module's continuous assignments before its class is written: one process
// writes all the selects of a vector, or combines all the drivers of a wired net.
#include "gen/gen.h"
#include "gen/module_gen.h"

#include <unordered_map>
#include <unordered_set>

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

}  // namespace

namespace gen {

void merge_continuous_assignments(VIR_ModuleDeclaration& module, int indent) {
    if (!module.get_other_items()) return;
    std::vector<VIR*>& items = module.get_other_items()->get_elements();
    // The key joins what must be equal; the delay text comes last and may hold anything.
    fold_pass(
        items,
        [&](VIR_ContinuousAssignment* a) {
            return is_select(a->get_lval()) ? target_name(a) + '\0' + delay_text(a, indent) : std::string();
        },
        [](VIR_ContinuousAssignment* a) { a->merged_part_selects = true; });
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
}

void mark_multiple_drivers(VIR_ModuleDeclaration& module) {
    if (!module.get_other_items()) return;
    // Every driver of a name after its first marks the declaration it resolves to.
    std::unordered_set<std::string> driven;
    for (VIR* item : module.get_other_items()->get_elements()) {
        VIR_ContinuousAssignment* a = as_assignment(item);
        if (!a || !is_plain(a->get_lval())) continue;
        if (driven.insert(target_name(a)).second) continue;
        auto* target = static_cast<VIR_IdExpression*>(a->get_lval());
        if (auto* decl = vir_cast<VIR_Declaration>(target->get_declaration())) decl->four_valued = true;
    }
}

}  // namespace gen
