/*
 * Serves the expression generator with constant lookup tables from Verilog operators, system
 * function names and time bases to the C++ spelling and a class telling how to size and group
 * them. Operator rows are written as plain lists, then indexed by enumerator value at compile
 * time, so a lookup is a range check and one array read. Unknown input yields an invalid row or a
 * default instead of a null, and callers tell by the class. The loose strings at the end are
 * fragments spliced into generated code, and refusal texts.
 */
#include "gen/expr_texts.h"

#include <cstring>
#include <iterator>

namespace gen_text {

namespace {

using C = BinaryClass;

// Row order is free, since the index goes by the first field. The spelling alone does not settle
// the meaning: >> and >>> share " >> " and differ by class, and xnor is written as ^ and has to be
// complemented. On four bits, 5 ^ 3 is 6 and its complement is 9.
constexpr BinaryOperator binary_rows[] = {
    {VR_PLUS_UB, " + ", C::arithmetic, "_plus_exp"},
    {VR_MINUS_UB, " - ", C::arithmetic, "_minus_exp"},
    {VR_MUL_BINARY, " * ", C::arithmetic, "_mult_exp"},
    {VR_DIV_BINARY, " / ", C::divide, "_div_exp"},
    {VR_MOD_BINARY, " % ", C::divide, "_mod_exp"},
    {VR_POWER_BINARY, ",", C::power, "_pow_exp"},
    {VR_AND_UB, " & ", C::bitwise, "_and_exp"},
    {VR_OR_UB, " | ", C::bitwise, "_or_exp"},
    {VR_XOR_UB, " ^ ", C::bitwise, "_xor_exp"},
    {VR_XNOR_UB, " ^ ", C::xnor, "_xnor_exp"},
    {VR_EQU_BINARY, " == ", C::compare, "_eq_exp"},
    {VR_EQT_BINARY, " == ", C::compare, "_ceq_exp"},
    {VR_NEQ_BINARY, " != ", C::compare, "_ne_exp"},
    {VR_NEQT_BINARY, " != ", C::compare, "_cne_exp"},
    {VR_ANDAND_BINARY, " && ", C::logical, "_land_exp"},
    {VR_OROR_BINARY, " || ", C::logical, "_lor_exp"},
    {VR_LES_BINARY, " < ", C::compare, "_lt_exp"},
    {VR_SCHEDULE_BINARY, " <= ", C::compare, "_le_exp"},
    {VR_LEQ_BINARY, " <= ", C::compare, "_le_exp"},
    {VR_GRE_BINARY, " > ", C::compare, "_gt_exp"},
    {VR_GEQ_BINARY, " >= ", C::compare, "_ge_exp"},
    {VR_SHR_BINARY, " >> ", C::shift_right, "_shift_right_exp"},
    {VR_ARITH_SHR_BINARY, " >> ", C::arith_shift_right, "_ashift_right_exp"},
    {VR_SHL_BINARY, " << ", C::shift_left, "_shift_left_exp"},
    {VR_ARITH_SHL_BINARY, " << ", C::shift_left, "_ashift_left_exp"},
};
constexpr BinaryOperator invalid_binary = {VR_NONE_UNARY, "\n//Invalid Operator!!!", C::invalid, "_exp"};

using U = UnaryClass;

// PLUS, MINUS, AND, OR, XOR and XNOR use the same enumerators as their binary forms, so the two
// sets need separate tables.
constexpr UnaryOperator unary_rows[] = {
    {VR_PLUS_UB, "_un_plus_exp", U::plus, nullptr},
    {VR_MINUS_UB, "_un_minus_exp", U::minus, nullptr},
    {VR_NOT_UNARY, "_un_not_exp", U::logical_not, nullptr},
    {VR_NEG_UNARY, "_un_neg_exp", U::negation, nullptr},
    {VR_AND_UB, "_un_and_exp", U::reduction, ".and_reduce()"},
    {VR_NAND_UNARY, "_un_nand_exp", U::reduction, ".nand_reduce()"},
    {VR_OR_UB, "_un_or_exp", U::reduction, ".or_reduce()"},
    {VR_NOR_UNARY, "_un_nor_exp", U::reduction, ".nor_reduce()"},
    {VR_XOR_UB, "_un_xor_exp", U::reduction, ".xor_reduce()"},
    {VR_XNOR_UB, "_un_xnor_exp", U::reduction, ".xnor_reduce()"},
};
// Unlike the invalid binary row, this one has no texts at all, so test the class before using
// name_part.
constexpr UnaryOperator invalid_unary = {VR_NONE_UNARY, nullptr, U::invalid, nullptr};

// Rows by operator value, built once from the rows above.
constexpr int operator_count = VR_NEG_UNARY + 1;  // the last enumerator

template <class Row, std::size_t N>
struct ByOperator {
    const Row* rows[operator_count] = {};
    constexpr ByOperator(const Row (&table)[N], const Row& fallback) {
        // Filling with the fallback first leaves no slot null, which lets the lookups dereference
        // without a check.
        for (auto& r : rows) r = &fallback;
        // A later row with the same operator would replace the earlier one.
        for (const Row& row : table) rows[row.op] = &row;
    }
};
constexpr ByOperator<BinaryOperator, std::size(binary_rows)> binary_index(binary_rows, invalid_binary);
constexpr ByOperator<UnaryOperator, std::size(unary_rows)> unary_index(unary_rows, invalid_unary);

struct SystemRow {
    const char* name;
    SystemCall call;
};
// The passthrough names are told apart again by name in call_type, where one it does not list is
// typed as 64 bits wide.
constexpr SystemRow system_rows[] = {
    {"random", SystemCall::random},         {"time", SystemCall::time},
    {"stime", SystemCall::stime},           {"realtime", SystemCall::realtime},
    {"itor", SystemCall::passthrough},      {"rtoi", SystemCall::passthrough},
    {"bitstoreal", SystemCall::passthrough}, {"realtobits", SystemCall::passthrough},
    {"signed", SystemCall::to_signed},      {"unsigned", SystemCall::to_unsigned},
};

}  // namespace

const BinaryOperator& binary_operator(VR_UnaryBinaryOpType op) {
    // An operator in range without a binary form, such as VR_NOT_UNARY, also lands on the invalid
    // row.
    return op >= 0 && op < operator_count ? *binary_index.rows[op] : invalid_binary;
}

const UnaryOperator& unary_operator(VR_UnaryBinaryOpType op) {
    return op >= 0 && op < operator_count ? *unary_index.rows[op] : invalid_unary;
}

SystemCall system_call(const char* name) {
    if (!name) return SystemCall::unknown;
    for (const SystemRow& row : system_rows)
        if (std::strcmp(row.name, name) == 0) return row.call;
    return SystemCall::unknown;
}

const char* time_unit(VR_TimeBaseType base) {
    static const char* const units[] = {"SC_SEC", "SC_MS", "SC_US", "SC_NS", "SC_PS", "SC_FS"};
    // The enumerator is the array index, so the units must stay in the order of the enum.
    return base >= VR_S_TB && base <= VR_FS_TB ? units[base] : "SC_NS";
}

// These constants have external linkage only because the header declares them extern.
const char* const invalid_operator = "\n//Invalid Operator!!!";
const char* const xnor_open = "~(";
const char* const power_open = "lumo_pow(";
const char* const signed_power_open = "lumo_spow(";
const char* const wide_power_open = "lumo_pow_wide<";
const char* const signed_wide_power_open = "lumo_spow_wide<";
const char* const shift_left_open = "lumo_shl(";
const char* const shift_right_open = "lumo_shr(";
const char* const real_power_open = "pow(";
const char* const power_separator = ",";
const char* const divide_open = "lumo_div(";
const char* const modulus_open = "lumo_mod(";
const char* const call_separator = ", ";
// The leading newline is needed because a preprocessor directive must begin its own line.
const char* const output_bound_binary = "\n#error Output port can not be bound to a binary expression!";
const char* const output_bound_unary = "\n#error Output port can not be bound to a unary expression!";
const char* const output_bound_trinary = "\n#error Output port can not be bound to a trinary expression!";
const char* const output_bound_call = "\n#error Output port can not be bound to a function call!";
const char* const system_function_refused = "System function $%s is not translated";
const char* const constant_call_refused = "Function %s is called in a constant expression, which is not translated";

}  // namespace gen_text
