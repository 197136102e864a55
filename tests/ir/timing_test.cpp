#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ir/nodes.h"

namespace {

// Records what a node writes: the keys of its own parameters, its class sections, and a
// trace of its own parameters in which a child written whole shows as "<Kind>" and a child
// written before as "@".
class Recorder : public FileBuffer {
public:
    Recorder() : FileBuffer("", FIR_XML) {}
    ~Recorder() = default;

    std::vector<std::string> keys;
    std::vector<std::string> sections;
    std::string trace;

    void WriteTextToFile(const char* key, const void* value, long, QVAL_Types type) override {
        if (depth != 1) return;
        keys.push_back(key);
        trace += std::string(" ") + key + "=" + (type == QVAL_NODE ? "" : value2text(value, type));
    }
    void LORIDRef(long) override {
        if (depth == 1) trace += "@";
    }
    void BeginOfClass(const char* name) override {
        if (depth == 1) sections.push_back(name);
    }
    void BeginOfObject(VR_Kind kind, long, long) override {
        if (depth == 0) trace += std::string("<") + VR_KIND_TEXT[kind];
        if (depth == 1) trace += std::string("<") + VR_KIND_TEXT[kind] + ">";
        ++depth;
    }
    void EndOfObject(VR_Kind) override {
        if (--depth == 0) trace += ">";
    }
    void EndOfClass() override {}
    void EndOfParam() override {}

private:
    int depth = 0;
};

}  // namespace

// Shared with the statement tests, which declare these. Each call writes the node, so a
// node is traced once; a second call shows only a reference.
namespace vir_dump_probe {
std::string trace_of(VIR* node) {
    Recorder r;
    node->save(&r);
    return r.trace;
}
std::vector<std::string> keys_of(VIR* node) {
    Recorder r;
    node->save(&r);
    return r.keys;
}
std::vector<std::string> sections_of(VIR* node) {
    Recorder r;
    node->save(&r);
    return r.sections;
}
}  // namespace vir_dump_probe

namespace {

using vir_dump_probe::keys_of;
using vir_dump_probe::trace_of;

VIR_IdExpression* ref(const char* name) {
    auto* id = VIR_Identifier::get();
    id->set_name(name);
    auto* e = VIR_IdExpression::get();
    e->set_id(id);
    return e;
}

template <class T>
T* delay_of(const char* value) {
    auto* d = T::get();
    d->set_delayval1(ref(value));
    return d;
}

TEST(TimingNodes, DumpedKeysAndDefaults) {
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
        EXPECT_EQ(keys_of(c.node), c.keys) << VR_KIND_TEXT[c.node->get_kind()];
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
    Recorder r;
    d->save(&r);
    EXPECT_EQ(r.sections, (std::vector<std::string>{"VIRBase", "VIRBase_DelayControl", "VIRBase_Delay2",
                                                    "VIRBase_Delay3"}));
    EXPECT_EQ(r.trace, "<Delay3 delayval1= delayval2= delayval3=>");
    VIRBase::release(d);
}

TEST(TimingNodes, TimeScalesAreComparedButNeverDumped) {
    // the same value under 1 ns and under 10 ns; also a difference only in the last pair
    auto* a = delay_of<VIR_Delay3>("d");
    auto* b = delay_of<VIR_Delay3>("d");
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

    Recorder ra, rb;
    a->save(&ra);
    b->save(&rb);
    EXPECT_EQ(ra.keys, (std::vector<std::string>{"delayval1", "delayval2", "delayval3"}));
    EXPECT_EQ(ra.trace, rb.trace);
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

    EXPECT_EQ(trace_of(star), "<EventControl ev_exp= is_wildcard=True>");

    // or of two events, then the same two the other way round
    auto* either = VIR_OREventControl::get();
    either->set_left(pos);
    either->set_right(neg);
    auto* swapped = VIR_OREventControl::get();
    swapped->set_left(neg->get_a_copy());
    swapped->set_right(pos->get_a_copy());
    EXPECT_EQ(trace_of(either),
              "<OREventControl ev_exp= is_wildcard=False edge=VR_NONE_EDGE left=<EdgeEventControl>"
              " right=<EdgeEventControl>>");
    EXPECT_FALSE(*either == *swapped);

    // an edge event never equals a plain event on the same expression
    auto* plain = VIR_EventControl::get();
    plain->set_ev_exp(ref("clk"));
    auto* edge = VIR_EdgeEventControl::get();
    edge->set_ev_exp(ref("clk"));
    edge->set_edge(VR_POSEDGE_EDGE);
    EXPECT_EQ(trace_of(edge), "<EdgeEventControl ev_exp=<IdExpression> is_wildcard=False edge=VR_POSEDGE_EDGE>");
    EXPECT_FALSE(*plain == *edge);
    EXPECT_FALSE(*edge == *plain);

    VIRBase::release(either);
    EXPECT_EQ(pos->get_reference_count(), 1);  // still held by `swapped`
    for (VIR* n : {static_cast<VIR*>(star), static_cast<VIR*>(swapped), static_cast<VIR*>(plain),
                   static_cast<VIR*>(edge)})
        VIRBase::release(n);
}

}  // namespace
