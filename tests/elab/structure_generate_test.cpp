// Generate constructs and specify blocks: items scoped and elaborated once without expansion,
// the lookups of generate scopes, defparams inside them; names inside specify blocks.
#include <gtest/gtest.h>

#include "elab_fixture.h"

namespace {

using namespace elab_test;

// The scope of a single item; an item statement that built several nodes holds a list.
VIRCodeGen_Block* scope_of_item(VIR* item) {
    if (item && item->get_kind() == VR_LIST_KIND) {
        // The first element sets the scope the others must share. An empty list has none and gives
        // null, so comparing the result with a real scope fails.
        VIRCodeGen_Block* scope = item->list_size() ? elab_get_scope(item->list_at(0)) : nullptr;
        // One element in a different scope turns the whole answer into null, so a list passes a
        // caller's check only when its nodes all lie in the expected scope.
        for (std::size_t i = 0; i < item->list_size(); ++i)
            if (elab_get_scope(item->list_at(i)) != scope) return nullptr;
        return scope;
    }
    return elab_get_scope(item);
}

// Appended after the main module in the tests that use it, so the line numbers of that module stay
// as written. It also means that each instance of sub names a module declared further down.
const char* const sub_module = "module sub(x);\n  parameter W = 1;\n  input x;\nendmodule\n";

// N is 4, but the body must be handled as one copy: one diagnostic, one set of items and one
// scope, with the genvar left as a name.
TEST(StructureGenerate, LoopIsElaboratedOnceWithoutExpansion) {
    Design d(std::string(
                 "module m;\n"
                 "  genvar i;\n"
                 "  parameter N = 4;\n"
                 "  wire [N-1:0] v;\n"
                 "  generate\n"
                 "    for (i = 0; i < N; i = i + 1) begin : bit\n"
                 "      wire t;\n"
                 "      sub u(v[i]);\n"
                 "      assign t = undeclared;\n"
                 "    end\n"
                 "  endgenerate\n"
                 "endmodule\n") +
             sub_module);
    // One line, not four: expanding the loop for i = 0 to 3 would repeat the message for each
    // pass.
    EXPECT_EQ(d.log, "Error 2001 t.v 9: Identifier : undeclared reference is not found!\n");
    auto* loop = first<VIR_GenerateLoop>(d.module("m"));
    ASSERT_NE(loop, nullptr);
    // Taken as the base type because the scope links compared below are VIRCodeGen_Block pointers.
    VIRCodeGen_Block* scope = loop;
    EXPECT_EQ(loop->get_prune_state(), 2);
    // The loop hangs under the generate region, not directly under the module.
    EXPECT_EQ(loop->get_parent_block(), static_cast<VIRCodeGen_Block*>(first<VIR_GenerateInstantiation>(d.module("m"))));
    // The wire, the instance and the assignment are items of the loop itself; its named body adds
    // no level between, and four passes would have given 12 items.
    EXPECT_EQ(loop->get_items()->size(), 3u);
    for (VIR* item : *loop->get_items()) EXPECT_EQ(elab_get_scope(item), scope);
    // The genvar, condition and steps resolve; nothing is evaluated.
    auto* genvar = decl<VIR_GenvarDeclaration>(d.module("m"), "i");
    EXPECT_EQ(ref(loop, "i", 6, 0)->get_declaration(), genvar);
    EXPECT_EQ(loop->get_condition()->get_parent_block(), scope);
    EXPECT_EQ(loop->get_init()->get_parent_block(), scope);
    EXPECT_EQ(loop->get_iter()->get_parent_block(), scope);
    EXPECT_EQ(ref(loop, "i", 8)->get_declaration(), genvar);
    // Declarations and instances inside have no module link.
    EXPECT_EQ(decl(loop, "t")->get_module_ptr(), nullptr);
    EXPECT_EQ(first<VIR_ModuleInstantiation>(loop)->get_module_ptr(), nullptr);
    // The missing module link does not stop the instance from being bound to the module it names,
    // even though sub is declared after m.
    EXPECT_EQ(first<VIR_ModuleInstantiation>(loop)->get_instantiated_module(), d.module("sub"));
}

// With N = 2 only the first branch and the item labelled 2, 3 would be chosen. Each source uses
// its own undeclared name, so the log shows that the unchosen code is elaborated as well.
TEST(StructureGenerate, EveryBranchAndCaseItemIsElaborated) {
    Design d(
        "module m;\n"
        "  parameter N = 2;\n"
        "  generate\n"
        "    if (N > 1) assign a1 = n1; else assign a2 = n2;\n"
        "    case (N)\n"
        "      1: assign a3 = n3;\n"
        "      2, 3: begin : c2\n"
        "        assign a4 = n4;\n"
        "      end\n"
        "      default: assign a5 = n5;\n"
        "    endcase\n"
        "  endgenerate\n"
        "endmodule\n");
    // The messages come in source order, once per branch or item. The targets a1 to a5 are
    // undeclared too but give no message, because a continuous assignment creates an implicit net
    // for its target.
    EXPECT_EQ(d.log,
              "Error 2001 t.v 4: Identifier : n1 reference is not found!\n"
              "Error 2001 t.v 4: Identifier : n2 reference is not found!\n"
              "Error 2001 t.v 6: Identifier : n3 reference is not found!\n"
              "Error 2001 t.v 8: Identifier : n4 reference is not found!\n"
              "Error 2001 t.v 10: Identifier : n5 reference is not found!\n");
    VIR_ModuleDeclaration* m = d.module();
    auto* region = first<VIR_GenerateInstantiation>(m);
    auto* cond = first<VIR_GenerateConditional>(m);
    auto* gcase = first<VIR_GenerateCase>(m);
    VIRCodeGen_Block* region_scope = region;
    VIRCodeGen_Block* cond_scope = cond;
    // The condition lies in the scope around the conditional, the branches in its own.
    EXPECT_EQ(cond->get_condition()->get_parent_block(), region_scope);
    // A branch may be a single node or a list of nodes, so its scope is read through
    // scope_of_item, which handles both.
    EXPECT_EQ(scope_of_item(cond->get_if_item()), cond_scope);
    EXPECT_EQ(scope_of_item(cond->get_else_item()), cond_scope);
    // Case labels and items lie in the scope around the case.
    EXPECT_EQ(gcase->get_selector()->get_parent_block(), region_scope);
    for (VIR_GenerateCaseItem* item : *gcase->get_items()) {
        EXPECT_EQ(item->get_case_ptr(), gcase);
        EXPECT_EQ(item->get_prune_state(), 2);
        // For the named block c2 this is the scope it lies in, not the one it opens for its own
        // items.
        EXPECT_EQ(scope_of_item(item->get_item()), region_scope);
        // The default item has no labels, so the list may be absent.
        if (item->get_exps())
            for (VIR_Expression* e : *item->get_exps()) EXPECT_EQ(e->get_parent_block(), region_scope);
    }
    // The targets became implicit wires of the module.
    EXPECT_NE(decl<VIR_NetDeclaration>(m, "a5"), nullptr);
    // An implicit net goes into the module's scope even when the assignment that creates it stands
    // inside a generate case.
    EXPECT_EQ(decl<VIR_NetDeclaration>(m, "a5")->get_parent_block(), scope_of(m));
}

TEST(StructureGenerate, NamesResolveInwardOutAndNeverFromOutside) {
    Design d(
        "module m;\n"
        "  wire outer;\n"
        "  generate\n"
        "    begin : g\n"
        "      wire inner;\n"
        "      assign inner = outer;\n"
        "    end\n"
        "  endgenerate\n"
        "  assign outer = inner;\n"
        "endmodule\n");
    EXPECT_EQ(d.log, "Error 2001 t.v 9: Identifier : inner reference is not found!\n");
    VIR_ModuleDeclaration* m = d.module();
    auto* block = first<VIR_GenerateBlock>(m);
    EXPECT_EQ(ref(block, "inner")->get_declaration(), decl(block, "inner"));
    EXPECT_EQ(ref(block, "outer")->get_declaration(), decl(m, "outer"));
    // A failed lookup leaves both the expression and its identifier unelaborated, and the checker
    // must report exactly these two nodes: the rest of the tree is still linked.
    EXPECT_EQ(d.unlinked(),
              "IdExpression@9 'inner': not elaborated\n"
              "Identifier@9: not elaborated\n");
}

// The conditional is the parent scope of what its branches declare, yet a lookup on it does not
// find those declarations and can only pass the search outwards.
TEST(StructureGenerate, ConditionalBranchFindsNothingItself) {
    Design d(
        "module m;\n"
        "  wire w;\n"
        "  generate\n"
        "    if (1) reg r;\n"
        "  endgenerate\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    auto* cond = first<VIR_GenerateConditional>(d.module());
    VIRCodeGen_Block* scope = cond;
    auto* r = decl<VIR_RegisterDeclaration>(d.module(), "r");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->get_parent_block(), scope);
    EXPECT_EQ(r->get_module_ptr(), nullptr);
    // Declared after the design, so the probe identifiers are released first, while the tree still
    // exists.
    Probes ids;
    // Null although r has this very scope as its parent, as checked above.
    EXPECT_EQ(scope->find_identifier(ids("r"), 0, 0), nullptr);
    EXPECT_EQ(scope->find_identifier(ids("w"), 0, 0), nullptr);
    // The last argument decides whether the search may leave the scope: with 0 the module's wire w
    // stays hidden, with 1 it is found.
    EXPECT_EQ(scope->find_identifier(ids("w"), 0, 1), decl(d.module(), "w"));
    EXPECT_EQ(scope->to_vir_type(), nullptr);
}

// The lookups differ in what they accept: find_inst instances, find_blck blocks, find_decl
// declarations, and find_identifier more than one of these. The second argument is a line limit
// and the third opens the search to outer scopes.
TEST(StructureGenerate, BlockLookupsByKindAndLine) {
    Design d(std::string(
                 "module m;\n"
                 "  wire a;\n"
                 "  generate\n"
                 "    begin : g\n"
                 "      wire w;\n"
                 "      sub u1(a);\n"
                 "    end\n"
                 "  endgenerate\n"
                 "endmodule\n") +
             sub_module);
    ASSERT_EQ(d.errors, 0) << d.log;
    auto* block = first<VIR_GenerateBlock>(d.module("m"));
    auto* region = first<VIR_GenerateInstantiation>(d.module("m"));
    VIRCodeGen_Block* scope = block;
    VIRCodeGen_Block* region_scope = region;
    auto* u1 = first<VIR_ModuleInstantiation>(block);
    auto* w = decl(block, "w");
    Probes ids;
    EXPECT_EQ(scope->find_inst(ids("u1"), 5, 0), nullptr);
    EXPECT_EQ(scope->find_inst(ids("u1"), 6, 0), u1);
    EXPECT_EQ(scope->find_inst(ids("u1"), 0, 0), u1);
    EXPECT_EQ(scope->find_identifier(ids("u1"), 5, 0), u1);
    // A named block answers to its own name, even when the search may not go outwards.
    EXPECT_EQ(scope->find_blck(ids("g"), 0, 0), block);
    EXPECT_EQ(scope->find_identifier(ids("g"), 0, 0), block);
    // A successful find_decl counts as a use of the declaration, so the count is read before the
    // call and must then be higher by one. Elaboration may already have counted uses, hence no
    // fixed number.
    int uses = w->get_use_count();
    EXPECT_EQ(scope->find_decl(ids("w"), 0, 0), w);
    EXPECT_EQ(w->get_use_count(), uses + 1);
    // u1 exists in this scope, but as an instance, which find_decl does not return.
    EXPECT_EQ(scope->find_decl(ids("u1"), 0, 0), nullptr);
    EXPECT_EQ(scope->find_decl(ids("a"), 0, 0), nullptr);
    EXPECT_EQ(scope->find_decl(ids("a"), 0, 1), decl(d.module("m"), "a"));
    // The region has no name but sees its own items.
    EXPECT_EQ(region_scope->find_identifier(ids("g"), 0, 0), nullptr);
    EXPECT_EQ(region_scope->find_blck(ids("g"), 0, 0), nullptr);
    // The outward search goes on past module m to the names of the modules themselves, so even the
    // region can reach sub.
    EXPECT_EQ(region_scope->find_identifier(ids("sub"), 0, 1), d.module("sub"));
}

// Two instances share the name u1, one in the module and one in block g. The defparam in g must
// change the inner one, which shows that its path is looked up from the scope it stands in.
TEST(StructureGenerate, DefparamReachesTheInstanceOfItsOwnScope) {
    Design d(std::string(
                 "module m;\n"
                 "  wire a;\n"
                 "  sub u1(a);\n"
                 "  generate\n"
                 "    begin : g\n"
                 "      sub u1(a);\n"
                 "      defparam u1.W = 4;\n"
                 "    end\n"
                 "  endgenerate\n"
                 "endmodule\n") +
             sub_module);
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module("m");
    // The line tells the two instances apart, since their names are equal: 3 is the module's, 6
    // the block's.
    auto* outer = first<VIR_ModuleInstantiation>(m, 3);
    auto* inner = first<VIR_ModuleInstantiation>(m, 6);
    EXPECT_EQ(outer->get_parameter_names(), nullptr);
    ASSERT_NE(inner->get_parameter_names(), nullptr);
    ASSERT_EQ(inner->get_parameter_names()->size(), 1u);
    auto* entry = (*inner->get_parameter_names())[0];
    EXPECT_EQ(text(entry->get_name()), "W");
    // The same node, not a copy: the instance's parameter entry and the defparam both point to one
    // expression, so a change made through either is seen by both.
    EXPECT_EQ(entry->get_port_exp(), first<VIR_DefParam>(m)->get_exp());
    EXPECT_EQ(entry->get_port_exp()->get_prune_state(), 2);
    // The defparam itself stays an item of the block.
    EXPECT_EQ(first<VIR_GenerateBlock>(m)->get_items()->size(), 2u);
    EXPECT_EQ(d.unlinked(), "");
}

// "wire a, b;" yields two declarations from one statement. They must become direct items of the
// block, ahead of c and in source order.
TEST(StructureGenerate, NestedListsAreSplicedOneLevel) {
    Design d(
        "module m;\n"
        "  generate\n"
        "    begin : g\n"
        "      wire a, b;\n"
        "      reg c;\n"
        "    end\n"
        "  endgenerate\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    auto* block = first<VIR_GenerateBlock>(d.module());
    std::string kinds;
    for (VIR* item : *block->get_items()) kinds += std::string(VR_KIND_TEXT[item->get_kind()]) + " ";
    // A list left nested would show up here as one entry of its own kind in place of the two net
    // declarations.
    EXPECT_EQ(kinds, "NetDeclaration NetDeclaration RegisterDeclaration ");
    EXPECT_EQ(d.unlinked(), "");
}

// ---- specify blocks ---------------------------------------------------------------------------

TEST(StructureSpecify, PathsResolveToPortsAndNotifiersAreNotLookedUp) {
    Design d(
        "module m(a, clk, q);\n"
        "  input a, clk;\n"
        "  output q;\n"
        "  specify\n"
        "    (a => q) = 1;\n"
        "    (posedge clk => q : a) = (1, 2);\n"
        "    if (a) (clk *> q) = 3;\n"
        "    $setup(a, posedge clk &&& a, 1, notifier);\n"
        "    $width(posedge clk, 2, 0);\n"
        "  endspecify\n"
        "endmodule\n");
    EXPECT_EQ(d.parse_errors, 0) << d.parse_log;
    EXPECT_EQ(d.log, "");
    VIR_ModuleDeclaration* m = d.module();
    // The ports stand in header order a, clk, q, so index 0 is a and index 2 is q.
    auto* a = m->get_list_of_ports()->get_elements()[0];
    auto* q = m->get_list_of_ports()->get_elements()[2];
    auto* path = first<VIR_PathDeclaration>(m, 5);
    // A specify block opens no scope of its own; its paths belong to the module's scope, which is
    // how their terminals reach the ports.
    EXPECT_EQ(path->get_parent_block(), scope_of(m));
    EXPECT_EQ(vir_cast<VIR_IdExpression>((*path->get_input_terminals())[0])->get_declaration(), a);
    EXPECT_EQ(vir_cast<VIR_IdExpression>((*path->get_output_terminals())[0])->get_declaration(), q);
    auto* esp = first<VIR_ESPDeclaration>(m, 6);
    // The data source is the part after the colon in "q : a", a separate expression that needs its
    // own lookup.
    EXPECT_EQ(vir_cast<VIR_IdExpression>(esp->get_data_source())->get_declaration(), a);
    auto* sdp = first<VIR_SDPDeclaration>(m, 7);
    EXPECT_EQ(vir_cast<VIR_IdExpression>(sdp->get_condition())->get_declaration(), a);
    auto* check = first<VIR_SystemTimingCheck>(m, 8);
    EXPECT_EQ(check->get_event2()->get_parent_block(), scope_of(m));
    // The module never declares notifier and the log is still empty, so the name is not looked up;
    // the node must nevertheless reach the same state as the elaborated ones.
    EXPECT_EQ(check->get_notify_reg()->get_prune_state(), 2);
    EXPECT_EQ(d.unlinked(), "");
}

// A specparam declares its name in its module, at module level or in a specify block, for the
// specify blocks and the module's code; a name it reads is looked up as any other.
TEST(StructureSpecify, SpecparamsAreDeclarationsOfTheirModule) {
    Design d(
        "module m(a, q);\n"
        "  input a;\n"
        "  output q;\n"
        "  specparam tMod = 1;\n"
        "  specify\n"
        "    specparam tRise = 2, tFall = tRise + tMod;\n"
        "    (a => q) = (tRise, tFall);\n"
        "  endspecify\n"
        "  initial #tFall;\n"
        "  specparam tBad = nowhere;\n"
        "endmodule\n");
    EXPECT_EQ(d.log, "Error 2001 t.v 10: Identifier : nowhere reference is not found!\n");
}

}  // namespace
