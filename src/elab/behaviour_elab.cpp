// Elaboration of blocks of statements, tasks and functions, processes, statements and timing
// controls: each hands its scope to its parts and elaborates them; processes link the
// assignments they hold directly; fork-join blocks make their own assignments non-blocking.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <tuple>
#include <utility>
#include <vector>

#include "elab/frame.h"
#include "elab/messages_core.h"

namespace {

VIR_BlockingAssignment* as_assignment(VIR* st) { return vir_cast<VIR_BlockingAssignment>(st); }

// The procedural assignment a timing control holds, if that is what it holds.
VIR_BlockingAssignment* controlled_assignment(VIR_ProceduralTimingControl* ptc) {
    return ptc ? as_assignment(ptc->get_st()) : nullptr;
}

// Accepts null, so the result of controlled_assignment can be passed on without a test.
void link_to(VIR_BlockingAssignment* a, VIR_Always* p) {
    if (a) a->set_always_ptr(p);
}
void link_to(VIR_BlockingAssignment* a, VIR_Initial* p) {
    if (a) a->set_initial_ptr(p);
}
// These overloads give both process kinds the same call, which lets link_block be a single
// template. Unlike the assignment versions, they need a non-null control.
void link_to(VIR_ProceduralTimingControl* t, VIR_Always* p) { t->set_always_ptr(p); }
void link_to(VIR_ProceduralTimingControl* t, VIR_Initial* p) { t->set_initial_ptr(p); }

// The statements of a block: assignments, and timing controls that hold an assignment
// (with that assignment), belong to the process.
template <class Process>
void link_block(VIR_BlockOfStatement* block, Process* p) {
    if (!block->get_sts()) return;
    for (VIR_Statement* e : *block->get_sts()) {
        if (auto* a = as_assignment(e)) {
            link_to(a, p);
        } else if (auto* t = vir_cast<VIR_ProceduralTimingControl>(e)) {
            // A control that holds something other than an assignment gets no link, and nested
            // blocks are not entered.
            if (auto* a2 = controlled_assignment(t)) {
                link_to(t, p);
                link_to(a2, p);
            }
        }
    }
}

}  // namespace

// ---- Block of statements ----

int VIRCodeGen_BlockOfStatement::prune() {
    // State 1 means under way and 2 means done. A second visit, even one arriving during the
    // first, returns at once, so the declarations are not flattened again and the statements are
    // not elaborated twice.
    if (prune_state == 1 || prune_state == 2) return 0;
    prune_state = 1;
    VIRCodeGen_Block* self = this;
    // The flattened list replaces the old one before the loops below, so scopes and elaboration
    // reach its elements.
    if (decls) decls = elab_flatten(decls);
    if (blockid) blockid->prune();
    // Scopes are handed to all declarations and statements before the first of them is elaborated,
    // because their prune() methods look names up through parent_block. Declarations are then
    // elaborated ahead of the statements.
    if (decls)
        for (VIR_Declaration* d : *decls) elab_set_scope(d, self);
    if (sts)
        for (VIR_Statement* s : *sts) elab_set_scope(s, self);
    if (decls)
        for (VIR_Declaration* d : *decls) d->prune();
    if (sts)
        for (VIR_Statement* s : *sts) s->prune();
    // A fork-join block's own assignments run side by side: they become non-blocking (and
    // remember that they were blocking, for generation).
    if (btype == VR_PARALLEL_BLOCK && sts) {
        // In a fork holding "a = 1;" and "#5 b = 2;", both assignments end up non-blocking with
        // blocking_in_fork set. One that was non-blocking already keeps its blocking_in_fork
        // value.
        auto unblock = [](VIR_BlockingAssignment* a) {
            if (!a) return;
            // The old state has to be saved first, since the next call overwrites it.
            if (a->get_IsBlocking()) a->blocking_in_fork = true;
            a->set_IsBlocking(false);
        };
        // Only assignments that stand directly in the block or directly under a timing control are
        // changed; those inside a nested block are left to that block's own prune().
        for (VIR_Statement* s : *sts) {
            if (auto* a = as_assignment(s))
                unblock(a);
            else
                unblock(controlled_assignment(vir_cast<VIR_ProceduralTimingControl>(s)));
        }
    }
    prune_state = 2;
    return 0;
}

// ---- Task and function ----

int VIRCodeGen_TaskDeclaration::prune() {
    if (prune_state == 1 || prune_state == 2) return 0;
    prune_state = 1;
    VIRCodeGen_Block* self = this;
    // From here on decl is not null, which merge_directions() and the loops below rely on.
    decl = decl ? elab_flatten(decl) : new VIR_List<VIR_Declaration>();
    // Merging releases some declarations and takes them out of the list, so it has to come before
    // scopes are handed out and elements are elaborated.
    merge_directions();
    for (VIR_Declaration* d : *decl) elab_set_scope(d, self);
    elab_set_scope(st, self);
    for (VIR_Declaration* d : *decl) d->prune();
    if (st) st->prune();
    return VIRCodeGen_Declaration::prune();
}

// Joins a direction declaration with a later register or variable declaration of the same name.
// For "output q; reg q;" the list keeps one entry, the signal declaration of q, which now carries
// the variable type of the reg. The work is one pass over the list, with a map by name text to
// avoid comparing every pair.
void VIRCodeGen_TaskDeclaration::merge_directions() {
    std::vector<VIR_Declaration*>& elements = decl->get_elements();
    // Direction declarations seen so far, by name text, with their positions.
    std::unordered_map<std::string, std::vector<std::pair<std::size_t, VIR_SignalDeclaration*>>> signals;
    // A repeated direction declaration: the positions of the first and the second, and the
    // second one's name.
    std::vector<std::tuple<std::size_t, std::size_t, VIR_Identifier*>> repeated;
    std::vector<VIR_Declaration*> kept;
    kept.reserve(elements.size());
    for (std::size_t j = 0; j < elements.size(); ++j) {
        VIR_Declaration* b = elements[j];
        VIR_Identifier* name = b->get_name();
        VR_Kind k = b->get_kind();
        if (name && name->get_name() && k == VR_SIGNAL_DECLARATION_KIND) {
            auto& seen = signals[name->get_name()];
            // The map only narrows the candidates; elab_same_name decides. Each earlier match
            // gives its own entry, so three direction declarations of one name at positions 0, 1
            // and 2 record (0,1), (0,2) and (1,2), that is three errors.
            for (auto& [i, a] : seen)
                if (elab_same_name(name, a->get_name())) repeated.emplace_back(i, j, name);
            seen.emplace_back(j, static_cast<VIR_SignalDeclaration*>(b));
        } else if (name && name->get_name() &&
                   (k == VR_REGISTER_DECLARATION_KIND || k == VR_VARIABLE_DECLARATION_KIND)) {
            // The first direction declaration before it takes its variable type.
            auto found = signals.find(name->get_name());
            // Only declarations already passed are in the map, so a register standing before its
            // direction declaration finds no owner and stays in the list.
            VIR_SignalDeclaration* owner = nullptr;
            if (found != signals.end())
                for (auto& entry : found->second)
                    if (elab_same_name(name, entry.second->get_name())) {
                        // Entries are stored in list order, so the first match is the earliest
                        // declaration; later repeats do not receive the type.
                        owner = entry.second;
                        break;
                    }
            if (owner) {
                // The type must be read before b is released. The continue then keeps the released
                // pointer out of kept.
                owner->set_var_type(static_cast<VIR_VariableDeclaration*>(b)->get_var_type());
                VIRBase::release(b);
                continue;
            }
        }
        kept.push_back(b);
    }
    // elements refers to the list's own vector, so the swap changes decl in place; the surviving
    // entries keep their order.
    elements.swap(kept);
    // Reported in the order of the first declaration, then the second.
    std::sort(repeated.begin(), repeated.end());
    // With the names a, b, b, a at positions 0 to 3, the pairs are found as (1,2) and (0,3); after
    // sorting, a is reported before b. No two entries share both positions, so the sort never has
    // to compare identifier pointers. Each error is placed at the second declaration of its pair.
    for (auto& entry : repeated) {
        VIR_Identifier* name = std::get<2>(entry);
        elab_error(elab_msg::already_declared, name, name->get_name());
    }
}

int VIRCodeGen_FunctionDeclaration::prune() {
    {
        // The guard lasts for this inner block only: it covers the two range bounds and is gone
        // before the body is elaborated. The bounds are looked up in the scope around the
        // function, not in the function itself.
        ElabOwnRange hidden(name);
        elab_prune_in(rmsb, parent_block);
        elab_prune_in(rlsb, parent_block);
    }
    VIRCodeGen_TaskDeclaration::prune();
    function_module_ptr = elab_module_of(parent_block);
    return 0;
}

// ---- Processes ----

int VIRCodeGen_Always::prune() {
    auto* self = static_cast<VIR_Always*>(this);
    // A process without a statement skips linking and elaboration but still gets its state and
    // module. The links are set before st->prune(), so they are already in place when the
    // statements are elaborated.
    if (st) {
        elab_set_scope(st, parent_block);
        if (auto* ptc = vir_cast<VIR_ProceduralTimingControl>(st)) {
            ptc->set_always_ptr(self);
            VIR_Statement* t = ptc->get_st();
            if (auto* a = as_assignment(t)) {
                a->set_always_ptr(self);
            } else if (auto* block = vir_cast<VIR_BlockOfStatement>(t)) {
                if (block->get_sts())
                    for (VIR_Statement* e : *block->get_sts()) {
                        if (auto* ea = as_assignment(e)) {
                            ea->set_always_ptr(self);
                        } else if (auto* et = vir_cast<VIR_ProceduralTimingControl>(e)) {
                            // Here the inner control is linked whatever it holds, whereas
                            // link_block links a control only together with an assignment.
                            et->set_always_ptr(self);
                            link_to(controlled_assignment(et), self);
                        }
                    }
            } else if (auto* inner = vir_cast<VIR_ProceduralTimingControl>(t)) {
                // For a control directly inside another, the process is linked to the outer
                // control and to the assignment, not to the inner control.
                link_to(controlled_assignment(inner), self);
            }
        } else if (auto* block = vir_cast<VIR_BlockOfStatement>(st)) {
            // Without a leading timing control, the block's direct statements are linked by the
            // helper shared with initial processes.
            link_block(block, self);
        } else if (auto* a = as_assignment(st)) {
            a->set_always_ptr(self);
        }
        st->prune();
    }
    prune_state = 2;
    module_ptr = elab_module_of(parent_block);
    return 0;
}

int VIRCodeGen_Initial::prune() {
    auto* self = static_cast<VIR_Initial*>(this);
    if (st) {
        // The statement needs its scope first, since its prune() resolves names in parent_block.
        elab_set_scope(st, parent_block);
        if (auto* block = vir_cast<VIR_BlockOfStatement>(st))
            link_block(block, self);
        else if (auto* a = as_assignment(st))
            a->set_initial_ptr(self);
        st->prune();
    }
    prune_state = 2;
    module_ptr = elab_module_of(parent_block);
    return 0;
}

// ---- Statements ----

int VIRCodeGen_Assignment::prune() {
    elab_prune_in(lval, parent_block);
    elab_prune_in(exp, parent_block);
    prune_state = 2;
    return 0;
}

// Elaborates the parts a procedural assignment adds, then leaves both sides and the final state to
// the base class.
int VIRCodeGen_BlockingAssignment::prune() {
    elab_prune_in(dcontrol, parent_block);
    elab_prune_in(econtrol, parent_block);
    elab_prune_in(r_exp, parent_block);
    VIRCodeGen_Assignment::prune();
    module_ptr = elab_module_of(parent_block);
    return 0;
}

int VIRCodeGen_CaseStatement::prune() {
    elab_prune_in(selector, parent_block);
    if (items)
        for (VIR_CaseItem* item : *items) {
            if (!item) continue;
            // A case item gets its scope through this pointer, so it must be set before the item's
            // prune() runs.
            item->set_case_ptr(static_cast<VIR_CaseStatement*>(this));
            item->prune();
        }
    prune_state = 2;
    return 0;
}

int VIRCodeGen_CaseItem::prune() {
    // An item with no case statement set passes a null scope on to its parts.
    VIRCodeGen_Block* scope = case_ptr ? case_ptr->get_parent_block() : nullptr;
    if (exps)
        for (VIR_Expression* e : *exps) elab_prune_in(e, scope);
    elab_prune_in(st, scope);
    return VIRCodeGen_Tuple::prune();
}

int VIRCodeGen_ConditionalStatement::prune() {
    elab_prune_in(condition, parent_block);
    elab_prune_in(then_st, parent_block);
    elab_prune_in(else_st, parent_block);
    prune_state = 2;
    return 0;
}

int VIRCodeGen_LoopStatement::prune() {
    elab_prune_in(condition, parent_block);
    elab_prune_in(st, parent_block);
    prune_state = 2;
    return 0;
}

// Handles only the initial and step parts; the base class elaborates the condition and body and
// sets the state.
int VIRCodeGen_ForLoopStatement::prune() {
    elab_prune_in(init, parent_block);
    elab_prune_in(iter, parent_block);
    return VIRCodeGen_LoopStatement::prune();
}

int VIRCodeGen_WaitStatement::prune() {
    elab_prune_in(condition, parent_block);
    elab_prune_in(st, parent_block);
    prune_state = 2;
    return 0;
}

int VIRCodeGen_EventStatement::prune() {
    elab_prune_in(event, parent_block);
    prune_state = 2;
    return 0;
}

int VIRCodeGen_DisableStatement::prune() {
    elab_prune_in(task_or_block, parent_block);
    prune_state = 2;
    return 0;
}

int VIRCodeGen_ProceduralTimingControl::prune() {
    elab_prune_in(dcontrol, parent_block);
    elab_prune_in(econtrol, parent_block);
    elab_prune_in(st, parent_block);
    elab_prune_in(r_exp, parent_block);
    prune_state = 2;
    return 0;
}

int VIRCodeGen_TaskEnable::prune() {
    // The name of a system task such as $display refers to no declaration in the design, so it is
    // not looked up; its arguments still are.
    if (!is_system) elab_prune_in(name, parent_block);
    if (params)
        for (VIR_Expression* p : *params) elab_prune_in(p, parent_block);
    prune_state = 2;
    setup();
    return 0;
}

// Needs parent_block to be set, since the module is found from that scope.
void VIRCodeGen_TaskEnable::setup() { module_ptr = elab_module_of(parent_block); }

// ---- Delays and event controls ----

int VIRCodeGen_DelayControl::prune() {
    elab_prune_in(delayval1, parent_block);
    prune_state = 2;
    return 0;
}

int VIRCodeGen_Delay2::prune() {
    elab_prune_in(delayval2, parent_block);
    return VIRCodeGen_DelayControl::prune();
}

// Each delay class elaborates the value it adds and calls its base, so the order is delayval3,
// delayval2, delayval1, and the base class alone sets the state.
int VIRCodeGen_Delay3::prune() {
    elab_prune_in(delayval3, parent_block);
    return VIRCodeGen_Delay2::prune();
}

int VIRCodeGen_EventControl::prune() {
    elab_prune_in(ev_exp, parent_block);
    module_ptr = elab_module_of(parent_block);
    prune_state = 2;
    return 0;
}

// Both operands come first; the base class then handles ev_exp, records the module and sets the
// state.
int VIRCodeGen_OREventControl::prune() {
    elab_prune_in(left, parent_block);
    elab_prune_in(right, parent_block);
    return VIRCodeGen_EventControl::prune();
}
