/*
 * Checks gate, switch and module instances and the strength nodes: their fresh dumps, enumeration
 * texts, initial elaboration values, shared parts and equality. Dumps are compared as key=value
 * text, where an unset node field has nothing after the equals sign, @ marks a node written in
 * place and ref a node already written. Setters and list appends take over the reference they are
 * given, so a part used by two instances needs get_a_copy() for the second one. The tests release
 * the top nodes and let these free what they hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dump_probe.h"

namespace {

using namespace vir_dump_probe;

// One table row: how to make a node and the key=value text it must dump.
struct KindCase {
    std::function<VIR*()> make;
    const char* params;  // of a fresh node, in dump order
};

// Leading part of the dump shared by gate and switch instances. A fresh node of these kinds
// reports VR_AND_GS whatever its own kind is, until set_gstype changes it.
const char* const kGateKeys = "name= msb= lsb= label= gstype=VR_AND_GS";

TEST(InstanceKinds, FreshNodesDumpTheirFieldsInOrder) {
    const std::string gate = kGateKeys;
    const KindCase cases[] = {
        {[] { return VIR_CMOSSwitchInstantiation::get(); },
         "delay= output= input= ncontrol= pcontrol="},
        {[] { return VIR_EnableGateInstantiation::get(); }, "drvst= delay= output= input= enable="},
        {[] { return VIR_MOSSwitchInstantiation::get(); }, "delay= output= input= enable="},
        {[] { return VIR_NInputGateInstantiation::get(); }, "drvst= delay= output= inputs="},
        {[] { return VIR_NOutputGateInstantiation::get(); }, "drvst= delay= outputs= input="},
        {[] { return VIR_PassSwitchInstantiation::get(); }, "inout1= inout2="},
        {[] { return VIR_PassEnSwitchInstantiation::get(); }, "inout1= inout2= delay= enable="},
        {[] { return VIR_PullGateInstantiation::get(); }, "drvst= output= is_up=False"},
    };
    for (const auto& c : cases) {
        VIR* n = c.make();
        const Dump r = dump(n);
        SCOPED_TRACE(VR_KIND_TEXT[n->get_kind()]);
        // The expected text is the common prefix, one space and the row's own keys; a pass switch
        // gives "name= msb= lsb= label= gstype=VR_AND_GS inout1= inout2=".
        EXPECT_EQ(r.pairs(), gate + " " + c.params);
        EXPECT_EQ(r.sections, expected_sections(n->get_kind()));
        VIRBase::release(n);
    }

    // These rows hold the complete text, since none of the nodes has a gstype: the module instance
    // shares just the first four keys with the gates, and the strengths share none.
    const KindCase others[] = {
        {[] { return VIR_ModuleInstantiation::get(); },
         "name= msb= lsb= label= parameter_values= ordered_port_connections= "
         "named_port_connections= parameter_names="},
        {[] { return VIR_ChargeStrength::get(); }, "value=VR_SMALL_CHARGE"},
        {[] { return VIR_DriveStrength::get(); }, "value1=VR_NONE_STRENGTH value2=VR_NONE_STRENGTH"},
        {[] { return VIR_PullStrength::get(); },
         "value1=VR_NONE_STRENGTH value2=VR_NONE_STRENGTH is_up=False"},
    };
    for (const auto& c : others) {
        VIR* n = c.make();
        const Dump r = dump(n);
        SCOPED_TRACE(VR_KIND_TEXT[n->get_kind()]);
        EXPECT_EQ(r.pairs(), c.params);
        EXPECT_EQ(r.sections, expected_sections(n->get_kind()));
        VIRBase::release(n);
    }
}

TEST(InstanceKinds, ValuesAreWrittenWithTheirEnumerationTexts) {
    auto* gate = VIR_EnableGateInstantiation::get();
    gate->set_gstype(VR_NOTIF1_GS);
    // A label that is set shows as label=@ in the dump, while the unset name stays empty.
    gate->set_label(ident("g1"));
    auto* pull = VIR_PullGateInstantiation::get();
    pull->set_is_up(true);
    auto* pair = VIR_DriveStrength::get();  // written order is kept: not sorted by level
    pair->set_value1(VR_HIGHZ1_STRENGTH);
    pair->set_value2(VR_STRONG0_STRENGTH);
    auto* charge = VIR_ChargeStrength::get();
    charge->set_value(VR_LARGE_CHARGE);

    EXPECT_EQ(dump(gate).pairs(),
              "name= msb= lsb= label=@ gstype=VR_NOTIF1_GS drvst= delay= output= input= enable=");
    // Only is_up was changed, so the common prefix still applies with its initial gstype.
    EXPECT_EQ(dump(pull).pairs(), std::string(kGateKeys) + " drvst= output= is_up=True");
    EXPECT_EQ(dump(pair).pairs(), "value1=VR_HIGHZ1_STRENGTH value2=VR_STRONG0_STRENGTH");
    EXPECT_EQ(dump(charge).pairs(), "value=VR_LARGE_CHARGE");
    for (VIR* n : std::initializer_list<VIR*>{gate, pull, pair, charge}) VIRBase::release(n);
}

TEST(InstanceKinds, ElaborationAndGenerationLayersStartEmpty) {
    const std::function<VIR*()> makers[] = {
        [] { return VIR_CMOSSwitchInstantiation::get(); },  [] { return VIR_EnableGateInstantiation::get(); },
        [] { return VIR_MOSSwitchInstantiation::get(); },   [] { return VIR_NInputGateInstantiation::get(); },
        [] { return VIR_NOutputGateInstantiation::get(); }, [] { return VIR_PassSwitchInstantiation::get(); },
        [] { return VIR_PassEnSwitchInstantiation::get(); }, [] { return VIR_PullGateInstantiation::get(); },
        [] { return VIR_ModuleInstantiation::get(); },  [] { return VIR_UDPInstantiation::get(); },
    };
    for (const auto& make : makers) {
        VIR* n = make();
        // The common base is reached with a cast from VIR*, so the loop also proves that every
        // listed kind counts as an instantiation.
        auto* inst = vir_cast<VIR_Instantiation>(n);
        ASSERT_NE(inst, nullptr);
        EXPECT_EQ(inst->get_default_nettype(), VR_WIRE_NET);
        EXPECT_EQ(inst->get_parent_block(), nullptr);
        EXPECT_EQ(inst->get_module_ptr(), nullptr);
        // Moves away from the initial VR_WIRE_NET, so that the next check cannot pass on the
        // starting value.
        inst->set_default_nettype(VR_NONE_NET);
        EXPECT_EQ(inst->get_default_nettype(), VR_NONE_NET);
        VIRBase::release(n);
    }
    auto* mod = VIR_ModuleInstantiation::get();
    EXPECT_EQ(mod->get_instantiated_module(), nullptr);
    auto* a = VIR_NInputGateInstantiation::get();
    auto* b = VIR_NOutputGateInstantiation::get();
    auto* e = VIR_EnableGateInstantiation::get();
    // The two texts are read through the concrete gate types, which is why these nodes are made
    // apart from the loop above.
    EXPECT_TRUE(a->dec_text.empty() && a->imp_text.empty());
    EXPECT_TRUE(b->dec_text.empty() && b->imp_text.empty());
    EXPECT_TRUE(e->dec_text.empty() && e->imp_text.empty());
    for (VIR* n : std::initializer_list<VIR*>{mod, a, b, e}) VIRBase::release(n);
}

// The strength, delay and module name of one statement are shared by all its instances.
TEST(InstanceKinds, StatementPartsSharedByInstancesAreFreedOnce) {
    auto* delay = VIR_Delay2::get();
    auto* strength = VIR_DriveStrength::get();
    auto* g1 = VIR_NInputGateInstantiation::get();
    auto* g2 = VIR_NInputGateInstantiation::get();
    // g1 takes the reference that get() created. g2 must receive its own through get_a_copy(), or
    // releasing g1 would free parts that g2 still points to.
    g1->set_delay(delay);
    g1->set_drvst(strength);
    g2->set_delay(delay->get_a_copy());
    g2->set_drvst(strength->get_a_copy());
    g1->set_output(ref("y"));
    auto* inputs = new VIR_List<VIR_Expression>();
    inputs->append_element_list(ref("a"));
    inputs->append_element_list(ref("b"));
    g1->set_inputs(inputs);
    EXPECT_EQ(delay->get_reference_count(), 2);
    // Takes the output and the inputs list along, as g1 is their sole holder, but just lowers the
    // counts of delay and strength from 2 to 1.
    VIRBase::release(g1);
    EXPECT_EQ(delay->get_reference_count(), 1);
    EXPECT_EQ(strength->get_reference_count(), 1);
    VIRBase::release(g2);  // the sanitizer build shows both are freed here, once

    // module instances: one name identifier, one value expression in a list of each instance
    auto* name = ident("sub");
    auto* value = ref("W");
    VIR_ModuleInstantiation* insts[2];
    for (int i = 0; i < 2; ++i) {
        insts[i] = VIR_ModuleInstantiation::get();
        // The first instance takes the original reference and the second a counted copy, so no
        // reference is left over for the test to release.
        insts[i]->set_name(i == 0 ? name : name->get_a_copy());
        // Each instance owns a separate list; what they share is the element inside it, so the
        // count to watch is that of value.
        auto* values = new VIR_List<VIR_Expression>();
        values->append_element_list(i == 0 ? value : value->get_a_copy());
        insts[i]->set_parameter_values(values);
    }
    EXPECT_EQ(value->get_reference_count(), 2);
    // written once, then as a reference from the second instance
    Recorder r;
    // Both instances go to the same recorder, so the shared name appears as name=@ under the first
    // and as name=ref under the second.
    insts[0]->save(&r);
    insts[1]->save(&r);
    EXPECT_NE(r.written.pairs().find("name=@"), std::string::npos);
    EXPECT_NE(r.written.pairs().find("name=ref"), std::string::npos);
    VIRBase::release(insts[0]);
    // The second instance still holds the name, so it must survive the release of the first.
    EXPECT_EQ(name->get_reference_count(), 1);
    VIRBase::release(insts[1]);
}

// Builds one named connection that owns both its port identifier and the expression for the net.
// The caller gets the single reference and passes it on to a list.
VIR_PortDeclaration* connection(const char* port, const char* net) {
    auto* p = VIR_PortDeclaration::get();
    p->set_name(ident(port));
    p->set_port_exp(ref(net));
    return p;
}

// The name and label are fixed, so two results differ only in their connections. The list keeps
// the order of conns, which lets a caller build the same set in another order.
VIR_ModuleInstantiation* module_inst(std::vector<std::pair<const char*, const char*>> conns) {
    auto* m = VIR_ModuleInstantiation::get();
    m->set_name(ident("sub"));
    m->set_label(ident("u1"));
    auto* list = new VIR_List<VIR_PortDeclaration>();
    for (auto& c : conns) list->append_element_list(connection(c.first, c.second));
    m->set_named_port_connections(list);
    return m;
}

TEST(InstanceKinds, Equality) {
    // named connections compare without regard to their order
    auto* m1 = module_inst({{"a", "x"}, {"b", "y"}});
    auto* m2 = module_inst({{"b", "y"}, {"a", "x"}});
    auto* m3 = module_inst({{"a", "x"}, {"b", "z"}});
    EXPECT_TRUE(*m1 == *m2);
    EXPECT_FALSE(*m1 == *m3);
    // fields of the base layers count too
    m2->get_label()->set_name("u2");
    EXPECT_FALSE(*m1 == *m2);

    auto* and1 = VIR_NInputGateInstantiation::get();
    auto* and2 = VIR_NInputGateInstantiation::get();
    and1->set_output(ref("y"));  // null on one side: no difference
    EXPECT_TRUE(*and1 == *and2);
    // gstype is a plain value with no null state, so VR_NAND_GS against the initial VR_AND_GS
    // counts, while the one-sided output still does not.
    and2->set_gstype(VR_NAND_GS);
    EXPECT_FALSE(*and1 == *and2);
    // Has the same initial gstype as and1, so the result rests on the kind.
    auto* buf = VIR_NOutputGateInstantiation::get();
    EXPECT_FALSE(*and1 == *buf);

    auto* s1 = VIR_DriveStrength::get();
    auto* s2 = VIR_DriveStrength::get();
    auto* p = VIR_PullStrength::get();
    // s1 and s2 hold the same two strengths in swapped positions. Unlike list elements, the values
    // are compared by position, so the nodes differ.
    s1->set_value1(VR_WEEK1_STRENGTH);
    s1->set_value2(VR_STRONG0_STRENGTH);
    s2->set_value1(VR_STRONG0_STRENGTH);
    s2->set_value2(VR_WEEK1_STRENGTH);
    EXPECT_FALSE(*s1 == *s2);
    // Gives p exactly the values of s1, so that only the kind can separate them.
    p->set_value1(VR_WEEK1_STRENGTH);
    p->set_value2(VR_STRONG0_STRENGTH);
    EXPECT_FALSE(*s1 == *p);  // another kind
    auto* p2 = VIR_PullStrength::get();
    p2->set_value1(VR_WEEK1_STRENGTH);
    p2->set_value2(VR_STRONG0_STRENGTH);
    EXPECT_TRUE(*p == *p2);
    p2->set_is_up(true);
    EXPECT_FALSE(*p == *p2);
    for (VIR* n : std::initializer_list<VIR*>{m1, m2, m3, and1, and2, buf, s1, s2, p, p2}) VIRBase::release(n);
}

}  // namespace
