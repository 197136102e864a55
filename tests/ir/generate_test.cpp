/*
 * Checks generate nodes in three ways: the sections and keys a new node dumps, what operator==
 * treats as a difference, and what one release frees. The dump test walks a table of factories and
 * compares recorded text with literals, so a change in field order shows up as a failure. A new
 * node starts with one reference, which a setter or list append hands to the parent. The tests
 * therefore release the roots, plus any reference they took for themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dump_probe.h"

namespace {

using namespace vir_dump_probe;

VIR_NetDeclaration* net(const char* name) { return named<VIR_NetDeclaration>(name); }

TEST(GenerateKinds, FreshNodesDumpTheirKeysInOrder) {
    const struct {
        std::function<VIR*()> make;
        VR_Kind kind;
        // Base layers as one space-separated string, root layer first, in the form joined() gives.
        const char* sections;
        const char* keys;
    } cases[] = {
        {factory<VIR_GenerateInstantiation>(), VR_GENERATE_INSTANTIATION_KIND,
         "VIRBase VIRBase_Generate VIRBase_GenerateInstantiation", "items"},
        {factory<VIR_GenerateConditional>(), VR_GENERATE_CONDITIONAL_KIND,
         "VIRBase VIRBase_Generate VIRBase_GenerateConditional", "condition if_item else_item"},
        // the condition comes before the two assignments
        {factory<VIR_GenerateLoop>(), VR_GENERATE_LOOP_KIND, "VIRBase VIRBase_Generate VIRBase_GenerateLoop",
         "blockid condition init iter items"},
        {factory<VIR_GenerateBlock>(), VR_GENERATE_BLOCK_KIND,
         "VIRBase VIRBase_Generate VIRBase_GenerateBlock", "blockid items"},
        {factory<VIR_GenerateCase>(), VR_GENERATE_CASE_KIND, "VIRBase VIRBase_Generate VIRBase_GenerateCase",
         "selector items"},
        {factory<VIR_GenerateCaseItem>(), VR_GENERATE_CASE_ITEM_KIND,
         "VIRBase VIRBase_Tuple VIRBase_GenerateCaseItem", "exps is_default item"},
    };
    for (const auto& c : cases) {
        VIR* node = c.make();
        SCOPED_TRACE(VR_KIND_TEXT[c.kind]);
        EXPECT_EQ(node->get_kind(), c.kind);
        const Dump d = dump(node);
        EXPECT_EQ(joined(d.sections), c.sections);
        EXPECT_EQ(joined(d.keys), c.keys);
        // every generate construct is a scope owned by kind Generate; the case item is none
        auto* scope = dynamic_cast<VIRCodeGen_Block*>(node);
        if (c.kind == VR_GENERATE_CASE_ITEM_KIND) {
            EXPECT_EQ(scope, nullptr);
        } else {
            // This has to be an ASSERT, because the lines below dereference scope.
            ASSERT_NE(scope, nullptr);
            EXPECT_EQ(scope->get_owner_kind(), VR_GENERATE_KIND);
            EXPECT_EQ(vir_of_scope(scope), node);
            EXPECT_EQ(vir_scope_cast<VIR_Generate>(scope)->get_parent_block(), nullptr);
        }
        VIRBase::release(node);
    }
}

TEST(GenerateEquality, KindsItemsAndDefaults) {
    // The pointer type is generic so that one helper can fill both a block and an instantiation
    // with the same two nets.
    auto fill = [](auto* g, const char* first, const char* second) {
        g->set_items(new VIR_List<VIR>());
        g->get_items()->append_element_list(net(first));
        g->get_items()->append_element_list(net(second));
        return g;
    };
    auto* block = fill(VIR_GenerateBlock::get(), "a", "b");
    auto* swapped = fill(VIR_GenerateBlock::get(), "b", "a");
    auto* region = fill(VIR_GenerateInstantiation::get(), "a", "b");
    EXPECT_TRUE(*block == *swapped);  // item order does not count
    EXPECT_FALSE(*block == *region);  // the kind does
    // At this point block has no blockid, so the names are compared only after the next setter
    // gives both sides one: "other" against "named".
    swapped->set_blockid(ident("named"));
    EXPECT_TRUE(*block == *swapped);  // a name on one side only does not make them differ
    block->set_blockid(ident("other"));
    EXPECT_FALSE(*block == *swapped);

    auto* dflt = VIR_GenerateCaseItem::get();
    dflt->set_is_default(true);
    auto* labelled = VIR_GenerateCaseItem::get();
    // Neither item was given expressions or an item, so is_default alone tells them apart.
    EXPECT_FALSE(*dflt == *labelled);
    // The element type is spelled out because these pointers have different types and a bare
    // braced list could not be deduced.
    for (VIR* n : std::initializer_list<VIR*>{block, swapped, region, dflt, labelled}) VIRBase::release(n);
}

TEST(GenerateOwnership, ReleasingAConstructReleasesEveryItem) {
    // generate for (...) begin : blk wire a, b; end: one element that is a list of two nets
    auto* loop = VIR_GenerateLoop::get();
    loop->set_blockid(ident("blk"));
    loop->set_init(VIR_Assignment::get());
    loop->set_iter(VIR_Assignment::get());
    loop->set_condition(VIR_StringExpression::get());
    auto* wires = new VIR_List<VIR_Declaration>();
    // Kept in a variable so that its count can be read after the whole tree is gone.
    auto* a = net("a");
    wires->append_element_list(a);
    wires->append_element_list(net("b"));
    loop->set_items(new VIR_List<VIR>());
    loop->get_items()->append_element_list(wires);
    a->get_a_copy();  // held elsewhere too

    // a conditional whose branches are an item list and a nested construct
    auto* cond = VIR_GenerateConditional::get();
    auto* branch = new VIR_List<VIR_Declaration>();
    branch->append_element_list(net("c"));
    // A branch can hold a list as well as a single construct; here if_item gets the list and
    // else_item gets the loop.
    cond->set_if_item(branch);
    cond->set_else_item(loop);

    auto* gcase = VIR_GenerateCase::get();
    auto* item = VIR_GenerateCaseItem::get();
    item->set_exps(new VIR_List<VIR_Expression>());
    item->get_exps()->append_element_list(VIR_StringExpression::get());
    item->set_item(cond);
    gcase->set_items(new VIR_List<VIR_GenerateCaseItem>());
    gcase->get_items()->append_element_list(item);

    // The release runs from gcase through its item, cond, loop and wires down to a, whose count
    // falls from 2 to 1. The nets b and c have no other holder and go with their lists.
    VIRBase::release(gcase);  // the sanitizer build shows nothing leaks or is freed twice
    EXPECT_EQ(a->get_reference_count(), 1);
    VIRBase::release(a);
}

}  // namespace
