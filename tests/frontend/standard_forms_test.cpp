// Everyday Verilog-2001 forms that the front end reads as IEEE 1364-2001 writes them: ANSI
// ports and parameter ports where one direction or 'parameter' covers several names, an empty
// last ordered connection, the time unit s, decimal x and z literals, and the node ids of a
// continuous assignment's list.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../ir/dump_probe.h"
#include "frame_parse.h"

namespace {

using frame_test::name_of;
using frame_test::Parsed;
using frame_test::render;
using frame_test::render_list;

// ---- Every form parses without a diagnostic ----

struct Form {
    // A short label, put into the failure messages so that a failing row can be told from the
    // others.
    const char* mend;
    const char* text;
    // How many "syntax error" lines the row must leave on standard error. Rows that omit it expect
    // none, so a stray engine line fails them too.
    int engine_lines = 0;  // an empty connection is found as a syntax error of the engine first
};

// The count follows the empty places, not the commas: `(a, )` gives 1, while `(,)` and `(a, , )`
// give 2. In the pulse control row it is 2 because two of the three specparam statements end with
// a single ';' and the last one has ';;'.
const Form kForms[] = {
    {"ansi ports share a direction", "module m(input clk, reset, input [7:0] d, output reg [7:0] q); endmodule"},
    {"ansi ports share a net type", "module m(input wire a, b, output tri c, d, inout [1:0] e, f); endmodule"},
    {"ansi ports share a variable type", "module m(output integer n, k, output reg signed [3:0] a, b); endmodule"},
    {"parameter ports share 'parameter'", "module m #(parameter A = 1, B = 2) (input a); endmodule"},
    {"parameter ports share a type", "module m #(parameter integer i1 = 1, i2 = 2, parameter [3:0] R = 1, S = 2); endmodule"},
    {"parameter statement with a type", "module m; parameter integer i1 = 1, i2 = 2; endmodule"},
    {"empty last connection", "module t; m u1(a, ); endmodule", 1},
    {"two empty connections", "module t; two u7(,); endmodule", 2},
    {"empty connections in an array of instances", "module t; m u1[1:0](a, , ); endmodule", 2},
    {"time unit s", "`timescale 1 s / 1 ms\nmodule m; endmodule"},
    {"time unit sec", "`timescale 1 sec / 1 s\nmodule m; endmodule"},
    {"decimal x and z", "module m; initial begin a = 'dx; a = 'dZ; a = 4'd?; a = 8'sd x_; end endmodule"},
    {"hex and binary x and z", "module m; initial begin a = 'hz; a = 'bx; a = 'oz; end endmodule"},
    {"ansi output variables with starting values", "module m(output reg [3:0] q = 4'd5, output integer n = -1); endmodule"},
    {"output variables with starting values", "module m(q, r, n); output reg q = 1, r; output time n = 2; endmodule"},
    {"gate delays named before unnamed instances",
     "module m; and #D (y, a, b), (z, a, b); not #D (y, a); bufif1 (strong0, strong1) #D (y, a, e);\n"
     "nmos #\\D  (y, a, e); and #p (y, a, b); and #D g(y, a, b); endmodule"},
    {"'$' inside identifiers and system names",
     "module m; reg a$b; initial if ($test$plusargs(\"t\")) a$b = 1; endmodule"},
    {"escaped names of any printable character",
     "module m; wire \\a\"b , \\m=\"x\" , \\(c|d) ; assign \\a\"b = \\(c|d) ; endmodule"},
    {"sizes with underscores or apart from the apostrophe, reals with underscores",
     "module m; parameter P = 2_0'hABCDE, Q = 5 'D 3, R = 1.000_001, S = 1_0.5e1_0; endmodule"},
    {"conditional operators nested in either branch",
     "module m; assign y = a ? b ? c : d : e, z = a ? b : c ? d : e, w = a ? b ? c ? 1 : 2 : 3 : 4; endmodule"},
    {"task and function ports: several names after one direction",
     "module m; function [7:0] f(input [7:0] a, b, input c); f = a; endfunction\n"
     "task t(inout reg [2:0] x, y, output integer n, k); x = y; endtask endmodule"},
    {"primitive instances without a name after a parenthesised delay",
     "module m; inv_u #(3) (y, a); inv_u #(2, 4) (y1, a), (y2, y1); endmodule"},
    {"intra-assignment repeat event controls",
     "module m; initial begin a = repeat (2) @(posedge clk) b; c <= repeat (n) @(e or f) d; end endmodule"},
    {"timing checks and paths of cell libraries",
     "module m; specify $width(negedge scl, 10); $setup(posedge scl, negedge sda &&& scl, 5);\n"
     "(posedge clk => (q : d)) = (1, 2); (clk => (q -: d)) = 1; (posedge clk, e *> (q, r : d)) = 1; endspecify endmodule"},
    {"pulse controls written with one ';'",
     "module m; specify specparam PATHPULSE$ = (1, 2); specparam t = 1, PATHPULSE$a$y = (1);\n"
     "specparam pathpulse$b$z = (3);; endspecify endmodule",
     2},
    {"empty ports in a module header", "module m(, a, , c); input a, c; endmodule", 2},
    {"table rows without blanks, edges of every pair of levels",
     "primitive u(q, c, d); output q; reg q; input c, d; table (x1) 0 : ? : 0; (b1) 1 : ? : 1; (?0) ? : ? : -;\n"
     "(bx) ? : ? : -; (x0)? : ? : -; 0(1x) : ? : -; (?1)b : ? : -; 11 : ? : 1; r0 : ? : 0; endtable endprimitive"},
};

// Checks three separate results of one parse: the diagnostics in the log, what reached standard
// error, and the return value. The checks do not stop the loop, so one run reports each failing
// form.
TEST(StandardForms, ParseWithoutADiagnostic) {
    for (const Form& f : kForms) {
        Parsed p(f.text);
        EXPECT_EQ(p.log, "") << f.mend << ": " << f.text;
        std::string engine;
        // Builds the exact text expected. With engine_lines at 2 it is "syntax error" twice, each
        // ended by a newline; with 0 it stays empty.
        for (int i = 0; i < f.engine_lines; ++i) engine += "syntax error\n";
        EXPECT_EQ(p.stderr_text, engine) << f.mend << ": " << f.text;
        EXPECT_EQ(p.result, 0) << f.mend;
    }
}

// ---- Ports ----

VIR_SignalDeclaration* port_at(const Parsed& p, size_t i) {
    // Returns null for a missing module, a missing port list, an index past the end, or an entry
    // that is not a signal declaration. Callers that look inside the port therefore assert on the
    // result first.
    auto* ports = p.module() ? p.module()->get_list_of_ports() : nullptr;
    return ports && i < ports->size() ? vir_cast<VIR_SignalDeclaration>((*ports)[i]) : nullptr;
}

// The source text is spread over five lines, so the table can also check that a port which
// inherits its declaration still gets the right line number.
TEST(StandardForms, APlainNameTakesTheAnsiDeclarationBeforeIt) {
    Parsed p("module m(input clk, reset,\n input signed [7:0] d, e,\n output reg [W-1:0] q, r,\n output integer n, k,\n"
             " inout wire x, y);\nendmodule");
    // This has to stop the test on failure, because the next line dereferences the module and its
    // port list.
    ASSERT_EQ(p.log, "");
    ASSERT_EQ(p.module()->get_list_of_ports()->size(), 10u);
    // One row per port, in header order. Each pair of rows differs in the name alone: the second
    // name must show the same direction, net type, variable type, sign and range as the first,
    // although the source writes them once.
    const struct {
        const char* name;
        VR_PortType port;
        VR_NetType net;
        VR_VariableType var;
        bool is_signed;
        // The upper bound as render() prints it: "<null>" when the port has no range, "+7" for the
        // literal 7, and "(W - 1)" for an expression.
        const char* msb;
        int line;
    } expected[] = {
        {"clk", VR_INPUT_PORT, VR_NONE_NET, VR_NONE_VARIABLE, false, "<null>", 1},
        {"reset", VR_INPUT_PORT, VR_NONE_NET, VR_NONE_VARIABLE, false, "<null>", 1},
        {"d", VR_INPUT_PORT, VR_NONE_NET, VR_NONE_VARIABLE, true, "+7", 2},
        {"e", VR_INPUT_PORT, VR_NONE_NET, VR_NONE_VARIABLE, true, "+7", 2},
        {"q", VR_OUTPUT_PORT, VR_WIRE_NET, VR_REG_VARIABLE, false, "(W - 1)", 3},
        {"r", VR_OUTPUT_PORT, VR_WIRE_NET, VR_REG_VARIABLE, false, "(W - 1)", 3},
        {"n", VR_OUTPUT_PORT, VR_WIRE_NET, VR_INTEGER_VARIABLE, false, "<null>", 4},
        {"k", VR_OUTPUT_PORT, VR_WIRE_NET, VR_INTEGER_VARIABLE, false, "<null>", 4},
        {"x", VR_INOUT_PORT, VR_WIRE_NET, VR_NONE_VARIABLE, false, "<null>", 5},
        {"y", VR_INOUT_PORT, VR_WIRE_NET, VR_NONE_VARIABLE, false, "<null>", 5},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        // Adds the port's name to failures inside the loop, since the checks below do not print it
        // themselves.
        SCOPED_TRACE(expected[i].name);
        VIR_SignalDeclaration* s = port_at(p, i);
        // Stops before the getters run on a null port, which is what port_at gives when a plain
        // name was left as an ordinary port-list entry.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(name_of(s->get_name()), expected[i].name);
        EXPECT_EQ(s->get_port_type(), expected[i].port);
        EXPECT_EQ(s->get_net_type(), expected[i].net);
        EXPECT_EQ(s->get_var_type(), expected[i].var);
        EXPECT_EQ(s->get_is_signed(), expected[i].is_signed);
        EXPECT_EQ(render(s->get_msb()), expected[i].msb);
        EXPECT_EQ(s->get_line_number(), expected[i].line);
    }
    // The later port holds a range of its own, equal to the first one's.
    EXPECT_NE(port_at(p, 3)->get_msb(), port_at(p, 2)->get_msb());
    // Index 3 is e and index 2 is d. Both bounds render as "+7", so the text cannot show sharing;
    // the differing pointers and a count of one show that no second owner holds this node.
    EXPECT_EQ(port_at(p, 3)->get_msb()->get_reference_count(), 1);
    // Index 5 is r, the name after q. Its lower bound must have been carried over as well, not
    // just the upper one checked in the table.
    EXPECT_EQ(render(port_at(p, 5)->get_lsb()), "0");
}

// An output variable's starting value is held by its name, as a register's is; an output
// net or a primitive's output takes none.
TEST(StandardForms, OutputVariablesKeepTheirStartingValues) {
    Parsed p("module m(output reg [3:0] q = 4'd5, output integer n = -1, output reg s);\nendmodule");
    ASSERT_EQ(p.log, "");
    // One entry per port. The last port, s, has no value, and "<null>" is the text the loop makes
    // for that case.
    const char* const values[] = {"+4'd5", "-1", "<null>"};
    for (size_t i = 0; i < std::size(values); ++i) {
        VIR_SignalDeclaration* port = port_at(p, i);
        ASSERT_NE(port, nullptr);
        auto* name = vir_cast<VIR_RegisterIdentifier>(port->get_name());
        // The cast gives null when the name is of another kind, so the condition keeps the getter
        // from running on it. A name without a value and a name of another kind both end up as
        // "<null>".
        EXPECT_EQ(name ? render(name->get_exp()) : "<null>", values[i]) << i;
    }
    // The same rule for a declaration in the module body. Here q has a value and r has none, so a
    // value that leaked from one name to the next would show up in r.
    Parsed body("module m(q, r); output reg [1:0] q = 2'b10, r; endmodule");
    ASSERT_EQ(body.log, "");
    VIR* list = body.item(0);
    // A single output statement becomes a list with one declaration per name, so q and r are
    // expected at positions 0 and 1.
    ASSERT_TRUE(list && list->list_size() == 2);
    auto* q = vir_cast<VIR_SignalDeclaration>(list->list_at(0));
    auto* r = vir_cast<VIR_SignalDeclaration>(list->list_at(1));
    ASSERT_TRUE(q && r);
    auto* q_name = vir_cast<VIR_RegisterIdentifier>(q->get_name());
    ASSERT_NE(q_name, nullptr);
    EXPECT_EQ(render(q_name->get_exp()), "+2'b10");
    // Without a starting value the name is a different kind of node. Code that wants the value has
    // to test the kind of the name before it asks for the expression.
    EXPECT_EQ(vir_cast<VIR_RegisterIdentifier>(r->get_name()), nullptr);
    EXPECT_EQ(q->get_var_type(), VR_REG_VARIABLE);

    // Sources in which a starting value is an error. The log is compared whole, so each must give
    // exactly one message. The second row puts the value in the middle of a list of nets; the last
    // two show that a primitive reports the same error for a header port and for a separate
    // declaration.
    const struct {
        const char* text;
        const char* log;
    } refused[] = {
        {"module m(q); output [3:0] q = 5; endmodule", "Error 2559 t.v 1: Syntax error occured on output declaration.\n"},
        {"module m(q, r); output wire q, r = 1, s = 2; endmodule",
         "Error 2559 t.v 1: Syntax error occured on output declaration.\n"},
        {"primitive u(output reg q = 1, input a); table 0 : ? : 0; endtable endprimitive",
         "Error 2733 t.v 1: Syntax error occured on UDP declaration.\n"},
        {"primitive u(q, a); output reg q = 1; input a; table 0 : ? : 0; endtable endprimitive",
         "Error 2733 t.v 1: Syntax error occured on UDP declaration.\n"},
    };
    for (const auto& r : refused) {
        Parsed bad(r.text);
        EXPECT_EQ(bad.log, r.log) << r.text;
    }
}

// What the dump writes of a node, children included, without ids.
std::string dump_of(VIR* node) { return node ? vir_dump_probe::dump(node).trace : "<null>"; }

// Parses each declaration twice, once with shared directions and once with each direction
// repeated, and requires equal dumps. This covers parts of the nodes that the field-by-field tests
// do not name.
TEST(StandardForms, SharedDirectionsDumpAsOneDirectionPerName) {
    const struct {
        const char* shared;
        const char* written_out;
    } pairs[] = {
        {"module m(input clk, resetn, output reg [31:0] a, b, input signed [W-1:0] c, d); endmodule",
         "module m(input clk, input resetn, output reg [31:0] a, output reg [31:0] b, input signed [W-1:0] c,"
         " input signed [W-1:0] d); endmodule"},
        {"module m #(parameter W = 32, D = 4, parameter signed [3:0] S = -1, T = 2, parameter integer N = 3, M = 5)"
         " (input a); endmodule",
         "module m #(parameter W = 32, parameter D = 4, parameter signed [3:0] S = -1, parameter signed [3:0] T = 2,"
         " parameter integer N = 3, parameter integer M = 5) (input a); endmodule"},
    };
    for (const auto& pair : pairs) {
        Parsed shared(pair.shared);
        Parsed written_out(pair.written_out);
        // Both logs must be empty before the dumps are compared; otherwise two parses that failed
        // in the same way could pass as equal.
        ASSERT_EQ(shared.log, "") << pair.shared;
        ASSERT_EQ(written_out.log, "") << pair.written_out;
        // dump_of turns a null list into "<null>", so a module that has no such list on either
        // side still compares equal instead of dumping a null node.
        EXPECT_EQ(dump_of(shared.module()->get_list_of_ports()), dump_of(written_out.module()->get_list_of_ports()));
        EXPECT_EQ(dump_of(shared.module()->get_list_of_parameters()),
                  dump_of(written_out.module()->get_list_of_parameters()));
    }
}

TEST(StandardForms, OnlyAPlainNameAfterAnAnsiPortTakesItsDirection) {
    // A select, a dotted name and a named port stay port-list entries; so does a name before any
    // ANSI port, and a name after one.
    Parsed p("module m(a, input b, c[0], d.e, .f(g), h); endmodule");
    ASSERT_EQ(p.log, "");
    auto* ports = p.module()->get_list_of_ports();
    ASSERT_EQ(ports->size(), 6u);
    // Index 1, `input b`, is the single signal declaration. The last name, h, is a plain name too,
    // but the entries between it and b are not ANSI ports, so it inherits nothing.
    const VR_Kind kinds[] = {VR_PORT_DECLARATION_KIND, VR_SIGNAL_DECLARATION_KIND, VR_PORT_DECLARATION_KIND,
                             VR_PORT_DECLARATION_KIND, VR_PORT_DECLARATION_KIND, VR_PORT_DECLARATION_KIND};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ((*ports)[i]->get_kind(), kinds[i]) << i;
}

TEST(StandardForms, ParametersAfterOneParameterKeyword) {
    // Each new 'parameter' starts afresh: C and D share the sign and range, yet E and F after them
    // are unsigned and have no range. B also uses A from the same list in its expression.
    Parsed p("module m #(parameter A = 1, B = A + 1, parameter signed [3:0] C = 2, D = 3, parameter real E = 1.0, F = 2.0)"
             " (); endmodule");
    ASSERT_EQ(p.log, "");
    auto* params = p.module()->get_list_of_parameters();
    ASSERT_EQ(params->size(), 6u);
    // Expected fields in list order. The second name of each pair must have the type, sign and
    // range of the first, but its own expression.
    const struct {
        const char* name;
        const char* exp;
        VR_VariableType var;
        bool is_signed;
        const char* msb;
    } expected[] = {
        {"A", "1", VR_NONE_VARIABLE, false, "<null>"},    {"B", "(A + 1)", VR_NONE_VARIABLE, false, "<null>"},
        {"C", "+2", VR_NONE_VARIABLE, true, "+3"},        {"D", "+3", VR_NONE_VARIABLE, true, "+3"},
        {"E", "real:1.0", VR_REAL_VARIABLE, false, "<null>"}, {"F", "real:2.0", VR_REAL_VARIABLE, false, "<null>"},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        auto* d = vir_cast<VIR_ParameterDeclaration>((*params)[i]);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(name_of(d->get_name()), expected[i].name);
        EXPECT_EQ(render(d->get_exp()), expected[i].exp);
        EXPECT_EQ(d->get_var_type(), expected[i].var);
        EXPECT_EQ(d->get_is_signed(), expected[i].is_signed);
        // Names that follow the keyword without repeating it must come out as ordinary parameters,
        // not local ones.
        EXPECT_FALSE(d->get_is_local());
        EXPECT_EQ(render(d->get_msb()), expected[i].msb);
    }
    // Positions 3 and 2 are D and C. Their bounds are equal as text but must be two nodes, so that
    // a change to one range does not reach the other parameter.
    EXPECT_NE(vir_cast<VIR_ParameterDeclaration>((*params)[3])->get_msb(),
              vir_cast<VIR_ParameterDeclaration>((*params)[2])->get_msb());
}

// A list that goes wrong after a comma is reported as before the bare form was read.
TEST(StandardForms, ParameterPortListErrorsStayAsTheyWere) {
    // After the comma these have, in turn, nothing, a name without '=', a number, and a second
    // comma. None of them begins a further parameter, and they share one message.
    const char* const texts[] = {
        "module m #(parameter A = 1, ) (); endmodule",
        "module m #(parameter A = 1, B) (); endmodule",
        "module m #(parameter A = 1, 5) (); endmodule",
        "module m #(parameter A = 1,, B = 2) (); endmodule",
    };
    for (const char* text : texts) {
        Parsed p(text);
        EXPECT_EQ(p.log, "Error 2549 t.v 1: ',' expected in port list.\n") << text;
    }
}

// ---- Instances ----

VIR_ModuleInstantiation* instance(const Parsed& p, size_t item, size_t i = 0) {
    // The first index picks the module item and the second picks the instance within that
    // statement, since `m u3(...), u4(...);` is one item holding a list of two. A wrong kind or an
    // index past the end of the list gives null.
    VIR* list = p.item(item);
    return list && list->get_kind() == VR_LIST_KIND && i < list->list_size()
               ? vir_cast<VIR_ModuleInstantiation>(list->list_at(i))
               : nullptr;
}

TEST(StandardForms, AnEmptyConnectionBeforeTheClosingParenthesis) {
    Parsed p("module t; m u1(a, ); two u7(,); m u2(a, , ); m u3(, b, ), u4(c, ); endmodule");
    ASSERT_EQ(p.log, "");
    // An empty place is kept as an entry of its own and renders as LUMO_NOT_CONNECTED, so the
    // later connections keep their positions. `(,)` has one comma and therefore two entries; `(,
    // b, )` has two commas and three entries, with b in the middle.
    const char* const expected[] = {"a,LUMO_NOT_CONNECTED", "LUMO_NOT_CONNECTED,LUMO_NOT_CONNECTED",
                                    "a,LUMO_NOT_CONNECTED,LUMO_NOT_CONNECTED", "LUMO_NOT_CONNECTED,b,LUMO_NOT_CONNECTED"};
    for (size_t i = 0; i < std::size(expected); ++i) {
        VIR_ModuleInstantiation* inst = instance(p, i);
        ASSERT_NE(inst, nullptr) << i;
        EXPECT_EQ(render_list(inst->get_ordered_port_connections()), expected[i]) << i;
        // Connections by position must leave the list of named connections null, even when some of
        // the places are empty.
        EXPECT_EQ(inst->get_named_port_connections(), nullptr);
    }
    // Item 3 holds both u3 and u4. The loop looked at the first, and this checks the second, so an
    // empty last connection must also work after an instance that had one.
    EXPECT_EQ(render_list(instance(p, 3, 1)->get_ordered_port_connections()), "c,LUMO_NOT_CONNECTED");
    // An expression that goes wrong before the comma is still an error of the port map.
    Parsed bad("module t; m u1(a+, ); endmodule");
    EXPECT_EQ(bad.log, "Error 2627 t.v 1: Syntax error occured on module instantiation port map.\n");
}

// `and #D (y, a, b)`: the name is the whole delay and the parenthesis opens the instance, as
// in `and #(D) (y, a, b)`; a name before anything but a gate's instance is read as before.
TEST(StandardForms, AGateDelayNamedBeforeAnUnnamedInstance) {
    // Each bare form must build the same nodes as the form with the delay in parentheses. The rows
    // vary what surrounds the name: several instances, several outputs, drive strengths, an
    // escaped name, and a line break before the instance.
    const struct {
        const char* bare;
        const char* parenthesised;
    } pairs[] = {
        {"and #D (y, a, b), (z, b, a);", "and #(D) (y, a, b), (z, b, a);"},
        {"buf #D (y, z, a);", "buf #(D) (y, z, a);"},
        {"notif0 (weak0, weak1) #D (y, a, e);", "notif0 (weak0, weak1) #(D) (y, a, e);"},
        {"rtranif1 #D (a, b, c);", "rtranif1 #(D) (a, b, c);"},
        {"xor #\\D  (y, a, b);", "xor #(\\D ) (y, a, b);"},
        {"and #D\n (y, a, b);", "and #(D)\n (y, a, b);"},
    };
    for (const auto& pair : pairs) {
        // Both sources are laid out with the same line breaks, so the two gate statements begin on
        // the same source line and differ in nothing but the parentheses.
        Parsed bare(std::string("module m;\n") + pair.bare + "\nendmodule");
        Parsed parenthesised(std::string("module m;\n") + pair.parenthesised + "\nendmodule");
        ASSERT_EQ(bare.log, "") << pair.bare;
        // The form must also pass without a syntax error from the engine, which goes to standard
        // error and would not show in the log.
        ASSERT_EQ(bare.stderr_text, "") << pair.bare;
        ASSERT_EQ(parenthesised.log, "") << pair.parenthesised;
        // A node met again is written as a reference to its id, which differs between the two.
        const std::regex reference("@[0-9]+");
        // Cuts the number from each reference, so that "@12" and "@15" both become "@". The rest
        // of the dump has to match exactly.
        EXPECT_EQ(std::regex_replace(dump_of(bare.item(0)), reference, "@"),
                  std::regex_replace(dump_of(parenthesised.item(0)), reference, "@"))
            << pair.bare;
    }
    // A name followed by anything else, and a name after any other '#', reads as it did.
    Parsed named("module m; and #D g1(y, a, b); endmodule");
    // With a name between the delay and the parenthesis, D is still the delay and g1 becomes the
    // label of the instance.
    ASSERT_EQ(named.log, "");
    auto* g1 = vir_cast<VIR_NInputGateInstantiation>(named.item(0)->list_at(0));
    ASSERT_NE(g1, nullptr);
    EXPECT_EQ(name_of(g1->get_label()), "g1");
    // The first terminal, y, is the output of the gate, so the inputs are just a and b.
    EXPECT_EQ(render_list(g1->get_inputs()), "a,b");
    // Here the name after '#' is followed by a parenthesis but belongs to a procedural delay, so
    // f(2) has to stay a call and must not be split as a gate's delay would be.
    Parsed call("module m; initial #f(2) x = 1; endmodule");
    EXPECT_EQ(call.log, "");
}

// ---- Expressions, subprogram ports, primitive delays, empty ports ----

TEST(StandardForms, ConditionalOperatorsNestInBothBranches) {
    Parsed p("module m; parameter P = a ? b ? c : d : e, Q = a ? b : c ? d : e, R = a || b ? c : d; endmodule");
    ASSERT_EQ(p.log, "");
    auto* list = p.item(0);
    ASSERT_TRUE(list && list->list_size() == 3);
    // render() puts parentheses around each operator, which makes the grouping visible. In P the
    // inner operator takes the first ':' and the outer one the second; in Q the nested operator is
    // the whole else branch; in R the condition is all of `a || b`.
    const char* const expected[] = {"(a ? (b ? c : d) : e)", "(a ? b : (c ? d : e))", "((a || b) ? c : d)"};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(render(vir_cast<VIR_ParameterDeclaration>(list->list_at(i))->get_exp()), expected[i]) << i;
}

// Applies the comparison used for module headers to functions and tasks. In the task, `input e`
// after the integers checks that a new direction drops the type inherited so far.
TEST(StandardForms, SubprogramPortsAfterOneDirectionDumpAsWrittenOut) {
    const struct {
        const char* shared;
        const char* written_out;
    } pairs[] = {
        {"module m; function [7:0] f(input [7:0] a, b, input signed [3:0] c, d); f = a; endfunction endmodule",
         "module m; function [7:0] f(input [7:0] a, input [7:0] b, input signed [3:0] c, input signed [3:0] d); f = a;"
         " endfunction endmodule"},
        {"module m; task t(inout reg [2:0] x, y, output integer n, k, input e); x = y; endtask endmodule",
         "module m; task t(inout reg [2:0] x, inout reg [2:0] y, output integer n, output integer k, input e); x = y;"
         " endtask endmodule"},
    };
    // Here too the ids in the references differ between the two parses, so they are cut before the
    // comparison.
    const std::regex reference("@[0-9]+");
    for (const auto& pair : pairs) {
        Parsed shared(pair.shared);
        Parsed written_out(pair.written_out);
        ASSERT_EQ(shared.log, "") << pair.shared;
        ASSERT_EQ(written_out.log, "") << pair.written_out;
        EXPECT_EQ(std::regex_replace(dump_of(shared.item(0)), reference, "@"),
                  std::regex_replace(dump_of(written_out.item(0)), reference, "@"))
            << pair.shared;
    }
    // Without a direction first, a name is still no port.
    Parsed bad("module m; function f(a, input b); f = b; endfunction endmodule");
    // Asks for some diagnostic without fixing its text, because the point is that the name a is
    // refused.
    EXPECT_NE(bad.log, "");
}

// a = repeat (2) @(posedge clk) b: the count stays with the assignment; a statement that
// begins with 'repeat' is still a loop, also when a timing control follows.
TEST(StandardForms, IntraAssignmentRepeatControls) {
    // Four statements that are easy to confuse: a blocking and a nonblocking assignment with a
    // repeat count, a repeat loop whose body begins with an event control, and an assignment with
    // an event control but no count.
    Parsed p("module m; initial begin\n a = repeat (2) @(posedge clk) b;\n c <= repeat (n + 1) @(e) d;\n"
             " repeat (3) @(posedge clk) x = 1;\n y = @(e) z;\nend endmodule");
    ASSERT_EQ(p.log, "");
    auto* initial = vir_cast<VIR_Initial>(p.item(0));
    ASSERT_NE(initial, nullptr);
    auto* block = vir_cast<VIR_BlockOfStatement>(initial->get_st());
    // Exactly four statements are expected. If the loop's body were split from the loop, the count
    // would be off and the positions used below would be wrong.
    ASSERT_TRUE(block && block->get_sts() && block->get_sts()->size() == 4);
    auto* blocking = vir_cast<VIR_BlockingAssignment>((*block->get_sts())[0]);
    auto* nonblocking = vir_cast<VIR_BlockingAssignment>((*block->get_sts())[1]);
    auto* loop = vir_cast<VIR_LoopStatement>((*block->get_sts())[2]);
    auto* plain = vir_cast<VIR_BlockingAssignment>((*block->get_sts())[3]);
    ASSERT_TRUE(blocking && nonblocking && loop && plain);
    EXPECT_TRUE(blocking->get_IsBlocking());
    // The three parts of `repeat (2) @(posedge clk) b` are held apart: the count 2 in get_r_exp,
    // the event in get_econtrol, and the value b in get_exp.
    EXPECT_EQ(render(blocking->get_r_exp()), "+2");
    auto* edge = vir_cast<VIR_EdgeEventControl>(blocking->get_econtrol());
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->get_edge(), VR_POSEDGE_EDGE);
    EXPECT_EQ(render(blocking->get_exp()), "b");
    // Both kinds of assignment use the same class, and this flag tells them apart. A cast that
    // succeeds therefore does not yet say which operator was written.
    EXPECT_FALSE(nonblocking->get_IsBlocking());
    EXPECT_EQ(render(nonblocking->get_r_exp()), "(n + 1)");
    EXPECT_NE(nonblocking->get_econtrol(), nullptr);
    // A leading 'repeat' makes a loop, with the 3 as its condition instead of a count held by an
    // assignment.
    EXPECT_EQ(loop->get_ltype(), VR_REPEAT_LOOP);
    EXPECT_EQ(render(loop->get_condition()), "+3");
    // `y = @(e) z` has no repeat, so the count must be null. Readers of the count have to allow
    // for that.
    EXPECT_EQ(plain->get_r_exp(), nullptr);
    // The count is no part of the dump: the assignment dumps as its event control alone.
    Parsed without("module m; initial begin\n a = @(posedge clk) b;\nend endmodule");
    const std::regex reference("@[0-9]+");
    auto* single = vir_cast<VIR_BlockOfStatement>(vir_cast<VIR_Initial>(without.item(0))->get_st());
    // The first assignment has the count 2 and the second has none, yet their dumps must agree.
    // Both stand on the second line of their source, so their positions agree too.
    EXPECT_EQ(std::regex_replace(dump_of(blocking), reference, "@"),
              std::regex_replace(dump_of((*single->get_sts())[0]), reference, "@"));
}

// The destination and data source of an edge-sensitive path in parentheses, as IEEE 1364-2001
// writes them, are the path written without them; $width without its threshold has none.
TEST(StandardForms, SpecifyFormsOfIeee1364) {
    // The pairs cover both path operators, `=>` and `*>`, the forms `:`, `+:` and `-:` before the
    // data source, and a list of destinations. The last row shows that the parentheses are also
    // accepted without an edge.
    const struct {
        const char* parenthesised;
        const char* plain;
    } pairs[] = {
        {"(posedge clk => (q : d)) = (1, 2);", "(posedge clk => q : d) = (1, 2);"},
        {"(clk => (q +: d)) = 1;", "(clk => q +: d) = 1;"},
        {"(negedge clk *> (q, r -: d)) = 1;", "(negedge clk *> q, r -: d) = 1;"},
        {"(a, b *> (q : d)) = 1;", "(a, b *> q : d) = 1;"},
    };
    const std::regex reference("@[0-9]+");
    for (const auto& pair : pairs) {
        Parsed parenthesised(std::string("module m; specify\n") + pair.parenthesised + "\nendspecify endmodule");
        Parsed plain(std::string("module m; specify\n") + pair.plain + "\nendspecify endmodule");
        ASSERT_EQ(parenthesised.log, "") << pair.parenthesised;
        ASSERT_EQ(plain.log, "") << pair.plain;
        EXPECT_EQ(std::regex_replace(dump_of(parenthesised.item(0)), reference, "@"),
                  std::regex_replace(dump_of(plain.item(0)), reference, "@"))
            << pair.parenthesised;
    }
    Parsed width("module m; specify $width(negedge scl, 10); endspecify endmodule");
    ASSERT_EQ(width.log, "");
    auto* block = vir_cast<VIR_SpecifyBlock>(width.item(0));
    // The block must hold exactly one item before it is read at position 0.
    ASSERT_TRUE(block && block->get_items_list() && block->get_items_list()->size() == 1);
    auto* check = vir_cast<VIR_SystemTimingCheck>((*block->get_items_list())[0]);
    ASSERT_NE(check, nullptr);
    // The 10 is the first limit. The call stops there, so the second limit and the notify register
    // must both be null instead of some default value.
    EXPECT_EQ(render(check->get_limit1()), "+10");
    EXPECT_EQ(check->get_limit2(), nullptr);
    EXPECT_EQ(check->get_notify_reg(), nullptr);
    // A pulse control that went wrong inside is reported as before, with two ';' or one.
    Parsed bad("module m; specify specparam PATHPULSE$ = (1, 2;; endspecify endmodule");
    // With ';;' the missing ')' is reported first and a second message about the ';' follows. Both
    // texts and their order are fixed here.
    EXPECT_EQ(bad.log,
              "Error 2551 t.v 1: ')' expected in pulse control specparam after minimum-typical-maximum expression.\n"
              "Error 2527 t.v 1: ';' expected at the end of specparam declaration.\n");
    // With a single ';' the message about the missing ')' stands alone, so the form with one ';'
    // adds no further error when the inside is already wrong.
    Parsed bad_one("module m; specify specparam PATHPULSE$ = (1, 2; endspecify endmodule");
    EXPECT_EQ(bad_one.log,
              "Error 2551 t.v 1: ')' expected in pulse control specparam after minimum-typical-maximum expression.\n");
}

// inv_u #(3) (y, a) is the instance inv_u #3 (y, a): a primitive instance with that delay.
TEST(StandardForms, AnUnnamedPrimitiveInstanceAfterAParenthesisedDelay) {
    const struct {
        const char* parenthesised;
        const char* plain;
    } pairs[] = {
        {"inv_u #(3) (y, a);", "inv_u #3 (y, a);"},
        {"inv_u #(2, 4) (y, a), (z, y);", "inv_u #(2, 4) u (y, a), (z, y);"},
    };
    const std::regex reference("@[0-9]+");
    const std::regex label("<label>.*?</label>");
    for (const auto& pair : pairs) {
        Parsed parenthesised(std::string("module m;\n") + pair.parenthesised + "\nendmodule");
        ASSERT_EQ(parenthesised.log, "") << pair.parenthesised;
        // No primitive called inv_u is declared in the source, so the kind of instance has to
        // follow from how the statement is written: no instance name between the delay and the
        // terminals.
        auto* first = vir_cast<VIR_UDPInstantiation>(parenthesised.item(0)->list_at(0));
        ASSERT_NE(first, nullptr) << pair.parenthesised;
        // Null marks an instance without a name; code that uses the label must expect that. The
        // delay, in contrast, must be there and not have been taken as a parameter value.
        EXPECT_EQ(first->get_label(), nullptr);
        ASSERT_NE(first->get_delay(), nullptr);
    }
    // Both statements stand alone on the second line, so after the ids are cut their dumps can
    // differ in nothing but how the delay was read.
    Parsed a("module m;\ninv_u #(3) (y, a);\nendmodule");
    Parsed b("module m;\ninv_u #3 (y, a);\nendmodule");
    EXPECT_EQ(std::regex_replace(dump_of(a.item(0)), reference, "@"), std::regex_replace(dump_of(b.item(0)), reference, "@"));
    // A primitive takes at most two delays.
    Parsed three("module m; inv_u #(1, 2, 3) (y, a); endmodule");
    // With three values the statement is refused, and the message speaks of a parameter value
    // assignment, not of a delay.
    EXPECT_EQ(three.log, "Error 2511 t.v 1: Syntax error occured on parameter value assignment.\n");
}

TEST(StandardForms, EmptyPortsOfAModuleHeader) {
    Parsed p("module m(, a, , , c); input a, c; endmodule");
    ASSERT_EQ(p.log, "");
    auto* ports = p.module()->get_list_of_ports();
    // Four commas make five entries. The empty ones are counted, so c is at index 4, not at index
    // 1.
    ASSERT_EQ(ports->size(), 5u);
    for (size_t i : {0u, 2u, 3u}) {
        auto* empty = vir_cast<VIR_PortDeclaration>((*ports)[i]);
        ASSERT_NE(empty, nullptr) << i;
        // An empty port is a real node with neither name nor expression, not a null entry in the
        // list. Code that walks the ports must test both getters before it uses them.
        EXPECT_EQ(empty->get_name(), nullptr);
        EXPECT_EQ(empty->get_port_exp(), nullptr);
    }
    EXPECT_EQ(render(vir_cast<VIR_PortDeclaration>((*ports)[4])->get_port_exp()), "c");
    // A comma right before the closing parenthesis is still the port's syntax error.
    Parsed bad("module m(a, , ); endmodule");
    // So `(a, , )` is refused although `(, a, , c)` is accepted: an empty port needs another port
    // after it.
    EXPECT_EQ(bad.log, "Error 2502 t.v 1: Syntax error occured on port declaration.\n");
}

// ---- Directives and literals ----

TEST(StandardForms, TheTimeUnitS) {
    Parsed p("`timescale 10 s / 1 ms\nmodule m; endmodule");
    ASSERT_EQ(p.log, "");
    // The number and the unit are stored apart: `10 s` gives 10 here and the base for seconds
    // below.
    EXPECT_EQ(p.parser().timescale_unit, 10);
    EXPECT_EQ(p.parser().timescale_unit_base, VR_S_TB);
    // The short form is accepted in lower case alone; a capital S still gives the message for an
    // unknown unit.
    Parsed upper("`timescale 1 S / 1 ms\n");
    EXPECT_EQ(upper.log, "Error 2503 t.v 1: time unit is either 'PS' or 'US' or 'NS' or 'MS' or 'SEC'.\n");
}

TEST(StandardForms, BasedLiteralsWithXAndZDigits) {
    // The rendered text keeps the digit as written, so 'dX gives X and 'd? gives ?, not z. A blank
    // after the base and an underscore after the digit disappear, as in 'sdz_, which renders as
    // +'sdz.
    const struct {
        const char* literal;
        const char* rendered;
    } cases[] = {
        // An unsized decimal renders without its base.
        {"'dx", "+x"},   {"'dX", "+X"},        {"'dz", "+z"},   {"'d?", "+?"},   {"4'dz", "+4'dz"},
        {"'d x", "+x"},  {"'sdz_", "+'sdz"},  {"'hz", "+'hz"}, {"'bx", "+'bx"}, {"'oz", "+'oz"},
        {"8'hx", "+8'hx"},
    };
    for (const auto& c : cases) {
        Parsed p(std::string("module m; parameter P = ") + c.literal + "; endmodule");
        ASSERT_EQ(p.log, "") << c.literal;
        auto* list = p.item(0);
        ASSERT_TRUE(list && list->list_size() == 1) << c.literal;
        auto* param = vir_cast<VIR_ParameterDeclaration>(list->list_at(0));
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(render(param->get_exp()), c.rendered) << c.literal;
        auto* n = vir_cast<VIR_Number>(param->get_exp());
        ASSERT_NE(n, nullptr);
        // The length counts digits as stored, without underscores and without widening to the
        // size: both 'sdz_ and 8'hx have length 1.
        EXPECT_EQ(n->get_digits_length(), 1) << c.literal;
    }
}

// A level or edge written without blanks is the same row as the one written with them.
TEST(StandardForms, TableRowsWithoutBlanksAreTheRowsWithBlanks) {
    // Each tight row leaves out the blanks between levels, within an edge, or between an edge and
    // a level. In `(x1)0` the closing parenthesis alone has to end the edge.
    const struct {
        const char* tight;
        const char* spaced;
    } pairs[] = {
        {"11 : ? : 1;", "1 1 : ? : 1;"},
        {"(x1)0 : ? : 0;", "(x 1) 0 : ? : 0;"},
        {"0(b1) : 1 : -;", "0 (b 1) : 1 : -;"},
        {"r0 : ? : 0;", "r 0 : ? : 0;"},
        {"1?x : ? : 1;", "1 ? x : ? : 1;"},
    };
    for (const auto& pair : pairs) {
        // The header declares three inputs to fit the widest row, `1?x`. The row starts on a line
        // of its own in both sources, so the two differ just in its blanks.
        const std::string head = "primitive u(q, c, d, e); output q; reg q; input c, d, e; table\n";
        const std::string tail = "\nendtable endprimitive";
        Parsed tight(head + pair.tight + tail);
        Parsed spaced(head + pair.spaced + tail);
        ASSERT_EQ(tight.log, "") << pair.tight;
        ASSERT_EQ(spaced.log, "") << pair.spaced;
        const std::regex reference("@[0-9]+");
        // The first unit of the source is the whole primitive, so the comparison covers its ports
        // and declarations along with the row.
        EXPECT_EQ(std::regex_replace(dump_of((*tight.units())[0]), reference, "@"),
                  std::regex_replace(dump_of((*spaced.units())[0]), reference, "@"))
            << pair.tight;
    }
}

TEST(StandardForms, NumbersWithUnderscoresAndBlanks) {
    Parsed p("module m; parameter P = 2_0'hAB_CDE, Q = 5 'D 3, R = 1.000_001; endmodule");
    ASSERT_EQ(p.log, "");
    auto* list = p.item(0);
    ASSERT_TRUE(list && list->list_size() == 3);
    auto* hex = vir_cast<VIR_Number>(vir_cast<VIR_ParameterDeclaration>(list->list_at(0))->get_exp());
    auto* dec = vir_cast<VIR_Number>(vir_cast<VIR_ParameterDeclaration>(list->list_at(1))->get_exp());
    auto* real = vir_cast<VIR_RealNumber>(vir_cast<VIR_ParameterDeclaration>(list->list_at(2))->get_exp());
    ASSERT_TRUE(hex && dec && real);
    // The underscore is dropped from the size as well as from the digits: 2_0'hAB_CDE is stored as
    // "20" and "ABCDE".
    EXPECT_STREQ(hex->get_size(), "20");
    EXPECT_STREQ(hex->get_digits(), "ABCDE");
    // In `5 'D 3` the blanks on both sides of the base are skipped, the 5 is still the size, and
    // the capital D means decimal just as a small one does.
    EXPECT_STREQ(dec->get_size(), "5");
    EXPECT_STREQ(dec->get_digits(), "3");
    EXPECT_EQ(dec->get_base(), VR_DECIMAL_BASE);
    // get_decision returns the digits after the point as text. The leading zeros count, since
    // 000001 and 1 would be different fractions.
    EXPECT_STREQ(real->get_decision(), "000001");
    EXPECT_STREQ(real->get_rawValue(), "1.000001");
}

// ---- Node ids ----

TEST(StandardForms, AnAssignListTakesTheLowerId) {
    Parsed p("module m; assign a = b; assign c = d, e = f; endmodule");
    ASSERT_EQ(p.log, "");
    // Item 0 has one assignment and item 1 has two. A single assignment is wrapped in a list as
    // well, so both items go through the same checks.
    for (size_t item = 0; item < 2; ++item) {
        VIR* list = p.item(item);
        ASSERT_TRUE(list && list->get_kind() == VR_LIST_KIND);
        // The list must have received its id before its first element did. Creating the element
        // first and the list around it afterwards would reverse the two numbers and fail here.
        EXPECT_LT(list->get_class_id(), list->list_at(0)->get_class_id()) << item;
    }
}

}  // namespace
