// Texts of expressions: the operators with their C++ spelling, their grouping and their part of
// a temporary's name; the system functions; the refusals of expressions.
#pragma once

#include "ir/names.h"

namespace gen_text {

// How Verilog sizes a binary operator's operands and what C++ leaves above the result's width.
enum class BinaryClass {
    arithmetic,         // + - *: operands share the width; carries reach the bits above
    bitwise,            // & | ^: operands share the width; nothing new above
    xnor,               // ~^: as bitwise, complemented
    divide,             // / %: operands share the width and must be exact
    compare,            // == != === !== < <= > >=: operands sized together, result one bit
    logical,            // && ||: each operand on its own, result one bit
    shift_left,         // << <<<: the amount on its own
    shift_right,        // >>: logical, also on a signed value
    arith_shift_right,  // >>>: arithmetic on a signed value
    power,              // **: the exponent on its own
    invalid,
};

struct BinaryOperator {
    VR_UnaryBinaryOpType op;
    const char* text;        // between the operands
    BinaryClass cls;
    const char* bound_name;  // its part of the name of a port temporary
};
// The row of an operator; unknown operators get the invalid row.
const BinaryOperator& binary_operator(VR_UnaryBinaryOpType op);

enum class UnaryClass { plus, minus, logical_not, negation, reduction, invalid };

struct UnaryOperator {
    VR_UnaryBinaryOpType op;
    const char* name_part;
    UnaryClass cls;
    const char* reduce;  // the reduction method, for reductions
};
const UnaryOperator& unary_operator(VR_UnaryBinaryOpType op);

extern const char* const invalid_operator;          // "\n//Invalid Operator!!!"
extern const char* const xnor_open;                 // "~("
extern const char* const power_open;                // integer power: "lumo_pow("
extern const char* const signed_power_open;         // "lumo_spow("
extern const char* const real_power_open;           // "pow("
extern const char* const wide_power_open;           // beyond 64 bits: "lumo_pow_wide<" width ">("
extern const char* const signed_wide_power_open;    // "lumo_spow_wide<"
extern const char* const shift_left_open;           // by a count that may reach the width: "lumo_shl("
extern const char* const shift_right_open;          // "lumo_shr("
extern const char* const power_separator;           // ","
extern const char* const divide_open;               // by a divisor that may be 0: "lumo_div("
extern const char* const modulus_open;              // "lumo_mod("
extern const char* const call_separator;            // ", "
extern const char* const output_bound_binary;       // the refusals of binding an output port
extern const char* const output_bound_unary;
extern const char* const output_bound_trinary;
extern const char* const output_bound_call;

// System functions: what a call of $name becomes.
enum class SystemCall {
    random,     // lumo_random(), lumo_random(seed)
    time,       // lumo_time(unit)
    stime,      // lumo_stime(unit)
    realtime,   // lumo_realtime(unit)
    passthrough,  // $itor and the like: the parenthesised argument
    to_signed,    // $signed(x): sc_int<w>(x)
    to_unsigned,  // $unsigned(x): sc_uint<w>(x)
    unknown,    // refused
};
SystemCall system_call(const char* name);
// The SystemC time unit of a Verilog one: "SC_NS" and the like.
const char* time_unit(VR_TimeBaseType base);
extern const char* const system_function_refused;  // "System function $%s is not translated"
extern const char* const constant_call_refused;    // "Function %s is called in a constant expression, ..."

}  // namespace gen_text
