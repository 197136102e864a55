// Deep copies: a copied tree dumps every field as the original does, shares no node with it,
// and lives and dies on its own.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../frontend/frame_parse.h"
#include "dump_probe.h"
#include "ir/copy.h"

namespace {

using frame_test::Parsed;

// Writes a dump as one text in which a reference to a node written before is replaced by that
// node's whole text, so that a tree with shared children reads as the tree with copies of them.
class ExpandingRecorder : public FileBuffer {
public:
    ExpandingRecorder() : FileBuffer("", FIR_XML) {}
    std::string text;

    void WriteTextToFile(const char* key, const void* value, long, QVAL_Types type) override {
        text += std::string(" ") + key + (type == QVAL_NODE ? ":" : "=" + value2text(value, type));
    }
    void LORIDRef(long id) override { text += written_[id]; }
    void BeginOfClass(const char* name) override { text += std::string(" [") + name; }
    void EndOfClass() override { text += "]"; }
    void BeginOfObject(VR_Kind kind, long id, long) override {
        open_.push_back({id, text.size()});
        text += std::string("{") + VR_KIND_TEXT[kind];
    }
    void EndOfObject(VR_Kind) override {
        text += "}";
        written_[open_.back().first] = text.substr(open_.back().second);
        open_.pop_back();
    }
    void EndOfParam() override {}

private:
    std::map<long, std::string> written_;
    std::vector<std::pair<long, std::size_t>> open_;
};

std::string expanded_dump(VIR* node) {
    ExpandingRecorder r;
    node->save(&r);
    return r.text;
}

// Every node reachable from the node, lists included.
void collect(VIR* node, std::set<VIR*>& out) {
    if (!node || !out.insert(node).second) return;
    if (node->get_kind() == VR_LIST_KIND)
        for (std::size_t i = 0; i < node->list_size(); ++i) collect(node->list_at(i), out);
}

const char* const kDesigns[] = {
    "tests/elab/designs/behavioural.v",
    "tests/elab/designs/structural.v",
    "tests/cli/cases/grammar_behaviour/statements/in/statements.v",
    "tests/cli/cases/grammar_behaviour/tasks_functions/in/tasks.v",
    "tests/cli/cases/grammar_behaviour/declarations/in/decls.v",
    "tests/cli/cases/grammar_frame/expressions/in/expr.v",
    "tests/cli/cases/grammar_frame/ports_and_parameters/in/ports.v",
    "tests/cli/cases/grammar_structure/gates/in/gates.v",
    "tests/cli/cases/grammar_structure/instances_and_generate/in/inst.v",
    "tests/cli/cases/grammar_structure/primitives/in/prims.v",
    "tests/cli/cases/grammar_structure/specify/in/spec.v",
};

TEST(DeepCopy, ParsedDesignsCopyFieldForField) {
    for (const char* design : kDesigns) {
        SCOPED_TRACE(design);
        Parsed original(vir_dump_probe::slurp(std::string(LUMO_TESTS_DIR) + "/../" + design));
        ASSERT_NE(original.root(), nullptr);
        VIR_SourceText* copy = vir_deep_copy_of(original.root());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->get_kind(), VR_SOURCE_TEXT_KIND);
        EXPECT_EQ(copy->get_line_number(), original.root()->get_line_number());
        // Each tree is dumped on its own (a dump marks the nodes it writes).
        const std::string copied = expanded_dump(copy);
        const std::string parsed = expanded_dump(original.root());
        EXPECT_EQ(copied, parsed);
        EXPECT_GT(parsed.size(), 1000u);
        EXPECT_TRUE(*copy == *original.root());
        delete copy;
    }
}

TEST(DeepCopy, SharedBoundsAreCopiedApartAndNothingIsShared) {
    Parsed p("module m(a, b); input [7:0] a, b; real r; initial r = 2.5e3; endmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    VIR_ModuleDeclaration* m = p.module();
    auto* copy = vir_deep_copy_of(m);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_line_number(), m->get_line_number());
    EXPECT_STREQ(copy->get_file_name(), "t.v");

    VIR* first = copy->get_other_items()->list_at(0);
    ASSERT_EQ(first->get_kind(), VR_LIST_KIND);
    auto* a = vir_cast<VIR_SignalDeclaration>(first->list_at(0));
    auto* b = vir_cast<VIR_SignalDeclaration>(first->list_at(1));
    ASSERT_TRUE(a && b);
    // In the original b shares a's bounds; in the copy each has its own.
    EXPECT_NE(a->get_msb(), b->get_msb());
    EXPECT_EQ(a->get_msb()->get_reference_count(), 1);
    EXPECT_TRUE(*a->get_msb() == *b->get_msb());

    std::set<VIR*> in_original, in_copy;
    collect(m->get_other_items(), in_original);
    collect(copy->get_other_items(), in_copy);
    for (VIR* n : in_copy) EXPECT_EQ(in_original.count(n), 0u);

    // The real literal keeps its text as written.
    auto* init = vir_cast<VIR_Initial>(copy->get_other_items()->list_at(2));
    ASSERT_NE(init, nullptr);
    auto* assign = vir_cast<VIR_BlockingAssignment>(init->get_st());
    ASSERT_NE(assign, nullptr);
    auto* real = vir_cast<VIR_RealNumber>(assign->get_exp());
    ASSERT_NE(real, nullptr);
    EXPECT_STREQ(real->get_rawValue(), "2.5e3");
    delete copy;
}

TEST(DeepCopy, NullAndLists) {
    EXPECT_EQ(vir_deep_copy(nullptr), nullptr);
    auto* list = vir_dump_probe::list_of<VIR_Expression>({vir_dump_probe::ref("x"), vir_dump_probe::ref("y")});
    auto* copy = vir_deep_copy_of(list);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->size(), 2u);
    EXPECT_NE((*copy)[0], (*list)[0]);
    EXPECT_TRUE(*(*copy)[1] == *(*list)[1]);
    vir_release_owned(copy);
    vir_release_owned(list);
}

}  // namespace
