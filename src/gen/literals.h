// Integer literals as SystemC text: the digit routines and the forms of a literal's value.
#pragma once

#include <string>

#include "ir/nodes.h"

// Bit strings: text of 0, 1, x and z characters, most significant bit first.
extern const char* const Oct2Bin[8];
extern const char* const Hex2Bin[16];
extern const char* const Dec2Oct[8];
extern const char* const Dec2Hex[16];

std::string make_lower(std::string text);
// The bits made as wide as size (decimal text): cut at the front, or extended with x, z, the
// first bit (sign_extend) or 0.
std::string align_binary_digit(std::string bits, bool sign_extend, std::string size);
std::string twos_complement(std::string bits);
// The value of the low 32 bits.
unsigned bin2decimal(std::string bits);
std::string bin2oct(std::string bits);  // "0" and the octal digits
std::string bin2hex(std::string bits);  // "0x" and the hexadecimal digits

namespace gen {

// A value beyond 64 bits written from the hexadecimal digits of its bits (no "0x").
std::string big_literal(std::size_t width, bool is_signed, const std::string& hex_digits);

// The literal's bits, as wide as its width text (the size, or 32): the digits expanded by
// base and aligned; a decimal literal converted, or all x or z when a digit is x or z.
std::string literal_bits(const VIR_Number& n);

// The width of a literal: its size; unsized, at least 32 bits and as many as its digits need.
long literal_width(const VIR_Number& n);

// A literal as an operand of a region (the operands that Verilog sizes together, width bits
// wide, 0 when unknown): its value extended to that width as Verilog extends it (sign-extended
// only when both the literal and the region are signed), and a minus written before it applied
// at that width (-1 in 64 bits is 64 ones). An operand of an operator, which C++ computes in the
// type of its operands, takes a C++ type at least as wide as the region. The text's value is
// the region's value itself when exact; else it equals it in the region's bits only (-1 in an
// unsigned region), and a consumer that reads the bits above casts it.
struct RegionLiteral {
    std::string text;
    bool exact = true;
    bool big = false;          // a big integer of the region's width
    bool bits64 = false;       // a 64-bit C++ number (LL, ULL), else an int or unsigned
    bool is_unsigned = false;  // of an unsigned C++ type
};
// Without apply_minus, a minus written before the literal is left for the caller to apply.
RegionLiteral literal_in_region(const VIR_Number& n, long width, bool is_signed, bool operand,
                                bool apply_minus = true);

// The value of a literal without x or z digits, sign included; false when it has such digits
// or is wider than 64 bits.
bool literal_value(const VIR_Number& n, long long& value);

// The bytes a string literal stands for, its escapes read as Verilog reads them.
std::string string_bytes(const VIR_StringExpression& s);
// A string literal read as a number: its bytes, the first one most significant.
std::string string_value_text(const VIR_StringExpression& s);

// In VR_RVALUE_4V_GEN the literal needs the width of the four-valued target it is assigned to:
// a one-bit target (sc_logic) takes an sc_logic cast, a vector target (sc_lv) a number or a
// bit string. Callers say which by handing a list whose last entry is the target's width text;
// without one, the literal's own width decides.
int four_valued_value(std::string& out, VIR_Expression* value, const std::string& target_width, int indent);

// The same hint for the values written while a writer of assignments holds one of these: the
// width text of the four-valued target (empty: none). Lists that hold a hint take precedence.
class FourValuedTarget {
public:
    explicit FourValuedTarget(std::string width);
    ~FourValuedTarget();
    FourValuedTarget(const FourValuedTarget&) = delete;
    FourValuedTarget& operator=(const FourValuedTarget&) = delete;
    // The target width of the innermost holder; empty when none is held.
    static const std::string& width();
    // The hint a value written in mode 666 follows: the list's last entry, else the holder's.
    static const std::string& hint(const VR_StringList& list);

private:
    std::string saved_;
};

}  // namespace gen
