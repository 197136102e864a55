// The grammar's last gaps: path polarities written next to an arrow or a ':', and list rules
// that keep their elements after error recovery has cut a compiler directive short.
#include <gtest/gtest.h>

#include <string>

#include "frame_parse.h"

namespace {

using frame_test::name_of;
using frame_test::Parsed;
using frame_test::render;

VIR_List<VIR_SpecifyItem>* specify_items(const Parsed& p) {
    auto* block = vir_cast<VIR_SpecifyBlock>(p.item(0));
    return block ? block->get_items_list() : nullptr;
}

TEST(GrammarClosure, PolarityBeforeAFullArrowWithOneSource) {
    Parsed p("module m; specify (b -*> y) = 1; (a, b +*> y) = 2; (b +=> y) = 3; endspecify endmodule");
    ASSERT_EQ(p.log, "");
    auto* items = specify_items(p);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    auto* full = vir_cast<VIR_PathDeclaration>((*items)[0]);
    ASSERT_TRUE(full);
    EXPECT_FALSE(full->get_is_parallel());
    EXPECT_EQ(full->get_polarity(), VR_MINUS_UB);
    ASSERT_EQ(full->get_input_terminals()->size(), 1u);
    EXPECT_EQ(render((*full->get_input_terminals())[0]), "b");
    EXPECT_EQ(render((*full->get_output_terminals())[0]), "y");
    auto* two = vir_cast<VIR_PathDeclaration>((*items)[1]);
    EXPECT_FALSE(two->get_is_parallel());
    EXPECT_EQ(two->get_input_terminals()->size(), 2u);
    auto* parallel = vir_cast<VIR_PathDeclaration>((*items)[2]);
    EXPECT_TRUE(parallel->get_is_parallel());
    EXPECT_EQ(parallel->get_polarity(), VR_PLUS_UB);
    EXPECT_EQ(render((*parallel->get_input_terminals())[0]), "b");
}

TEST(GrammarClosure, SeveralSourcesBeforeAParallelArrowAreAFullPathMissingItsArrow) {
    Parsed p("module m; specify (a, b +=> y) = 1; endspecify endmodule");
    EXPECT_EQ(p.log, "Error 2538 t.v 1: '*>' expected in path description.\n");
    auto* items = specify_items(p);
    ASSERT_TRUE(items);
    auto* path = vir_cast<VIR_PathDeclaration>((*items)[0]);
    ASSERT_TRUE(path);
    EXPECT_FALSE(path->get_is_parallel());
    EXPECT_EQ(path->get_input_terminals()->size(), 2u);
}

TEST(GrammarClosure, PolarityWrittenAgainstTheDataSourceColon) {
    // '+:' and '-:' are single tokens (part selects); after a path destination they are the
    // polarity and the ':' of an edge-sensitive path.
    Parsed p("module m; specify (posedge clk => q +: d) = 1; (negedge clk *> q -: d) = 2; endspecify endmodule");
    ASSERT_EQ(p.log, "");
    auto* items = specify_items(p);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    auto* parallel = vir_cast<VIR_ESPDeclaration>((*items)[0]);
    ASSERT_TRUE(parallel);
    EXPECT_TRUE(parallel->get_is_parallel());
    EXPECT_EQ(parallel->get_edge_id(), VR_POSEDGE_EDGE);
    EXPECT_EQ(parallel->get_polarity(), VR_PLUS_UB);
    EXPECT_EQ(render(parallel->get_data_source()), "d");
    auto* full = vir_cast<VIR_ESPDeclaration>((*items)[1]);
    ASSERT_TRUE(full);
    EXPECT_FALSE(full->get_is_parallel());
    EXPECT_EQ(full->get_polarity(), VR_MINUS_UB);
}

TEST(GrammarClosure, PartSelectOperatorsStayOneToken) {
    Parsed ok("module m; parameter P = v[i +: 4], Q = v[i -: 4]; endmodule");
    ASSERT_EQ(ok.log, "");
    VIR* item = ok.item(0);
    ASSERT_TRUE(item && item->get_kind() == VR_LIST_KIND);
    auto* params = static_cast<VIR_List<VIR_Declaration>*>(item);
    EXPECT_EQ(render(vir_cast<VIR_ParameterDeclaration>((*params)[0])->get_exp()), "v[i+:+4]");
    EXPECT_EQ(render(vir_cast<VIR_ParameterDeclaration>((*params)[1])->get_exp()), "v[i-:+4]");
    // Outside a select, '+:' after an operand is still an error.
    Parsed bad("module m; parameter P = 2 +: 3; endmodule");
    EXPECT_NE(bad.errors, 0);
}

TEST(GrammarClosure, ADescriptionAfterACutShortDirectiveIsKept) {
    // The directive opens the description list; the misspelt module keyword that follows is
    // recovered, and its module must not be lost on the directive's account.
    Parsed p("`celldefine\nmodul m; endmodule\nmodule n; endmodule");
    EXPECT_EQ(p.log, "Error 2501 t.v 2: 'module' or 'macromodule' expected.\n");
    ASSERT_TRUE(p.units());
    ASSERT_EQ(p.units()->size(), 2u);
    EXPECT_EQ(name_of(p.module(0)->get_name()), "m");
    EXPECT_EQ(name_of(p.module(1)->get_name()), "n");
}

}  // namespace
