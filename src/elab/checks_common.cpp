/*
 * Supplies the small tests the semantic checks share. Some report through check_log and run the
 * checks of child nodes; the others only classify a node by its kind or read a name or target from
 * it. The lookups return null or empty text when there is nothing to find, so callers can chain
 * them.
 */
#include "elab/checks_common.h"

void check_constant(VIR_Expression* e) {
    if (!e) return;
    if (!e->get_is_const()) check_log(check_msg::constant_required, e);
    // The expression's own checks run even after the error, so problems inside it are reported
    // too.
    e->semantic_chk();
}

void check_procedural_delay(VIR_DelayControl* delay) {
    if (!delay) return;
    check_child(delay->get_delayval1());
    if (auto* d2 = vir_cast<VIR_Delay2>(delay)) check_child(d2->get_delayval2());
    if (auto* d3 = vir_cast<VIR_Delay3>(delay)) check_child(d3->get_delayval3());
}

void check_referenced(VIR* node) {
    // The cast below is valid only once this test has passed.
    if (!elab_is_declaration(node)) return;
    auto* decl = static_cast<VIR_Declaration*>(node);
    if (decl->get_name() && decl->get_use_count() == 0)
        check_log(check_msg::unreferenced, decl->get_name(), check_text(decl->get_name()));
}

// A std::string must not be built from a null pointer, hence the test of the text itself.
std::string check_text(const VIR_Identifier* id) { return id && id->get_name() ? id->get_name() : std::string(); }

bool is_name_reference(const VIR* e) {
    if (!e) return false;
    VR_Kind k = e->get_kind();
    // reference_id casts to VIR_IdExpression on the strength of this list, so a kind added here
    // must derive from that class.
    return k == VR_ID_EXPRESSION_KIND || k == VR_ID_INDEXED_KIND || k == VR_ID_VECTORED_KIND;
}

VIR_Identifier* reference_id(VIR* e) {
    return is_name_reference(e) ? static_cast<VIR_IdExpression*>(e)->get_id() : nullptr;
}

VIR* target_of(VIR* e) {
    auto* lv = vir_cast<VIR_LValue>(e);
    return lv ? lv->get_target() : nullptr;
}

VIR_FunctionDeclaration* enclosing_function(VIRCodeGen_Block* scope) {
    return elab_scope_past<VIR_BlockOfStatement, VIR_FunctionDeclaration>(scope);
}

bool is_unassignable(const VIR* target) {
    // An unresolved target counts as assignable, so it draws no report from callers of this test.
    if (!target) return false;
    switch (target->get_kind()) {
    case VR_MODULE_DECLARATION_KIND:
    case VR_PARAMETER_DECLARATION_KIND:
    case VR_TASK_DECLARATION_KIND:
    case VR_FUNCTION_DECLARATION_KIND:
    case VR_UDP_DECLARATION_KIND:
    case VR_BLOCK_OF_STATEMENT_KIND:
        return true;
    default:
        return false;
    }
}

// Two direction declarations and one local register give 2.
std::size_t formal_count(VIR_TaskDeclaration* task) {
    std::size_t n = 0;
    if (task && task->get_decl())
        for (VIR_Declaration* d : *task->get_decl())
            if (d && d->get_kind() == VR_SIGNAL_DECLARATION_KIND) ++n;
    return n;
}
