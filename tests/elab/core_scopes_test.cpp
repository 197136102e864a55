// Scope links, module links and the lookups of the design root, modules, tasks, functions
// and blocks of statements.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "elab/scope_index.h"
#include "elab_fixture.h"

namespace {

using namespace elab_test;

TEST(CoreScopes, ScopeAndModuleLinksThroughTasksAndBlocks) {
    Design d(
        "module m;\n"
        "  wire w;\n"
        "  task t;\n"
        "    begin : inner\n"
        "      reg r;\n"
        "      r = w;\n"
        "    end\n"
        "  endtask\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module();
    VIRCodeGen_Block* ms = m;
    auto* w = decl<VIR_NetDeclaration>(m, "w");
    EXPECT_EQ(w->get_parent_block(), ms);
    EXPECT_EQ(w->get_module_ptr(), ms);
    EXPECT_EQ(w->get_name()->get_module_ptr(), ms);
    auto* inner = first<VIR_BlockOfStatement>(m);
    auto* r = decl<VIR_RegisterDeclaration>(m, "r");
    EXPECT_EQ(r->get_parent_block(), static_cast<VIRCodeGen_Block*>(inner));
    EXPECT_EQ(r->get_module_ptr(), ms);
    // The module itself lies in the root: no module of its own.
    EXPECT_EQ(m->get_parent_block(), static_cast<VIRCodeGen_Block*>(d.root()));
    EXPECT_EQ(m->get_module_ptr(), nullptr);
    EXPECT_EQ(d.unlinked(), "");
}

TEST(CoreScopes, ModuleLinkWalkStopsAtPrimitivesAndGenerateScopes) {
    auto* udp = VIR_UDPDeclaration::get();
    auto* gen = VIR_GenerateBlock::get();
    auto* block = VIR_BlockOfStatement::get();
    block->set_parent_block(gen);
    EXPECT_EQ(elab_module_of(udp), nullptr);
    EXPECT_EQ(elab_module_of(gen), nullptr);
    EXPECT_EQ(elab_module_of(block), nullptr);
    EXPECT_EQ(elab_module_of(nullptr), nullptr);
    EXPECT_EQ(static_cast<VIRCodeGen_Block*>(gen)->to_vir_type(), nullptr);
    EXPECT_EQ(static_cast<VIRCodeGen_Block*>(block)->to_vir_type(), block);
    // A block without a scope link ends the walk too.
    block->set_parent_block(nullptr);
    EXPECT_EQ(elab_module_of(block), nullptr);
    for (VIR* n : {static_cast<VIR*>(udp), static_cast<VIR*>(gen), static_cast<VIR*>(block)}) VIRBase::release(n);
    Set_LineFileName(nullptr, 3, "x.v");  // ignored
}

TEST(CoreScopes, ModuleFindDeclOrder) {
    Design d(
        "module other; endmodule\n"
        "module m(a);\n"
        "  input a;\n"
        "  wire a;\n"
        "  wire m;\n"
        "endmodule\n"
        "module n; endmodule\n");
    VIR_ModuleDeclaration* m = d.module("m");
    ASSERT_NE(m, nullptr);
    Probes probe;
    VIR_Identifier* a = probe("a");
    VIR_Identifier* self = probe("m");
    VIR_Identifier* n = probe("n");
    // The port entry (the merged direction declaration) comes before the items.
    EXPECT_EQ(m->find_decl(a, 0, 0), (*m->get_list_of_ports())[0]);
    // An item named like the module is found before the module's own name.
    EXPECT_EQ(m->find_decl(self, 0, 0), decl<VIR_NetDeclaration>(m, "m"));
    // Another module of the design only through the root.
    EXPECT_EQ(m->find_decl(n, 0, 0), nullptr);
    EXPECT_EQ(m->find_decl(n, 0, 1), d.module("n"));
    EXPECT_EQ(m->find_decl(nullptr, 0, 1), nullptr);
    // A name only the module's own name matches gives the module.
    VIR_ModuleDeclaration* o = d.module("other");
    VIR_Identifier* other = probe("other");
    EXPECT_EQ(o->find_decl(other, 0, 0), o);
    EXPECT_EQ(static_cast<VIRCodeGen_Block*>(d.root())->find_inst(other, 0, 1), nullptr);
    EXPECT_EQ(static_cast<VIRCodeGen_Block*>(d.root())->find_identifier(other, 0, 0), o);
}

TEST(CoreScopes, InstanceLookupsByLabelAndLine) {
    Design d(
        "module sub(o); output o; endmodule\n"
        "module m;\n"
        "  wire x;\n"
        "  always begin : blk begin : inner end\n"
        "  end\n"
        "  always begin\n"
        "    begin : deeper\n"
        "    end if (x) begin : in_if end\n"
        "  end\n"
        "\n"
        "  sub x(.o());\n"
        "endmodule\n");
    VIR_ModuleDeclaration* m = d.module("m");
    Probes probe;
    VIR_Identifier* x = probe("x");
    VIR* inst = m->find_inst(x, 0, 0);
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->get_kind(), VR_MODULE_INSTANTIATION_KIND);
    EXPECT_EQ(m->find_inst(x, 10, 0), nullptr);
    EXPECT_EQ(m->find_inst(x, 11, 0), inst);
    // An instance label hides a net of the same name.
    EXPECT_EQ(m->find_identifier(x, 0, 1), inst);
    VIR_Identifier* blk = probe("blk");
    VIR_Identifier* deeper = probe("deeper");
    EXPECT_NE(m->find_blck(blk, 0, 0), nullptr);
    // A named block inside an unnamed process block is visible in the module; one inside a
    // named block, or under another statement, is not.
    EXPECT_NE(m->find_blck(deeper, 0, 0), nullptr);
    EXPECT_EQ(m->find_blck(probe("inner"), 0, 0), nullptr);
    EXPECT_EQ(m->find_blck(probe("in_if"), 0, 0), nullptr);
}

TEST(CoreScopes, UseCountsSkipTheDeclarationsOwnName) {
    Design d(
        "module m;\n"
        "  wire w;\n"
        "  assign w = 1'b0;\n"
        "  wire v = w & w;\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    auto* w = decl<VIR_NetDeclaration>(d.module(), "w");
    // The target twice (its implicit-net check and its own lookup) and the two operands.
    EXPECT_EQ(w->get_use_count(), 4);
    d.module()->find_decl(w->get_name(), 0, 1);
    EXPECT_EQ(w->get_use_count(), 4);
    // Elaborating a bound reference again finds it through its own name: no new use.
    ref(d.module(), "w", 4)->prune();
    EXPECT_EQ(w->get_use_count(), 4);
}

TEST(CoreScopes, TaskAndBlockLookups) {
    Design d(
        "module m;\n"
        "  wire g;\n"
        "  task t;\n"
        "    input a;\n"
        "    begin : outer\n"
        "      reg b;\n"
        "      begin : in\n"
        "        b = a;\n"
        "      end\n"
        "      begin\n"
        "      end\n"
        "    end\n"
        "  endtask\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module();
    auto* t = decl<VIR_TaskDeclaration>(m, "t");
    auto* outer = vir_cast<VIR_BlockOfStatement>(t->get_st());
    auto* in = static_cast<VIR_BlockOfStatement*>(find_node(outer, [](VIR* x) {
        auto* b = vir_cast<VIR_BlockOfStatement>(x);
        return b && text(b->get_blockid()) == "in";
    }));
    ASSERT_TRUE(t && outer && in);
    Probes probe;
    VIR_Identifier *tn = probe("t"), *g = probe("g"), *o = probe("outer"), *b = probe("b"), *a = probe("a");
    EXPECT_EQ(t->find_identifier(tn, 0, 0), t);
    EXPECT_EQ(t->find_identifier(g, 0, 0), nullptr);
    EXPECT_EQ(t->find_identifier(g, 0, 1), decl<VIR_NetDeclaration>(m, "g"));
    EXPECT_EQ(in->find_blck(o, 0, 1), outer);
    EXPECT_EQ(in->find_blck(o, 0, 0), nullptr);
    EXPECT_EQ(in->find_identifier(b, 0, 1), decl<VIR_RegisterDeclaration>(m, "b"));
    EXPECT_EQ(in->find_decl(a, 0, 1), decl<VIR_SignalDeclaration>(m, "a"));
    EXPECT_EQ(in->find_inst(a, 0, 1), nullptr);
    // An unnamed block matches no block name.
    auto* unnamed = static_cast<VIR_BlockOfStatement*>(find_node(outer, [](VIR* x) {
        auto* b = vir_cast<VIR_BlockOfStatement>(x);
        return b && !b->get_blockid();
    }));
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->get_blockid(), nullptr);
    EXPECT_EQ(unnamed->find_blck(o, 0, 0), nullptr);
}

TEST(CoreScopes, ImplicitNetsPutInFrontAreFound) {
    // Nets that instances declare go to the front of the items after the index was built.
    Design d(
        "module sub(i, o); input i; output o; endmodule\n"
        "module m;\n"
        "  wire a;\n"
        "  assign a = 1'b1;\n"
        "  sub u1(a, n1);\n"
        "  sub u2(n1, n2);\n"
        "  assign n3 = n2;\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module("m");
    auto* items = m->get_other_items();
    ASSERT_GE(items->size(), 3u);
    EXPECT_EQ(text(vir_cast<VIR_NetDeclaration>((*items)[0])->get_name()), "n3");
    EXPECT_EQ(text(vir_cast<VIR_NetDeclaration>((*items)[1])->get_name()), "n2");
    EXPECT_EQ(text(vir_cast<VIR_NetDeclaration>((*items)[2])->get_name()), "n1");
    EXPECT_EQ(ref(m, "n1", 6)->get_declaration(), (*items)[2]);
    EXPECT_EQ(d.unlinked(), "");
}

}  // namespace

TEST(CoreScopes, IndexBucketsKeepSearchOrder) {
    // Candidates are fake addresses: the bucket only orders them.
    VIR* n[4];
    for (int i = 0; i < 4; ++i) n[i] = reinterpret_cast<VIR*>(std::uintptr_t(0x1000 + 8 * i));
    struct Case {
        std::vector<std::pair<int, bool>> adds;  // candidate, put in front
        std::vector<int> order;
    };
    const Case cases[] = {
        {{}, {}},
        {{{0, false}}, {0}},
        {{{0, true}}, {0}},
        {{{0, false}, {1, false}}, {0, 1}},
        {{{0, false}, {1, true}}, {1, 0}},
        {{{0, false}, {1, false}, {2, true}, {3, false}}, {2, 0, 1, 3}},
    };
    for (const Case& c : cases) {
        ElabScopeIndex::Bucket b;
        for (auto [i, front] : c.adds) b.add(n[i], front);
        std::vector<int> got;
        for (VIR* v : b) got.push_back(int((reinterpret_cast<std::uintptr_t>(v) - 0x1000) / 8));
        EXPECT_EQ(got, c.order);
    }
}
