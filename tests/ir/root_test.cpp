/*
 * Checks what the IR nodes build on: ids, reference counts, text ownership, equality, list
 * editing, kind casts and the XML dump. Reference counts are followed step by step, since a parent
 * releases what it holds while a bare local list leaves its elements to the test. Dump output is
 * compared as a whole file, including escaping and the short form for a node already written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dump_probe.h"

namespace {

using namespace vir_dump_probe;

TEST(NodeRoot, IdsFollowCreationOrderListsIncluded) {
    auto* a = VIR_Identifier::get();
    auto* list = new VIR_List<VIR_Identifier>();
    auto* b = VIR_Range::get();
    // Lists draw from the same counter as nodes: if a has id 10, the list gets 11 and b gets 12.
    EXPECT_EQ(list->get_class_id(), a->get_class_id() + 1);
    EXPECT_EQ(b->get_class_id(), a->get_class_id() + 2);
    EXPECT_EQ(list->get_kind(), VR_LIST_KIND);
    EXPECT_EQ(b->get_kind(), VR_RANGE_KIND);
    VIRBase::release(a);
    VIRBase::release(list);
    VIRBase::release(b);
}

TEST(NodeRoot, ReferenceCountingSharesAndFreesOnce) {
    auto* id = ident("x");
    EXPECT_EQ(id->get_reference_count(), 1);
    // get_a_copy() duplicates nothing: it returns the same pointer and adds one to the count. The
    // two calls here take it from 1 to 3, so three releases are needed before the node is freed.
    EXPECT_EQ(id->get_a_copy(), id);
    id->get_a_copy();
    VIRBase::release(id);
    VIRBase::release(id);
    EXPECT_EQ(id->get_reference_count(), 1);
    VIRBase::release(id);

    // one range held by the lists of two names: each holder releases its own reference
    auto* shared = VIR_Range::get();
    auto* a = VIR_RegisterIdentifier::get();
    auto* b = VIR_RegisterIdentifier::get();
    a->set_ranges(new VIR_List<VIR_Range>());
    b->set_ranges(new VIR_List<VIR_Range>());
    a->get_ranges()->append_element_list(shared);
    b->get_ranges()->append_element_list(shared->get_a_copy());
    // Frees a, its list and that list's reference to shared, so the count goes from 2 to 1.
    VIRBase::release(a);
    EXPECT_EQ(shared->get_reference_count(), 1);
    VIRBase::release(b);  // the sanitizer build shows it is freed exactly once
}

TEST(NodeRoot, TextSettersCopyAndTrackLength) {
    auto* id = ident("abcde");
    EXPECT_EQ(id->get_name_length(), 5);
    id->set_name(id->get_name());  // safe on its own text
    EXPECT_STREQ(id->get_name(), "abcde");
    id->set_name(nullptr);  // a null text changes nothing
    EXPECT_STREQ(id->get_name(), "abcde");
    Set_LineFileName(id, 12, "top.v");
    // Passes back text the node itself returned, so the setter must not lose its source while
    // storing it.
    Set_LineFileName(id, 13, id->get_file_name());
    EXPECT_EQ(id->get_line_number(), 13);
    EXPECT_STREQ(id->get_file_name(), "top.v");
    // A null node is accepted; the call merely has to return.
    Set_LineFileName(nullptr, 1, "x.v");
    VIRBase::release(id);
}

TEST(NodeRoot, ExplicitNamesBelongToTheirNode) {
    auto* a = ident("a");
    auto* b = ident("b");
    EXPECT_EQ(a->get_explicit_name(), nullptr);
    a->set_explicit_name("top");
    a->set_explicit_name("design");  // replaces the first copy
    // b must store its own copy here, because the text it is given belongs to a and goes away when
    // a is released.
    b->set_explicit_name(a->get_explicit_name());
    VIRBase::release(a);  // frees its name only
    EXPECT_STREQ(b->get_explicit_name(), "design");
    auto* c = ident("c");  // may reuse a's storage, but not its name
    EXPECT_EQ(c->get_explicit_name(), nullptr);
    VIRBase::release(b);
    VIRBase::release(c);
}

TEST(NodeRoot, IdentifierAndRegisterIdentifierCompareByName) {
    auto* a = ident("a");
    auto* ra = VIR_RegisterIdentifier::get();
    ra->set_name("a");
    auto* dims = new VIR_List<VIR_Range>();
    dims->append_element_list(VIR_Range::get());
    // Only ra has ranges, yet it equals the plain identifier in both directions. These two kinds
    // compare by name, so neither the kind nor the ranges separate them.
    ra->set_ranges(dims);
    auto* rb = VIR_RegisterIdentifier::get();
    rb->set_name("b");
    auto* range = VIR_Range::get();
    EXPECT_TRUE(*a == *ra);
    EXPECT_TRUE(*ra == *a);
    EXPECT_FALSE(*a == *rb);
    EXPECT_FALSE(*a == *range);
    EXPECT_FALSE(*range == *a);
    // a field null on one side does not make the nodes differ
    auto* ra2 = VIR_RegisterIdentifier::get();
    ra2->set_name("a");
    EXPECT_TRUE(*ra == *ra2);
    // The casts give the braced list one common element type.
    for (VIR* n : {static_cast<VIR*>(a), static_cast<VIR*>(ra), static_cast<VIR*>(rb),
                   static_cast<VIR*>(range), static_cast<VIR*>(ra2)})
        vir_release_owned(n);
}

// The results fit this rule: the sizes are equal and every left element has some match on the
// right. {a, a} equals {a, b} because both left elements match the one a, but in the swapped case
// b finds no match. Equality is thus not symmetric, and exchanging the operands can change the
// answer.
TEST(NodeLists, EqualityIsOrderFreeAndNotOneToOne) {
    struct {
        std::vector<const char*> left, right;
        bool equal;
    } cases[] = {
        {{"a", "a"}, {"a", "b"}, true},
        {{"a", "b"}, {"a", "a"}, false},
        {{"a", "b"}, {"b", "a"}, true},
        {{}, {}, true},
        {{"a"}, {"a", "a"}, false},
    };
    for (const auto& c : cases) {
        VIR_List<VIR_Identifier> l, r;
        for (auto* n : c.left) l.append_element_list(ident(n));
        for (auto* n : c.right) r.append_element_list(ident(n));
        EXPECT_EQ(l == r, c.equal);
        // The lists are locals that do not release their elements, so this is done by hand.
        for (auto* e : l) VIRBase::release(e);
        for (auto* e : r) VIRBase::release(e);
    }
}

// The list goes from [a] to [b, a], then [b, c, a] and finally [c, a]; refused calls leave it
// unchanged.
TEST(NodeLists, EditingOperations) {
    VIR_List<VIR_Identifier> l;
    auto* a = ident("a");
    auto* b = ident("b");
    auto* c = ident("c");
    auto* stray = ident("s");
    l.append_element_list(a);
    l.append_element_list(nullptr);  // refused
    l.prepend_element_list(b);
    EXPECT_EQ(l.size(), 2u);
    // The first argument is the element to insert before and the second the new one. stray is not
    // in the list, so nothing is inserted and c stays free for the later call.
    EXPECT_EQ(l.insert_before_element_list(stray, c), VR_FALSE);
    EXPECT_EQ(l.insert_before_element_list(a, nullptr), VR_FALSE);
    EXPECT_EQ(l.insert_before_element_list(a, c), VR_TRUE);
    EXPECT_EQ(l.remove_element_list(stray), VR_FALSE);
    EXPECT_EQ(l.remove_element_list(b), VR_TRUE);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], c);
    EXPECT_EQ(l[1], a);
    // Removing b only unlinked it and the list released nothing, so all four nodes still have
    // their one reference.
    for (auto* n : {a, b, c, stray}) VIRBase::release(n);
}

TEST(NodeLists, OwnerReleasesNestedListsWithTheirElements) {
    auto* rid = VIR_RegisterIdentifier::get();
    auto* outer = new VIR_List<VIR_Range>();
    auto* shared = VIR_Range::get();
    // The list receives a second reference, which leaves the test's own valid after rid is gone.
    outer->append_element_list(shared->get_a_copy());
    rid->set_ranges(outer);
    VIRBase::release(rid);  // releases the list and its element; `shared` keeps one reference
    EXPECT_EQ(shared->get_reference_count(), 1);
    VIRBase::release(shared);
}

TEST(StringLists, FindIsExact) {
    VR_StringList s;
    s.push_back("abc");
    EXPECT_TRUE(s.find("abc"));
    // A prefix and a longer string must both miss, so a comparison limited to the shorter length
    // would fail here.
    EXPECT_FALSE(s.find("ab"));
    EXPECT_FALSE(s.find("abcd"));
    EXPECT_TRUE(NULLStrList.empty());
}

TEST(XmlDump, SharedNodesAreWrittenOnceThenAsReferences) {
    // The process id keeps test processes running side by side from writing to the same file.
    const std::string path = ::testing::TempDir() + "root_test_dump_" + std::to_string(getpid()) + ".xml";
    auto* rid = VIR_RegisterIdentifier::get();
    // Contains the characters that need escaping. name_length stays 5 because it counts the raw
    // text, not the longer escaped form.
    rid->set_name("m<&>\"");
    auto* dims = new VIR_List<VIR_Range>();
    auto* r = VIR_Range::get();
    dims->append_element_list(r);
    // The same range sits in the list twice, so element_0 is written in full and element_1 as an
    // LOR that points to its id.
    dims->append_element_list(r->get_a_copy());
    rid->set_ranges(dims);
    {
        // The inner block ends the buffer's life before the file is read back below.
        XMLBuffer xml(path.c_str());
        ASSERT_TRUE(xml.good());
        rid->save(&xml);
        EXPECT_TRUE(xml.finish());
    }
    // Ids depend on how many nodes earlier tests in this process created, so they are read from
    // the nodes rather than written as literals.
    const std::string id = std::to_string(rid->get_class_id());
    const std::string lid = std::to_string(dims->get_class_id());
    const std::string rgid = std::to_string(r->get_class_id());
    const std::string expected =
        "<VDML xmlns:obj=\"object\">\n"
        "<obj:RegisterIdentifier id=\"" + id + "\">\n"
        "<param name=\"name\">m&lt;&amp;&gt;&quot;</param>\n"
        "<param name=\"name_length\">5</param>\n"
        "<param name=\"exp\"></param>\n"
        "<param name=\"ranges\">\n"
        "<obj:List id=\"" + lid + "\">\n"
        "<param name=\"element_kind\">Range</param>\n"
        "<param name=\"no_of_items\">2</param>\n"
        "<param name=\"element_0\">\n"
        "<obj:Range id=\"" + rgid + "\">\n"
        "<param name=\"msb\"></param>\n"
        "<param name=\"lsb\"></param>\n"
        "</obj:Range>\n"
        "</param>\n"
        "<param name=\"element_1\">\n"
        "<LOR IDRef=\"" + rgid + "\"></LOR>\n"
        "</param>\n"
        "</obj:List>\n"
        "</param>\n"
        "</obj:RegisterIdentifier>\n"
        "</VDML>";
    EXPECT_EQ(slurp(path), expected);
    // The mark left by saving stays on the node after the buffer is gone.
    EXPECT_TRUE(rid->get_saved_flag());
    std::remove(path.c_str());
    VIRBase::release(rid);
}

TEST(XmlDump, UnwritableFileIsReported) {
    XMLBuffer xml("/nonexistent-folder/MOD_x.xml");
    // Opening in a missing folder does not throw; the failure is reported by good() and again by
    // finish().
    EXPECT_FALSE(xml.good());
    EXPECT_FALSE(xml.finish());
}

TEST(Kinds, TablesAndCasts) {
    // Literal indexes pin the numbering itself, so shifting a kind fails here even if enumerators
    // and texts move together.
    EXPECT_STREQ(VR_KIND_TEXT[86], "List");
    EXPECT_STREQ(VR_KIND_TEXT[108], "NO_KIND");
    EXPECT_STREQ(VR_StrengthType_TEXT[VR_WEEK0_STRENGTH], "VR_WEEK0_STRENGTH");
    EXPECT_STREQ(VR_ScalarConstantType_TEXT[VR_ONE_SCALAR_CONAST], "VR_ONE_SCALAR_CONAST");
    EXPECT_TRUE(vr_kind_derives(VR_REGISTER_IDENTIFIER_KIND, VR_TUPLE_KIND));
    // Derivation runs one way: a register identifier is an identifier, but not the reverse.
    EXPECT_FALSE(vr_kind_derives(VR_IDENTIFIER_KIND, VR_REGISTER_IDENTIFIER_KIND));
    auto* r = VIR_RegisterIdentifier::get();
    EXPECT_EQ(vir_cast<VIR_Identifier>(static_cast<VIR*>(r)), r);
    EXPECT_EQ(vir_cast<VIR_Range>(static_cast<VIR*>(r)), nullptr);
    VIRBase::release(r);
}

}  // namespace
