// The elaboration frame: scope links by family, the module link walk, the base prunes of
// declarations, expressions and tuples, and use counting.
#include "elab/frame.h"

#include <cstring>

#include "driver/ErrorLogger.h"
#include "driver/messages.h"
#include "elab/messages_core.h"

namespace {

// Calls `f` with the node as the class that holds its family's scope link; null for a node
// without one.
template <class F>
VIRCodeGen_Block* on_scope_link(VIR* node, F f) {
    // Tested family by family because each class holds its own link. The first match wins, and its
    // cast gives `f` the type whose parent_block accessors it calls.
    VR_Kind k = node->get_kind();
    if (elab_is_declaration_kind(k)) return f(static_cast<VIR_Declaration*>(node));
    if (elab_is_instance_kind(k)) return f(static_cast<VIR_Instantiation*>(node));
    if (elab_is_statement_kind(k)) return f(static_cast<VIR_Statement*>(node));
    if (elab_is_expression_kind(k)) return f(static_cast<VIR_Expression*>(node));
    if (auto* d = vir_cast<VIR_DelayControl>(node)) return f(d);
    if (auto* e = vir_cast<VIR_EventControl>(node)) return f(e);
    if (auto* g = vir_cast<VIR_Generate>(node)) return f(g);
    if (auto* sb = vir_cast<VIR_SpecifyBlock>(node)) return f(sb);
    if (auto* si = vir_cast<VIR_SpecifyItem>(node)) return f(si);
    if (auto* tc = vir_cast<VIR_TimingCheck>(node)) return f(tc);
    if (auto* t = vir_cast<VIR_Tuple>(node)) return f(t);
    return nullptr;
}

}  // namespace

// A node without a scope link is left as it is, with no error.
void elab_set_scope(VIR* child, VIRCodeGen_Block* scope) {
    if (!child) return;
    on_scope_link(child, [scope](auto* n) {
        n->set_parent_block(scope);
        // Returned only because the helper needs a block pointer from `f`; the result is dropped.
        return scope;
    });
}

// Null can mean a null node, a family without a link, or a link not set yet.
VIRCodeGen_Block* elab_get_scope(VIR* node) {
    return node ? on_scope_link(node, [](auto* n) -> VIRCodeGen_Block* { return n->get_parent_block(); }) : nullptr;
}

// The scope goes in first because prunes read parent_block to look up names and pass it on to
// their operands.
void elab_prune_in(VIR* child, VIRCodeGen_Block* scope) {
    if (!child) return;
    elab_set_scope(child, scope);
    child->prune();
}

// Climbs parent links until a module owns the scope: from a named block in a task it steps to the
// task's scope, then to the module. Any other owner, a failed cast or a missing parent gives null.
VIRCodeGen_Block* elab_module_of(VIRCodeGen_Block* scope) {
    while (scope) {
        switch (scope->get_owner_kind()) {
        case VR_MODULE_DECLARATION_KIND:
            return scope;
        case VR_TASK_DECLARATION_KIND:
        case VR_FUNCTION_DECLARATION_KIND: {
            auto* task = vir_cast<VIR_TaskDeclaration>(scope->to_vir_type());
            scope = task ? task->get_parent_block() : nullptr;
            break;
        }
        case VR_BLOCK_OF_STATEMENT_KIND: {
            auto* block = vir_cast<VIR_BlockOfStatement>(scope->to_vir_type());
            scope = block ? block->get_parent_block() : nullptr;
            break;
        }
        default:
            return nullptr;
        }
    }
    return nullptr;
}

// An instance answers with its label. A specparam whose left side is a dotted name gives null,
// since its id is only the first part.
VIR_Identifier* elab_name_of(VIR* node) {
    if (!node) return nullptr;
    if (auto* inst = vir_cast<VIR_Instantiation>(node)) return inst->get_label();
    if (auto* block = vir_cast<VIR_BlockOfStatement>(node)) return block->get_blockid();
    if (auto* decl = vir_cast<VIR_Declaration>(node)) return decl->get_name();
    // A specparam: the assignment that names it (lookups reach no other plain assignment).
    if (node->get_kind() == VR_ASSIGNMENT_KIND)
        if (auto* name = vir_cast<VIR_IdExpression>(static_cast<VIR_Assignment*>(node)->get_lval()))
            return name->get_next() ? nullptr : name->get_id();
    return nullptr;
}

// A candidate marked in_own_range never matches, so a search passes over it; the searched name's
// own mark is not looked at.
bool elab_same_name(VIR_Identifier* candidate, VIR_Identifier* searched) {
    return candidate && searched && !candidate->in_own_range && *candidate == *searched;
}

// Compares spelling alone and ignores in_own_range, unlike elab_same_name.
bool elab_same_text(const VIR_Identifier* a, const VIR_Identifier* b) {
    return a && b && a->get_name() && b->get_name() && std::strcmp(a->get_name(), b->get_name()) == 0;
}

// The test compares pointers, not text: a declaration looking up its own name node adds no use,
// while another node with the same spelling does. The found node is passed through, null included.
VIR* elab_count_use(VIR* found, VIR_Identifier* searched) {
    if (auto* decl = vir_cast<VIR_Declaration>(found))
        if (decl->get_name() != searched) decl->set_use_count(decl->get_use_count() + 1);
    return found;
}

// ---- Base prunes of the families ----

int VIRCodeGen_Declaration::prune() {
    if (name) {
        name->set_parent_block(parent_block);
        name->prune();
    }
    prune_state = 2;
    setup();
    // Must follow setup(), which works out the module_ptr copied here.
    if (name) name->set_module_ptr(module_ptr);
    elab_note_definition(static_cast<VIR_Declaration*>(this), parent_block);
    return 0;
}

void VIRCodeGen_Declaration::setup() { module_ptr = elab_module_of(parent_block); }

// The operator and literal prunes end here, after their operands are pruned and is_const is
// settled. Nothing guards against a repeat, so module_ptr is worked out again from the current
// parent_block.
int VIRCodeGen_Expression::prune() {
    prune_state = 2;
    setup();
    return 0;
}

void VIRCodeGen_Expression::setup() { module_ptr = elab_module_of(parent_block); }

int VIRCodeGen_Tuple::prune() {
    prune_state = 2;
    return 0;
}

void elab_error(const elab_msg::Message& message, const VIR* at, const std::string& arg) {
    if (!errStream) return;
    errStream->Logg(Error, message.code, at ? at->get_line_number() : 0, at ? at->get_file_name() : nullptr,
                    format_msg(message.text, arg));
}
