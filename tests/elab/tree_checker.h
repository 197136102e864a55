// Test helpers of elaboration: a generic walk over every child of every node (through the
// data layers' field lists), and a checker that an elaborated tree is linked: every node
// elaborated, every declaration, statement, expression, instance and control with a scope,
// module links that agree with the scopes, names bound to the very name node of what they
// denote, and no link that leads out of the tree.
#pragma once

#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "elab/frame.h"
#include "ir/nodes.h"

namespace tree_check {

// Kinds without a data layer of their own (the root, the list template, no kind).
struct NoLayer {
    template <class V>
    static void fields(V&) {}
};
using VIRBase_VIR = NoLayer;
using VIRBase_List = NoLayer;
using VIRBase_NO_KIND = NoLayer;

template <class C>
struct ChildVisitor {
    C* self;
    const std::function<void(VIR*)>& f;
    void operator()(const char*, char* C::*) {}
    template <class T>
    void operator()(const char*, T* C::*m) {
        if (VIR* child = self->*m) f(child);
    }
    template <class T>
    void operator()(const char*, T C::*) {}
};

template <class C>
void visit_layer(VIR* node, const std::function<void(VIR*)>& f) {
    if constexpr (!std::is_same_v<C, NoLayer>) {
        ChildVisitor<C> v{static_cast<C*>(node), f};
        C::fields(v);
    }
}

inline void visit_layers(VIR* node, VR_Kind k, const std::function<void(VIR*)>& f) {
    switch (k) {
#define VIR_KIND(num, Name, ENUMERATOR, Parent, abstract, scope)         \
    case ENUMERATOR:                                                   \
        visit_layer<VIRBase_##Name>(node, f);                          \
        if (ENUMERATOR != VR_VIR_KIND) visit_layers(node, VR_Kind(vir_kinds::Parent), f); \
        return;
#include "ir/kinds.def"
#undef VIR_KIND
    }
}

// Calls f for each child of the node: the nodes of its fields and the elements of a list.
inline void for_each_child(VIR* node, const std::function<void(VIR*)>& f) {
    if (node->get_kind() == VR_LIST_KIND) {
        for (std::size_t i = 0; i < node->list_size(); ++i)
            if (VIR* e = node->list_at(i)) f(e);
        return;
    }
    visit_layers(node, node->get_kind(), f);
}

// Every node reachable from the root, each once, with the node that reached it first.
struct Tree {
    std::set<VIR*> nodes;
    std::vector<std::pair<VIR*, VIR*>> order;  // (node, parent)

    explicit Tree(VIR* root) { add(root, nullptr); }

private:
    void add(VIR* node, VIR* parent) {
        if (!nodes.insert(node).second) return;
        order.emplace_back(node, parent);
        for_each_child(node, [&](VIR* child) { add(child, node); });
    }
};

inline std::string describe(const VIR* n) {
    std::ostringstream s;
    s << VR_KIND_TEXT[n->get_kind()] << "@" << n->get_line_number();
    if (auto* ref = vir_cast<VIR_IdExpression>(n))
        if (ref->get_id() && ref->get_id()->get_name()) s << " '" << ref->get_id()->get_name() << "'";
    if (auto* d = vir_cast<VIR_Declaration>(n))
        if (d->get_name() && d->get_name()->get_name()) s << " '" << d->get_name()->get_name() << "'";
    return s.str();
}

// The problems found in an elaborated tree, one line each; empty when it is fully linked.
class Checker {
public:
    explicit Checker(VIR_SourceText* root) : tree_(root) {
        // Names that stay unresolved on purpose: system task and function names.
        auto add_system = [&](VIR_LValue* name) {
            system_names_.insert(name);
            if (auto* ref = vir_cast<VIR_IdExpression>(name)) system_names_.insert(ref->get_id());
        };
        for (auto& [node, parent] : tree_.order) {
            if (auto* te = vir_cast<VIR_TaskEnable>(node); te && te->get_is_system()) add_system(te->get_name());
            if (auto* fc = vir_cast<VIR_FunctionCall>(node); fc && fc->get_IsSystem()) add_system(fc->get_func());
            // An empty connection that no implicit wire declares stays unresolved, name and all.
            if (auto* ref = vir_cast<VIR_IdExpression>(node); ref && marker(ref) && ref->get_prune_state() != 2)
                unresolved_.insert(ref->get_id());
        }
        // Parameters declared outside every module belong to no scope: the root links its
        // units only. Their values are theirs, unlinked too.
        if (root->get_description_list())
            for (VIR_Declaration* d : *root->get_description_list())
                if (d && d->get_kind() == VR_PARAMETER_DECLARATION_KIND) {
                    Tree parameter(d);
                    outside_units_.insert(parameter.nodes.begin(), parameter.nodes.end());
                }
        for (auto& [node, parent] : tree_.order)
            if (!outside_units_.count(node)) check(node, parent);
    }

    std::vector<std::string> problems;

    std::string report() const {
        std::string s;
        for (auto& p : problems) s += p + "\n";
        return s;
    }

private:
    Tree tree_;
    std::set<VIR*> system_names_;
    std::set<VIR*> unresolved_;
    std::set<VIR*> outside_units_;

    void fail(const VIR* n, const std::string& what) { problems.push_back(describe(n) + ": " + what); }

    bool in_tree(VIR* n) const { return !n || tree_.nodes.count(n); }
    bool scope_in_tree(VIRCodeGen_Block* b) const { return !b || tree_.nodes.count(vir_of_scope(b)); }

    void link(const VIR* n, const char* what, VIR* target) {
        if (!in_tree(target)) fail(n, std::string("dangling ") + what);
    }
    void scope_link(const VIR* n, const char* what, VIRCodeGen_Block* b) {
        if (!scope_in_tree(b)) fail(n, std::string("dangling ") + what);
    }

    static bool marker(const VIR_IdExpression* ref) {
        const char* t = ref->get_id() ? ref->get_id()->get_name() : nullptr;
        return t && (t[0] == '$' || std::strcmp(t, "LUMO_NOT_CONNECTED") == 0);
    }

    // The module link a node of the scope must carry.
    static VIRCodeGen_Block* expected_module(VIRCodeGen_Block* scope) { return elab_module_of(scope); }

    void module_link(const VIR* n, VIRCodeGen_Block* scope, VIRCodeGen_Block* module) {
        scope_link(n, "module_ptr", module);
        if (module != expected_module(scope)) fail(n, "module_ptr disagrees with the scope");
    }

    void check(VIR* n, VIR* parent) {
        VR_Kind k = n->get_kind();
        if (k == VR_LIST_KIND) return;
        if (k == VR_SOURCE_TEXT_KIND) return;
        bool system = system_names_.count(n) > 0;
        if (n->get_prune_state() != 2 && !system && !unresolved_.count(n)) {
            auto* ref = vir_cast<VIR_IdExpression>(n);
            if (!ref || !marker(ref)) fail(n, "not elaborated");
        }
        VIRCodeGen_Block* scope = elab_get_scope(n);
        scope_link(n, "parent_block", scope);

        if (elab_is_declaration_kind(k)) {
            auto* d = static_cast<VIR_Declaration*>(n);
            // Named connections and parameter overrides drop their scope after elaboration; a
            // primitive's table has none.
            bool override_entry = parent && parent->get_kind() == VR_LIST_KIND && d->get_kind() == VR_PORT_DECLARATION_KIND;
            bool table = vir_cast<VIR_UDPBodyDeclaration>(n) != nullptr;
            if (!scope && !override_entry && !table) fail(n, "declaration without scope");
            if (d->get_prune_state() == 2 && scope) module_link(n, scope, d->get_module_ptr());
            if (d->get_name() && d->get_prune_state() == 2 && scope && d->get_name()->get_module_ptr() != d->get_module_ptr())
                fail(n, "name without the declaration's module link");
        } else if (elab_is_statement_kind(k)) {
            if (!scope) fail(n, "statement without scope");
            if (auto* a = vir_cast<VIR_Always>(n)) module_link(n, scope, a->get_module_ptr());
            if (auto* i = vir_cast<VIR_Initial>(n)) module_link(n, scope, i->get_module_ptr());
            if (auto* b = vir_cast<VIR_BlockingAssignment>(n)) {
                module_link(n, scope, b->get_module_ptr());
                link(n, "always_ptr", b->get_always_ptr());
                link(n, "initial_ptr", b->get_initial_ptr());
            }
            if (auto* c = vir_cast<VIR_ContinuousAssignment>(n)) module_link(n, scope, c->get_module_ptr());
            if (auto* t = vir_cast<VIR_ProceduralTimingControl>(n)) {
                link(n, "always_ptr", t->get_always_ptr());
                link(n, "initial_ptr", t->get_initial_ptr());
            }
            if (auto* te = vir_cast<VIR_TaskEnable>(n)) module_link(n, scope, te->get_module_ptr());
        } else if (elab_is_expression_kind(k)) {
            if (system) return;
            if (!scope) fail(n, "expression without scope");
            auto* e = static_cast<VIR_Expression*>(n);
            if (e->get_prune_state() == 2) module_link(n, scope, e->get_module_ptr());
            if (auto* lv = vir_cast<VIR_LValue>(n)) link(n, "target", lv->get_target());
            if (auto* ref = vir_cast<VIR_IdExpression>(n)) check_reference(ref);
            if (auto* fc = vir_cast<VIR_FunctionCall>(n)) link(n, "func_decl", fc->get_func_decl());
        } else if (elab_is_instance_kind(k)) {
            auto* inst = static_cast<VIR_Instantiation*>(n);
            if (!scope) fail(n, "instance without scope");
            module_link(n, scope, inst->get_module_ptr());
            if (auto* mi = vir_cast<VIR_ModuleInstantiation>(n)) link(n, "instantiated_module", mi->get_instantiated_module());
            if (auto* ui = vir_cast<VIR_UDPInstantiation>(n)) link(n, "instantiated_udp", ui->get_instantiated_udp());
        } else if (vir_cast<VIR_DelayControl>(n)) {
            if (!scope) fail(n, "delay without scope");
        } else if (auto* ev = vir_cast<VIR_EventControl>(n)) {
            if (!scope) fail(n, "event control without scope");
            module_link(n, scope, ev->get_module_ptr());
        } else if (auto* ci = vir_cast<VIR_CaseItem>(n)) {
            link(n, "case_ptr", ci->get_case_ptr());
            if (!ci->get_case_ptr()) fail(n, "case item without its case statement");
        } else if (auto* id = vir_cast<VIR_Identifier>(n)) {
            scope_link(n, "module_ptr", id->get_module_ptr());
        }
    }

    // A reference in the initial value of the very name it denotes (reg r = r + 1) keeps its
    // own identifier: the name holds the value.
    static bool in_own_value(VIR* ref, VIR_Identifier* name) {
        auto* declared = vir_cast<VIR_RegisterIdentifier>(name);
        if (!declared || !declared->get_exp()) return false;
        bool found = false;
        std::function<void(VIR*)> look = [&](VIR* n) {
            found = found || n == ref;
            if (!found) for_each_child(n, look);
        };
        look(declared->get_exp());
        return found;
    }

    void check_reference(VIR_IdExpression* ref) {
        VIR* d = ref->get_declaration();
        link(ref, "declaration", d);
        if (ref->get_prune_state() != 2) return;
        if (ref->get_id() && !d) fail(ref, "elaborated name without declaration");
        if (d && ref->get_id() != elab_name_of(d) && !in_own_value(ref, elab_name_of(d)))
            fail(ref, "name not shared with what it denotes");
        if (d && !ref->get_next() && ref->get_target() != d) fail(ref, "target differs from declaration");
    }
};

}  // namespace tree_check
