// Names, dotted names, selects, calls, literals and the constness of expressions.
#include <gtest/gtest.h>

#include <cstring>

#include "elab_fixture.h"

namespace {

using namespace elab_test;

// Gives "<null>" for a node that is not a number or has no digits, so a failed comparison prints
// readable text instead of building a string from a null pointer.
std::string digits(VIR_Expression* e) {
    auto* n = vir_cast<VIR_Number>(e);
    return n && n->get_digits() ? n->get_digits() : "<null>";
}

TEST(CoreNames, ReferencesShareTheNameNodeOfWhatTheyDenote) {
    Design d(
        "module m;\n"
        "  parameter p = 2;\n"
        "  integer i;\n"
        "  reg [7:0] r;\n"
        "  initial begin\n"
        "    r = p + 1;\n"
        "    i = $time;\n"
        "    r = r;\n"
        "  end\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module();
    auto* pd = decl<VIR_ParameterDeclaration>(m, "p");
    VIR_IdExpression* pref = ref(m, "p", 6);
    EXPECT_TRUE(pref->is_parameter);
    EXPECT_TRUE(pref->get_is_const());
    // This compares pointers, not text: after elaboration the reference holds the very name node
    // of the declaration.
    EXPECT_EQ(pref->get_id(), pd->get_name());
    // p is declared without a range, so there is no bound to report; the integer below has none
    // written either, but reports 31 and 0.
    EXPECT_EQ(pref->get_decl_msb(), nullptr);
    EXPECT_EQ(pref->get_module_ptr(), static_cast<VIRCodeGen_Block*>(m));
    VIR_IdExpression* iref = ref(m, "i", 7);
    EXPECT_EQ(digits(iref->get_decl_msb()), "31");
    EXPECT_EQ(digits(iref->get_decl_lsb()), "0");
    VIR_IdExpression* rref = ref(m, "r", 8, 1);
    EXPECT_EQ(digits(rref->get_decl_msb()), "7");
    EXPECT_FALSE(rref->get_is_const());
    EXPECT_EQ(rref->get_target(), decl<VIR_RegisterDeclaration>(m, "r"));
    EXPECT_EQ(d.unlinked(), "");
}

TEST(CoreNames, DottedNamesThroughInstancesAndBlocks) {
    // Both dotted names are used before the instance and the block they go through, and sub is
    // defined after top, so the lookups must not depend on source order.
    Design d(
        "module top;\n"
        "  wire a, b;\n"
        "  assign a = u1.q;\n"
        "  assign b = blk.cnt;\n"
        "  sub u1(.i(a));\n"
        "  always begin : blk\n"
        "    integer cnt;\n"
        "    cnt = 0;\n"
        "  end\n"
        "endmodule\n"
        "module sub(i);\n"
        "  input i;\n"
        "  wire q;\n"
        "  assign q = i;\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* top = d.module("top");
    VIR_ModuleDeclaration* sub = d.module("sub");
    VIR_IdExpression* u1q = ref(top, "u1", 3);
    ASSERT_NE(u1q, nullptr);
    // A dotted name is a chain of name nodes joined by get_next(). Its head u1 is declared by the
    // instance, while its target is what the whole path ends at, here the net q in sub.
    EXPECT_EQ(u1q->get_target(), decl<VIR_NetDeclaration>(sub, "q"));
    EXPECT_EQ(u1q->get_declaration()->get_kind(), VR_MODULE_INSTANTIATION_KIND);
    auto* q = vir_cast<VIR_IdExpression>(u1q->get_next());
    // The second part belongs to sub, where q is declared, although the text u1.q stands in top.
    EXPECT_EQ(q->get_parent_block(), static_cast<VIRCodeGen_Block*>(sub));
    EXPECT_EQ(q->get_module_ptr(), static_cast<VIRCodeGen_Block*>(sub));
    VIR_IdExpression* cnt = ref(top, "blk", 4);
    EXPECT_EQ(cnt->get_target(), decl<VIR_VariableDeclaration>(top, "cnt"));
    // The range sits on the last part of the chain, the one that names the integer, not on the
    // head blk.
    EXPECT_EQ(digits(vir_cast<VIR_IdExpression>(cnt->get_next())->get_decl_msb()), "31");
    EXPECT_EQ(d.unlinked(), "");
}

TEST(CoreNames, ReportsOfNamesAndDottedNames) {
    struct Case {
        const char* body;
        const char* log;
    } cases[] = {
        {"wire w;\n  assign w = nope;", "Error 2001 t.v 4: Identifier : nope reference is not found!\n"},
        // The last index is one node held twice: reported once.
        {"wire [3:0] w;\n  assign w[idx] = 1'b0;", "Error 2001 t.v 4: Identifier : idx reference is not found!\n"},
        // A dotted name into a register: reported at the register's declaration.
        {"reg r;\n  wire w;\n  assign w = r.x;", "Error 2011 t.v 3: LValue required!\n"},
        {"wire w;\n  assign w = u9.q;", "Error 2001 t.v 4: Identifier : u9 reference is not found!\n"},
        {"wire w;\n  s u1();\n  assign w = u1.nothing;",
         "Error 2001 t.v 5: Identifier : nothing reference is not found!\n"},
        {"wire w;\n  initial $display(w, $time);", ""},
    };
    for (const Case& c : cases) {
        // The empty module s in front is there for the body that creates the instance u1; the
        // other bodies ignore it.
        Design d(std::string("module s; endmodule\nmodule m;\n  ") + c.body + "\nendmodule\n");
        EXPECT_EQ(d.log, c.log) << c.body;
    }
}

TEST(CoreNames, EmptyConnectionsWithoutAWireStaySilent) {
    Design d(
        "`default_nettype none\n"
        "module s(i); input i; endmodule\n"
        "module m;\n"
        "  s u1(.i());\n"
        "endmodule\n");
    EXPECT_EQ(d.log, "");
    VIR_IdExpression* empty = ref(d.module("m"), "LUMO_NOT_CONNECTED");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->get_declaration(), nullptr);
    // State 0 means that the node was never elaborated; elaborated nodes reach 2.
    EXPECT_EQ(empty->get_prune_state(), 0);
}

TEST(CoreNames, AnInstanceReferringToItselfTerminates) {
    // The input of u1 is fed by its own output, so resolving the connection leads back to the
    // instance that holds it. A lookup that elaborated the instance each time would never return.
    Design d(
        "module sub(i, o); input i; output o; assign o = i; endmodule\n"
        "module m;\n"
        "  wire w;\n"
        "  sub u1(.i(u1.o), .o(w));\n"
        "endmodule\n");
    EXPECT_EQ(d.errors, 0) << d.log;
    EXPECT_EQ(ref(d.module("m"), "u1")->get_target(), decl<VIR_SignalDeclaration>(d.module("sub"), "o"));
}

TEST(CoreNames, SelectFlags) {
    Design d(
        "module m;\n"
        "  reg [7:0] mem [0:255];\n"
        "  reg [7:0] r;\n"
        "  wire [7:0] v;\n"
        "  wire x;\n"
        "  assign x = mem[3];\n"
        "  assign x = mem[3][1];\n"
        "  assign x = r[1];\n"
        "  assign x = v[7:0];\n"
        "  assign x = v[7:1];\n"
        "  assign x = v[07:0];\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module();
    // Only a select that yields a whole memory word is a memory select: mem[3] is one, mem[3][1]
    // takes a bit of that word, and r[1] takes a bit of a plain register.
    EXPECT_TRUE(vir_cast<VIR_IdIndexed>(ref(m, "mem", 6))->get_is_memory_select());
    EXPECT_FALSE(vir_cast<VIR_IdIndexed>(ref(m, "mem", 7))->get_is_memory_select());
    EXPECT_FALSE(vir_cast<VIR_IdIndexed>(ref(m, "r", 8))->get_is_memory_select());
    EXPECT_TRUE(vir_cast<VIR_IdVectored>(ref(m, "v", 9))->get_is_full_range());
    EXPECT_FALSE(vir_cast<VIR_IdVectored>(ref(m, "v", 10))->get_is_full_range());
    // 07 equals 7, yet the select does not count as full, so the flag follows the written digits.
    // A false flag therefore does not prove that bits are left out.
    EXPECT_FALSE(vir_cast<VIR_IdVectored>(ref(m, "v", 11))->get_is_full_range());
    EXPECT_EQ(d.unlinked(), "");
}

TEST(CoreNames, FunctionCalls) {
    Design d(
        "module m;\n"
        "  reg x, y;\n"
        "  integer seed;\n"
        "  function f; input a, b; f = a; endfunction\n"
        "  initial begin\n"
        "    x = f(x, y);\n"
        "    seed = $random(seed);\n"
        "    y = f(1, 0);\n"
        "  end\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    auto calls = find_all(d.module(), [](VIR* n) { return vir_cast<VIR_FunctionCall>(n) != nullptr; });
    ASSERT_EQ(calls.size(), 3u);
    auto* f = decl<VIR_FunctionDeclaration>(d.module(), "f");
    EXPECT_EQ(static_cast<VIR_FunctionCall*>(calls[0])->get_func_decl(), f);
    // A system function has no declaration to link to, but its arguments are still looked up, as
    // the next check shows.
    EXPECT_EQ(static_cast<VIR_FunctionCall*>(calls[1])->get_func_decl(), nullptr);
    EXPECT_NE(ref(calls[1], "seed")->get_declaration(), nullptr);
    // A call is never constant.
    EXPECT_FALSE(static_cast<VIR_FunctionCall*>(calls[2])->get_is_const());
    EXPECT_EQ(d.unlinked(), "");
}

TEST(CoreLiterals, TrimCleansInPlace) {
    // Leading blanks go, and the text ends at the first blank after it, so "12 34" becomes "12"
    // with length 2. Digits are not normalised: "05" stays as it is.
    struct Case {
        const char* in;
        const char* out;
        int length;
    } cases[] = {{"  8'", "8'", 2}, {" FF ", "FF", 2}, {"12 34", "12", 2}, {"\t\n", "", 0}, {"05", "05", 2}};
    for (const Case& c : cases) {
        // trim writes into its argument, so each literal is copied first. strcpy checks no size: a
        // new input may have at most 15 characters.
        char buffer[16];
        std::strcpy(buffer, c.in);
        EXPECT_EQ(trim(buffer), c.length) << c.in;
        EXPECT_STREQ(buffer, c.out);
    }
    EXPECT_EQ(trim(nullptr), 0);
}

TEST(CoreLiterals, NumbersAreCleanedAndConstant) {
    // These nodes are built by hand and belong to no module, so prune() must work on literals
    // without any scope.
    auto* n = VIR_Number::get();
    n->set_size(" 8");
    n->set_digits(" FF ");
    n->prune();
    EXPECT_TRUE(n->get_is_const());
    EXPECT_STREQ(n->get_digits(), "FF");
    EXPECT_EQ(n->get_digits_length(), 2);
    EXPECT_EQ(n->get_size_length(), 1);
    auto* unsized = VIR_Number::get();
    // The digits x and z still make a constant, and a number without a size reports a size length
    // of 0.
    unsized->set_digits("1x0z");
    unsized->prune();
    EXPECT_EQ(unsized->get_size_length(), 0);
    EXPECT_TRUE(unsized->get_is_const());
    auto* real = VIR_RealNumber::get();
    real->set_digits("0");
    // The leading zero must survive the cleaning, as the length of 2 confirms.
    real->set_decision("05");
    real->set_exps(" 3");
    real->prune();
    EXPECT_STREQ(real->get_decision(), "05");
    EXPECT_EQ(real->get_decision_length(), 2);
    EXPECT_EQ(real->get_exps_length(), 1);
    EXPECT_TRUE(real->get_is_const());
    // No tree owns these nodes, so the test releases them itself; the casts give the braced list a
    // single element type.
    for (VIR* x : {static_cast<VIR*>(n), static_cast<VIR*>(unsized), static_cast<VIR*>(real)}) VIRBase::release(x);
}

TEST(CoreOperators, Constness) {
    Design d(
        "module m;\n"
        "  parameter p = 1;\n"
        "  wire w, x;\n"
        "  reg [7:0] s;\n"
        "  wire [1:0] n;\n"
        "  assign x = p + 1;\n"
        "  assign x = w + 1;\n"
        "  assign x = 3 ? p : 4;\n"
        "  assign x = {p, 2'b01};\n"
        "  assign x = {w, 1'b0};\n"
        "  assign x = {n{1'b0}};\n"
        "  assign x = -p;\n"
        "  assign x = ~w;\n"
        "  initial s = \"ab\";\n"
        "  assign x = 3 ? w : 4;\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    struct Case {
        int line;
        bool constant;
    } cases[] = {{6, true}, {7, false}, {8, true}, {9, true}, {10, false}, {11, true}, {12, true}, {13, false},
                 {14, true}, {15, false}};
    for (const Case& c : cases) {
        // Starting from null lets the check below name the source line when no assignment is found
        // there.
        VIR* rhs = nullptr;
        if (auto* a = first<VIR_Assignment>(d.module(), c.line)) rhs = a->get_exp();
        ASSERT_NE(rhs, nullptr) << c.line;
        EXPECT_EQ(static_cast<VIR_Expression*>(rhs)->get_is_const(), c.constant) << c.line;
    }
    EXPECT_EQ(d.unlinked(), "");
}

TEST(CoreOperators, RegisterAndTargetPredicates) {
    Design d(
        "module m;\n"
        "  reg r1, r2;\n"
        "  wire w, x, y;\n"
        "  wire [3:0] z;\n"
        "  initial begin\n"
        "    {r1, r2} = 0;\n"
        "    {r1, w} = 0;\n"
        "    r1 = {x, y[1], z[3:0]};\n"
        "    r1 = {x, 1'b0};\n"
        "    r1 = x + y;\n"
        "  end\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    // Neither helper checks for null, so each line passed in must hold an assignment.
    auto lhs = [&](int line) { return static_cast<VIR_Expression*>(first<VIR_Assignment>(d.module(), line)->get_lval()); };
    auto rhs = [&](int line) { return first<VIR_Assignment>(d.module(), line)->get_exp(); };
    EXPECT_TRUE(IsReg(lhs(6)));
    // One net among the parts is enough: {r1, w} is not a register target, while {r1, r2} is.
    EXPECT_FALSE(IsReg(lhs(7)));
    EXPECT_FALSE(IsReg(rhs(6)));
    EXPECT_FALSE(IsReg(nullptr));
    EXPECT_TRUE(IsLVal(rhs(8)));
    EXPECT_FALSE(IsLVal(rhs(9)));
    EXPECT_FALSE(IsLVal(rhs(10)));
    EXPECT_FALSE(IsLVal(nullptr));
    EXPECT_EQ(ref(d.module(), "r1", 6)->GetDottedName(), "r1");
}

TEST(CoreNames, DottedNameTextAndConcatenationWithNext) {
    // {a}.b cannot be written; built by hand it is refused as a target.
    auto* cat = VIR_Concatenation::get();
    // next and id get no release of their own; the test relies on cat to hold them once they are
    // attached.
    auto* next = VIR_IdExpression::get();
    auto* id = VIR_Identifier::get();
    id->set_name("b");
    next->set_id(id);
    cat->set_next(next);
    ErrorLogger logger;
    // errStream is shared by the whole program, so it must be restored before the local logger
    // goes out of scope.
    ErrorLogger* saved = errStream;
    errStream = &logger;
    ::testing::internal::CaptureStdout();
    // Output capture has to start before this call and end right after it, so that the log holds
    // this one message and failures print normally.
    cat->prune();
    std::string log = ::testing::internal::GetCapturedStdout();
    errStream = saved;
    // There is no file name or line in the message, since nodes built by hand have no source
    // position.
    EXPECT_EQ(log, "Error 2011 LValue required!\n");
    // The concatenation itself adds no text, which leaves only the dot and the name that follows.
    EXPECT_EQ(cat->GetDottedName(), ".b");
    VIRBase::release(cat);
}

}  // namespace
