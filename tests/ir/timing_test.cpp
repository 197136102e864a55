/*
 * Checks the delay and event control nodes: the keys they dump, the time scales a delay carries
 * beside its values, and how the forms compare. Time scales take part in equality but are left out
 * of the dump, so equal dumps do not prove equal delays. The event tests build an or of two edge
 * events and share those events between two trees to follow their reference counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_probe.h"

namespace {

using namespace vir_dump_probe;

// Makes a delay of the chosen kind with its first value set. The value is a new reference node per
// call, so two delays built with the same name are equal by content and not by sharing a child.
template <class T>
T* delay_of(const char* value) {
    auto* d = T::get();
    d->set_delayval1(ref(value));
    return d;
}

TEST(TimingNodes, DumpedKeysAndDefaults) {
    // A derived kind lists the keys of its base first and then its own; the third delay value, for
    // example, comes after the two of Delay2.
    struct {
        VIR* node;
        std::vector<std::string> keys;
    } cases[] = {
        {VIR_DelayControl::get(), {"delayval1"}},
        {VIR_Delay2::get(), {"delayval1", "delayval2"}},
        {VIR_Delay3::get(), {"delayval1", "delayval2", "delayval3"}},
        {VIR_EventControl::get(), {"ev_exp", "is_wildcard"}},
        {VIR_EdgeEventControl::get(), {"ev_exp", "is_wildcard", "edge"}},
        {VIR_OREventControl::get(), {"ev_exp", "is_wildcard", "edge", "left", "right"}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(dump(c.node).keys, c.keys) << VR_KIND_TEXT[c.node->get_kind()];
        VIRBase::release(c.node);
    }

    // until the parser stamps them, every time-scale pair holds 1 ns
    auto* d = VIR_Delay3::get();
    EXPECT_EQ(d->get_time_scale1(), 1);
    EXPECT_EQ(d->get_time_scale2(), 1);
    EXPECT_EQ(d->get_time_scale3(), 1);
    EXPECT_EQ(d->get_time_scale_base1(), VR_NS_TB);
    EXPECT_EQ(d->get_time_scale_base2(), VR_NS_TB);
    EXPECT_EQ(d->get_time_scale_base3(), VR_NS_TB);
    const Dump r = dump(d);
    EXPECT_EQ(r.sections, (std::vector<std::string>{"VIRBase", "VIRBase_DelayControl", "VIRBase_Delay2",
                                                    "VIRBase_Delay3"}));
    EXPECT_EQ(r.outline(), "<Delay3 delayval1= delayval2= delayval3=>");
    VIRBase::release(d);
}

TEST(TimingNodes, TimeScalesAreComparedButNeverDumped) {
    // the same value under 1 ns and under 10 ns; also a difference only in the last pair
    auto* a = delay_of<VIR_Delay3>("d");
    auto* b = delay_of<VIR_Delay3>("d");
    // b differs from a in the scales of the three pairs, while c differs just in the base of the
    // last one, so the comparison has to go through to the third pair.
    b->set_time_scale1(10);
    b->set_time_scale2(10);
    b->set_time_scale3(10);
    auto* c = delay_of<VIR_Delay3>("d");
    c->set_time_scale_base3(VR_PS_TB);
    auto* same = delay_of<VIR_Delay3>("d");
    EXPECT_FALSE(*a == *b);
    EXPECT_FALSE(*a == *c);
    EXPECT_TRUE(*a == *same);

    // a Delay2 never equals a Delay3 with the same values
    auto* two = delay_of<VIR_Delay2>("d");
    EXPECT_FALSE(*two == *a);

    const Dump ra = dump(a);
    const Dump rb = dump(b);
    EXPECT_EQ(ra.keys, (std::vector<std::string>{"delayval1", "delayval2", "delayval3"}));
    // a and b are unequal, yet their outlines agree.
    EXPECT_EQ(ra.outline(), rb.outline());
    // The casts give the braced list one element type, since the pointers come from different
    // classes.
    for (VIR* n : {static_cast<VIR*>(a), static_cast<VIR*>(b), static_cast<VIR*>(c),
                   static_cast<VIR*>(same), static_cast<VIR*>(two)})
        VIRBase::release(n);
}

TEST(TimingNodes, EventControlForms) {
    auto* star = VIR_EventControl::get();
    star->set_is_wildcard(true);
    auto* pos = VIR_EdgeEventControl::get();
    pos->set_ev_exp(ref("clk"));
    pos->set_edge(VR_POSEDGE_EDGE);
    auto* neg = VIR_EdgeEventControl::get();
    neg->set_ev_exp(ref("rst"));
    neg->set_edge(VR_NEGEDGE_EDGE);

    EXPECT_EQ(dump(star).outline(), "<EventControl ev_exp= is_wildcard=True>");

    // or of two events, then the same two the other way round
    auto* either = VIR_OREventControl::get();
    // This node takes the references the test got from get(). The swapped one needs its own, so it
    // is given copies and the counts of both events become 2.
    either->set_left(pos);
    either->set_right(neg);
    auto* swapped = VIR_OREventControl::get();
    swapped->set_left(neg->get_a_copy());
    swapped->set_right(pos->get_a_copy());
    EXPECT_EQ(dump(either).outline(),
              "<OREventControl ev_exp= is_wildcard=False edge=VR_NONE_EDGE left=<EdgeEventControl>"
              " right=<EdgeEventControl>>");
    // Left and right are separate fields, so the same two events exchanged are not equal, unlike
    // the elements of a list.
    EXPECT_FALSE(*either == *swapped);

    // an edge event never equals a plain event on the same expression
    auto* plain = VIR_EventControl::get();
    plain->set_ev_exp(ref("clk"));
    auto* edge = VIR_EdgeEventControl::get();
    edge->set_ev_exp(ref("clk"));
    edge->set_edge(VR_POSEDGE_EDGE);
    EXPECT_EQ(dump(edge).outline(),
              "<EdgeEventControl ev_exp=<IdExpression> is_wildcard=False edge=VR_POSEDGE_EDGE>");
    EXPECT_FALSE(*plain == *edge);
    EXPECT_FALSE(*edge == *plain);

    VIRBase::release(either);
    EXPECT_EQ(pos->get_reference_count(), 1);  // still held by `swapped`
    // The two edge events are not in this list, because releasing the swapped node drops their
    // last references.
    for (VIR* n : {static_cast<VIR*>(star), static_cast<VIR*>(swapped), static_cast<VIR*>(plain),
                   static_cast<VIR*>(edge)})
        VIRBase::release(n);
}

}  // namespace
