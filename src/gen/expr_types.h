// The Verilog type of expressions (bit width and signedness), and the writing of operands so
// that C++'s 64-bit arithmetic yields the bits that Verilog computes at the expression's width.
//
// Verilog sizes an expression by its context: the operands of + - * / % & | ^ ~ and of the
// conditional's branches are extended to one width, the widest of the operands and, in an
// assignment, the target. C++ computes sc_uint values in 64 bits. The low bits agree; the bits
// above the Verilog width do not (a carry, the ones of ~). They matter where a consumer reads
// them: >>, /, %, comparisons, conditions, conversions to bool, printing. There the operand is
// cast to its Verilog width (sc_uint<W>(...)), and nowhere else, so plain expressions keep
// their plain text.
//
// Assignment owners write their right-hand side through write_assigned_value, which sizes it by
// the target as Verilog does; any other caller gets the value at its own width.
#pragma once

#include <string>

#include "ir/nodes.h"

namespace gen {

// A bit width: a number when the translator knows it, else a C++ constant expression of the
// module's parameters; empty text when unknown.
struct BitWidth {
    long bits = 0;
    std::string text;

    bool known() const { return !text.empty(); }
    static BitWidth of(long n);
    static BitWidth symbolic(std::string text);
};

// The wider of two widths (a constant expression when one of them is symbolic); an unknown
// width gives way to the other.
BitWidth wider(const BitWidth& a, const BitWidth& b);

// The self-determined type of an expression.
struct ExprType {
    BitWidth width;
    bool is_signed = false;      // Verilog's signedness
    bool is_real = false;
    bool native_signed = false;  // the C++ value of its text is sign-extended (sc_int, int)
};

// The C++ type of a value's text as generation writes it: what C++ computes it in and what it
// converts into. Assignments, arguments and conditions convert by it (write_assigned_value).
enum class CppKind : unsigned char {
    unknown,
    boolean,                       // bool
    int32,                         // int
    uint32,                        // unsigned
    int64,                         // sc_dt::int64, which sc_int values compute in
    uint64,                        // sc_dt::uint64, which sc_uint values compute in
    sc_int,                        // sc_int<N>
    sc_uint,                       // sc_uint<N>
    big_signed,                    // sc_bigint<N>, sc_signed
    big_unsigned,                  // sc_biguint<N>, sc_unsigned
    width_signed,                  // lumo_int<W>: sc_int or sc_bigint, by W
    width_unsigned,                // lumo_uint<W>
    real,                          // double
    logic,                         // sc_logic
    lv,                            // sc_lv<N>
};

struct CppType {
    CppKind kind = CppKind::unknown;
    bool part = false;  // a bit or part of a vector (sc_uint_subref and the like)
    BitWidth width;     // the N of a SystemC type

    static CppType of(CppKind k, bool part = false) { return CppType{k, part, {}}; }
    bool builtin() const;  // a C++ number: bool, int, unsigned, int64, uint64
    bool narrow() const;   // C++ computes it in 32 bits: bool, int, unsigned
    bool big() const;      // a big integer, or maybe one (lumo_uint), or a part of one
    bool is_signed() const;
};

// The C++ type of the text that e's own generator writes (without a cast of its context).
CppType cpp_type_of(const VIR_Expression* e);
// The C++ type of a declaration's object (a four-valued one is sc_logic or sc_lv).
CppType cpp_type_of_declaration(const VIR* declaration);
// The C++ type of the integer type of a width (sc_uint<W> and the like).
CppType integer_cpp_type(const BitWidth& w, bool is_signed);

ExprType type_of(const VIR_Expression* e);
// The type of what a declaration names (a net, reg, port, variable, parameter, function).
ExprType type_of_declaration(const VIR* declaration);

// What an assignment writes into: its width and kind, and the C++ type that takes the value
// (unknown: a runtime helper that takes any value).
struct AssignTarget {
    BitWidth width;
    bool is_real = false;
    bool logic_bit = false;  // a bit of a four-valued vector: takes an sc_logic
    bool unsigned_context = false;  // a branch of an unsigned conditional: extends unsigned
    bool truth = false;      // a condition: the value is tested for non-zero
    // An input port's connection, which Icarus computes at its own width and then extends (with
    // its sign when signed) to the port's: the value is exact at its own width.
    bool own_width = false;
    CppType cpp;
    // A branch of a conditional inside another: the outer conditionals' width, which sizes the
    // branch as well (c ? (d ? x : y) : wide computes x and y as wide as `wide`).
    BitWidth context;

    // A condition (if, while, the operands of && || !, a conditional's test).
    static AssignTarget condition();
};
AssignTarget target_of(const VIR_Expression* lvalue);
AssignTarget target_of_declaration(const VIR* declaration);

// Writes the right-hand side of an assignment to target, sized as Verilog sizes it (by the
// wider of target and value), in the owner's mode: a value mode, or the conditional's
// assignment modes (VR_TRINARY_ASSIGN_GEN, VR_TRINARY_ASSIGN_4V_GEN) with the owner's list.
// A branch of a conditional passes the conditional's own type as context: the branch is sized
// and signed with it (an unsigned conditional zero-extends a signed branch).
int write_assigned_value(std::string& out, VIR_Expression* value, const AssignTarget& target, int mode, int indent,
                         VR_StringList& list, const ExprType* context = nullptr);

// text, a value of C++ type `from` sized for target, converted where C++ would not convert it
// into the target's C++ type on its own (for a condition, into a truth value).
std::string converted(const std::string& text, const CppType& from, const AssignTarget& target);

// ---- For the expression generators ---------------------------------------------------------
namespace expr {

// The operands that Verilog sizes together: their width and signedness.
struct Region {
    BitWidth width;
    bool is_signed = false;
    bool is_real = false;
    bool constant = false;  // a constant expression: it may stand in a template argument
};

// The region an expression makes on its own (a root, or a self-determined operand).
Region region_of(const VIR_Expression* e);

// Binary, unary and conditional operators: the nodes that are sized by their region.
bool is_operator(const VIR* e);

// The value of e in region r is exact beyond the region's width: zero-extended (unsigned) or
// sign-extended (signed), as a consumer that reads every bit needs it.
bool clean_in(const VIR_Expression* e, const Region& r);

// Writes operand e of region r in mode (VR_RVALUE_GEN or VR_OPERAND_GEN for a grouped operand),
// cast where its C++ value differs from Verilog's: always to the region's width when
// need_clean, and to its own width where it must be extended otherwise than C++ does.
// written: the C++ type of what was written.
int write_operand(std::string& out, VIR_Expression* e, const Region& r, bool need_clean, int mode, int indent,
                  CppType* written = nullptr);

// Writes e as a truth value (a condition, an operand of && || !, a conditional's test): exact at
// its own width, compared with 0 where its C++ type has no conversion to bool.
int write_truth(std::string& out, VIR_Expression* e, int mode, int indent);

// Held while node is written where only its value counts, not the signedness C++ computes an
// operator in (a condition, an exponent, a shift count): a signed parameter that C++ holds
// unsigned stays as it is.
class SignBlind {
public:
    explicit SignBlind(const VIR* node);
    ~SignBlind();
    SignBlind(const SignBlind&) = delete;
    SignBlind& operator=(const SignBlind&) = delete;

private:
    const VIR* saved_;
};

// Operators record the C++ type of what they wrote, for write_operand to report.
void record_type(const VIR* node, const CppType& t);
// The type C++ computes an operator of two operands in (its usual arithmetic conversions).
CppType promoted(const CppType& a, const CppType& b);
// The type of a cast that open_cast writes.
CppType cast_type(const BitWidth& w, bool is_signed, bool constant);

// Held by the writers of operators: literals and narrow values below take the C++ type of
// their region's width, as C++ computes an operator in the type of its operands.
class OperatorScope {
public:
    OperatorScope();
    ~OperatorScope();
    OperatorScope(const OperatorScope&) = delete;
    OperatorScope& operator=(const OperatorScope&) = delete;
};

// The region a parent wrote node in; false for a node asked by anyone else (a root).
bool take_region(const VIR* node, Region& r);
// The target of the assignment an owner writes node's if/else form for: held by the owner
// while node writes it, taken by node.
void hold_target(const VIR* node, const AssignTarget& t);
void drop_target(const VIR* node);
bool take_target(const VIR* node, AssignTarget& t);

// A conditional's branches are of different C++ types and must be converted to its own.
bool branches_need_conversion(const VIR_TrinaryExpression& c);

// A template parameter of the module, which g++ reads as a declaration in (T(U(P)) ...): an
// operand that stands alone in a cast is written +P.
bool is_template_name(const VIR_Expression* e);

// Opens and closes a cast of a value to width w; constant regions use masks, which C++ can
// evaluate at compile time. open_cast returns false (and writes nothing) when no cast applies.
bool open_cast(std::string& out, const BitWidth& w, bool is_signed, bool constant);
void close_cast(std::string& out, const BitWidth& w, bool is_signed, bool constant);
// A value of C++ type `written` needs the cast to be exact: a constant of 32 or 64 bits does
// not when C++ holds it in the type of that width and signedness.
bool cast_needed(const BitWidth& w, bool is_signed, bool constant, const CppType& written);
// Casts text in place where cast_needed says so; type becomes the cast's.
bool wrap_cast(std::string& text, const BitWidth& w, bool is_signed, bool constant, CppType& type);

// Keeps the memo of types and casts for one outermost expression; nest freely.
class Pass {
public:
    Pass();
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
};

}  // namespace expr
}  // namespace gen
