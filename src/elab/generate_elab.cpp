// Elaboration of generate constructs: every item gets its scope and is elaborated once,
// nothing is evaluated or expanded; defparams reach the instances of their own scope.
#include "elab/frame.h"
#include "ir/cast.h"
#include "ir/nodes.h"

namespace {

// The range test relies on the enumerators from VR_GENERATE_CONDITIONAL_KIND to
// VR_GENERATE_CASE_KIND staying contiguous; a kind inserted between them counts as a generate
// scope here and gets linked.
bool is_generate_scope_kind(VR_Kind k) { return k >= VR_GENERATE_CONDITIONAL_KIND && k <= VR_GENERATE_CASE_KIND; }

// Links an item of a generate construct by its kind: declarations, instances, statements and
// the nested generate scopes take a link; anything else (a region, a comment) none.
void link_item(VIR* item, VIRCodeGen_Block* scope) {
    // elab_set_scope also accepts expressions, delays and other families, so the kind test here
    // decides which items of a generate construct have their scope link overwritten.
    if (!item) return;
    VR_Kind k = item->get_kind();
    if (elab_is_declaration_kind(k) || elab_is_instance_kind(k) || elab_is_statement_kind(k) ||
        is_generate_scope_kind(k))
        elab_set_scope(item, scope);
}

// A single item field may hold the list of the nodes one item statement built (two nets of
// one declaration, two instances of one statement): each of them is linked and elaborated.
void prune_single_item(VIR* item, VIRCodeGen_Block* scope) {
    if (!item) return;
    // A list has no scope link of its own, so the scope is handed down to its elements. They are
    // linked and elaborated before the list itself is pruned, and the recursion also covers a list
    // inside a list.
    if (item->get_kind() == VR_LIST_KIND) {
        for (std::size_t i = 0; i < item->list_size(); ++i) prune_single_item(item->list_at(i), scope);
        item->prune();
        return;
    }
    link_item(item, scope);
    item->prune();
}

// `upward` is a switch, not a number of levels: zero keeps the lookup in the scope that was asked,
// and nonzero passes it to the parent with 1, so that the parent may climb further in turn. A
// missing parent ends the search with null. The three helpers below follow the same rule for their
// own kinds of name.
VIR* upward_decl(VIRCodeGen_Block* parent, VIR_Identifier* id, int line, int upward) {
    return upward && parent ? parent->find_decl(id, line, 1) : nullptr;
}
VIR* upward_inst(VIRCodeGen_Block* parent, VIR_Identifier* id, int line, int upward) {
    return upward && parent ? parent->find_inst(id, line, 1) : nullptr;
}
VIR* upward_blck(VIRCodeGen_Block* parent, VIR_Identifier* id, int line, int upward) {
    return upward && parent ? parent->find_blck(id, line, 1) : nullptr;
}
VIR* upward_identifier(VIRCodeGen_Block* parent, VIR_Identifier* id, int line, int upward) {
    return upward && parent ? parent->find_identifier(id, line, 1) : nullptr;
}

}  // namespace

// ---- the base: searches of item lists, defparams, and the conditional's and case's lookups ----

VIR* VIRCodeGen_Generate::search_decls(VIR_List<VIR>* items, VIR_Identifier* id) {
    // No line is taken into account, so a declaration is found even when it stands after its use.
    // A hit counts as a use of the declaration.
    return elab_find_declaration(items, id);
}

VIR* VIRCodeGen_Generate::search_insts(VIR_List<VIR>* items, VIR_Identifier* id, int line) {
    if (!items || !id) return nullptr;
    for (VIR* item : *items) {
        if (!elab_is_instance(item)) continue;
        if (line != 0 && item->get_line_number() > line) continue;
        if (elab_same_name(static_cast<VIR_Instantiation*>(item)->get_label(), id)) return item;
    }
    return nullptr;
}

// Never returns null, which lets prune_items and bind_defparams iterate without a test. The list
// passed in is destroyed, so the caller must store the result over its old pointer.
VIR_List<VIR>* VIRCodeGen_Generate::flatten_items(VIR_List<VIR>* items) {
    return items ? elab_flatten(items) : new VIR_List<VIR>();
}

void VIRCodeGen_Generate::prune_items(VIR_List<VIR>* items) {
    VIRCodeGen_Block* scope = this;
    // All items are linked before the first one is elaborated, so an item whose elaboration
    // reaches a later sibling finds that sibling already in its scope. Merging the two loops would
    // lose this.
    for (VIR* item : *items) link_item(item, scope);
    for (VIR* item : *items)
        if (item) item->prune();
}

// Turns a defparam into a named parameter value of the instance it targets: `defparam u1.W = 8;`
// acts on the instance labelled u1 as if it were written with .W(8). It must run after
// prune_items, because add_named_port elaborates the value in the instance's scope, which is
// linked there, and because values already in parameter_names would be elaborated again by the
// instance's own prune.
void VIRCodeGen_Generate::bind_defparams(VIR_List<VIR>* items) {
    for (VIR* item : *items) {
        if (!item || item->get_kind() != VR_DEFPARAM_KIND) continue;
        auto* dp = static_cast<VIR_DefParam*>(item);
        // Only an instance.parameter target names an override.
        auto* target = vir_cast<VIR_IdExpression>(dp->get_lval());
        auto* param = target ? vir_cast<VIR_IdExpression>(target->get_next()) : nullptr;
        // Exactly two name parts pass: `u1.W` does, while a plain `W` has no second part and
        // `a.u1.W` has a third. Anything else is left without a binding here.
        if (!param || param->get_next() || !param->get_id() || !target->get_id()) continue;
        // Only module instances of this same list are candidates, and the first one with the label
        // takes the value. A target that matches none is passed over silently.
        for (VIR* other : *items) {
            if (!other || other->get_kind() != VR_MODULE_INSTANTIATION_KIND) continue;
            auto* inst = static_cast<VIR_ModuleInstantiation*>(other);
            if (!elab_same_text(inst->get_label(), target->get_id())) continue;
            auto* p = VIR_PortDeclaration::get();
            p->set_name(param->get_id()->get_a_copy());
            if (dp->get_exp()) p->set_port_exp(dp->get_exp()->get_a_copy());
            inst->add_named_port(p);
            break;
        }
    }
}

// These base versions look at no items and go straight to the parent, so a name declared in a
// branch of a conditional or case is not found by asking the construct itself.
VIR* VIRCodeGen_Generate::find_decl(VIR_Identifier* id, int line, int upward) {
    return upward_decl(parent_block, id, line, upward);
}
VIR* VIRCodeGen_Generate::find_inst(VIR_Identifier* id, int line, int upward) {
    return upward_inst(parent_block, id, line, upward);
}
VIR* VIRCodeGen_Generate::find_blck(VIR_Identifier* id, int line, int upward) {
    return upward_blck(parent_block, id, line, upward);
}
VIR* VIRCodeGen_Generate::find_identifier(VIR_Identifier* id, int line, int upward) {
    return upward_identifier(parent_block, id, line, upward);
}

// ---- generate region -----------------------------------------------------------------------

int VIRCodeGen_GenerateInstantiation::prune() {
    // prune_state is 0 before elaboration, 1 during it and 2 afterwards. Setting it to 1 first
    // makes a call that comes back here through a lookup return at once instead of flattening the
    // list while it is being walked.
    if (prune_state != 0) return 0;
    prune_state = 1;
    // Flattening comes first because link_item and both searches pass over a nested list, which
    // would leave its elements without a scope and impossible to find.
    items = flatten_items(items);
    prune_items(items);
    bind_defparams(items);
    prune_state = 2;
    return 0;
}

// The region's own items hide equal names further out; the parent is asked only when nothing here
// matches.
VIR* VIRCodeGen_GenerateInstantiation::find_decl(VIR_Identifier* id, int line, int upward) {
    if (VIR* found = search_decls(items, id)) return found;
    return upward_decl(parent_block, id, line, upward);
}
VIR* VIRCodeGen_GenerateInstantiation::find_inst(VIR_Identifier* id, int line, int upward) {
    if (VIR* found = search_insts(items, id, line)) return found;
    return upward_inst(parent_block, id, line, upward);
}
// A region has no name to compare, so the search for a block always moves outward.
VIR* VIRCodeGen_GenerateInstantiation::find_blck(VIR_Identifier* id, int line, int upward) {
    return upward_blck(parent_block, id, line, upward);
}
VIR* VIRCodeGen_GenerateInstantiation::find_identifier(VIR_Identifier* id, int line, int upward) {
    if (VIR* found = search_decls(items, id)) return found;
    if (VIR* found = search_insts(items, id, 0)) return found;
    return upward_identifier(parent_block, id, line, upward);
}

// ---- generate block and loop ------------------------------------------------------------------


int VIRCodeGen_GenerateBlock::prune() {
    if (prune_state != 0) return 0;
    prune_state = 1;
    items = flatten_items(items);
    // The name only marks itself elaborated, as the loop's does.
    if (blockid) blockid->prune();
    prune_items(items);
    bind_defparams(items);
    prune_state = 2;
    return 0;
}

int VIRCodeGen_GenerateLoop::prune() {
    if (prune_state != 0) return 0;
    prune_state = 1;
    items = flatten_items(items);
    if (blockid) blockid->prune();
    prune_items(items);
    VIRCodeGen_Block* scope = this;
    // The loop's control parts are linked to the loop itself, not to its parent, so names in them
    // are seen from inside the loop. They are elaborated once, as written, with no iteration
    // carried out.
    elab_prune_in(condition, scope);
    elab_prune_in(init, scope);
    elab_prune_in(iter, scope);
    bind_defparams(items);
    prune_state = 2;
    return 0;
}

// Block and loop share one search order; the loop's name is its block name.
#define NAMED_GENERATE_LOOKUPS(Class)                                                      \
    VIR* Class::find_decl(VIR_Identifier* id, int line, int upward) {                      \
        if (VIR* found = search_decls(items, id)) return found;                            \
        return upward_decl(parent_block, id, line, upward);                                \
    }                                                                                      \
    VIR* Class::find_inst(VIR_Identifier* id, int line, int upward) {                      \
        if (VIR* found = search_insts(items, id, line)) return found;                      \
        return upward_inst(parent_block, id, line, upward);                                \
    }                                                                                      \
    VIR* Class::find_blck(VIR_Identifier* id, int line, int upward) {                      \
        if (id && elab_same_name(blockid, id)) return static_cast<VIR*>(this);             \
        return upward_blck(parent_block, id, line, upward);                                \
    }                                                                                      \
    VIR* Class::find_identifier(VIR_Identifier* id, int line, int upward) {                \
        if (id && elab_same_name(blockid, id)) return static_cast<VIR*>(this);             \
        if (VIR* found = search_decls(items, id)) return found;                            \
        if (VIR* found = search_insts(items, id, 0)) return found;                          \
        return upward_identifier(parent_block, id, line, upward);                          \
    }

// In find_identifier the block's own name wins over an item with the same name. An unnamed block
// never matches, since elab_same_name needs both identifiers, and a match on the name ignores both
// `line` and `upward`.
NAMED_GENERATE_LOOKUPS(VIRCodeGen_GenerateBlock)
NAMED_GENERATE_LOOKUPS(VIRCodeGen_GenerateLoop)
#undef NAMED_GENERATE_LOOKUPS

// ---- generate conditional and case ----------------------------------------------------------

int VIRCodeGen_GenerateConditional::prune() {
    VIRCodeGen_Block* scope = this;
    // The condition is read in the scope around the construct, while the branches are linked to
    // the conditional itself. Both branches are elaborated, because the condition is not evaluated
    // to choose one.
    elab_prune_in(condition, parent_block);
    prune_single_item(if_item, scope);
    prune_single_item(else_item, scope);
    prune_state = 2;
    return 0;
}

int VIRCodeGen_GenerateCase::prune() {
    elab_prune_in(selector, parent_block);
    if (items)
        for (VIR_GenerateCaseItem* item : *items) {
            if (!item) continue;
            // The back link must be set before the item is pruned, since the item reads its
            // surrounding scope through it; without it the labels and the body would get a null
            // scope.
            item->set_case_ptr(static_cast<VIR_GenerateCase*>(this));
            item->prune();
        }
    prune_state = 2;
    return 0;
}

int VIRCodeGen_GenerateCaseItem::prune() {
    // The items of a case item live in the scope around the case.
    VIRCodeGen_Block* around = case_ptr ? case_ptr->get_parent_block() : nullptr;
    // A case item without label expressions skips this loop and has only its body elaborated.
    if (exps)
        for (VIR_Expression* e : *exps) elab_prune_in(e, around);
    prune_single_item(item, around);
    prune_state = 2;
    return 0;
}
