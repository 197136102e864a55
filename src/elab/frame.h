// Shared helpers of elaboration: kind families, scope links, the module link walk, use
// counting and the flattening of item lists. Every elaboration file builds on these.
#pragma once

#include <string>

#include "ir/nodes.h"

// ---- Kind families ----
inline bool elab_is_declaration_kind(VR_Kind k) { return k >= VR_DECLARATION_KIND && k <= VR_MEM_VAR_DECLARATION_KIND; }
inline bool elab_is_instance_kind(VR_Kind k) { return k >= VR_INSTANTIATION_KIND && k <= VR_UDP_INSTANTIATION_KIND; }
inline bool elab_is_statement_kind(VR_Kind k) { return k >= VR_STATEMENT_KIND && k <= VR_CASE_STATEMENT_KIND; }
inline bool elab_is_expression_kind(VR_Kind k) {
    return k >= VR_EXPRESSION_KIND && k <= VR_UNARY_EXPRESSION_KIND;
}
inline bool elab_is_declaration(const VIR* n) { return n && elab_is_declaration_kind(n->get_kind()); }
inline bool elab_is_instance(const VIR* n) { return n && elab_is_instance_kind(n->get_kind()); }

// ---- Scope links ----
// Stores the scope in the scope link of the child's family (declaration, instance,
// statement, expression, delay, event control, generate construct, specify item, tuple).
// Strengths and lists have no link; a null child is ignored.
void elab_set_scope(VIR* child, VIRCodeGen_Block* scope);
// The scope link of a node's family, or null for a node without one.
VIRCodeGen_Block* elab_get_scope(VIR* node);
// Links the child to the scope and elaborates it; a null child is ignored.
void elab_prune_in(VIR* child, VIRCodeGen_Block* scope);

// The scope of the enclosing module: tasks, functions and blocks of statements are passed
// through; the design root, primitives and generate constructs give none.
VIRCodeGen_Block* elab_module_of(VIRCodeGen_Block* scope);

// The scope reached from `scope` through the scopes owned by a `Through`, as a `Want` when a
// `Want` owns it; null otherwise.
template <class Through, class Want>
Want* elab_scope_past(VIRCodeGen_Block* scope) {
    while (scope && scope->get_owner_kind() == Through::KIND) {
        auto* passed = vir_scope_cast<Through>(scope);
        scope = passed ? passed->get_parent_block() : nullptr;
    }
    if (!scope || scope->get_owner_kind() != Want::KIND) return nullptr;
    return vir_scope_cast<Want>(scope);
}

// ---- Named blocks of processes ----
// Walks the statements through which a process's named blocks are visible in its module
// (`disable b;`, `b.x` from anywhere in the module): the process's statement, and from there the
// statement of every event or delay control and the statements of every unnamed block, in text
// order. A named block ends the walk on its path (its inner blocks are its own scope).
// `visit(statement, scope)` is called for each statement reached, with the scope it stands in:
// `scope` for the process's statement, the unnamed block for the statements of an unnamed block.
template <class F>
void elab_walk_process_blocks(VIR_Statement* st, VIRCodeGen_Block* scope, F&& visit) {
    if (!st) return;
    visit(st, scope);
    if (auto* block = vir_cast<VIR_BlockOfStatement>(st)) {
        if (block->get_blockid() || !block->get_sts()) return;
        VIRCodeGen_Block* inner = block;
        for (VIR_Statement* s : *block->get_sts()) elab_walk_process_blocks(s, inner, visit);
    } else if (auto* control = vir_cast<VIR_ProceduralTimingControl>(st)) {
        elab_walk_process_blocks(control->get_st(), scope, visit);
    }
}
// The statement of an always or initial process; null for other nodes.
inline VIR_Statement* elab_process_statement(VIR* item) {
    if (auto* a = vir_cast<VIR_Always>(item)) return a->get_st();
    if (auto* i = vir_cast<VIR_Initial>(item)) return i->get_st();
    return nullptr;
}

// ---- Lookups ----
// The identifier that names a declaration, instance (its label) or named block.
VIR_Identifier* elab_name_of(VIR* node);
// True when both identifiers exist and are equal by the structural rule of names, and the
// candidate is visible: not a name whose own range is being elaborated (ElabOwnRange).
bool elab_same_name(VIR_Identifier* candidate, VIR_Identifier* searched);
// Hides a declared name from lookups while its range or dimensions are elaborated, so that
// `input [w-1:0] w` reads the w of an enclosing scope, not itself.
class ElabOwnRange {
public:
    explicit ElabOwnRange(VIR_Identifier* name) : name_(name), was_(name && name->in_own_range) {
        if (name_) name_->in_own_range = true;
    }
    ~ElabOwnRange() {
        if (name_) name_->in_own_range = was_;
    }
    ElabOwnRange(const ElabOwnRange&) = delete;
    ElabOwnRange& operator=(const ElabOwnRange&) = delete;

private:
    VIR_Identifier* name_;
    bool was_;
};
// True when both identifiers have a text and the texts are equal.
bool elab_same_text(const VIR_Identifier* a, const VIR_Identifier* b);
// Counts one use of a declaration found through another identifier than its own name.
VIR* elab_count_use(VIR* found, VIR_Identifier* searched);
// The first declaration of the list with the searched name, counting a use; elements of
// other kinds are passed over.
template <class T>
VIR* elab_find_declaration(VIR_List<T>* list, VIR_Identifier* searched) {
    if (!list || !searched) return nullptr;
    for (T* item : *list)
        if (elab_is_declaration(item) && elab_same_name(static_cast<VIR_Declaration*>(item)->get_name(), searched))
            return elab_count_use(item, searched);
    return nullptr;
}

// ---- Lists ----
// Replaces a list of items by a new one in which every nested list is spliced in its place
// (one level) and released; the old list goes without releasing its elements. A null list
// stays null.
template <class T>
VIR_List<T>* elab_flatten(VIR_List<T>* old) {
    if (!old) return nullptr;
    auto* flat = new VIR_List<T>();
    for (T* item : old->get_elements()) {
        if (item && item->get_kind() == VR_LIST_KIND) {
            for (std::size_t i = 0; i < item->list_size(); ++i)
                flat->append_element_list(static_cast<T*>(item->list_at(i)));
            VIRBase::release(item);
        } else {
            flat->append_element_list(item);
        }
    }
    old->get_elements().clear();
    delete old;
    return flat;
}

// ---- Definitions through themselves ----
// Keeps a declaration whose value, range or dimensions name something, or a module instance
// that gives parameter values, in the design root of its scope (the root, or a module's), for
// elab_check_definitions. Anything elaborated outside a design root is not kept.
void elab_note_definition(VIR* node, VIRCodeGen_Block* scope);
// Reports each value or width that depends on itself, through parameters, ranges, function
// results and the values instances and defparams give (Error 2002, naming a parameter of the
// cycle), so that nothing evaluates such a definition without end.
void elab_check_definitions(VIR_SourceText& root);

// ---- Diagnostics ----
namespace elab_msg {
struct Message;
}
// Logs an Error of the table at the node's line and file; `arg` fills the message's %s.
void elab_error(const elab_msg::Message& message, const VIR* at, const std::string& arg = std::string());
