// Trees of the structural rules: what gate, module and primitive instances, generate
// constructs, primitive tables and specify items hold, and which nodes they share.
#include <gtest/gtest.h>

#include <string>

#include "frame_parse.h"
#include "frontend/build_structure.h"

namespace {

using frame_test::name_of;
using frame_test::Parsed;
using frame_test::render;
using frame_test::render_list;

// The i-th element of the list that the first module's item `item` is.
template <class T>
T* element(const Parsed& p, size_t item, size_t i) {
    VIR* list = p.item(item);
    return list && i < list->list_size() ? vir_cast<T>(list->list_at(i)) : nullptr;
}

TEST(StructureTrees, GateStatementSharesItsDelay) {
    Parsed p("module m; and #5 g1(y, a, b), g2(z, c, d); endmodule");
    ASSERT_EQ(p.errors, 0);
    auto* g1 = element<VIR_NInputGateInstantiation>(p, 0, 0);
    auto* g2 = element<VIR_NInputGateInstantiation>(p, 0, 1);
    ASSERT_TRUE(g1 && g2);
    EXPECT_EQ(g1->get_gstype(), VR_AND_GS);
    EXPECT_EQ(g2->get_gstype(), VR_AND_GS);
    EXPECT_EQ(name_of(g1->get_label()), "g1");
    EXPECT_EQ(render_list(g1->get_inputs()), "a,b");
    EXPECT_EQ(render_list(g2->get_inputs()), "c,d");
    EXPECT_EQ(render(g2->get_output()), "z");
    ASSERT_NE(g1->get_delay(), nullptr);
    EXPECT_EQ(g1->get_delay(), g2->get_delay());
    EXPECT_EQ(g1->get_delay()->get_reference_count(), 2);
    EXPECT_EQ(g1->get_drvst(), nullptr);
    EXPECT_EQ(g1->get_name(), nullptr);
}

TEST(StructureTrees, BufferOutputsAreAllTerminalsButTheLast) {
    Parsed p("module m; buf b1(o1, o2, i); buf (x); endmodule");
    ASSERT_EQ(p.errors, 0);
    auto* b1 = element<VIR_NOutputGateInstantiation>(p, 0, 0);
    auto* b2 = element<VIR_NOutputGateInstantiation>(p, 1, 0);
    ASSERT_TRUE(b1 && b2);
    EXPECT_EQ(render_list(b1->get_outputs()), "o1,o2");
    EXPECT_EQ(render(b1->get_input()), "i");
    EXPECT_EQ(render_list(b2->get_outputs()), "");
    EXPECT_EQ(render(b2->get_input()), "x");
    EXPECT_EQ(b2->get_label(), nullptr);
}

TEST(StructureTrees, GateFamiliesAndRanges) {
    Parsed p("module m; and g[3:0] (y, a, b); tran t(a, b); cmos (o, i, n, p); rtranif1 #3 (a, b, c);\n"
             "bufif0 (strong0, strong1) #(1, 2, 3) e(y, a, en); endmodule");
    ASSERT_EQ(p.errors, 0);
    auto* g = element<VIR_NInputGateInstantiation>(p, 0, 0);
    ASSERT_TRUE(g);
    EXPECT_EQ(render(g->get_msb()), "+3");
    EXPECT_EQ(render(g->get_lsb()), "0");
    auto* t = element<VIR_PassSwitchInstantiation>(p, 1, 0);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->get_gstype(), VR_TRAN_GS);
    EXPECT_EQ(render(t->get_inout2()), "b");
    auto* c = element<VIR_CMOSSwitchInstantiation>(p, 2, 0);
    ASSERT_TRUE(c);
    EXPECT_EQ(render(c->get_pcontrol()), "p");
    auto* r = element<VIR_PassEnSwitchInstantiation>(p, 3, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_gstype(), VR_RTRANIF1_GS);
    ASSERT_NE(r->get_delay(), nullptr);
    auto* e = element<VIR_EnableGateInstantiation>(p, 4, 0);
    ASSERT_TRUE(e && e->get_drvst() && e->get_delay());
    EXPECT_EQ(e->get_drvst()->get_value1(), VR_STRONG0_STRENGTH);
    EXPECT_EQ(render(e->get_delay()->get_delayval3()), "+3");
}

TEST(StructureTrees, PullGatesAndTheirStrengths) {
    Parsed p("module m; pullup (strong1) p1(w); pulldown (weak0, weak1) (w); endmodule");
    ASSERT_EQ(p.errors, 0);
    auto* up = element<VIR_PullGateInstantiation>(p, 0, 0);
    auto* down = element<VIR_PullGateInstantiation>(p, 1, 0);
    ASSERT_TRUE(up && down);
    EXPECT_TRUE(up->get_is_up());
    EXPECT_EQ(up->get_gstype(), VR_AND_GS);
    auto* s = vir_cast<VIR_PullStrength>(up->get_drvst());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_value1(), VR_STRONG1_STRENGTH);
    EXPECT_EQ(s->get_value2(), VR_NONE_STRENGTH);
    EXPECT_TRUE(s->get_is_up());
    EXPECT_FALSE(down->get_is_up());
    auto* d = vir_cast<VIR_PullStrength>(down->get_drvst());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->get_value1(), VR_WEEK0_STRENGTH);
    EXPECT_EQ(d->get_value2(), VR_WEEK1_STRENGTH);
    EXPECT_FALSE(d->get_is_up());
}

TEST(StructureTrees, InstancesCarryTheDefaultNetTypeInForce) {
    Parsed p("module m; and (y, a, b); n u1(a); endmodule\n`default_nettype none\n"
             "module k; and (y, a, b); n u1(a); p #1 (o, a); endmodule");
    ASSERT_EQ(p.errors, 0);
    auto* m = p.module(0);
    auto* k = p.module(1);
    ASSERT_TRUE(m && k);
    auto first = [](VIR_ModuleDeclaration* mod, size_t i) {
        return vir_cast<VIR_Instantiation>((*mod->get_other_items())[i]->list_at(0));
    };
    EXPECT_EQ(first(m, 0)->get_default_nettype(), VR_WIRE_NET);
    EXPECT_EQ(first(m, 1)->get_default_nettype(), VR_WIRE_NET);
    EXPECT_EQ(first(k, 0)->get_default_nettype(), VR_NONE_NET);
    EXPECT_EQ(first(k, 1)->get_default_nettype(), VR_NONE_NET);
    // Primitive instances keep the net type they were made with.
    EXPECT_EQ(first(k, 2)->get_default_nettype(), VR_WIRE_NET);
}

TEST(StructureTrees, ModuleInstancesShareTheNameButNotTheParameterList) {
    Parsed p("module m; n #(4, 8) u1(a, b), u2(c, d); endmodule");
    ASSERT_EQ(p.errors, 0);
    auto* u1 = element<VIR_ModuleInstantiation>(p, 0, 0);
    auto* u2 = element<VIR_ModuleInstantiation>(p, 0, 1);
    ASSERT_TRUE(u1 && u2);
    EXPECT_EQ(name_of(u1->get_label()), "u1");
    EXPECT_EQ(name_of(u2->get_label()), "u2");
    ASSERT_EQ(u1->get_name(), u2->get_name());
    EXPECT_EQ(name_of(u1->get_name()), "n");
    EXPECT_EQ(u1->get_name()->get_reference_count(), 2);
    EXPECT_EQ(u1->get_name()->get_line_number(), 0);  // made unstamped
    EXPECT_EQ(render_list(u1->get_parameter_values()), "+4,+8");
    EXPECT_EQ(render_list(u2->get_parameter_values()), "+4,+8");
    // Each instance holds a list of its own; the values in it are shared.
    EXPECT_NE(u1->get_parameter_values(), u2->get_parameter_values());
    EXPECT_EQ((*u1->get_parameter_values())[0], (*u2->get_parameter_values())[0]);
    EXPECT_EQ((*u1->get_parameter_values())[0]->get_reference_count(), 2);
    EXPECT_EQ(render_list(u2->get_ordered_port_connections()), "c,d");
    EXPECT_EQ(u1->get_named_port_connections(), nullptr);
}

TEST(StructureTrees, ConnectionsNamedEmptyAndOmitted) {
    Parsed p("module m; n u1(.x(a), .y()); n u2(a, , b); n u3(, a); n u4(); n #(.W(8)) u5(a); endmodule");
    ASSERT_EQ(p.errors, 0);
    auto* u1 = element<VIR_ModuleInstantiation>(p, 0, 0);
    ASSERT_TRUE(u1 && u1->get_named_port_connections());
    EXPECT_EQ(u1->get_ordered_port_connections(), nullptr);
    auto* named = u1->get_named_port_connections();
    ASSERT_EQ(named->size(), 2u);
    EXPECT_EQ(name_of((*named)[0]->get_name()), "x");
    EXPECT_EQ(render((*named)[0]->get_port_exp()), "a");
    EXPECT_EQ(render((*named)[1]->get_port_exp()), "LUMO_NOT_CONNECTED");
    EXPECT_EQ(render_list(element<VIR_ModuleInstantiation>(p, 1, 0)->get_ordered_port_connections()),
              "a,LUMO_NOT_CONNECTED,b");
    EXPECT_EQ(render_list(element<VIR_ModuleInstantiation>(p, 2, 0)->get_ordered_port_connections()),
              "LUMO_NOT_CONNECTED,a");
    auto* u4 = element<VIR_ModuleInstantiation>(p, 3, 0);
    EXPECT_EQ(u4->get_ordered_port_connections(), nullptr);
    EXPECT_EQ(u4->get_named_port_connections(), nullptr);
    auto* u5 = element<VIR_ModuleInstantiation>(p, 4, 0);
    EXPECT_EQ(u5->get_parameter_values(), nullptr);
    ASSERT_TRUE(u5->get_parameter_names());
    EXPECT_EQ(name_of((*u5->get_parameter_names())[0]->get_name()), "W");
    EXPECT_EQ(render((*u5->get_parameter_names())[0]->get_port_exp()), "+8");
}

// A named instance without a strength or a plain '#' delay is a module instance; a delay or a
// missing name makes a primitive instance.
TEST(StructureTrees, ModuleAndPrimitiveInstanceSplit) {
    Parsed p("module m; p u1(o, a, b); p #(2) u2(o, a, b); p (o, a, b); p [3:0] (o, a, b);\n"
             "p #2 u3(o, a, b), u4(o2, c, d); p (strong0, strong1) u5(o, a); endmodule");
    ASSERT_EQ(p.errors, 0);
    EXPECT_TRUE(element<VIR_ModuleInstantiation>(p, 0, 0));
    EXPECT_TRUE(element<VIR_ModuleInstantiation>(p, 1, 0));
    auto* unnamed = element<VIR_UDPInstantiation>(p, 2, 0);
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->get_label(), nullptr);
    EXPECT_EQ(render(unnamed->get_output_port_connection()), "o");
    EXPECT_EQ(render_list(unnamed->get_input_port_connections()), "a,b");
    auto* ranged = element<VIR_UDPInstantiation>(p, 3, 0);
    ASSERT_TRUE(ranged);
    EXPECT_EQ(render(ranged->get_msb()), "+3");
    auto* u3 = element<VIR_UDPInstantiation>(p, 4, 0);
    auto* u4 = element<VIR_UDPInstantiation>(p, 4, 1);
    ASSERT_TRUE(u3 && u4);
    EXPECT_EQ(u3->get_name(), u4->get_name());
    EXPECT_EQ(u3->get_name()->get_reference_count(), 2);
    EXPECT_EQ(u3->get_delay(), u4->get_delay());
    EXPECT_EQ(u3->get_delay()->get_reference_count(), 2);
    auto* u5 = element<VIR_UDPInstantiation>(p, 5, 0);
    ASSERT_TRUE(u5 && u5->get_drvst());
    EXPECT_EQ(u5->get_delay(), nullptr);
}

TEST(StructureTrees, GenerateConstructs) {
    Parsed p("module m; generate if (W > 1) begin : g wire a; end\n"
             "for (i = 0; i < 4; i = i + 1) begin : blk and (y, a, b); end\n"
             "case (W) 1, 2: ; default and (y, a, b); endcase endgenerate endmodule");
    ASSERT_EQ(p.errors, 0);
    auto* region = vir_cast<VIR_GenerateInstantiation>(p.item(0));
    ASSERT_TRUE(region && region->get_items());
    ASSERT_EQ(region->get_items()->size(), 3u);
    auto* cond = vir_cast<VIR_GenerateConditional>((*region->get_items())[0]);
    ASSERT_TRUE(cond);
    EXPECT_EQ(render(cond->get_condition()), "(W > 1)");
    EXPECT_EQ(cond->get_else_item(), nullptr);
    auto* block = vir_cast<VIR_GenerateBlock>(cond->get_if_item());
    ASSERT_TRUE(block);
    EXPECT_EQ(name_of(block->get_blockid()), "g");
    auto* loop = vir_cast<VIR_GenerateLoop>((*region->get_items())[1]);
    ASSERT_TRUE(loop);
    EXPECT_EQ(name_of(loop->get_blockid()), "blk");
    EXPECT_EQ(render(loop->get_condition()), "(i < +4)");
    EXPECT_EQ(render(loop->get_init()->get_exp()), "0");
    EXPECT_EQ(render(loop->get_iter()->get_exp()), "(i + 1)");
    ASSERT_EQ(loop->get_items()->size(), 1u);
    auto* gcase = vir_cast<VIR_GenerateCase>((*region->get_items())[2]);
    ASSERT_TRUE(gcase && gcase->get_items());
    ASSERT_EQ(gcase->get_items()->size(), 2u);
    auto* item1 = (*gcase->get_items())[0];
    auto* item2 = (*gcase->get_items())[1];
    EXPECT_EQ(render_list(item1->get_exps()), "1,+2");
    EXPECT_FALSE(item1->get_is_default());
    EXPECT_EQ(item1->get_item(), nullptr);
    EXPECT_EQ(item2->get_exps(), nullptr);
    EXPECT_TRUE(item2->get_is_default());
    EXPECT_NE(item2->get_item(), nullptr);
}

TEST(StructureTrees, CombinationalPrimitive) {
    Parsed p("primitive p(q, a, b); output q; input a, b; table 0 0 : 0; 1 ? : 1; endtable endprimitive\n"
             "primitive r(output q, input a, input b); table 0 1 : x; endtable endprimitive");
    ASSERT_EQ(p.errors, 0);
    auto* u = vir_cast<VIR_UDPDeclaration>((*p.units())[0]);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->get_line_number(), 1);
    EXPECT_EQ(name_of(vir_cast<VIR_PortDeclaration>(u->get_output_port())->get_name()), "q");
    ASSERT_EQ(u->get_input_ports()->size(), 2u);
    EXPECT_EQ(name_of((*u->get_input_ports())[1]->get_name()), "b");
    ASSERT_TRUE(u->get_port_declarations());
    EXPECT_EQ(u->get_port_declarations()->size(), 3u);
    auto* body = vir_cast<VIR_UDPCombinationalBody>(u->get_body());
    ASSERT_TRUE(body && body->get_entries());
    ASSERT_EQ(body->get_entries()->size(), 2u);
    auto* row = (*body->get_entries())[1];
    EXPECT_EQ((*row->get_level_symbol_list())[1]->get_level_symbol(), VR_UNKNOWN_LEVEL);
    EXPECT_EQ(row->get_output(), VR_ONE_OUTPUT);
    auto* r = vir_cast<VIR_UDPDeclaration>((*p.units())[1]);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_port_declarations(), nullptr);
    EXPECT_EQ(name_of(r->get_output_port()->get_name()), "q");
    EXPECT_EQ(r->get_input_ports()->size(), 2u);
}

TEST(StructureTrees, SequentialPrimitiveRowsAndInitialValues) {
    Parsed p("primitive p(q, c, d); output q; reg q; input c, d; initial q = 1'b1;\n"
             "table (01) 0 : ? : 1; 0 (1x) : 1 : -; (??) 0 : 0 : 0; (?x) 0 : 0 : 0; (0b) 0 : 0 : 0;\n"
             "1 r : 0 : 1; endtable endprimitive\n"
             "primitive s(q, c); output q; reg q; input c; initial q = 1'bx; table r : 0 : 1; endtable endprimitive\n"
             "primitive t(q, c); output q; reg q; input c; table r : 0 : 1; endtable endprimitive");
    ASSERT_EQ(p.errors, 0);
    auto body = [&](size_t i) { return vir_cast<VIR_UDPSequentialBody>(vir_cast<VIR_UDPDeclaration>((*p.units())[i])->get_body()); };
    ASSERT_TRUE(body(0) && body(1) && body(2));
    EXPECT_EQ(body(0)->get_init_val(), VR_ONE_INITVALUE);
    EXPECT_EQ(body(1)->get_init_val(), VR_ZERO_INITVALUE);
    EXPECT_EQ(body(2)->get_init_val(), VR_NO_INITVALUE);
    auto* rows = body(0)->get_entries();
    ASSERT_EQ(rows->size(), 6u);
    auto indicator = [&](size_t i) { return (*rows)[i]->get_edge_input()->get_edge_indicator(); };
    auto* r0 = (*rows)[0];
    EXPECT_FALSE(r0->get_is_level());
    EXPECT_EQ(r0->get_level_symbol_list(), nullptr);
    EXPECT_EQ(r0->get_current(), VR_UNKNOWN_LEVEL);
    EXPECT_EQ(r0->get_next(), VR_ONE_OUTPUT);
    EXPECT_EQ(r0->get_edge_input()->get_left(), nullptr);
    EXPECT_EQ(r0->get_edge_input()->get_right()->size(), 1u);
    EXPECT_EQ(indicator(0).level1, VR_ZERO_LEVEL);
    EXPECT_EQ(indicator(0).level2, VR_ONE_LEVEL);
    EXPECT_EQ(indicator(0).edge, VR_RISE_EDGE);
    EXPECT_EQ(indicator(1).edge, VR_N_EDGE);
    EXPECT_EQ(indicator(1).level2, VR_X_LEVEL);
    EXPECT_EQ((*rows)[1]->get_next(), VR_NONE_OUTPUT);
    EXPECT_EQ((*rows)[1]->get_edge_input()->get_right(), nullptr);
    EXPECT_EQ(indicator(2).edge, VR_STAR_EDGE);
    EXPECT_EQ(indicator(3).edge, VR_NULL_EDGE);
    EXPECT_EQ(indicator(3).level2, VR_X_LEVEL);
    EXPECT_EQ(indicator(4).edge, VR_NULL_EDGE);
    EXPECT_EQ(indicator(4).level2, VR_B_LEVEL);
    EXPECT_EQ(indicator(5).edge, VR_RISE_EDGE);
    EXPECT_EQ(indicator(5).level1, VR_NONE_LEVEL);
}

TEST(StructureTrees, LongBinaryInitialValueIsReadWithoutOverflow) {
    EXPECT_TRUE(structure::binary_literal_is_nonzero("100'b1000000000000000000000000000000000000000000000000000000"));
    EXPECT_FALSE(structure::binary_literal_is_nonzero("64'b0000000000000000000000000000000000000000000000000000000000000"));
    EXPECT_FALSE(structure::binary_literal_is_nonzero("1'bx"));
    EXPECT_TRUE(structure::binary_literal_is_nonzero("2'b1x"));
}

TEST(StructureTrees, SpecifyPaths) {
    Parsed p("module m; specify (a => b) = 1; (a, b *> y) = (1:2:3, 4); (a +=> b) = 1;\n"
             "(posedge clk => q : d) = 2; (clk => q : d) = 2; if (en) (a => b) = 1; ifnone (a => b) = 1;\n"
             "endspecify specify endspecify endmodule");
    ASSERT_EQ(p.errors, 0);
    auto* block = vir_cast<VIR_SpecifyBlock>(p.item(0));
    ASSERT_TRUE(block);
    EXPECT_EQ(p.item(1), nullptr);  // an empty block leaves nothing
    auto* items = block->get_items_list();
    ASSERT_EQ(items->size(), 7u);
    auto* simple = vir_cast<VIR_PathDeclaration>((*items)[0]);
    EXPECT_TRUE(simple->get_is_parallel());
    EXPECT_EQ(render_list(simple->get_path_delays()), "1");
    auto* full = vir_cast<VIR_PathDeclaration>((*items)[1]);
    EXPECT_FALSE(full->get_is_parallel());
    EXPECT_EQ(full->get_input_terminals()->size(), 2u);
    EXPECT_EQ(render_list(full->get_path_delays()), "(1:+2:+3),+4");
    EXPECT_EQ(vir_cast<VIR_PathDeclaration>((*items)[2])->get_polarity(), VR_PLUS_UB);
    auto* esp = vir_cast<VIR_ESPDeclaration>((*items)[3]);
    ASSERT_TRUE(esp);
    EXPECT_EQ(esp->get_edge_id(), VR_POSEDGE_EDGE);
    EXPECT_EQ(render(esp->get_data_source()), "d");
    EXPECT_EQ(vir_cast<VIR_ESPDeclaration>((*items)[4])->get_edge_id(), VR_NONE_EDGE);
    auto* sdp = vir_cast<VIR_SDPDeclaration>((*items)[5]);
    ASSERT_TRUE(sdp);
    EXPECT_EQ(sdp->get_if_type(), VR_IF_SIMPLE_SDPD);
    EXPECT_EQ(sdp->get_edge_id(), VR_POSEDGE_EDGE);
    EXPECT_EQ(render(sdp->get_condition()), "en");
    EXPECT_EQ(render_list(sdp->get_path_delays()), "1");
    auto* ifnone = vir_cast<VIR_SDPDeclaration>((*items)[6]);
    ASSERT_TRUE(ifnone);
    EXPECT_EQ(ifnone->get_if_type(), VR_IF_NONE_SDPD);
    EXPECT_EQ(ifnone->get_input_terminals(), nullptr);
    EXPECT_EQ(ifnone->get_path_delays(), nullptr);
}

TEST(StructureTrees, SpecparamsPulsesAndTimingChecks) {
    Parsed p("module m; specify specparam tRise = 5, tFall = 6; specparam [3:0] w = 2;\n"
             "specparam pathpulse$a$b = (2, 3);; pulsestyle_onevent out1, out2;\n"
             "$setup(d, posedge clk, 2, ntf); $setup(d, posedge clk, 2,); $width(posedge clk, 5, 1);\n"
             "$hold(posedge clk &&& en == 1'b1, d, 1); $hold(posedge clk &&& en == 1'b0, d, 1);\n"
             "$hold(posedge clk &&& ~en, d, 1); endspecify endmodule");
    ASSERT_EQ(p.errors, 0);
    auto* items = vir_cast<VIR_SpecifyBlock>(p.item(0))->get_items_list();
    ASSERT_EQ(items->size(), 10u);
    auto* sp = vir_cast<VIR_SpecParamDeclaration>((*items)[0]);
    ASSERT_EQ(sp->get_list_of_assign()->size(), 2u);
    EXPECT_EQ(render((*sp->get_list_of_assign())[1]->get_lval()), "tFall");
    EXPECT_EQ(render(vir_cast<VIR_SpecParamDeclaration>((*items)[1])->get_msb()), "+3");
    auto* pulse = vir_cast<VIR_PulseControlSpecParam>((*vir_cast<VIR_SpecParamDeclaration>((*items)[2])->get_list_of_assign())[0]);
    ASSERT_TRUE(pulse);
    EXPECT_EQ(render(pulse->get_input_terminal()), "a");
    EXPECT_EQ(render(pulse->get_output_terminal()), "b");
    EXPECT_EQ(render(pulse->get_reject()), "mtm(+2)");
    EXPECT_EQ(render(pulse->get_error()), "mtm(+3)");
    auto* style = vir_cast<VIR_PulseDeclaration>((*items)[3]);
    EXPECT_EQ(style->get_pulse(), VR_ONEVENT_PULSE);
    EXPECT_EQ(style->get_output_terminals()->size(), 2u);
    auto* setup = vir_cast<VIR_SystemTimingCheck>((*items)[4]);
    EXPECT_EQ(setup->get_st_type(), VR_SETUP_SYSTIME);
    EXPECT_FALSE(setup->get_event1()->get_is_controlled());
    EXPECT_TRUE(setup->get_event2()->get_is_controlled());
    EXPECT_EQ(setup->get_event2()->get_ev_control()->get_edge(), VR_POSEDGE_EDGE);
    EXPECT_EQ(name_of(setup->get_notify_reg()), "ntf");
    EXPECT_EQ(vir_cast<VIR_SystemTimingCheck>((*items)[5])->get_notify_reg(), nullptr);
    auto* width = vir_cast<VIR_SystemTimingCheck>((*items)[6]);
    EXPECT_EQ(width->get_limit2(), width->get_constant());
    EXPECT_EQ(width->get_constant()->get_reference_count(), 2);
    auto condition = [&](size_t i) { return vir_cast<VIR_SystemTimingCheck>((*items)[i])->get_event1()->get_condition(); };
    EXPECT_EQ(condition(7)->get_op(), VR_EQUAL_TIMING_OP);
    EXPECT_EQ(condition(7)->get_right(), VR_ONE_SCALAR_CONAST);
    EXPECT_EQ(render(condition(7)->get_left()), "en");
    EXPECT_EQ(condition(8)->get_right(), VR_ZERO_SCALAR_CONAST);
    EXPECT_EQ(condition(9)->get_op(), VR_NOT_TIMING_OP);
    EXPECT_EQ(condition(9)->get_right(), VR_NONE_SCALAR_CONAST);
}

}  // namespace
