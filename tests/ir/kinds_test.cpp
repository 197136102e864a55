/*
 * Checks that the kind table, the factories and the C++ class hierarchy agree. Including
 * ir/kinds.def with a local VIR_KIND macro produces one factory row for each concrete kind, and a
 * loop verifies kind, text, id and scope flag of the node each row makes. The other tests cover
 * the owner kind seen through the scope interface and casts from derived nodes to their ancestors.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ir/nodes.h"

namespace {

struct Factory {
    int kind;
    const char* name;
    VIR* (*make)();
};

// One row per kind with a factory; abstract kinds expand to nothing.
#define KIND_ROW_1(num, Name)
// The lambda captures nothing and returns VIR*, so every row converts to the same plain function
// pointer type. #Name supplies the text that the node's kind must map to.
#define KIND_ROW_0(num, Name) {num, #Name, [] { return static_cast<VIR*>(VIR_##Name::get()); }},
// The abstract column must be a bare 0 or 1 in the table: ## pastes it unexpanded to select
// KIND_ROW_0 or KIND_ROW_1.
#define VIR_KIND(num, Name, ENUMERATOR, Parent, abstract, scope) KIND_ROW_##abstract(num, Name)
const Factory factories[] = {
#include "ir/kinds.def"
};
#undef VIR_KIND

TEST(KindsTable, EveryFactoryMakesItsKind) {
    // Pins the number of rows, so adding or removing a concrete kind means changing this figure
    // too.
    EXPECT_EQ(sizeof factories / sizeof factories[0], 92u);
    for (const auto& f : factories) {
        SCOPED_TRACE(f.name);
        // Holds the next id to be handed out. If it is 100, the new node gets 100 and the counter
        // then reads 101, or 102 for a continuous assignment.
        const long before = VIRBase::l_auto_inc_id;
        VIR* node = f.make();
        EXPECT_EQ(node->get_kind(), f.kind);
        EXPECT_STREQ(VR_KIND_TEXT[node->get_kind()], f.name);
        EXPECT_EQ(node->get_reference_count(), 1);
        EXPECT_EQ(node->get_class_id(), before);
        // a continuous assignment makes a node list of its own right after itself
        const long drawn = f.kind == VR_CONTINUOUS_ASSIGNMENT_KIND ? 2 : 1;
        EXPECT_EQ(VIRBase::l_auto_inc_id, before + drawn);
        EXPECT_FALSE(vr_kind_is_abstract(node->get_kind()));
        // The table's scope flag must match real inheritance: a flagged kind derives from
        // VIRCodeGen_Block and an unflagged one does not.
        EXPECT_EQ(vr_kind_is_scope(node->get_kind()), dynamic_cast<VIRCodeGen_Block*>(node) != nullptr);
        VIRBase::release(node);
    }
}

TEST(KindsTable, ScopeKindsCarryTheirOwnerKind) {
    const struct {
        VIR* (*make)();
        VR_Kind owner;
    } cases[] = {
        {[] { return static_cast<VIR*>(VIR_SourceText::get()); }, VR_SOURCE_TEXT_KIND},
        {[] { return static_cast<VIR*>(VIR_ModuleDeclaration::get()); }, VR_MODULE_DECLARATION_KIND},
        {[] { return static_cast<VIR*>(VIR_UDPDeclaration::get()); }, VR_UDP_DECLARATION_KIND},
        {[] { return static_cast<VIR*>(VIR_TaskDeclaration::get()); }, VR_TASK_DECLARATION_KIND},
        {[] { return static_cast<VIR*>(VIR_FunctionDeclaration::get()); }, VR_FUNCTION_DECLARATION_KIND},
        {[] { return static_cast<VIR*>(VIR_BlockOfStatement::get()); }, VR_BLOCK_OF_STATEMENT_KIND},
        {[] { return static_cast<VIR*>(VIR_GenerateLoop::get()); }, VR_GENERATE_KIND},
        {[] { return static_cast<VIR*>(VIR_GenerateCase::get()); }, VR_GENERATE_KIND},
    };
    for (const auto& c : cases) {
        VIR* node = c.make();
        auto* scope = dynamic_cast<VIRCodeGen_Block*>(node);
        ASSERT_NE(scope, nullptr);
        // The generate loop and generate case both report the common VR_GENERATE_KIND; the other
        // rows report their own kind.
        EXPECT_EQ(scope->get_owner_kind(), c.owner);
        EXPECT_EQ(vir_of_scope(scope), node);
        delete scope;  // deleting through the scope interface destroys the whole node
    }
}

TEST(KindsTable, DerivedNodesAnswerTheirAncestorsOperations) {
    auto* real = VIR_RealNumber::get();
    EXPECT_EQ(real->get_kind(), VR_REAL_NUMBER_KIND);
    // Going through VIR* first hides the concrete type, so vir_cast has to find the ancestry at
    // run time.
    EXPECT_NE(vir_cast<VIR_Number>(static_cast<VIR*>(real)), nullptr);
    EXPECT_NE(vir_cast<VIR_Expression>(static_cast<VIR*>(real)), nullptr);
    EXPECT_EQ(vir_cast<VIR_Statement>(static_cast<VIR*>(real)), nullptr);
    auto* fn = VIR_FunctionDeclaration::get();
    EXPECT_EQ(fn->get_kind(), VR_FUNCTION_DECLARATION_KIND);
    // A function declaration also counts as a task declaration, so code that casts to the latter
    // receives functions as well.
    EXPECT_NE(vir_cast<VIR_TaskDeclaration>(static_cast<VIR*>(fn)), nullptr);
    VIRBase::release(real);
    VIRBase::release(fn);
}

}  // namespace
