/*
 * Checks expression nodes from four sides: what they write when saved, how they compare with ==,
 * how they count references, and which fields start cleared. Most cases sit in tables whose
 * entries hold factories, so a node is built, checked and released within one loop pass. The dump
 * helpers save a node into a recorder, and the expected strings are compared with what it
 * collected. Every test releases what it builds, so a leak checker can watch the same runs. The
 * checks are EXPECT, not ASSERT, so a failed one still reaches the release calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dump_probe.h"

namespace {

using namespace vir_dump_probe;

// A null size means an unsized literal: the dump then shows size=0 and size_length=0, as in the
// 'b1x case. The caller owns the returned node until it hands it to a parent or a list.
VIR_Number* num(const char* digits, VR_BaseType base = VR_DECIMAL_BASE, const char* size = nullptr) {
    auto* n = VIR_Number::get();
    n->set_sign(VR_PLUS_UB);
    n->set_base(base);
    n->set_digits(digits);
    n->set_size(size);
    return n;
}

// Pins both the names and the order of the keys. Adding, renaming or moving a written field in a
// node class fails here until the table is changed to match.
TEST(ExpressionNodes, FreshNodesDumpTheirKeysInOrder) {
    // The shared prefixes mirror inheritance: a base class writes its keys before those of the
    // derived class. An IdIndexed therefore gives is_const, next, id, then indx and indexes.
    const Keys expression{"is_const"};
    const Keys lvalue{"is_const", "next"};
    const Keys id{"is_const", "next", "id"};
    const Keys number{"is_const", "sign",          "base",        "digits",
                      "size",     "digits_length", "size_length", "is_signed"};
    // The first list is taken by value, so the insert extends a copy and the shared const prefixes
    // stay usable for the next row.
    auto cat = [](Keys a, const Keys& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        std::function<VIR*()> make;
        VR_Kind kind;
        Keys keys;
    } cases[] = {
        {[] { return VIR_BinaryExpression::get(); }, VR_BINARY_EXPRESSION_KIND,
         cat(expression, {"binary_operator", "left", "right"})},
        {[] { return VIR_FunctionCall::get(); }, VR_FUNCTION_CALL_KIND,
         cat(expression, {"func", "actuals", "IsSystem"})},
        {[] { return VIR_Concatenation::get(); }, VR_CONCATENATION_KIND, cat(lvalue, {"exps"})},
        {[] { return VIR_IdExpression::get(); }, VR_ID_EXPRESSION_KIND, id},
        {[] { return VIR_IdIndexed::get(); }, VR_ID_INDEXED_KIND, cat(id, {"indx", "indexes"})},
        {[] { return VIR_IdVectored::get(); }, VR_ID_VECTORED_KIND,
         cat(id, {"msb", "lsb", "indexes", "select_operator"})},
        {[] { return VIR_MinTypMax::get(); }, VR_MINTYPMAX_KIND,
         cat(expression, {"count", "exp0", "exp1", "exp2"})},
        {[] { return VIR_Number::get(); }, VR_NUMBER_KIND, number},
        {[] { return VIR_RealNumber::get(); }, VR_REAL_NUMBER_KIND,
         cat(number, {"decision", "exps", "expsign", "decision_length", "exps_length"})},
        {[] { return VIR_StringExpression::get(); }, VR_STRING_EXPRESSION_KIND,
         cat(expression, {"str", "str_length"})},
        {[] { return VIR_TrinaryExpression::get(); }, VR_TRINARY_EXPRESSION_KIND,
         cat(expression, {"if_exp", "then_exp", "else_exp"})},
        {[] { return VIR_UnaryExpression::get(); }, VR_UNARY_EXPRESSION_KIND,
         cat(expression, {"unary_operator", "operand"})},
    };
    // No setter is called on these nodes, so the comparison also shows that null children and null
    // texts still write their keys.
    for (const auto& c : cases) {
        VIR* node = c.make();
        SCOPED_TRACE(VR_KIND_TEXT[c.kind]);
        EXPECT_EQ(node->get_kind(), c.kind);
        Dump d = dump(node);
        EXPECT_EQ(d.keys, c.keys);
        // The key list alone would not tell which class wrote which key; the section list checks
        // that the node passes through each ancestor's save, root first.
        EXPECT_EQ(d.sections, expected_sections(c.kind));
        VIRBase::release(node);
    }
}

// Here the values matter, not just the keys. The expected strings use the own() format, which
// shows a child only by its kind, so a null child leaves nothing after its colon.
TEST(ExpressionNodes, ValuesAsWritten) {
    const struct {
        const char* source;
        std::function<VIR*()> make;
        const char* own;
    } cases[] = {
        {"8'sh_F0",
         [] {
             // Neither length is set by hand; they follow from the texts. "F0" gives
             // digits_length=2 and "8" gives size_length=1.
             auto* n = num("F0", VR_HEX_BASE, "8");
             n->set_is_signed(true);
             return n;
         },
         " is_const=False sign=VR_PLUS_UB base=VR_HEX_BASE digits=F0 size=8 digits_length=2 size_length=1 "
         "is_signed=True"},
        {"'b1x", [] { return num("1x", VR_BINARY_BASE); },
         " is_const=False sign=VR_PLUS_UB base=VR_BINARY_BASE digits=1x size=0 digits_length=2 size_length=0 "
         "is_signed=False"},
        {"1.5e-03 (rawValue and masks are not written)",
         [] {
             // The base is not set, yet the expected dump has VR_DECIMAL_BASE, so this row also
             // pins the default base of a fresh real number.
             auto* r = VIR_RealNumber::get();
             r->set_sign(VR_PLUS_UB);
             r->set_digits("1");
             r->set_decision("5");
             // The exponent is kept as text, so its leading zero survives as exps=03 with
             // exps_length=2. Its sign is held apart in expsign.
             r->set_exps("03");
             r->set_expsign(VR_MINUS_UB);
             r->set_rawValue("1.5e-03");
             r->set_maskX(7);
             r->set_maskY(9);
             r->set_is_const(true);
             return r;
         },
         " is_const=True sign=VR_PLUS_UB base=VR_DECIMAL_BASE digits=1 size=0 digits_length=1 size_length=0 "
         "is_signed=False decision=5 exps=03 expsign=VR_MINUS_UB decision_length=1 exps_length=2"},
        {"a <= b",
         [] {
             auto* b = VIR_BinaryExpression::get();
             // The same source token can also be a comparison, which the equality table builds as
             // VR_LES_BINARY; the operator value is what tells the two apart.
             b->set_binary_operator(VR_SCHEDULE_BINARY);
             b->set_left(ref("a"));
             b->set_right(ref("b"));
             return b;
         },
         " is_const=False binary_operator=VR_SCHEDULE_BINARY left:{IdExpression} right:{IdExpression}"},
        {"$time",
         [] {
             auto* f = VIR_FunctionCall::get();
             // The name is given without the dollar sign; the IsSystem flag carries that part.
             // Actuals stay null, hence the bare " actuals:" in the expected text.
             f->set_func(ref("time"));
             f->set_IsSystem(true);
             return f;
         },
         " is_const=False func:{IdExpression} actuals: IsSystem=True"},
        {"{n{a, b}} (the replicator is not written)",
         [] {
             auto* c = VIR_Concatenation::get();
             c->set_exps(list_of<VIR_Expression>({ref("a"), ref("b")}));
             c->set_replicator(ref("n"));
             return c;
         },
         " is_const=False next: exps:{List}"},
        {"a[b+:4]",
         [] {
             auto* v = VIR_IdVectored::get();
             // The identifier can stay unnamed because own() prints only its kind.
             v->set_id(VIR_Identifier::get());
             v->set_msb(ref("b"));
             v->set_lsb(num("4"));
             v->set_select_operator(VR_PLUSCOLON_RSOP);
             return v;
         },
         " is_const=False next: id:{Identifier} msb:{IdExpression} lsb:{Number} indexes: "
         "select_operator=VR_PLUSCOLON_RSOP"},
        {"(1:2:3)",
         [] {
             auto* m = VIR_MinTypMax::get();
             m->set_count(3);
             m->set_exp0(num("1"));
             m->set_exp1(num("2"));
             m->set_exp2(num("3"));
             return m;
         },
         " is_const=False count=3 exp0:{Number} exp1:{Number} exp2:{Number}"},
        {"\"hi\"",
         [] {
             auto* s = VIR_StringExpression::get();
             // The text is passed without the source's quotes, so str_length is 2, not 4.
             s->set_str("hi");
             return s;
         },
         " is_const=False str=hi str_length=2"},
        {"-x (an identifier reference marked as a parameter; the mark is not written)",
         [] {
             auto* u = VIR_UnaryExpression::get();
             u->set_unary_operator(VR_MINUS_UB);
             auto* x = ref("x");
             x->is_parameter = true;
             u->set_operand(x);
             return u;
         },
         " is_const=False unary_operator=VR_MINUS_UB operand:{IdExpression}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        VIR* node = c.make();
        // Each node is saved once into a fresh recorder, so its children appear whole, as {Kind},
        // rather than as references.
        EXPECT_EQ(dump(node).own(), c.own);
        VIRBase::release(node);
    }
}

// Each row builds two separate trees, so a true result comes from comparing contents and never
// from both sides being the same object.
TEST(ExpressionNodes, Equality) {
    using Make = std::function<VIR*()>;
    auto concat = [](const char* rep) {
        // The inner lambda runs after the outer one has returned, so it must capture by value. The
        // captured pointers refer to string literals, which live for the whole program.
        return [rep]() -> VIR* {
            auto* c = VIR_Concatenation::get();
            c->set_exps(list_of<VIR_Expression>({ref("a"), ref("b")}));
            // With a null rep the replicator is left unset. Compared with a node that has one, the
            // result is still equal: a child missing on one side is not counted as a difference.
            if (rep) c->set_replicator(ref(rep));
            return c;
        };
    };
    // The two parameters separate the text that is ignored from the text that counts. Raw "1.50"
    // against "1.5" is equal, while fraction "5" against "50" is not, although the numbers have
    // the same value: the comparison is textual.
    auto real = [](const char* raw, const char* fraction) {
        return [=]() -> VIR* {
            auto* r = VIR_RealNumber::get();
            r->set_digits("1");
            r->set_decision(fraction);
            r->set_rawValue(raw);
            return r;
        };
    };
    auto binary = [](VR_UnaryBinaryOpType op) {
        return [op]() -> VIR* {
            auto* b = VIR_BinaryExpression::get();
            b->set_binary_operator(op);
            b->set_left(ref("a"));
            b->set_right(num("1"));
            return b;
        };
    };
    const struct {
        const char* what;
        Make a, b;
        bool equal;
    } cases[] = {
        {"same digits", [] { return num("12"); }, [] { return num("12"); }, true},
        {"other digits", [] { return num("12"); }, [] { return num("13"); }, false},
        // a text null on one side still differs through its length
        {"digits null on one side", [] { return num("12"); }, [] { return num(nullptr); }, false},
        {"other base", [] { return num("1"); }, [] { return num("1", VR_HEX_BASE); }, false},
        {"masks are not compared",
         [] {
             auto* n = num("1");
             n->set_maskX(3);
             return n;
         },
         [] { return num("1"); }, true},
        {"constness is compared",
         [] {
             auto* n = num("1");
             n->set_is_const(true);
             return n;
         },
         [] { return num("1"); }, false},
        {"reals differing only in rawValue", real("1.50", "5"), real("1.5", "5"), true},
        {"reals with other fractions", real("1.5", "5"), real("1.5", "50"), false},
        {"concatenations with other replicators", concat("n"), concat("m"), false},
        {"replicator null on one side", concat("n"), concat(nullptr), true},
        {"other operator", binary(VR_LES_BINARY), binary(VR_SCHEDULE_BINARY), false},
        {"same operator and operands", binary(VR_LES_BINARY), binary(VR_LES_BINARY), true},
        {"operand null on one side", binary(VR_LES_BINARY),
         [] {
             // The right operand stays null while the other side has the number 1. The expected
             // result is equal, the same rule as for the missing replicator.
             auto* b = VIR_BinaryExpression::get();
             b->set_binary_operator(VR_LES_BINARY);
             b->set_left(ref("a"));
             return b;
         },
         true},
        {"the parameter mark is not compared",
         [] {
             auto* r = ref("p");
             r->is_parameter = true;
             return r;
         },
         [] { return ref("p"); }, true},
        {"a name against a bit select of it", [] { return ref("a"); },
         [] {
             // The id matches and the index fields stay null, so only the node's kind is left to
             // make the two unequal.
             auto* x = VIR_IdIndexed::get();
             auto* id = VIR_Identifier::get();
             id->set_name("a");
             x->set_id(id);
             return x;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VIR* a = c.a();
        VIR* b = c.b();
        EXPECT_EQ(*a == *b, c.equal);
        // Both directions are checked because a null child or a derived kind sits on one side
        // only; a comparison that looked just at its left operand's fields could give different
        // answers.
        EXPECT_EQ(*b == *a, c.equal);
        VIRBase::release(a);
        VIRBase::release(b);
    }
}

TEST(ExpressionNodes, SharedLastIndexIsWrittenOnceAndFreedOnce) {
    // m[i][j]: j is both indx and the last element of indexes, one reference for each
    auto* sel = VIR_IdIndexed::get();
    auto* m = VIR_Identifier::get();
    m->set_name("m");
    sel->set_id(m);
    auto* j = ref("j");
    // The list takes over the reference that ref() returned, so j's count is still 1 after this
    // line.
    sel->set_indexes(list_of<VIR_Expression>({ref("i"), j}));
    // get_a_copy returns the same node with its count raised, not a clone. Without it, indx and
    // the list would share one reference, and releasing the select would drop it twice.
    sel->set_indx(j->get_a_copy());
    EXPECT_EQ(j->get_reference_count(), 2);

    // The full trace is needed here, since own() does not show what is inside the list. As indx is
    // written before indexes, j appears whole under indx and as "@id" under element_1.
    const std::string trace = dump(sel).trace;
    const std::string jid = std::to_string(j->get_class_id());
    EXPECT_NE(trace.find(" indx:{IdExpression"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" element_1:@" + jid), std::string::npos) << trace;

    // a second holder keeps j alive past the select; the sanitizer build shows one free each
    j->get_a_copy();
    // Of the three references to j, the select holds two, one through indx and one through the
    // list. Releasing it must drop both, leaving 1.
    VIRBase::release(sel);
    EXPECT_EQ(j->get_reference_count(), 1);
    VIRBase::release(j);
}

TEST(ExpressionNodes, OwnedTextsAndReplicatorAreFreed) {
    // Under LeakSanitizer a text or child not released here fails the run.
    auto* r = VIR_RealNumber::get();
    r->set_digits("3");
    r->set_size("8");
    r->set_decision("14");
    r->set_exps("2");
    r->set_rawValue("3.14e2");
    r->set_rawValue(nullptr);  // a null text changes nothing
    EXPECT_STREQ(r->get_rawValue(), "3.14e2");
    // The argument is the text the node already holds. A setter that freed the old text before
    // copying the new one would read freed memory here.
    r->set_decision(r->get_decision());  // safe on its own text
    EXPECT_STREQ(r->get_decision(), "14");
    EXPECT_EQ(r->get_decision_length(), 2);
    VIRBase::release(r);

    auto* c = VIR_Concatenation::get();
    c->set_exps(list_of<VIR_Expression>({ref("a")}));
    auto* n = ref("n");
    // The concatenation gets its own reference and the test keeps the first, so n outlives c and
    // its count can be read. A count of 2 afterwards would mean the replicator was never released.
    c->set_replicator(n->get_a_copy());
    VIRBase::release(c);
    EXPECT_EQ(n->get_reference_count(), 1);
    VIRBase::release(n);
}

// None of these fields is among the keys the nodes write, so a dump cannot show their starting
// values; they are read directly instead.
TEST(ExpressionNodes, ElaborationAndGenerationLayersStartCleared) {
    auto* v = VIR_IdVectored::get();
    EXPECT_TRUE(v->get_direct_range());  // the one flag that starts set
    EXPECT_FALSE(v->get_is_full_range());
    EXPECT_EQ(v->get_declaration(), nullptr);
    EXPECT_EQ(v->get_target(), nullptr);
    EXPECT_EQ(v->get_decl_msb(), nullptr);
    EXPECT_EQ(v->get_parent_block(), nullptr);
    EXPECT_FALSE(v->is_parameter);
    EXPECT_TRUE(v->msb_text.empty() && v->lsb_text.empty());
    VIRBase::release(v);

    auto* f = VIR_FunctionCall::get();
    EXPECT_EQ(f->get_func_decl(), nullptr);
    VIRBase::release(f);

    auto* r = VIR_RealNumber::get();
    // These numeric values are stored apart from the digit texts and start at zero.
    EXPECT_EQ(r->get_int_value(), 0);
    EXPECT_EQ(r->get_exp_value(), 0);
    EXPECT_EQ(r->get_fraction_value(), 0.0);
    EXPECT_FALSE(r->has_z || r->has_x);
    VIRBase::release(r);

    auto* c = VIR_Concatenation::get();
    EXPECT_TRUE(c->concat_name.empty());
    EXPECT_EQ(c->concat_width, 0);
    VIRBase::release(c);
}

}  // namespace
