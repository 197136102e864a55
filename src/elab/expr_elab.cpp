// Elaboration of expressions: names resolved to what they denote (dotted names through
// instances and named blocks), the bounds and select flags of references, function calls,
// literals cleaned and marked constant, and the constness of operator expressions.
#include <algorithm>
#include <cstring>
#include <string>

#include "elab/frame.h"
#include "elab/messages_core.h"

namespace {

// The marker of an empty port connection.
const char* const not_connected = "LUMO_NOT_CONNECTED";

bool constant(const VIR_Expression* e) { return e && e->get_is_const(); }

// Elaborates an operand in the scope and says whether it leaves the expression constant.
bool operand_is_const(VIR_Expression* e, VIRCodeGen_Block* scope) {
    if (!e) return true;
    elab_prune_in(e, scope);
    return constant(e);
}

bool is_reference_kind(VR_Kind k) { return k >= VR_ID_EXPRESSION_KIND && k <= VR_ID_VECTORED_KIND; }

}  // namespace

int trim(char* text) {
    if (!text) return 0;
    auto white = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    char* p = text;
    while (white(*p)) ++p;
    int n = 0;
    while (p[n] && !white(p[n])) ++n;
    std::memmove(text, p, static_cast<std::size_t>(n));
    text[n] = '\0';
    return n;
}

// ---- Names ----

int VIRCodeGen_IdExpression::prune() {
    if (id) {
        if (parent_block) declaration = parent_block->find_identifier(id, 0, 1);
        if (!declaration) {
            const char* text = id->get_name() ? id->get_name() : "";
            if (std::strcmp(text, not_connected) != 0 && text[0] != '$')
                elab_error(elab_msg::reference_not_found, id, text);
            return 0;  // unresolved: a later prune tries again
        }
        if (VIR_Identifier* own = elab_name_of(declaration)) {
            // A name still being elaborated is not taken: the reference lies in its own initial
            // value (reg r = r + 1), which the name holds, and would hold the name in turn.
            if (own != id && own->get_prune_state() != 1) {
                VIR_Identifier* old = id;
                id = own->get_a_copy();
                VIRBase::release(old);
            }
        }
        if (declaration->get_kind() == VR_PARAMETER_DECLARATION_KIND) {
            is_parameter = true;
            is_const = true;
        }
        target = declaration;
        id->prune();
    }
    return VIRCodeGen_LValue::prune();
}

namespace {

// A select that ends a dotted name (s.mem[i]) reads its indexes where the name is written, not
// in the instance it reaches. The first part of the name runs first and decides.
void select_indexes_here(VIR_IdExpression* head) {
    VIR* last = head ? head->get_next() : nullptr;
    while (auto* part = vir_cast<VIR_IdExpression>(last)) {
        if (!part->get_next()) break;
        last = part->get_next();
    }
    VIRCodeGen_Block* here = head ? head->get_parent_block() : nullptr;
    if (auto* bit = vir_cast<VIR_IdIndexed>(last)) {
        if (!bit->get_index_scope()) bit->set_index_scope(here);
    } else if (auto* range = vir_cast<VIR_IdVectored>(last)) {
        if (!range->get_index_scope()) range->set_index_scope(here);
    }
}

// The named block of that name among those a named block holds, seen as a process's are (its
// statements, through timing controls and unnamed blocks); null when there is none.
VIR_BlockOfStatement* inner_block(VIR_BlockOfStatement* block, VIR_Identifier* name) {
    VIR_BlockOfStatement* found = nullptr;
    if (!block->get_sts()) return nullptr;
    for (VIR_Statement* st : *block->get_sts())
        elab_walk_process_blocks(st, nullptr, [&found, name](VIR_Statement* s, VIRCodeGen_Block*) {
            auto* named = vir_cast<VIR_BlockOfStatement>(s);
            if (!found && named && elab_same_name(named->get_blockid(), name)) found = named;
        });
    return found;
}

}  // namespace

int VIRCodeGen_LValue::prune() {
    if (next) {
        if (kind == VR_CONCATENATION_KIND) {
            elab_error(elab_msg::lvalue_required, this);
        } else {
            auto* self = vir_cast<VIR_IdExpression>(static_cast<VIR*>(this));
            select_indexes_here(self);
            VIR* d = self ? self->get_declaration() : nullptr;
            if (auto* subprogram = vir_cast<VIR_TaskDeclaration>(d)) {
                // A variable of a task or function: its storage is static, so it has a name.
                next->set_parent_block(subprogram);
                subprogram->prune();
                next->prune();
            } else if (d && elab_is_declaration(d)) {
                elab_error(elab_msg::lvalue_required, d);
            } else if (auto* inst = vir_cast<VIR_ModuleInstantiation>(d)) {
                inst->prune();
                VIR_ModuleDeclaration* m = inst->get_instantiated_module();
                next->set_parent_block(m);
                if (m) {
                    m->prune();
                    next->prune();
                }
            } else if (auto* uinst = vir_cast<VIR_UDPInstantiation>(d)) {
                uinst->prune();  // binds the instance to its primitive when it comes later in the text
                VIR_UDPDeclaration* u = uinst->get_instantiated_udp();
                next->set_parent_block(u);
                if (u) {
                    u->prune();
                    next->prune();
                }
            } else if (auto* block = vir_cast<VIR_BlockOfStatement>(d)) {
                // A part that leads on names a block inside this one (blk.inner.x): that block
                // is the scope where it resolves, as a block finds its own name.
                auto* part = vir_cast<VIR_IdExpression>(next);
                VIR_BlockOfStatement* inner = part && part->get_next() ? inner_block(block, part->get_id()) : nullptr;
                next->set_parent_block(inner ? inner : block);
                block->prune();
                next->prune();
            }
            target = next->get_target();
        }
    }
    return VIRCodeGen_Expression::prune();
}

std::string VIRCodeGen_LValue::GetDottedName() const {
    std::string text;
    const VIR_LValue* part = static_cast<const VIR_LValue*>(static_cast<const VIR*>(this));
    for (bool first = true; part; part = part->get_next(), first = false) {
        if (!first) text += '.';
        auto* ref = vir_cast<VIR_IdExpression>(part);
        if (ref && ref->get_id() && ref->get_id()->get_name()) text += ref->get_id()->get_name();
    }
    return text;
}

VIRCodeGen_IdExpression::~VIRCodeGen_IdExpression() { release_bounds(); }

void VIRCodeGen_IdExpression::release_bounds() {
    if (owns_bounds) {
        VIRBase::release(decl_msb);
        VIRBase::release(decl_lsb);
    }
    owns_bounds = false;
    decl_msb = decl_lsb = nullptr;
}

namespace {

// A decimal bound of an integer variable.
VIR_Number* integer_bound(const char* digits) {
    auto* n = VIR_Number::get();
    n->set_sign(VR_PLUS_UB);
    n->set_base(VR_DECIMAL_BASE);
    n->set_digits(digits);
    return n;
}

}  // namespace

void VIRCodeGen_IdExpression::setup() {
    VIRCodeGen_Expression::setup();
    release_bounds();
    if (!declaration) return;
    switch (declaration->get_kind()) {
    case VR_NET_DECLARATION_KIND:
    case VR_DRIVING_NET_DECLARATION_KIND: {
        auto* net = static_cast<VIR_NetDeclaration*>(declaration);
        decl_msb = net->get_msb();
        decl_lsb = net->get_lsb();
        break;
    }
    case VR_FUNCTION_DECLARATION_KIND: {
        auto* f = static_cast<VIR_FunctionDeclaration*>(declaration);
        decl_msb = f->get_rmsb();
        decl_lsb = f->get_rlsb();
        break;
    }
    case VR_REGISTER_DECLARATION_KIND: {
        auto* reg = static_cast<VIR_RegisterDeclaration*>(declaration);
        decl_msb = reg->get_msb();
        decl_lsb = reg->get_lsb();
        break;
    }
    case VR_SIGNAL_DECLARATION_KIND: {
        auto* sig = static_cast<VIR_SignalDeclaration*>(declaration);
        decl_msb = sig->get_msb();
        decl_lsb = sig->get_lsb();
        break;
    }
    case VR_PARAMETER_DECLARATION_KIND: {
        // A ranged parameter's bits are selected as a vector's are ([0:7]: index 0 is bit 7).
        auto* p = static_cast<VIR_ParameterDeclaration*>(declaration);
        decl_msb = p->get_msb();
        decl_lsb = p->get_lsb();
        break;
    }
    case VR_VARIABLE_DECLARATION_KIND:
    case VR_MEM_VAR_DECLARATION_KIND: {
        auto* var = static_cast<VIR_VariableDeclaration*>(declaration);
        if (var->get_var_type() == VR_INTEGER_VARIABLE) {
            // An integer is 32 bits: the reference makes (and owns) its bounds each time.
            decl_msb = integer_bound("31");
            decl_lsb = integer_bound("0");
            owns_bounds = true;
        }
        break;
    }
    default:
        break;
    }
}

int VIRCodeGen_IdExpression::semantic_chk() {
    if (id) id->semantic_chk();
    return 0;
}

int VIRCodeGen_IdIndexed::prune() {
    VIRCodeGen_Block* scope = index_scope ? index_scope : parent_block;
    bool indx_listed = false;
    if (indexes)
        for (VIR_Expression* e : *indexes) {
            elab_prune_in(e, scope);
            indx_listed = indx_listed || e == indx;
        }
    // The last index is normally the same node as indx: elaborated once.
    if (!indx_listed) elab_prune_in(indx, scope);
    return VIRCodeGen_IdExpression::prune();
}

void VIRCodeGen_IdIndexed::setup() {
    VIRCodeGen_IdExpression::setup();
    auto* reg = vir_cast<VIR_RegisterIdentifier>(id);
    std::size_t selects = indexes ? indexes->size() : 0;
    std::size_t dims = reg && reg->get_ranges() ? reg->get_ranges()->size() : 0;
    is_memory_select = reg && selects <= dims;
}

int VIRCodeGen_IdIndexed::semantic_chk() {
    VIRCodeGen_IdExpression::semantic_chk();
    if (indx) indx->semantic_chk();
    return 0;
}

int VIRCodeGen_IdVectored::prune() {
    VIRCodeGen_Block* scope = index_scope ? index_scope : parent_block;
    if (indexes)
        for (VIR_Expression* e : *indexes) elab_prune_in(e, scope);
    elab_prune_in(msb, scope);
    elab_prune_in(lsb, scope);
    return VIRCodeGen_IdExpression::prune();
}

void VIRCodeGen_IdVectored::setup() {
    VIRCodeGen_IdExpression::setup();
    auto* dm = vir_cast<VIR_Number>(decl_msb);
    auto* dl = vir_cast<VIR_Number>(decl_lsb);
    auto* m = vir_cast<VIR_Number>(msb);
    auto* l = vir_cast<VIR_Number>(lsb);
    auto same = [](VIR_Number* a, VIR_Number* b) {
        return a->get_digits() && b->get_digits() && std::strcmp(a->get_digits(), b->get_digits()) == 0;
    };
    // Of an indexed select (+:, -:) the second bound is a width, not a bit.
    if (select_operator == VR_COLON_RSOP && dm && dl && m && l && same(dm, m) && same(dl, l)) is_full_range = true;
}

int VIRCodeGen_IdVectored::semantic_chk() {
    VIRCodeGen_IdExpression::semantic_chk();
    if (msb) msb->semantic_chk();
    if (lsb) lsb->semantic_chk();
    return 0;
}

int VIRCodeGen_FunctionCall::prune() {
    if (func) {
        func->set_parent_block(parent_block);
        if (!IsSystem) func->prune();
        func_decl = vir_cast<VIR_FunctionDeclaration>(func->get_target());
    }
    if (actuals)
        for (VIR_Expression* e : *actuals) elab_prune_in(e, parent_block);
    return VIRCodeGen_Expression::prune();
}

// ---- Literals ----

int VIRCodeGen_Number::prune() {
    is_const = true;
    digits_length = trim(digits);
    size_length = trim(size);
    return VIRCodeGen_Expression::prune();
}

int VIRCodeGen_RealNumber::prune() {
    decision_length = trim(decision);
    exps_length = trim(exps);
    return VIRCodeGen_Number::prune();
}

int VIRCodeGen_StringExpression::prune() {
    is_const = true;
    return VIRCodeGen_Expression::prune();
}

int VIRCodeGen_StringExpression::semantic_chk() { return 0; }

// ---- Operators ----

int VIRCodeGen_UnaryExpression::prune() {
    if (operand) {
        elab_prune_in(operand, parent_block);
        if (constant(operand)) is_const = true;
    }
    return VIRCodeGen_Expression::prune();
}

int VIRCodeGen_UnaryExpression::semantic_chk() {
    if (operand) operand->semantic_chk();
    return 0;
}

int VIRCodeGen_BinaryExpression::prune() {
    bool c = operand_is_const(left, parent_block);
    c = operand_is_const(right, parent_block) && c;
    is_const = c;
    return VIRCodeGen_Expression::prune();
}

int VIRCodeGen_BinaryExpression::semantic_chk() {
    if (left) left->semantic_chk();
    if (right) right->semantic_chk();
    return 0;
}

int VIRCodeGen_TrinaryExpression::prune() {
    bool c = operand_is_const(if_exp, parent_block);
    c = operand_is_const(then_exp, parent_block) && c;
    c = operand_is_const(else_exp, parent_block) && c;
    is_const = c;
    return VIRCodeGen_Expression::prune();
}

int VIRCodeGen_TrinaryExpression::semantic_chk() {
    if (if_exp) if_exp->semantic_chk();
    if (then_exp) then_exp->semantic_chk();
    if (else_exp) else_exp->semantic_chk();
    return 0;
}

int VIRCodeGen_MinTypMax::prune() {
    bool c = operand_is_const(exp0, parent_block);
    c = operand_is_const(exp1, parent_block) && c;
    c = operand_is_const(exp2, parent_block) && c;
    is_const = c;
    return VIRCodeGen_Expression::prune();
}

int VIRCodeGen_MinTypMax::semantic_chk() {
    if (exp0) exp0->semantic_chk();
    if (exp1) exp1->semantic_chk();
    if (exp2) exp2->semantic_chk();
    return 0;
}

int VIRCodeGen_Concatenation::prune() {
    bool c = true;
    if (exps)
        for (VIR_Expression* e : *exps) c = operand_is_const(e, parent_block) && c;
    elab_prune_in(replicator, parent_block);  // the count does not make it variable
    is_const = c;
    return VIRCodeGen_LValue::prune();
}

int VIRCodeGen_Concatenation::semantic_chk() {
    if (exps)
        for (VIR_Expression* e : *exps)
            if (e) e->semantic_chk();
    return 0;
}

// ---- Predicates of the checks ----

bool IsReg(VIR_Expression* e) {
    if (!e) return false;
    if (is_reference_kind(e->get_kind()))
        return vir_cast<VIR_RegisterDeclaration>(static_cast<VIR_IdExpression*>(e)->get_declaration()) != nullptr;
    if (auto* cat = vir_cast<VIR_Concatenation>(e)) {
        if (cat->get_exps())
            for (VIR_Expression* x : *cat->get_exps())
                if (!IsReg(x)) return false;
        return true;
    }
    return false;
}

bool IsLVal(VIR_Expression* e) {
    if (!e) return false;
    if (is_reference_kind(e->get_kind())) return true;
    if (auto* cat = vir_cast<VIR_Concatenation>(e)) {
        if (cat->get_exps())
            for (VIR_Expression* x : *cat->get_exps())
                if (!IsLVal(x)) return false;
        return true;
    }
    return false;
}
