/*
 * Builds the nodes of a Verilog specify block by hand, through their setters, and checks what
 * dump() reports, how operator== decides and how references are counted. A node comes from get(),
 * is given its children by setters or list appends, and from then on the parent answers for them.
 * That is why the tests release the outermost nodes and leave the children to go with them. The
 * expected texts fix the order of the fields and the spelling of the enumeration values, so a
 * change to a dumped field needs a matching change here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dump_probe.h"

namespace {

using namespace vir_dump_probe;

// Makes a new list with a new reference node per name, in the order given. The caller passes the
// list on to a setter, and it goes with that node. No names give an empty list, which is not the
// same as a null one.
VIR_List<VIR_LValue>* terminals(std::initializer_list<const char*> names) {
    auto* l = new VIR_List<VIR_LValue>();
    for (auto* n : names) l->append_element_list(ref(n));
    return l;
}

// The dump of a path's fields at their defaults. The edge-sensitive and state-dependent kinds
// print the same text first and then add their own fields, so their rows below append to it.
// Nothing after an equals sign means the child is null.
const char* const kPath =
    "is_parallel=False input_terminals= output_terminals= polarity=VR_NONE_UNARY path_delays=";

TEST(SpecifyKinds, FreshNodesDumpTheirFieldsInOrder) {
    const std::string path = kPath;
    const struct {
        // A function instead of a finished node, so that a node exists just while its row is
        // checked.
        std::function<VIR*()> make;
        std::string params;
    } cases[] = {
        {[] { return VIR_SpecifyBlock::get(); }, "items_list="},
        {[] { return VIR_PathDeclaration::get(); }, path},
        {[] { return VIR_ESPDeclaration::get(); }, path + " edge_id=VR_NONE_EDGE data_source="},
        {[] { return VIR_SDPDeclaration::get(); },
         path + " edge_id=VR_NONE_EDGE data_source= condition= if_type=VR_IF_SIMPLE_SDPD"},
        {[] { return VIR_SpecParamDeclaration::get(); }, "list_of_assign= msb= lsb="},
        {[] { return VIR_SystemTimingCheck::get(); },
         "st_type=VR_SETUP_SYSTIME event1= event2= limit1= limit2= constant= notify_reg="},
        {[] { return VIR_PulseDeclaration::get(); }, "pulse=VR_NONE_PULSE output_terminals="},
        {[] { return VIR_PulseControlSpecParam::get(); },
         "lval= exp= reject= error= input_terminal= output_terminal="},
        {[] { return VIR_TimingCheckCondition::get(); },
         "op=VR_NONE_TIMING_OP left= right=VR_NONE_SCALAR_CONAST"},
        {[] { return VIR_TimingCheckEvent::get(); },
         "is_controlled=False ev_control= terminal= condition="},
        {[] { return VIR_TimingCheckEventControl::get(); }, "edge=VR_NONE_EDGE"},
        {[] { return VIR_TimingCheckEdgeControl::get(); },
         "edge=VR_NONE_EDGE edge1=VR_NONE_EDGE edge2=VR_NONE_EDGE"},
    };
    for (const auto& c : cases) {
        VIR* n = c.make();
        const Dump r = dump(n);
        // All rows share the lines below, so the trace is what tells which kind failed.
        SCOPED_TRACE(VR_KIND_TEXT[n->get_kind()]);
        EXPECT_EQ(r.pairs(), c.params);
        // The expected sections follow from the kind alone, which is why the table has no column
        // for them.
        EXPECT_EQ(r.sections, expected_sections(n->get_kind()));
        VIRBase::release(n);
    }
}

// Sets a few fields per node and leaves the others alone, so the expected texts show chosen values
// and defaults side by side. In the edge control, edge1 changes while edge and edge2 must stay at
// VR_NONE_EDGE.
TEST(SpecifyKinds, ValuesAreWrittenWithTheirEnumerationTexts) {
    auto* pulse = VIR_PulseDeclaration::get();
    pulse->set_pulse(VR_SHOWCANCELLED_PULSE);
    pulse->set_output_terminals(terminals({"y"}));
    auto* edge = VIR_TimingCheckEdgeControl::get();
    edge->set_edge1(VR_ZERO_ONE_EDGE);
    auto* cond = VIR_TimingCheckCondition::get();
    cond->set_op(VR_NEQUALX_TIMING_OP);
    cond->set_right(VR_ONE_SCALAR_CONAST);
    auto* sdp = VIR_SDPDeclaration::get();
    sdp->set_is_parallel(true);
    sdp->set_polarity(VR_MINUS_UB);
    sdp->set_edge_id(VR_NEGEDGE_EDGE);
    sdp->set_if_type(VR_IF_NONE_SDPD);
    auto* check = VIR_SystemTimingCheck::get();
    check->set_st_type(VR_NOCHANGE_SYSTIME);

    // In pairs() a child that is present appears as @, without its contents, while a null child
    // leaves the value empty.
    EXPECT_EQ(dump(pulse).pairs(), "pulse=VR_SHOWCANCELLED_PULSE output_terminals=@");
    EXPECT_EQ(dump(edge).pairs(), "edge=VR_NONE_EDGE edge1=VR_ZERO_ONE_EDGE edge2=VR_NONE_EDGE");
    EXPECT_EQ(dump(cond).pairs(), "op=VR_NEQUALX_TIMING_OP left= right=VR_ONE_SCALAR_CONAST");
    EXPECT_EQ(dump(sdp).pairs(),
              "is_parallel=True input_terminals= output_terminals= polarity=VR_MINUS_UB path_delays= "
              "edge_id=VR_NEGEDGE_EDGE data_source= condition= if_type=VR_IF_NONE_SDPD");
    // The first 28 characters are the 8 of the key with its equals sign, the 19 of the value and
    // one space. Including the space shows that the value ends there. The remaining fields are
    // covered by the defaults test.
    EXPECT_EQ(dump(check).pairs().substr(0, 28), "st_type=VR_NOCHANGE_SYSTIME ");
    // The element type is spelled out because the pointers have different types, from which a
    // braced list could not deduce one.
    for (VIR* n : std::initializer_list<VIR*>{pulse, edge, cond, sdp, check}) VIRBase::release(n);
}

// $width holds its threshold in limit2 and in constant, one reference each.
TEST(SpecifyKinds, WidthCheckSharesItsThreshold) {
    auto* ctl = VIR_TimingCheckEventControl::get();
    ctl->set_edge(VR_POSEDGE_EDGE);
    auto* cond = VIR_TimingCheckCondition::get();
    cond->set_left(ref("en"));
    // The event takes over both the edge control and the condition, so neither is released by
    // itself later.
    auto* event = VIR_TimingCheckEvent::get();
    event->set_is_controlled(true);
    event->set_ev_control(ctl);
    event->set_terminal(ref("clk"));
    event->set_condition(cond);

    auto* threshold = ref("t");
    auto* check = VIR_SystemTimingCheck::get();
    check->set_st_type(VR_WIDTH_SYSTIME);
    check->set_event1(event);
    check->set_limit1(ref("lim"));
    check->set_limit2(threshold);
    // get_a_copy() adds a reference to the same node instead of cloning it: the count goes from 1
    // to 2. Without it two fields would each drop the one reference there is.
    check->set_constant(threshold->get_a_copy());
    EXPECT_EQ(threshold->get_reference_count(), 2);
    // The dump reaches limit2 before constant, so limit2 shows the node as a child (@) and
    // constant shows a reference to a node already written (ref).
    EXPECT_EQ(dump(check).pairs(),
              "st_type=VR_WIDTH_SYSTIME event1=@ event2= limit1=@ limit2=@ constant=ref notify_reg=");

    // From here the block holds everything through its item list: the check, its event, and the
    // threshold twice. Releasing the check separately as well would drop a reference that belongs
    // to the list.
    auto* block = VIR_SpecifyBlock::get();
    auto* items = new VIR_List<VIR_SpecifyItem>();
    items->append_element_list(check);
    block->set_items_list(items);
    VIRBase::release(block);  // the sanitizer build shows every node is freed once
}

TEST(SpecifyKinds, Equality) {
    // The output terminal is always y, so two of these paths can differ just in their inputs and
    // polarity.
    auto path = [](std::initializer_list<const char*> ins, VR_UnaryBinaryOpType pol) {
        auto* p = VIR_PathDeclaration::get();
        p->set_input_terminals(terminals(ins));
        p->set_output_terminals(terminals({"y"}));
        p->set_polarity(pol);
        return p;
    };
    auto* p1 = path({"a", "b"}, VR_MINUS_UB);
    auto* p2 = path({"b", "a"}, VR_MINUS_UB);
    auto* p3 = path({"a", "b"}, VR_PLUS_UB);
    auto* p4 = path({"a", "c"}, VR_MINUS_UB);
    EXPECT_TRUE(*p1 == *p2);  // terminal lists compare without regard to order
    // p3 has the terminals of p1 in the same order, so polarity alone decides. p4 below has the
    // same polarity and one other terminal.
    EXPECT_FALSE(*p1 == *p3);
    EXPECT_FALSE(*p1 == *p4);

    // a state-dependent path compares the fields it inherits as well as its own
    auto* s1 = VIR_SDPDeclaration::get();
    auto* s2 = VIR_SDPDeclaration::get();
    auto* e = VIR_ESPDeclaration::get();
    s1->set_if_type(VR_IF_EDGE_SDPD);
    s2->set_if_type(VR_IF_EDGE_SDPD);
    EXPECT_TRUE(*s1 == *s2);
    EXPECT_FALSE(*s1 == *e);
    // The differences are brought in one at a time. First s2 alone has an edge; then s1 gets the
    // same edge and also is_parallel, so the last comparison rests on is_parallel, a field of the
    // path layer.
    s2->set_edge_id(VR_POSEDGE_EDGE);
    EXPECT_FALSE(*s1 == *s2);
    s1->set_edge_id(VR_POSEDGE_EDGE);
    s1->set_is_parallel(true);
    EXPECT_FALSE(*s1 == *s2);

    // an edge control never equals a plain event control
    auto* ec = VIR_TimingCheckEventControl::get();
    auto* edge = VIR_TimingCheckEdgeControl::get();
    EXPECT_FALSE(*ec == *edge);

    auto* pc1 = VIR_PulseControlSpecParam::get();
    auto* pc2 = VIR_PulseControlSpecParam::get();
    pc1->set_input_terminal(ref("a"));
    pc2->set_input_terminal(ref("b"));
    EXPECT_FALSE(*pc1 == *pc2);
    // Neither of these two nodes has a field set, so no child can be the reason for the
    // inequality.
    auto* plain = VIR_Assignment::get();
    auto* pc3 = VIR_PulseControlSpecParam::get();
    EXPECT_FALSE(*pc3 == *plain);
    for (VIR* n : std::initializer_list<VIR*>{p1, p2, p3, p4, s1, s2, e, ec, edge, pc1, pc2, plain, pc3})
        VIRBase::release(n);
}

TEST(SpecifyKinds, ScopeLinksStartNull) {
    auto* block = VIR_SpecifyBlock::get();
    auto* path = VIR_PathDeclaration::get();
    auto* event = VIR_TimingCheckEvent::get();
    EXPECT_EQ(block->get_parent_block(), nullptr);
    EXPECT_EQ(path->get_parent_block(), nullptr);
    EXPECT_EQ(event->get_parent_block(), nullptr);
    // The scope is a local object, and the block is released while it still points to it. The
    // parent link therefore must not own or free its target.
    VIRCodeGen_Block scope(VR_MODULE_DECLARATION_KIND);
    block->set_parent_block(&scope);
    EXPECT_EQ(block->get_parent_block(), &scope);
    for (VIR* n : std::initializer_list<VIR*>{block, path, event}) VIRBase::release(n);
}

}  // namespace
