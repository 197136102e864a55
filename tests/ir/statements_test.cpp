/*
 * Checks the statement nodes: which keys they dump, the defaults they start with, how they compare
 * and who frees their children. The nodes are built by hand and dumped through the probe, whose
 * outline() names a child by its class and does not show what is inside it. Ownership is followed
 * through reference counts: a setter or list takes over the reference it is given, and
 * get_a_copy() adds one for a further holder. A dump leaves a mark on the nodes it writes, so the
 * order of dumps matters where two trees share a child.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dump_probe.h"

namespace {

using namespace vir_dump_probe;

// Loops built here differ in their type alone, which makes them handy as distinguishable elements
// for comparing statement lists.
VIR_LoopStatement* loop(VR_LoopType t) {
    auto* l = VIR_LoopStatement::get();
    l->set_ltype(t);
    return l;
}

// Drops one reference per entry. A node already handed to a parent must not be listed next to that
// parent unless a further reference was taken for it.
void release_all(std::initializer_list<VIR*> nodes) {
    for (VIR* n : nodes) VIRBase::release(n);
}

TEST(StatementNodes, DumpedKeysInOrder) {
    using K = std::vector<std::string>;
    // Shared by the plain assignment and the defparam, which adds no key of its own.
    const K assignment{"lval", "exp"};
    // The nodes are created while the table is initialised, so they all exist before the first row
    // is checked, and the loop must release each one.
    struct {
        VIR* node;
        K keys;
    } cases[] = {
        {VIR_Always::get(), {"st"}},
        {VIR_Initial::get(), {"st"}},
        {VIR_Assignment::get(), assignment},
        {VIR_BlockingAssignment::get(), {"lval", "exp", "IsBlocking", "dcontrol", "econtrol"}},
        {VIR_ContinuousAssignment::get(), {"lval", "exp", "drvst", "delay"}},
        {VIR_ProceduralContinuousAssignment::get(), {"lval", "exp", "ftype"}},
        {VIR_DefParam::get(), assignment},
        {VIR_BlockOfStatement::get(), {"btype", "blockid", "decls", "sts"}},
        {VIR_ConditionalStatement::get(), {"condition", "then_st", "else_st"}},
        {VIR_DisableStatement::get(), {"task_or_block"}},
        {VIR_EventStatement::get(), {"event"}},
        {VIR_LoopStatement::get(), {"condition", "st", "ltype"}},
        {VIR_ForLoopStatement::get(), {"condition", "st", "ltype", "init", "iter"}},
        {VIR_ProceduralTimingControl::get(), {"dcontrol", "econtrol", "st", "r_exp"}},
        {VIR_TaskEnable::get(), {"name", "params", "is_system"}},
        {VIR_WaitStatement::get(), {"condition", "st"}},
        {VIR_CaseStatement::get(), {"ctype", "selector", "items"}},
        {VIR_CaseItem::get(), {"exps", "is_default", "st"}},
    };
    for (auto& c : cases) {
        // EXPECT lets the loop go on after a mismatch, so the nodes of the later rows are still
        // released.
        EXPECT_EQ(dump(c.node).keys, c.keys) << VR_KIND_TEXT[c.node->get_kind()];
        VIRBase::release(c.node);
    }

    // kinds without fields of their own still open their class section
    auto* d = VIR_DefParam::get();
    // Sections are listed from the base class down to the most derived one.
    EXPECT_EQ(dump(d).sections,
              (K{"VIRBase", "VIRBase_Statement", "VIRBase_Assignment", "VIRBase_DefParam"}));
    VIRBase::release(d);
}

TEST(StatementNodes, LayerDefaults) {
    // a continuous assignment makes its own merge list right after itself
    auto* ca = VIR_ContinuousAssignment::get();
    // ASSERT stops the test here on null, because the next lines go through the pointer.
    ASSERT_NE(ca->merged_assignments, nullptr);
    // Consecutive ids mean that nothing else took an id between the assignment and its list: an
    // assignment with id 7 has a list with id 8. Creating another node in between would shift the
    // ids.
    EXPECT_EQ(ca->merged_assignments->get_class_id(), ca->get_class_id() + 1);
    EXPECT_EQ(ca->merged_assignments->size(), 0u);
    EXPECT_EQ(ca->get_default_nettype(), VR_WIRE_NET);
    ca->set_default_nettype(VR_NONE_NET);
    EXPECT_EQ(ca->get_default_nettype(), VR_NONE_NET);
    VIRBase::release(ca);

    // a block of statements is a scope
    auto* b = VIR_BlockOfStatement::get();
    // The block converts to its scope interface without a cast. The way back goes through
    // vir_scope_cast, which must return the address of the whole node.
    VIRCodeGen_Block* scope = b;
    EXPECT_EQ(scope->get_owner_kind(), VR_BLOCK_OF_STATEMENT_KIND);
    EXPECT_EQ(vir_scope_cast<VIR_BlockOfStatement>(scope), b);
    // A block without declarations answers a lookup with null, even when the name itself is null.
    EXPECT_EQ(scope->find_decl(nullptr, 0, 1), nullptr);
    VIRBase::release(b);
}

TEST(StatementNodes, DumpOfTypicalForms) {
    struct {
        const char* what;
        std::function<VIR*()> make;
        // The outline expected for the whole node: a null child leaves its value empty, and a
        // child list is shown as List whatever it contains.
        const char* trace;
    } cases[] = {
        {"empty begin-end", [] { return VIR_BlockOfStatement::get(); },
         "<BlockOfStatement btype=VR_SEQUENTIAL_BLOCK blockid= decls= sts=>"},
        {"unnamed fork-join",
         [] {
             auto* b = VIR_BlockOfStatement::get();
             b->set_btype(VR_PARALLEL_BLOCK);
             // The wait statement belongs to the list and the list to the block, so releasing the
             // block is enough.
             b->set_sts(list_of<VIR_Statement>({VIR_WaitStatement::get()}));
             return b;
         },
         "<BlockOfStatement btype=VR_PARALLEL_BLOCK blockid= decls= sts=<List>>"},
        {"default item with a null statement",
         [] {
             auto* i = VIR_CaseItem::get();
             i->set_is_default(true);
             return i;
         },
         "<CaseItem exps= is_default=True st=>"},
        {"non-blocking assignment",
         [] {
             // The class serves both forms of assignment. IsBlocking is left at its default,
             // False, which makes this one q <= d.
             auto* a = VIR_BlockingAssignment::get();
             a->set_lval(ref("q"));
             a->set_exp(ref("d"));
             return a;
         },
         "<BlockingAssignment lval=<IdExpression> exp=<IdExpression> IsBlocking=False dcontrol= econtrol=>"},
        {"for loop",
         [] {
             auto* f = VIR_ForLoopStatement::get();
             f->set_ltype(VR_FOR_LOOP);
             // Two separate assignments, so both are written in full. One node used for both would
             // need a second reference and would be dumped as a reference the second time.
             f->set_init(VIR_Assignment::get());
             f->set_iter(VIR_Assignment::get());
             return f;
         },
         "<ForLoopStatement condition= st= ltype=VR_FOR_LOOP init=<Assignment> iter=<Assignment>>"},
        {"release",
         [] {
             // A release names a target and has no right-hand side, so exp stays null.
             auto* p = VIR_ProceduralContinuousAssignment::get();
             p->set_lval(ref("r"));
             p->set_ftype(VR_RELEASE_FORCE);
             return p;
         },
         "<ProceduralContinuousAssignment lval=<IdExpression> exp= ftype=VR_RELEASE_FORCE>"},
        {"user task without arguments",
         [] {
             auto* t = VIR_TaskEnable::get();
             // Without an argument list params stays null, unlike the next case.
             t->set_name(ref("t"));
             return t;
         },
         "<TaskEnable name=<IdExpression> params= is_system=False>"},
        {"system task with empty parentheses",
         [] {
             auto* t = VIR_TaskEnable::get();
             t->set_name(ref("finish"));
             // Empty parentheses are kept as a list of one placeholder identifier,
             // LUMO_NOT_CONNECTED. So params is not null here, and the form differs from a call
             // without a list.
             t->set_params(list_of<VIR_Expression>({ref("LUMO_NOT_CONNECTED")}));
             t->set_is_system(true);
             return t;
         },
         "<TaskEnable name=<IdExpression> params=<List> is_system=True>"},
        {"casez",
         [] {
             auto* c = VIR_CaseStatement::get();
             c->set_ctype(VR_Z_CASE);
             c->set_selector(ref("s"));
             c->set_items(list_of<VIR_CaseItem>({VIR_CaseItem::get()}));
             return c;
         },
         "<CaseStatement ctype=VR_Z_CASE selector=<IdExpression> items=<List>>"},
    };
    for (auto& c : cases) {
        VIR* n = c.make();
        EXPECT_EQ(dump(n).outline(), c.trace) << c.what;
        VIRBase::release(n);
    }
}

TEST(StatementNodes, SharedDelayOfOneAssignStatement) {
    // assign #5 a = x, b = y;  both assignments hold the statement's delay
    auto* delay = VIR_Delay3::get();
    delay->set_delayval1(ref("five"));
    auto* first = VIR_ContinuousAssignment::get();
    auto* second = VIR_ContinuousAssignment::get();
    first->set_delay(delay);
    // The second assignment needs a reference of its own; the count is now 2.
    second->set_delay(delay->get_a_copy());
    // The first dump writes the delay in full, and the second finds it already written and prints
    // @. The two lines must stay in this order.
    EXPECT_EQ(dump(first).outline(), "<ContinuousAssignment lval= exp= drvst= delay=<Delay3>>");
    EXPECT_EQ(dump(second).outline(), "<ContinuousAssignment lval= exp= drvst= delay=@>");

    // Takes the count from 2 to 1. The delay pointer can still be read on the next line because
    // the second assignment holds the node.
    VIRBase::release(first);
    EXPECT_EQ(delay->get_reference_count(), 1);
    VIRBase::release(second);  // the sanitizer build shows the delay is freed here, once
}

TEST(StatementNodes, OwnedChildrenAreReleased) {
    // the selector goes with its case statement like any other child
    auto* selector = ref("s");
    auto* cs = VIR_CaseStatement::get();
    // The test keeps its own reference and gives away a second one, so the count can still be read
    // after the case statement is gone: 1, then 2, then 1 again.
    cs->set_selector(selector->get_a_copy());
    VIRBase::release(cs);
    EXPECT_EQ(selector->get_reference_count(), 1);
    VIRBase::release(selector);

    // list fields give up their elements; a shared element keeps its other holder's reference
    auto* shared = VIR_WaitStatement::get();
    auto* block = VIR_BlockOfStatement::get();
    // The wait statement has two holders, the test and this list, while the always node has the
    // list alone.
    block->set_sts(list_of<VIR_Statement>({shared->get_a_copy(), VIR_Always::get()}));
    auto* item = VIR_CaseItem::get();
    item->set_exps(list_of<VIR_Expression>({ref("a"), ref("b")}));
    // Puts the block one level deeper. Releasing the item must then pass through the block and its
    // list to reach the shared statement.
    item->set_st(block);
    VIRBase::release(item);
    EXPECT_EQ(shared->get_reference_count(), 1);
    VIRBase::release(shared);

    // assignments folded into a continuous assignment go with it
    auto* head = VIR_ContinuousAssignment::get();
    auto* folded = VIR_ContinuousAssignment::get();
    folded->set_lval(ref("w"));
    // The list takes over the folded assignment, which is why it is not released here. No
    // expectation follows: a leak or a second free would show in a sanitizer build.
    head->merged_assignments->append_element_list(folded);
    VIRBase::release(head);
}

TEST(StatementNodes, Equality) {
    auto* c1 = VIR_CaseStatement::get();
    auto* c2 = VIR_CaseStatement::get();
    c2->set_ctype(VR_X_CASE);
    EXPECT_FALSE(*c1 == *c2);
    // Setting VR_NORMAL_CASE makes c2 equal to the untouched c1, which also shows that it is the
    // default.
    c2->set_ctype(VR_NORMAL_CASE);
    EXPECT_TRUE(*c1 == *c2);

    // statement lists compare without regard to order
    auto* b1 = VIR_BlockOfStatement::get();
    b1->set_sts(list_of<VIR_Statement>({loop(VR_FOREVER_LOOP), loop(VR_WHILE_LOOP)}));
    auto* b2 = VIR_BlockOfStatement::get();
    b2->set_sts(list_of<VIR_Statement>({loop(VR_WHILE_LOOP), loop(VR_FOREVER_LOOP)}));
    auto* b3 = VIR_BlockOfStatement::get();
    // Has the same length as the others and one loop in common, so a comparison that stopped at
    // the size or at the first match would wrongly accept it.
    b3->set_sts(list_of<VIR_Statement>({loop(VR_WHILE_LOOP), loop(VR_REPEAT_LOOP)}));
    EXPECT_TRUE(*b1 == *b2);
    EXPECT_FALSE(*b1 == *b3);

    // the kinds come first: same fields, different kinds
    auto* l = VIR_LoopStatement::get();
    auto* f = VIR_ForLoopStatement::get();
    auto* a = VIR_Assignment::get();
    auto* blocking = VIR_BlockingAssignment::get();
    // Compared both ways round, so the answer must not depend on whether the base or the derived
    // node is on the left.
    EXPECT_FALSE(*l == *f);
    EXPECT_FALSE(*f == *l);
    EXPECT_FALSE(*a == *blocking);

    // a field of a derived layer counts
    auto* nb = VIR_BlockingAssignment::get();
    blocking->set_IsBlocking(true);
    EXPECT_FALSE(*blocking == *nb);
    // Brings nb level with the flag on the other nodes, so that the comparison below is left with
    // x against y in lval, a field of the assignment layer.
    nb->set_IsBlocking(true);
    nb->set_lval(ref("x"));
    auto* other = VIR_BlockingAssignment::get();
    other->set_IsBlocking(true);
    other->set_lval(ref("y"));
    EXPECT_FALSE(*nb == *other);

    release_all({c1, c2, b1, b2, b3, l, f, a, blocking, nb, other});
}

}  // namespace
