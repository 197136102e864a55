/*
 * Checks the nodes of Verilog user-defined primitives, from single table rows up to a whole
 * primitive saved to disk. Small helpers build symbol lists, edge inputs and rows, and the tests
 * compare their dumps, their equality and their reference counts. The last test builds a flip-flop
 * and a module that uses it, saves both as XML and compares the primitive's file with a stored
 * golden. That file contains class ids, so the order in which the nodes are created is part of the
 * expected result.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "dump_probe.h"

namespace {

using namespace vir_dump_probe;

// Makes one node per symbol, in table order. An empty vector gives an empty list and not null, so
// callers that want no list must pass null themselves.
VIR_List<VIR_LevelSymbol>* levels(const std::vector<VR_LevelSymbolType>& symbols) {
    auto* l = new VIR_List<VIR_LevelSymbol>();
    for (auto s : symbols) {
        auto* sym = VIR_LevelSymbol::get();
        sym->set_level_symbol(s);
        l->append_element_list(sym);
    }
    return l;
}

// The lists hold the symbols before and after the input that has the edge, and the node takes them
// over. A side without symbols may be null: for (01) 0 the left is null and the right holds a
// single 0.
VIR_EdgeInput* edge_input(VIR_List<VIR_LevelSymbol>* left, tag_Edge_Indicator_struct ind,
                          VIR_List<VIR_LevelSymbol>* right) {
    auto* e = VIR_EdgeInput::get();
    e->set_left(left);
    e->set_edge_indicator(ind);
    e->set_right(right);
    return e;
}

// A row with an edge. is_level keeps its default, False, and the level list stays null; the inputs
// are held by the edge input instead.
VIR_SequentialEntry* edge_row(VIR_EdgeInput* inputs, VR_LevelSymbolType current, VR_OutputSymbolType next) {
    auto* row = VIR_SequentialEntry::get();
    row->set_edge_input(inputs);
    row->set_current(current);
    row->set_next(next);
    return row;
}

// The counterpart for a row without an edge: is_level is set, the symbols go straight into the
// row's own list, and edge_input stays null.
VIR_SequentialEntry* level_row(const std::vector<VR_LevelSymbolType>& inputs, VR_LevelSymbolType current,
                               VR_OutputSymbolType next) {
    auto* row = VIR_SequentialEntry::get();
    row->set_is_level(true);
    row->set_level_symbol_list(levels(inputs));
    row->set_current(current);
    row->set_next(next);
    return row;
}

TEST(PrimitiveNodes, FreshNodesDumpTheirKeysInOrder) {
    const struct {
        std::function<VIR*()> make;
        // Stored next to the maker so that the kind itself can be checked, and so that the trace
        // can name it before a node exists.
        VR_Kind kind;
        Keys keys;
        Keys sections;
    } cases[] = {
        {[] { return VIR_UDPCombinationalBody::get(); },
         VR_UDP_COMBINATIONAL_BODY_KIND,
         {"name", "entries"},
         {"VIRBase", "VIRBase_Declaration", "VIRBase_UDPBodyDeclaration", "VIRBase_UDPCombinationalBody"}},
        {[] { return VIR_UDPSequentialBody::get(); },
         VR_UDP_SEQUENTIAL_BODY_KIND,
         {"name", "entries", "init_val"},
         {"VIRBase", "VIRBase_Declaration", "VIRBase_UDPBodyDeclaration", "VIRBase_UDPSequentialBody"}},
        {[] { return VIR_UDPDeclaration::get(); },
         VR_UDP_DECLARATION_KIND,
         {"name", "output_port", "input_ports", "port_declarations", "body"},
         {"VIRBase", "VIRBase_Declaration", "VIRBase_UDPDeclaration"}},
        {[] { return VIR_CombinationalEntry::get(); },
         VR_COMBINATIONAL_ENTRY_KIND,
         {"level_symbol_list", "output"},
         {"VIRBase", "VIRBase_Entry", "VIRBase_CombinationalEntry"}},
        {[] { return VIR_SequentialEntry::get(); },
         VR_SEQUENTIAL_ENTRY_KIND,
         {"edge_input", "current", "next", "is_level", "level_symbol_list"},
         {"VIRBase", "VIRBase_Entry", "VIRBase_SequentialEntry"}},
        {[] { return VIR_LevelSymbol::get(); },
         VR_LEVEL_SYMBOL_KIND,
         {"level_symbol"},
         {"VIRBase", "VIRBase_Entry", "VIRBase_LevelSymbol"}},
        {[] { return VIR_EdgeInput::get(); },
         VR_EDGE_INPUT_KIND,
         {"left", "right", "edge_indicator_edge", "edge_indicator_level1", "edge_indicator_level2"},
         {"VIRBase", "VIRBase_Tuple", "VIRBase_EdgeInput"}},
        {[] { return VIR_UDPInstantiation::get(); },
         VR_UDP_INSTANTIATION_KIND,
         {"name", "msb", "lsb", "label", "drvst", "delay", "output_port_connection",
          "input_port_connections"},
         {"VIRBase", "VIRBase_Instantiation", "VIRBase_UDPInstantiation"}},
    };
    for (const auto& c : cases) {
        // Set before the node is made, so the name comes from the table's kind and not from the
        // node under test.
        SCOPED_TRACE(VR_KIND_TEXT[c.kind]);
        VIR* node = c.make();
        EXPECT_EQ(node->get_kind(), c.kind);
        Dump d = dump(node);
        EXPECT_EQ(d.keys, c.keys);
        EXPECT_EQ(d.sections, c.sections);
        VIRBase::release(node);
    }
}

TEST(PrimitiveNodes, TableRowsAsWritten) {
    const struct {
        // Just a label for failure messages; nothing parses it. The node is built by hand to match
        // it.
        const char* source;
        std::function<VIR*()> make;
        // The node's own fields, each with a space in front. A child is written after a colon as
        // its class in braces, a null child leaves nothing after the colon, and a plain value
        // follows an equals sign.
        const char* own;
    } cases[] = {
        {"0 1 : 1 ;",
         [] {
             auto* row = VIR_CombinationalEntry::get();
             // The two symbols before the colon form the list, and the one after it is the output.
             row->set_level_symbol_list(levels({VR_ZERO_LEVEL, VR_ONE_LEVEL}));
             row->set_output(VR_ONE_OUTPUT);
             return row;
         },
         " level_symbol_list:{List} output=VR_ONE_OUTPUT"},
        {"(01) 0 : ? : - ;",
         [] {
             // The edge is on the first input, so nothing is on its left and the 0 is on its
             // right. The ? of the current state becomes VR_UNKNOWN_LEVEL, and the - for no change
             // becomes VR_NONE_OUTPUT.
             return edge_row(
                 edge_input(nullptr, {VR_ZERO_LEVEL, VR_ONE_LEVEL, VR_RISE_EDGE}, levels({VR_ZERO_LEVEL})),
                 VR_UNKNOWN_LEVEL, VR_NONE_OUTPUT);
         },
         " edge_input:{EdgeInput} current=VR_UNKNOWN_LEVEL next=VR_NONE_OUTPUT is_level=False "
         "level_symbol_list:"},
        {"its edge input",
         [] {
             // The indicator is initialised as first level, second level, edge, but it is dumped
             // with the edge first. It becomes three keys of the edge input and not a child.
             return edge_input(nullptr, {VR_ZERO_LEVEL, VR_ONE_LEVEL, VR_RISE_EDGE}, levels({VR_ZERO_LEVEL}));
         },
         " left: right:{List} edge_indicator_edge=VR_RISE_EDGE edge_indicator_level1=VR_ZERO_LEVEL "
         "edge_indicator_level2=VR_ONE_LEVEL"},
        {"the edge input of 1 r : 0 : 1 ;",
         [] {
             // An edge written as the letter r has no levels of its own, so both are
             // VR_NONE_LEVEL. The form (01) gives the same edge value but keeps its 0 and 1.
             return edge_input(levels({VR_ONE_LEVEL}), {VR_NONE_LEVEL, VR_NONE_LEVEL, VR_RISE_EDGE}, nullptr);
         },
         " left:{List} right: edge_indicator_edge=VR_RISE_EDGE edge_indicator_level1=VR_NONE_LEVEL "
         "edge_indicator_level2=VR_NONE_LEVEL"},
        {"0 ? : 1 : 1 ;",
         [] {
             // No input has an edge here, so the row is a level row and both symbols go into its
             // list.
             return level_row({VR_ZERO_LEVEL, VR_UNKNOWN_LEVEL}, VR_ONE_LEVEL, VR_ONE_OUTPUT);
         },
         " edge_input: current=VR_ONE_LEVEL next=VR_ONE_OUTPUT is_level=True level_symbol_list:{List}"},
        {"a table after initial q = 1;",
         [] {
             auto* body = VIR_UDPSequentialBody::get();
             body->set_init_val(VR_ONE_INITVALUE);
             return body;
         },
         " name: entries: init_val=VR_ONE_INITVALUE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        VIR* node = c.make();
        EXPECT_EQ(dump(node).own(), c.own);
        VIRBase::release(node);
    }
}

TEST(PrimitiveNodes, EdgeInputEquality) {
    using Make = std::function<VIR*()>;
    // Returns a maker instead of a node. An empty vector stands for a null left list, since
    // levels() would return an empty list. The right side is null in every pair, so it has no part
    // in the results.
    auto input = [](tag_Edge_Indicator_struct ind, std::vector<VR_LevelSymbolType> left) {
        // Captured by value because the maker runs long after the arguments of this call are gone.
        return [=]() -> VIR* { return edge_input(left.empty() ? nullptr : levels(left), ind, nullptr); };
    };
    // The reference indicator, (01) as a rise. The next rows change its edge, its first level and
    // its second level, one at a time.
    const tag_Edge_Indicator_struct rise{VR_ZERO_LEVEL, VR_ONE_LEVEL, VR_RISE_EDGE};
    const struct {
        const char* what;
        Make a, b;
        bool equal;
    } cases[] = {
        {"same", input(rise, {VR_ONE_LEVEL}), input(rise, {VR_ONE_LEVEL}), true},
        {"other edge", input(rise, {}), input({VR_ZERO_LEVEL, VR_ONE_LEVEL, VR_P_EDGE}, {}), false},
        {"other first level", input(rise, {}), input({VR_X_LEVEL, VR_ONE_LEVEL, VR_RISE_EDGE}, {}), false},
        {"other second level", input(rise, {}), input({VR_ZERO_LEVEL, VR_X_LEVEL, VR_RISE_EDGE}, {}), false},
        {"a permutation of the symbols before the edge", input(rise, {VR_ONE_LEVEL, VR_ZERO_LEVEL}),
         input(rise, {VR_ZERO_LEVEL, VR_ONE_LEVEL}), true},
        {"other symbols before the edge", input(rise, {VR_ONE_LEVEL}), input(rise, {VR_ZERO_LEVEL}), false},
        {"left null on one side", input(rise, {VR_ONE_LEVEL}), input(rise, {}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VIR* a = c.a();
        VIR* b = c.b();
        EXPECT_EQ(*a == *b, c.equal);
        // The same pair the other way round, so the result must not depend on which node is on the
        // left.
        EXPECT_EQ(*b == *a, c.equal);
        VIRBase::release(a);
        VIRBase::release(b);
    }
}

TEST(PrimitiveNodes, DeclarationIsAScopeWithAFolder) {
    auto* udp = VIR_UDPDeclaration::get();
    // Seen as a scope, the declaration must still report its own kind and convert back to the same
    // node.
    VIRCodeGen_Block* scope = udp;
    EXPECT_EQ(scope->get_owner_kind(), VR_UDP_DECLARATION_KIND);
    EXPECT_EQ(vir_scope_cast<VIR_UDPDeclaration>(scope), udp);
    EXPECT_EQ(udp->get_parent_block(), nullptr);
    EXPECT_EQ(udp->get_file_path(), "");
    // 302 characters with the two slashes, enough to overflow a short fixed buffer.
    const std::string deep = "/" + std::string(300, 'd') + "/";  // no length limit
    udp->set_file_path(deep.c_str());
    EXPECT_EQ(udp->get_file_path(), deep);
    // Passes the getter's text back to the setter, which must leave the path whole. A setter that
    // threw away the old value before reading its argument could lose it here.
    udp->set_file_path(udp->get_file_path().c_str());
    EXPECT_EQ(udp->get_file_path(), deep);
    // Takes the place of the usual release, so neither pointer may be used or released afterwards.
    delete scope;  // destroying through the scope interface runs the whole node's destructor

    auto* inst = VIR_UDPInstantiation::get();
    // A new instance is not yet linked to a primitive; make_top shows the link being set.
    EXPECT_EQ(inst->get_instantiated_udp(), nullptr);
    EXPECT_EQ(inst->get_default_nettype(), VR_WIRE_NET);
    VIRBase::release(inst);
}

TEST(PrimitiveNodes, InstancesOfOneStatementShareTheirParts) {
    // p #3 u1(o, a, b), u2(o2, c, d);
    auto* name = ident("p");
    auto* delay = VIR_Delay2::get();
    auto* u1 = VIR_UDPInstantiation::get();
    auto* u2 = VIR_UDPInstantiation::get();
    u1->set_name(name);
    u1->set_delay(delay);
    // u1 was given the first references, so u2 needs one of its own to each shared part. The ports
    // set below belong to u1 alone and go with it.
    u2->set_name(name->get_a_copy());
    u2->set_delay(delay->get_a_copy());
    u1->set_output_port_connection(ref("o"));
    auto* inputs = new VIR_List<VIR_Expression>();
    inputs->append_element_list(ref("a"));
    inputs->append_element_list(ref("b"));
    u1->set_input_port_connections(inputs);
    EXPECT_EQ(delay->get_reference_count(), 2);
    VIRBase::release(u1);
    // Both parts drop from 2 to 1 when u1 goes. The pointers stay usable until u2 is released as
    // well.
    EXPECT_EQ(delay->get_reference_count(), 1);
    EXPECT_EQ(name->get_reference_count(), 1);
    VIRBase::release(u2);  // frees the shared parts; the sanitizer build checks once only
}

// primitive srff (q, s, r);
//   output q; reg q; input s, r;
//   initial q = 1;
//   table
//     (01) 0 : ? : 1 ;
//      0   f : ? : 0 ;
//      0   0 : ? : - ;
//   endtable
// endprimitive
// built by hand in the parser's shape: the header ports named by port declarations, their directions in
// port_declarations.
VIR_UDPDeclaration* make_srff() {
    auto* udp = VIR_UDPDeclaration::get();
    udp->set_name(ident("srff"));
    // A header port has a name and no direction; the directions follow in the declarations.
    auto port = [](const char* n) {
        auto* p = VIR_PortDeclaration::get();
        p->set_name(ident(n));
        return p;
    };
    udp->set_output_port(port("q"));
    auto* inputs = new VIR_List<VIR_Declaration>();
    inputs->append_element_list(port("s"));
    inputs->append_element_list(port("r"));
    udp->set_input_ports(inputs);

    auto signal = [](const char* n, VR_PortType dir) {
        auto* d = VIR_SignalDeclaration::get();
        d->set_name(ident(n));
        d->set_port_type(dir);
        return d;
    };
    auto* decls = new VIR_List<VIR_Declaration>();
    // q is entered twice, as an output and then as a reg, followed by s and r. These four entries
    // keep the order of the source, and so must the golden.
    decls->append_element_list(signal("q", VR_OUTPUT_PORT));
    auto* reg = VIR_RegisterDeclaration::get();
    reg->set_name(ident("q"));
    reg->set_var_type(VR_REG_VARIABLE);
    decls->append_element_list(reg);
    decls->append_element_list(signal("s", VR_INPUT_PORT));
    decls->append_element_list(signal("r", VR_INPUT_PORT));
    udp->set_port_declarations(decls);

    auto* body = VIR_UDPSequentialBody::get();
    body->set_init_val(VR_ONE_INITVALUE);
    auto* rows = new VIR_List<VIR_SequentialEntry>();
    // First row, (01) 0: the edge is on s and the 0 for r comes after it, so the right list is
    // filled.
    rows->append_element_list(
        edge_row(edge_input(nullptr, {VR_ZERO_LEVEL, VR_ONE_LEVEL, VR_RISE_EDGE}, levels({VR_ZERO_LEVEL})),
                 VR_UNKNOWN_LEVEL, VR_ONE_OUTPUT));
    // Second row, 0 f: the edge is on r, so the 0 for s goes to the left list. The letter f
    // carries no levels.
    rows->append_element_list(
        edge_row(edge_input(levels({VR_ZERO_LEVEL}), {VR_NONE_LEVEL, VR_NONE_LEVEL, VR_FALL_EDGE}, nullptr),
                 VR_UNKNOWN_LEVEL, VR_ZERO_OUTPUT));
    // Third row: no edge, and - keeps the state, so the next value is VR_NONE_OUTPUT.
    rows->append_element_list(level_row({VR_ZERO_LEVEL, VR_ZERO_LEVEL}, VR_UNKNOWN_LEVEL, VR_NONE_OUTPUT));
    body->set_entries(rows);
    udp->set_body(body);
    return udp;
}

// module top; srff u1 (q, s, r); endmodule, after elaboration: the instance holds the
// primitive's own name identifier.
VIR_ModuleDeclaration* make_top(VIR_UDPDeclaration* udp) {
    auto* top = VIR_ModuleDeclaration::get();
    top->set_name(ident("top"));
    auto* inst = VIR_UDPInstantiation::get();
    // Adds a reference to the primitive's own identifier, so udp must already have its name. A new
    // identifier with the same text would not be shared, and the golden test depends on the
    // sharing.
    inst->set_name(udp->get_name()->get_a_copy());
    inst->set_label(ident("u1"));
    // The link takes no reference: udp is passed as it is, and the caller still gives it to the
    // list of units, which owns it.
    inst->set_instantiated_udp(udp);
    inst->set_output_port_connection(ref("q"));
    auto* inputs = new VIR_List<VIR_Expression>();
    inputs->append_element_list(ref("s"));
    inputs->append_element_list(ref("r"));
    inst->set_input_port_connections(inputs);
    auto* items = new VIR_List<VIR>();
    items->append_element_list(inst);
    top->set_other_items(items);
    return top;
}

TEST(PrimitiveDump, SequentialPrimitiveMatchesGolden) {
    namespace fs = std::filesystem;
    // Class ids appear in the file: start them at 0 so the golden does not depend on the tests
    // that ran before; ids are moved past every id handed out so far afterwards.
    const long ids_before = VIRBase::l_auto_inc_id;
    VIRBase::l_auto_inc_id = 0;

    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder = fs::path(::testing::TempDir()) / ("udp_golden_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // Ends in a slash because file names are appended to it directly.
    const std::string prefix = folder.string() + "/";

    // The primitive is built before the root and the module, and nodes take their ids as they are
    // created. Moving this line would change the ids in the golden.
    auto* udp = make_srff();
    auto* root = VIR_SourceText::get();
    auto* units = new VIR_List<VIR_Declaration>();
    units->append_element_list(make_top(udp));  // the module comes first, so it writes srff's name
    units->append_element_list(udp);
    root->set_description_list(units);
    root->set_file_path(prefix.c_str());
    // This one call writes a file for each of the two units, and both are read below.
    root->start_save(FIR_XML);

    const std::string udp_file = prefix + "UDP_srff.xml";
    const std::string mod_file = prefix + "MOD_top.xml";
    const std::string golden = std::string(LUMO_TESTS_DIR) + "/ir/golden/UDP_srff.xml";
    const std::string written = slurp(udp_file);
    // With the variable set, even to an empty value, the golden is replaced by this run's output,
    // and the comparison after it can then say nothing about changes. The temporary stream is
    // closed at the end of its statement, before the golden is read.
    if (std::getenv("LUMO_UPDATE_GOLDEN")) {
        std::ofstream(golden, std::ios::binary) << written;
    }
    EXPECT_EQ(written, slurp(golden));
    // the name shared with the module's instance is a reference here, to the module's file
    EXPECT_NE(written.find("<param name=\"name\">\n<LOR IDRef="), std::string::npos);
    EXPECT_NE(slurp(mod_file).find("<param name=\"name\">srff</param>"), std::string::npos);

    // Asks the shell whether the tool exists and discards its output; a status of 0 means it was
    // found.
    if (std::system("command -v xmllint >/dev/null 2>&1") == 0) {
        for (const std::string& f : {udp_file, mod_file})
            EXPECT_EQ(std::system(("xmllint --noout '" + f + "'").c_str()), 0) << f;
    } else {
        // Counts as a failure and does not skip the check, but the test still goes on to its
        // clean-up.
        ADD_FAILURE() << "xmllint is not installed";
    }

    // Frees the module, the primitive and the name they share, all through the list of units.
    VIRBase::release(root);
    fs::remove_all(folder);
    // The counter must not go back, or later nodes could get ids already handed out. If it stood
    // at 500 and this test reached 80, it becomes 500; if it stood at 10, it stays at 80.
    VIRBase::l_auto_inc_id = std::max(ids_before, VIRBase::l_auto_inc_id);
}

}  // namespace
