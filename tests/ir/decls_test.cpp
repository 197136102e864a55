/*
 * Checks the declaration nodes of the tree by building them by hand, without a parser. The first
 * tests cover what a fresh node dumps and its default values, then equality, reference counts,
 * owned texts and the folders given to units. The fixture at the end builds a small design, has
 * its root write one XML file per module or primitive, and compares the module files with stored
 * ones. Nodes are counted by reference: a setter or list takes over the reference it is given,
 * get_a_copy adds one, and each test must release what it still holds. The fixture also swaps the
 * global id counter and error logger, and puts them back afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "driver/ErrorLogger.h"
#include "dump_probe.h"

namespace {

using namespace vir_dump_probe;

// What a fresh node of one kind must report; sections and keys are each one text with spaces
// between the names.
struct KindCase {
    std::function<VIR*()> make;
    VR_Kind kind;
    // The class layers in the order they are dumped, base first.
    const char* sections;
    const char* keys;
};

// Each layer writes its own keys after those of its base. A register declaration, for example,
// gives name, then var_type and is_signed from the variable layer, then is_memory, msb and lsb.
// Moving a field to another layer or changing the order breaks the dump format and fails here.
TEST(DeclKinds, FreshNodesDumpTheirKeysInOrder) {
    const KindCase cases[] = {
        {factory<VIR_SourceText>(), VR_SOURCE_TEXT_KIND, "VIRBase VIRBase_SourceText", "description_list"},
        {factory<VIR_ModuleDeclaration>(), VR_MODULE_DECLARATION_KIND,
         "VIRBase VIRBase_Declaration VIRBase_ModuleDeclaration",
         "name list_of_ports list_of_parameters other_items is_macro"},
        {factory<VIR_NetDeclaration>(), VR_NET_DECLARATION_KIND,
         "VIRBase VIRBase_Declaration VIRBase_NetDeclaration",
         "name delay lsb msb vectored net_type is_signed"},
        {factory<VIR_DrivingNetDeclaration>(), VR_DRIVING_NET_DECLARATION_KIND,
         "VIRBase VIRBase_Declaration VIRBase_NetDeclaration VIRBase_DrivingNetDeclaration",
         "name delay lsb msb vectored net_type is_signed drvst exp"},
        {factory<VIR_StorageNetDeclaration>(), VR_STORAGE_NET_DECLARATION_KIND,
         "VIRBase VIRBase_Declaration VIRBase_NetDeclaration VIRBase_StorageNetDeclaration",
         "name delay lsb msb vectored net_type is_signed chrgst"},
        {factory<VIR_ParameterDeclaration>(), VR_PARAMETER_DECLARATION_KIND,
         "VIRBase VIRBase_Declaration VIRBase_ParameterDeclaration",
         "name exp msb lsb var_type is_local is_signed"},
        {factory<VIR_GenvarDeclaration>(), VR_GENVAR_DECLARATION_KIND,
         "VIRBase VIRBase_Declaration VIRBase_GenvarDeclaration", "name"},
        {factory<VIR_PortDeclaration>(), VR_PORT_DECLARATION_KIND,
         "VIRBase VIRBase_Declaration VIRBase_PortDeclaration", "name port_exp"},
        {factory<VIR_TaskDeclaration>(), VR_TASK_DECLARATION_KIND,
         "VIRBase VIRBase_Declaration VIRBase_TaskDeclaration", "name decl st is_automatic"},
        {factory<VIR_FunctionDeclaration>(), VR_FUNCTION_DECLARATION_KIND,
         "VIRBase VIRBase_Declaration VIRBase_TaskDeclaration VIRBase_FunctionDeclaration",
         "name decl st is_automatic rmsb rlsb ret_type is_signed"},
        {factory<VIR_VariableDeclaration>(), VR_VARIABLE_DECLARATION_KIND,
         "VIRBase VIRBase_Declaration VIRBase_VariableDeclaration", "name var_type is_signed"},
        {factory<VIR_RegisterDeclaration>(), VR_REGISTER_DECLARATION_KIND,
         "VIRBase VIRBase_Declaration VIRBase_VariableDeclaration VIRBase_RegisterDeclaration",
         "name var_type is_signed is_memory msb lsb"},
        {factory<VIR_SignalDeclaration>(), VR_SIGNAL_DECLARATION_KIND,
         "VIRBase VIRBase_Declaration VIRBase_SignalDeclaration",
         "name msb lsb net_type port_type var_type is_signed"},
        {factory<VIR_MemVarDeclaration>(), VR_MEM_VAR_DECLARATION_KIND,
         "VIRBase VIRBase_Declaration VIRBase_VariableDeclaration VIRBase_MemVarDeclaration",
         "name var_type is_signed upper_limit lower_limit"},
        {factory<VIR_Comment>(), VR_COMMENT_KIND, "VIRBase VIRBase_Tuple VIRBase_Comment",
         "text text_length"},
        {factory<VIR_Identifier>(), VR_IDENTIFIER_KIND, "VIRBase VIRBase_Tuple VIRBase_Identifier",
         "name name_length"},
        {factory<VIR_RegisterIdentifier>(), VR_REGISTER_IDENTIFIER_KIND,
         "VIRBase VIRBase_Tuple VIRBase_Identifier VIRBase_RegisterIdentifier",
         "name name_length exp ranges"},
        {factory<VIR_Range>(), VR_RANGE_KIND, "VIRBase VIRBase_Tuple VIRBase_Range", "msb lsb"},
    };
    for (const auto& c : cases) {
        VIR* node = c.make();
        SCOPED_TRACE(VR_KIND_TEXT[c.kind]);
        EXPECT_EQ(node->get_kind(), c.kind);
        // A new node starts with one reference, which belongs to its creator and is given back by
        // the release at the end of the loop.
        EXPECT_EQ(node->get_reference_count(), 1);
        const Dump d = dump(node);
        EXPECT_EQ(joined(d.sections), c.sections);
        EXPECT_EQ(joined(d.keys), c.keys);
        VIRBase::release(node);
    }
}

// Pins the values a node has before any setter runs, as they appear in the dump. An absent list is
// written as empty text, whereas an absent name is written as 0.
TEST(DeclKinds, FreshValues) {
    struct {
        std::function<VIR*()> make;
        const char* key;
        const char* text;
    } cases[] = {
        {factory<VIR_SignalDeclaration>(), "net_type", "VR_WIRE_NET"},  // the one non-zero default
        {factory<VIR_SignalDeclaration>(), "port_type", "VR_NONE_PORT"},
        {factory<VIR_NetDeclaration>(), "net_type", "VR_NONE_NET"},
        {factory<VIR_ParameterDeclaration>(), "var_type", "VR_NONE_VARIABLE"},
        {factory<VIR_FunctionDeclaration>(), "ret_type", "VR_RANGE_RET"},
        {factory<VIR_ModuleDeclaration>(), "is_macro", "False"},
        {factory<VIR_ModuleDeclaration>(), "list_of_parameters", ""},
        {factory<VIR_Identifier>(), "name", "0"},  // a null text
        {factory<VIR_Identifier>(), "name_length", "0"},
    };
    for (const auto& c : cases) {
        VIR* node = c.make();
        // The kind and key are added to the message because all rows share this one check.
        EXPECT_EQ(dump(node).value(c.key), c.text) << VR_KIND_TEXT[node->get_kind()] << " " << c.key;
        VIRBase::release(node);
    }
}

// Source text, module, task and function are scopes as well as nodes, so the same object is
// reached through two base classes. The test checks the way from the scope back to the node, and
// then the start values of the fields that generation fills.
TEST(DeclKinds, ScopesAndLayerDefaults) {
    auto* src = VIR_SourceText::get();
    auto* mod = VIR_ModuleDeclaration::get();
    auto* task = VIR_TaskDeclaration::get();
    auto* func = VIR_FunctionDeclaration::get();
    // Each pair holds one object twice, once as a scope and once as a node; the compiler adjusts
    // the pointers as needed.
    const std::pair<VIRCodeGen_Block*, VIR*> scopes[] = {{src, src}, {mod, mod}, {task, task}, {func, func}};
    // Must stay in the same order as the pairs, since the loop uses one index for both arrays.
    const VR_Kind owners[] = {VR_SOURCE_TEXT_KIND, VR_MODULE_DECLARATION_KIND, VR_TASK_DECLARATION_KIND,
                              VR_FUNCTION_DECLARATION_KIND};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(scopes[i].first->get_owner_kind(), owners[i]);
        // The conversion must return the very same node, not merely an equal one.
        EXPECT_EQ(vir_of_scope(scopes[i].first), scopes[i].second);
    }
    EXPECT_EQ(vir_scope_cast<VIR_TaskDeclaration>(func), func);  // a function is a task too
    EXPECT_TRUE(mod->get_file_path().empty());
    EXPECT_TRUE(mod->template_header.empty() && mod->signal_handler_body.empty() &&
                mod->include_list.empty());
    EXPECT_EQ(mod->header_insert_pos, 0);
    EXPECT_FALSE(mod->is_template);
    EXPECT_FALSE(mod->gate_models_used);
    EXPECT_TRUE(func->ret_type_text.empty());

    // the generation layers of nets and ports start referenced, the other declarations do not
    auto* net = VIR_NetDeclaration::get();
    auto* dnet = VIR_DrivingNetDeclaration::get();
    auto* sig = VIR_SignalDeclaration::get();
    auto* reg = VIR_RegisterDeclaration::get();
    // A net or port counts as used until generation finds otherwise, while a register or module
    // starts as unused.
    EXPECT_TRUE(net->referenced && dnet->referenced && sig->referenced);
    EXPECT_FALSE(reg->referenced || mod->referenced);
    EXPECT_FALSE(dnet->needs_thread);
    // The cast goes through the node base, so it is decided at run time: a net is no scope and
    // gives null.
    EXPECT_EQ(dynamic_cast<VIRCodeGen_Block*>(static_cast<VIR*>(net)), nullptr);
    for (VIR* n : std::initializer_list<VIR*>{src, mod, task, func, net, dnet, sig, reg}) VIRBase::release(n);
}

TEST(DeclEquality, KindsFieldsAndOrderFreeLists) {
    auto* m = named<VIR_ModuleDeclaration>("m");
    auto* macro = named<VIR_ModuleDeclaration>("m");
    // Two modules of the same name differ by the macro flag alone, and setting it back makes them
    // equal again.
    macro->set_is_macro(true);
    EXPECT_FALSE(*m == *macro);
    macro->set_is_macro(false);
    EXPECT_TRUE(*m == *macro);

    // items in another order still compare equal
    m->set_other_items(new VIR_List<VIR>());
    macro->set_other_items(new VIR_List<VIR>());
    m->get_other_items()->append_element_list(named<VIR_NetDeclaration>("a"));
    m->get_other_items()->append_element_list(named<VIR_GenvarDeclaration>("g"));
    macro->get_other_items()->append_element_list(named<VIR_GenvarDeclaration>("g"));
    macro->get_other_items()->append_element_list(named<VIR_NetDeclaration>("a"));
    EXPECT_TRUE(*m == *macro);
    // Makes it three items against two. The list owns this net from here on, which is why it is
    // missing from the releases at the end.
    auto* b = named<VIR_NetDeclaration>("b");
    macro->get_other_items()->append_element_list(b);
    EXPECT_FALSE(*m == *macro);

    // a driving net never equals a plain net with the same net fields
    auto* net = named<VIR_NetDeclaration>("w");
    auto* dnet = named<VIR_DrivingNetDeclaration>("w");
    // Asked in both directions, because each operand's own class may decide the comparison.
    EXPECT_FALSE(*net == *dnet);
    EXPECT_FALSE(*dnet == *net);

    // every parameter field takes part
    auto* p = named<VIR_ParameterDeclaration>("P");
    // The second parameter starts equal, so the local flag set next is the only difference.
    auto* lp = named<VIR_ParameterDeclaration>("P");
    EXPECT_TRUE(*p == *lp);
    lp->set_is_local(true);
    EXPECT_FALSE(*p == *lp);

    // the length companion of a text takes part
    auto* x = ident("x");
    auto* x2 = ident("x");
    // The text is still "x", with a true length of 1, so only the stored length differs.
    x2->set_name_length(7);
    EXPECT_FALSE(*x == *x2);

    // The items of the two modules go with their lists and must not be released here a second
    // time.
    for (VIR* n : std::initializer_list<VIR*>{m, macro, net, dnet, p, lp, x, x2}) VIRBase::release(n);
}

// Dimensions and initial values decide only when both sides have them; if one side lacks them, the
// names alone settle the matter.
TEST(DeclEquality, RegisterIdentifierFieldsCountOnlyBetweenRegisterIdentifiers) {
    // Builds a name with an optional list of dimensions and an optional initial value. With 0
    // dimensions the list stays null instead of empty, and a null init leaves the expression null,
    // which makes the one-sided cases possible.
    auto make = [](const char* name, int dims, const char* init) {
        auto* r = VIR_RegisterIdentifier::get();
        r->set_name(name);
        if (dims) {
            r->set_ranges(new VIR_List<VIR_Range>());
            // The ranges have no bounds, so the cases with 1 and 2 dimensions differ only in how
            // many there are.
            for (int i = 0; i < dims; ++i) r->get_ranges()->append_element_list(VIR_Range::get());
        }
        if (init) {
            auto* e = VIR_StringExpression::get();
            e->set_str(init);
            // Hands the reference to the identifier, so the lambda does not release the
            // expression.
            r->set_exp(e);
        }
        return r;
    };
    struct {
        VIR* left;
        VIR* right;
        bool equal;
    } cases[] = {
        {make("a", 1, nullptr), make("a", 2, nullptr), false},  // dimensions differ
        {make("a", 1, nullptr), make("a", 0, nullptr), true},   // dimensions on one side only
        {make("a", 0, "1"), make("a", 0, "2"), false},          // initial values differ
        {make("a", 0, "1"), make("a", 0, nullptr), true},       // initial value on one side only
        {make("a", 2, "1"), ident("a"), true},                  // against a plain name: the name only
        {make("a", 0, nullptr), make("b", 0, nullptr), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(*c.left == *c.right, c.equal);
        // Equality has to be symmetric, also where the operands are of different classes, as with
        // the plain name.
        EXPECT_EQ(*c.right == *c.left, c.equal);
        VIRBase::release(c.left);
        VIRBase::release(c.right);
    }
}

// Each module is an item of its own list, so a comparison that simply followed the items would
// never end.
TEST(DeclEquality, ModuleHoldingItselfCompares) {
    auto* a = named<VIR_ModuleDeclaration>("m");
    auto* b = named<VIR_ModuleDeclaration>("m");
    for (auto* m : {a, b}) {
        m->set_other_items(new VIR_List<VIR>());
        // get_a_copy returns the same node with one more reference, so each module now has a count
        // of 2 and contains itself.
        m->get_other_items()->append_element_list(m->get_a_copy());
    }
    EXPECT_TRUE(*a == *b);
    for (auto* m : {a, b}) {
        // Removing the item does not give up its reference. The two releases below therefore
        // return the creator's reference and the one the list had; without breaking the cycle
        // first, the count could not fall to zero in order.
        m->get_other_items()->remove_element_list(m);  // break the cycle before releasing
        VIRBase::release(m);
        VIRBase::release(m);
    }
}

// Follows the count of msb: 1 at creation, handed to a; 2 with the reference for b; 3 with the one
// the test keeps. Releasing a leaves 2 and releasing b leaves 1, so the node outlives both nets.
TEST(DeclOwnership, SharedChildrenAreReleasedOncePerHolder) {
    // wire [3:0] a, b; gives both nets the same bounds, one reference per net
    auto* msb = VIR_StringExpression::get();
    auto* lsb = VIR_StringExpression::get();
    auto* a = named<VIR_NetDeclaration>("a");
    auto* b = named<VIR_NetDeclaration>("b");
    // The setter takes over the creator's reference, so a adds nothing to the count.
    a->set_msb(msb);
    a->set_lsb(lsb);
    // The second net needs a reference of its own, or the release of both nets would give the same
    // one back twice.
    b->set_msb(msb->get_a_copy());
    b->set_lsb(lsb->get_a_copy());
    msb->get_a_copy();  // the test's own reference
    VIRBase::release(a);
    EXPECT_EQ(msb->get_reference_count(), 2);
    VIRBase::release(b);
    EXPECT_EQ(msb->get_reference_count(), 1);
    VIRBase::release(msb);

    // a task declaration arrives wrapped in a one-element list among the module items
    auto* mod = named<VIR_ModuleDeclaration>("m");
    auto* task = named<VIR_TaskDeclaration>("t");
    // The task's only reference passes to this list, and the list's to the module, so releasing
    // the module has to reach the task through two levels.
    auto* wrapped = new VIR_List<VIR_Declaration>();
    wrapped->append_element_list(task);
    mod->set_other_items(new VIR_List<VIR>());
    mod->get_other_items()->append_element_list(wrapped);
    // Keeps the task alive after its module is gone, so that its count can still be read: 2 before
    // the release, 1 after.
    task->get_a_copy();
    VIRBase::release(mod);
    EXPECT_EQ(task->get_reference_count(), 1);
    VIRBase::release(task);
}

// The node must hold its own characters, because the caller's text may change or vanish after the
// call.
TEST(DeclTexts, CommentTextIsOwnedAndMeasured) {
    auto* c = VIR_Comment::get();
    std::string text = "// note";
    c->set_text(text.c_str());
    // Changes the caller's string after it was handed over; the comment must still begin with a
    // slash.
    text[0] = 'X';
    EXPECT_STREQ(c->get_text(), "// note");
    // Two slashes, one space and the four letters of "note" make 7, without the closing zero.
    EXPECT_EQ(c->get_text_length(), 7);
    // A null text is ignored and leaves the earlier one in place.
    c->set_text(nullptr);
    EXPECT_STREQ(c->get_text(), "// note");
    VIRBase::release(c);
}

// The root passes its folder on to the units in its description list at the moment of the call, so
// the list must be filled before the call that counts.
TEST(UnitFolders, SourceTextRecordsTheFolderInEveryModuleAndPrimitive) {
    auto* root = VIR_SourceText::get();
    root->set_file_path("src/");  // no description list yet: nothing to do
    root->set_description_list(new VIR_List<VIR_Declaration>());
    // A top-level parameter has no folder; it stands first so that the loop over the units must
    // step past it.
    auto* param = named<VIR_ParameterDeclaration>("W");
    auto* a = named<VIR_ModuleDeclaration>("a");
    auto* b = named<VIR_ModuleDeclaration>("b");
    auto* p = named<VIR_UDPDeclaration>("p");
    for (VIR_Declaration* d : std::initializer_list<VIR_Declaration*>{param, a, p, b})
        root->get_description_list()->append_element_list(d);
    // 302 characters with the two slashes.
    const std::string deep = "/" + std::string(300, 'd') + "/";  // longer than any fixed buffer
    root->set_file_path(deep.c_str());
    EXPECT_EQ(a->get_file_path(), deep);
    EXPECT_EQ(b->get_file_path(), deep);
    EXPECT_EQ(p->get_file_path(), deep);
    // A unit's folder can be set alone afterwards, but a further call on the root would overwrite
    // it.
    a->set_file_path("x/");
    EXPECT_EQ(a->get_file_path(), "x/");
    VIRBase::release(root);
}

// ---- XML dump of a design ------------------------------------------------------------

bool exists(const std::string& path) {
    return std::ifstream(path).good();
}

// Compares a written file with its golden; LUMO_UPDATE_GOLDEN=1 rewrites the golden instead.
void expect_golden(const std::string& written, const std::string& golden_name) {
    const std::string golden = std::string(LUMO_TESTS_DIR) + "/ir/golden/" + golden_name;
    const std::string text = slurp(written);
    // In update mode the function returns before comparing, so such a run proves nothing about the
    // text.
    if (std::getenv("LUMO_UPDATE_GOLDEN")) {
        std::ofstream(golden, std::ios::binary) << text;
        return;
    }
    // A missing golden stops here; otherwise it would read as empty and be reported as a
    // difference.
    ASSERT_TRUE(exists(golden)) << golden;
    EXPECT_EQ(text, slurp(golden)) << "differs from " << golden;
}

void expect_well_formed(const std::string& path) {
    // The assertion leaves only this helper, so the calling test goes on with its other checks.
    ASSERT_EQ(std::system("command -v xmllint >/dev/null 2>&1"), 0) << "xmllint is needed";
    // Parses the file without printing it; the exit code is 0 only for well-formed XML. The quotes
    // protect a path with spaces from the shell.
    EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0) << path;
}

// Ids in the goldens start from a known value; the counter only has to stay unique.
class DumpFixture : public ::testing::Test {
protected:
    // Remembers the global state first, then replaces it, so that TearDown can put it back after
    // failed checks too.
    void SetUp() override {
        saved_counter = VIRBase::l_auto_inc_id;
        // Nodes take their ids from this counter, and the ids end up in the files, so the goldens
        // match only if the count starts from the same value each time.
        VIRBase::l_auto_inc_id = 0;
        // The closing slash is part of the value, because file names are appended to it directly.
        // The process id separates runs that happen at the same time.
        dir = ::testing::TempDir() + "decls_dump_" + std::to_string(::getpid()) + "/";
        ASSERT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
        saved_logger = errStream;
        errStream = &logger;
    }
    void TearDown() override {
        errStream = saved_logger;
        // The counter only moves up here, so that no id is given out twice. With 500 saved and 40
        // reached in the test it returns to 500; with 10 saved and 40 reached it stays at 40.
        if (VIRBase::l_auto_inc_id < saved_counter) VIRBase::l_auto_inc_id = saved_counter;
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    long saved_counter = 0;
    std::string dir;
    // Counts the errors of one test; the global pointer refers to it only between SetUp and
    // TearDown.
    ErrorLogger logger;
    ErrorLogger* saved_logger = nullptr;
};

// Gives a port with direction and net type but no range; the caller owns it until a list takes it.
VIR_SignalDeclaration* port(const char* name, VR_PortType dir, VR_NetType net) {
    auto* s = named<VIR_SignalDeclaration>(name);
    s->set_port_type(dir);
    s->set_net_type(net);
    return s;
}

// A design of two modules that share the top-level parameter W: top holds its object, sub
// (dumped later) a reference.
VIR_SourceText* two_module_design(VIR_ParameterDeclaration*& shared) {
    auto* root = VIR_SourceText::get();
    root->set_description_list(new VIR_List<VIR_Declaration>());
    shared = named<VIR_ParameterDeclaration>("W");
    root->get_description_list()->append_element_list(shared);

    auto* top = named<VIR_ModuleDeclaration>("top");
    top->set_list_of_ports(new VIR_List<VIR_Declaration>());
    top->get_list_of_ports()->append_element_list(port("clk", VR_INPUT_PORT, VR_NONE_NET));
    top->set_list_of_parameters(new VIR_List<VIR_Declaration>());
    // One extra reference for each module that lists W, besides the one the root's list took over.
    top->get_list_of_parameters()->append_element_list(shared->get_a_copy());
    auto* items = new VIR_List<VIR>();
    auto* mem = VIR_RegisterDeclaration::get();
    auto* mem_name = VIR_RegisterIdentifier::get();
    mem_name->set_name("mem");
    mem_name->set_ranges(new VIR_List<VIR_Range>());
    // The range has no bounds, so the dump also covers null children.
    mem_name->get_ranges()->append_element_list(VIR_Range::get());
    mem->set_name(mem_name);
    mem->set_var_type(VR_REG_VARIABLE);
    items->append_element_list(mem);
    auto* note = VIR_Comment::get();
    // The text contains <, & and a double quote, characters that have to be escaped in XML.
    note->set_text("a < b & \"c\"");
    items->append_element_list(note);
    top->set_other_items(items);
    root->get_description_list()->append_element_list(top);

    auto* sub = named<VIR_ModuleDeclaration>("sub");
    // Gives the macro flag a value other than its default in one of the two goldens.
    sub->set_is_macro(true);
    sub->set_list_of_parameters(new VIR_List<VIR_Declaration>());
    sub->get_list_of_parameters()->append_element_list(shared->get_a_copy());
    auto* f = named<VIR_FunctionDeclaration>("f");
    // Makes the function return an integer, so that this key too differs from its default.
    f->set_ret_type(VR_INTEGER_RET);
    f->set_decl(new VIR_List<VIR_Declaration>());
    f->get_decl()->append_element_list(port("x", VR_INPUT_PORT, VR_WIRE_NET));
    sub->set_other_items(new VIR_List<VIR>());
    sub->get_other_items()->append_element_list(f);

    // generate for (...) begin : gen wire a, b; end  case (...) default: ; endcase endgenerate
    auto* loop = VIR_GenerateLoop::get();
    loop->set_blockid(ident("gen"));
    // Two nets declared together form a list that is itself one item of the loop, so the dump has
    // to cope with a list inside a list.
    auto* wires = new VIR_List<VIR_Declaration>();
    for (const char* w : {"a", "b"}) {
        auto* net = named<VIR_NetDeclaration>(w);
        net->set_net_type(VR_WIRE_NET);
        wires->append_element_list(net);
    }
    loop->set_items(new VIR_List<VIR>());
    loop->get_items()->append_element_list(wires);
    auto* gcase = VIR_GenerateCase::get();
    auto* dflt = VIR_GenerateCaseItem::get();
    // The default branch has neither labels nor a statement, which leaves its other fields null.
    dflt->set_is_default(true);
    gcase->set_items(new VIR_List<VIR_GenerateCaseItem>());
    gcase->get_items()->append_element_list(dflt);
    auto* region = VIR_GenerateInstantiation::get();
    region->set_items(new VIR_List<VIR>());
    region->get_items()->append_element_list(loop);
    region->get_items()->append_element_list(gcase);
    // The loop and the case hang below one generate region, which is the second item of sub, after
    // the function.
    sub->get_other_items()->append_element_list(region);
    root->get_description_list()->append_element_list(sub);
    root->get_description_list()->append_element_list(named<VIR_UDPDeclaration>("prim"));
    return root;
}

TEST_F(DumpFixture, ModulesMatchTheirGoldensAndShareAcrossFiles) {
    VIR_ParameterDeclaration* shared = nullptr;
    auto* root = two_module_design(shared);
    // Sets the folder of each module and primitive, so it must come after the design is complete
    // and before the save.
    root->set_file_path(dir.c_str());
    root->start_save(FIR_XML);

    // W is dumped only inside the modules that refer to it.
    EXPECT_FALSE(exists(dir + "MOD_W.xml"));  // a top-level parameter has no file
    EXPECT_FALSE(root->get_saved_flag());     // the root is never written itself
    for (const char* name : {"MOD_top.xml", "MOD_sub.xml"}) {
        SCOPED_TRACE(name);
        expect_golden(dir + name, name);
        expect_well_formed(dir + name);
    }
    // The primitive has no golden; its file has to exist and be well formed.
    ASSERT_TRUE(exists(dir + "UDP_prim.xml"));
    expect_well_formed(dir + "UDP_prim.xml");
    const std::string sub = slurp(dir + "MOD_sub.xml");
    // Modules are saved in list order, so top has written W in full and marked it as saved. When
    // sub comes to it, only a reference with the same id is written, which points into the other
    // file.
    EXPECT_NE(sub.find("<LOR IDRef=\"" + std::to_string(shared->get_class_id()) + "\"></LOR>"),
              std::string::npos);
    EXPECT_EQ(logger.error_count, 0);
    // Releases the whole design, the shared parameter included, so its id has to be read before
    // this.
    VIRBase::release(root);
}

TEST_F(DumpFixture, OtherFormatsWriteNothing) {
    VIR_ParameterDeclaration* shared = nullptr;
    auto* root = two_module_design(shared);
    root->set_file_path(dir.c_str());
    // All three are tried on one design, since a format that writes nothing must not mark nodes as
    // saved either.
    for (FIR_Types f : {FIR_TXT, FIR_BIN, FIR_MDB}) root->start_save(f);
    EXPECT_FALSE(exists(dir + "MOD_top.xml"));
    // A flag set by mistake would make a later XML save write a mere reference where the node
    // itself is due.
    EXPECT_FALSE(shared->get_saved_flag());
    VIRBase::release(root);
}

TEST_F(DumpFixture, UnwritableFileIsReportedAndTheOthersAreWritten) {
    VIR_ParameterDeclaration* shared = nullptr;
    auto* root = two_module_design(shared);
    root->set_file_path(dir.c_str());
    // Index 1 is top, because W is the first unit of the design.
    auto* top = vir_cast<VIR_ModuleDeclaration>(root->get_description_list()->get_elements()[1]);
    const std::string bad = dir + "missing-folder/";
    // Has to follow the call on the root, which would otherwise replace this folder. The folder is
    // never created, so opening the file fails.
    top->set_file_path(bad.c_str());
    ::testing::internal::CaptureStdout();
    root->start_save(FIR_XML);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The whole output is compared, so the failure is reported once and the other units print
    // nothing.
    EXPECT_EQ(out, "Error Can not create " + bad + "MOD_top.xml\n");
    EXPECT_EQ(logger.error_count, 1);
    EXPECT_FALSE(exists(bad + "MOD_top.xml"));
    // The units after the failed one are still saved.
    ASSERT_TRUE(exists(dir + "MOD_sub.xml"));
    expect_well_formed(dir + "MOD_sub.xml");
    VIRBase::release(root);
}

}  // namespace
