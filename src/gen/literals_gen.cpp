// Literals: integer numbers in every base, reals, strings and min:typ:max values.
#include "gen/literals.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "driver/ErrorLogger.h"
#include "gen/constant_signals.h"
#include "gen/gen.h"
#include "gen/port_temps.h"

namespace {
// The warning of a min:typ:max value in body text (code 100).
const char* const typical_value = "Typical value selected...\n";
const int typical_value_code = 100;
// A value beyond 64 bits, from the hexadecimal digits of its bits (runtime/lumo_expr.h).
const char* const big_unsigned_literal = "lumo_biguint<";
const char* const big_signed_literal = "lumo_bigint<";
}  // namespace

namespace gen {
// The leading 0 digit keeps the pattern from reading as negative wherever the text is read.
std::string big_literal(std::size_t width, bool is_signed, const std::string& hex_digits) {
    note_runtime_helpers();
    return (is_signed ? big_signed_literal : big_unsigned_literal) + std::to_string(width) + ">(\"0x0" + hex_digits +
           "\")";
}
}  // namespace gen

const char* const Oct2Bin[8] = {"000", "001", "010", "011", "100", "101", "110", "111"};
const char* const Hex2Bin[16] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                                 "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
const char* const Dec2Oct[8] = {"0", "1", "2", "3", "4", "5", "6", "7"};
const char* const Dec2Hex[16] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                 "8", "9", "a", "b", "c", "d", "e", "f"};

std::string make_lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

std::string align_binary_digit(std::string bits, bool sign_extend, std::string size) {
    const long w = gen::read_decimal(size);
    const long n = static_cast<long>(bits.size());
    if (w <= 0) return "";
    if (w < n) return bits.substr(static_cast<std::size_t>(n - w));
    if (w > n) {
        char fill = '0';
        if (!bits.empty()) {
            char first = bits[0];
            if (first == 'x')
                fill = 'x';
            else if (first == 'z' || first == '?')
                fill = 'z';
            else if (sign_extend)
                fill = first;
        }
        bits.insert(0, static_cast<std::size_t>(w - n), fill);
    }
    return bits;
}

std::string twos_complement(std::string bits) {
    std::size_t i = bits.size();
    while (i > 0 && bits[i - 1] == '0') --i;
    if (i == 0) return bits;  // all zeros
    for (std::size_t k = 0; k + 1 < i; ++k) bits[k] = bits[k] == '0' ? '1' : '0';
    return bits;
}

unsigned bin2decimal(std::string bits) {
    unsigned value = 0, weight = 1;
    for (std::size_t i = bits.size(); i > 0; --i) {
        value += static_cast<unsigned>(bits[i - 1] - '0') * weight;
        weight <<= 1;
    }
    return value;
}

namespace {

// Groups of `group` bits from the end, each a digit of `digits`, "prefix" in front.
std::string bin2base(const std::string& bits, std::size_t group, const char* const* digits, const char* prefix) {
    std::string out;
    std::size_t end = bits.size();
    while (end > group) {
        out.insert(0, digits[bin2decimal(bits.substr(end - group, group))]);
        end -= group;
    }
    if (end > 0) out.insert(0, digits[bin2decimal(bits.substr(0, end))]);
    return prefix + out;
}

}  // namespace

std::string bin2oct(std::string bits) { return bin2base(bits, 3, Dec2Oct, "0"); }
std::string bin2hex(std::string bits) { return bin2base(bits, 4, Dec2Hex, "0x"); }

namespace gen {

namespace {

bool has_xz_digit(const char* d) {
    for (; d && *d; ++d)
        if (*d == 'x' || *d == 'X' || *d == 'z' || *d == 'Z' || *d == '?') return true;
    return false;
}

std::string expanded_bits(const VIR_Number& n);
std::string decimal_bits(std::string digits);

std::string width_of(const VIR_Number& n) { return n.get_size() ? n.get_size() : std::to_string(literal_width(n)); }

// A decimal digit text as bits, by long division; as many bits as its value needs.
std::string decimal_bits(std::string digits) {
    std::string bits;
    while (!(digits.empty() || digits.find_first_not_of('0') == std::string::npos)) {
        std::string quotient;
        int rest = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') continue;
            int v = rest * 10 + (c - '0');
            if (!quotient.empty() || v / 2) quotient += char('0' + v / 2);
            rest = v % 2;
        }
        bits.insert(bits.begin(), char('0' + rest));
        digits = quotient;
    }
    return bits.empty() ? "0" : bits;
}

std::string expanded_bits(const VIR_Number& n) {
    const std::string digits = make_lower(n.get_digits() ? n.get_digits() : "");
    std::string bits;
    switch (n.get_base()) {
    case VR_BINARY_BASE:
        for (char c : digits) bits += c == '?' ? 'z' : c;
        break;
    case VR_OCTAL_BASE:
        for (char c : digits) {
            if (c == 'x') bits += "xxx";
            else if (c == 'z' || c == '?') bits += "zzz";
            else if (c >= '0' && c <= '7') bits += Oct2Bin[c - '0'];
        }
        break;
    case VR_HEX_BASE:
        for (char c : digits) {
            if (c == 'x') bits += "xxxx";
            else if (c == 'z' || c == '?') bits += "zzzz";
            else if (c >= '0' && c <= '9') bits += Hex2Bin[c - '0'];
            else if (c >= 'a' && c <= 'f') bits += Hex2Bin[c - 'a' + 10];
        }
        break;
    default:
        break;
    }
    return bits;
}

}  // namespace

long literal_width(const VIR_Number& n) {
    if (n.get_size()) return read_decimal(n.get_size());
    // Unsized: at least 32 bits, and as many as the digits give (Icarus keeps every digit); a
    // decimal number, signed, one more for its sign.
    const char* digits = n.get_digits() ? n.get_digits() : "";
    long needed = 0;
    if (n.get_base() != VR_DECIMAL_BASE)
        needed = long(expanded_bits(n).size());
    else if (!has_xz_digit(digits))
        needed = long(decimal_bits(digits).size()) + 1;
    return std::max(32L, needed);
}

namespace {

// The numeric forms see x and z bits as 0: a two-valued target holds no other value.
std::string two_valued(std::string bits) {
    for (char& c : bits)
        if (c != '0' && c != '1') c = '0';
    return bits;
}

unsigned long long bits_value(const std::string& bits) {
    unsigned long long v = 0;
    for (char c : bits) v = (v << 1) | (c == '1' ? 1u : 0u);
    return v;
}

// Texts of the value forms.
std::string format_u(unsigned long long v, const char* suffix = "") {
    char text[32];
    std::snprintf(text, sizeof text, "%llu%s", v, suffix);
    return text;
}

// A bit string that SystemC reads as bits: one that starts with 0 and x would read as a
// number with a radix prefix ("0x01" as hexadecimal 1), so it gets one more leading 0,
// which the conversion drops.
std::string bit_string(const std::string& bits) {
    std::string text = "\"";
    if (bits.size() >= 2 && bits[0] == '0' && bits[1] == 'x') text += '0';
    return text + bits + "\"";
}

// Decimal digits without leading zeros, which C++ would read as octal ("010" is 8).
std::string decimal_digits(const char* text) {
    std::string digits = text ? text : "";
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// The numeric value text of a decimal literal: its digits, with a 64-bit suffix when it needs
// more than 32 bits, and a string-initialised big integer beyond 64 bits.
std::string decimal_text(const VIR_Number& n, bool minus) {
    const std::string digits = decimal_digits(n.get_digits());
    const std::size_t needed = decimal_bits(digits).size();
    std::string text = minus ? "-" : "";
    const std::size_t size = std::max<std::size_t>(needed, std::size_t(read_decimal(width_of(n))));
    if (needed <= 32) return text + digits;
    // A negated value keeps its sign in a signed 64-bit text; an unsigned one would be negated
    // modulo 2^64, which a target wider than that would read as positive.
    if (minus && needed < 64) return text + digits + "LL";
    if (needed <= 64 && (!minus || size <= 64)) return text + digits + "ULL";
    return text + gen::big_literal(size, n.get_is_signed(), bin2hex(decimal_bits(digits)).substr(2));
}

// The numeric value text of a based literal's bits (no x or z left).
std::string based_text(const VIR_Number& n, std::string bits) {
    const bool negative = n.get_is_signed() && !bits.empty() && bits[0] == '1';
    const std::size_t width = bits.size();
    if (width > 64) {
        // Every bit kept: the pattern as a hexadecimal string (a leading 0 digit keeps SystemC
        // from reading it as negative), wrapped to the width by the big-integer type.
        return std::string(n.get_sign() == VR_MINUS_UB ? "-" : "") +
               gen::big_literal(width, n.get_is_signed(), bin2hex(bits).substr(2));
    }
    if (negative) bits = twos_complement(bits);
    const bool minus = negative ? n.get_sign() == VR_PLUS_UB : n.get_sign() == VR_MINUS_UB;
    const char* suffix = width > 32 ? "ULL" : "";
    std::string text = minus ? "-" : "";
    switch (n.get_base()) {
    case VR_BINARY_BASE:
        return text + (width > 32 ? format_u(bits_value(bits), suffix) : format_u(bin2decimal(bits)));
    case VR_OCTAL_BASE:
        return text + bin2oct(bits) + suffix;
    case VR_HEX_BASE:
        return text + bin2hex(bits) + suffix;
    default:
        return "";
    }
}

// Where a four-valued value goes: a one-bit target or a vector.
enum class Target { two_valued, one_bit, vector };

// Without a target width from the caller, a decimal literal is taken for a one-bit target and a
// based literal for a target of its own width.
Target number_target(const VIR_Number& n, int mode, const VR_StringList& list) {
    if (mode != VR_RVALUE_4V_GEN) return Target::two_valued;
    const std::string& hint = FourValuedTarget::hint(list);
    if (!hint.empty()) return hint == "1" ? Target::one_bit : Target::vector;
    if (n.get_base() == VR_DECIMAL_BASE && !has_xz_digit(n.get_digits())) return Target::one_bit;
    return width_of(n) == "1" ? Target::one_bit : Target::vector;
}

std::string value_text(VIR_Number& n, Target target) {
    std::string scratch;
    n.generate_h(scratch, VR_XZ_SCAN_GEN, 0, no_list());
    const bool xz = n.has_x || n.has_z;
    if (target == Target::one_bit) {
        // sc_logic takes the values 0 to 3 and the characters 0, 1, x and z: a one-bit target
        // holds the lowest bit.
        const std::string bits = literal_bits(n);
        const char bit = bits.empty() ? '0' : bits.back();
        return xz ? std::string("(sc_logic)'") + bit + "'" : std::string("(sc_logic)") + bit;
    }
    if (n.get_base() == VR_DECIMAL_BASE && !xz) return decimal_text(n, n.get_sign() == VR_MINUS_UB);
    const std::string bits = literal_bits(n);
    if (xz && target == Target::vector) return bit_string(bits);
    if (n.get_base() == VR_DECIMAL_BASE) return "0";  // all x or z, read as a two-valued number
    return based_text(n, two_valued(bits));
}

// Casex and casez labels: the one bits (value) and the 0/1 bits (mask) of the aligned bits.
std::string case_text(const VIR_Number& n, bool mask) {
    const std::string bits = literal_bits(n);
    unsigned value = 0, weight = 1;
    for (std::size_t i = bits.size(); i > 0; --i, weight <<= 1) {
        char c = bits[i - 1];
        if (c == '1' || (mask && c == '0')) value += weight;
    }
    return format_u(value);
}

}  // namespace

std::string literal_bits(const VIR_Number& n) {
    const std::string width = width_of(n);
    // A literal shorter than its size is padded with 0s (x or z after an x or z), signed or not:
    // 8'sb1010 is 10. An unsized signed one takes the sign of its first digit, as Icarus reads
    // it ('shbd is -67).
    if (n.get_base() != VR_DECIMAL_BASE)
        return align_binary_digit(expanded_bits(n), !n.get_size() && n.get_is_signed(), width);
    const char* digits = n.get_digits() ? n.get_digits() : "";
    if (has_xz_digit(digits)) {
        bool z = std::string(digits).find_first_of("zZ?") != std::string::npos;
        return std::string(static_cast<std::size_t>(std::max(0L, read_decimal(width))), z ? 'z' : 'x');
    }
    std::string bits = align_binary_digit(decimal_bits(digits), false, width);
    if (n.get_sign() == VR_MINUS_UB) bits = twos_complement(bits);
    return bits;
}

bool literal_value(const VIR_Number& n, long long& value) {
    if (has_xz_digit(n.get_digits())) return false;
    if (n.get_base() == VR_DECIMAL_BASE) {
        const std::string digits = n.get_digits() ? n.get_digits() : "";
        if (decimal_bits(digits).size() > 63) return false;
        value = std::strtoll(digits.c_str(), nullptr, 10);
        if (n.get_sign() == VR_MINUS_UB) value = -value;
        return true;
    }
    std::string bits = literal_bits(n);
    if (bits.size() > 64) return false;
    const bool negative = n.get_is_signed() && !bits.empty() && bits[0] == '1';
    if (negative) bits = twos_complement(bits);
    value = static_cast<long long>(bits_value(bits));
    if (negative != (n.get_sign() == VR_MINUS_UB)) value = -value;
    return true;
}

namespace {

// The two's complement of a bit string, at its width.
std::string negated(std::string bits) {
    for (char& c : bits) c = c == '1' ? '0' : '1';
    for (std::size_t i = bits.size(); i > 0; --i) {
        if (bits[i - 1] == '0') {
            bits[i - 1] = '1';
            break;
        }
        bits[i - 1] = '0';
    }
    return bits;
}

// The significant bits of a magnitude, at least `at_least` of them (the literal's own digits).
std::string significant(const std::string& bits, std::size_t at_least) {
    std::size_t first = bits.find('1');
    if (first == std::string::npos) first = bits.size() - 1;
    if (bits.size() - first < at_least && at_least <= bits.size()) first = bits.size() - at_least;
    return bits.substr(first);
}

// The digits of a magnitude of at most 64 bits in the literal's base: decimal for decimal and
// binary literals, octal and hexadecimal as written.
std::string magnitude_digits(const VIR_Number& n, const std::string& bits) {
    switch (n.get_base()) {
    case VR_OCTAL_BASE:
        return bin2oct(bits);
    case VR_HEX_BASE:
        return bin2hex(bits);
    default:
        return format_u(bits_value(bits));
    }
}

}  // namespace

RegionLiteral literal_in_region(const VIR_Number& n, long width, bool is_signed, bool operand, bool apply_minus) {
    const char* digits = n.get_digits() ? n.get_digits() : "";
    // The literal's own bits, without its minus.
    std::string bits = n.get_base() == VR_DECIMAL_BASE && !has_xz_digit(digits)
                           ? align_binary_digit(decimal_bits(digits), false, width_of(n))
                           : two_valued(literal_bits(n));
    if (bits.empty()) bits = "0";
    const std::size_t own = bits.size();
    const std::size_t w = width > long(own) ? std::size_t(width) : own;
    // An unsized signed literal is sign-extended in any context, as Icarus extends it.
    const bool sign_extend = n.get_is_signed() && (is_signed || !n.get_size()) && bits[0] == '1';
    bits.insert(0, w - own, sign_extend ? '1' : '0');
    const bool minus = apply_minus && n.get_sign() == VR_MINUS_UB;
    // The value as a sign and a magnitude; the minus flips the sign.
    const bool negative = is_signed && bits[0] == '1';
    const std::string magnitude = negative ? negated(bits) : bits;
    const bool zero = magnitude.find('1') == std::string::npos;
    const bool below = !zero && (negative != minus);
    RegionLiteral r;
    // -(-2^(w-1)) leaves the signed range; a negative value is no unsigned one.
    r.exact = !minus || zero || (is_signed && !(negative && magnitude.find('1') == 0));
    const std::string mag = significant(magnitude, 1);
    const char* big_type = is_signed ? "sc_bigint<" : "sc_biguint<";
    if (w > 64 && (operand || mag.size() > 63)) {
        // A big integer of the region's width holds the region's bits.
        const std::string pattern = minus ? negated(bits) : bits;
        r.exact = true;
        r.big = true;
        if (mag.size() > 63)
            r.text = gen::big_literal(w, is_signed, bin2hex(significant(pattern, 1)).substr(2));
        else
            r.text = big_type + std::to_string(w) + ">(" + (below ? "-" : "") + magnitude_digits(n, mag) +
                     (mag.size() > 31 ? "LL" : "") + ")";
        return r;
    }
    // At most 64 bits of magnitude: a C++ number, as wide as the region where C++ computes it.
    std::string text = magnitude_digits(n, significant(magnitude, std::min(own, magnitude.size())));
    const bool own_wide = own > 32 && n.get_base() != VR_DECIMAL_BASE;
    // A minus before a magnitude that only an unsigned int holds would stay in 32 bits.
    const bool wide = (operand && w > 32) || own_wide || mag.size() > 32 || (is_signed && mag.size() > 31) ||
                      (w > 64 && below) || (minus && w > 32 && mag.size() > 31);
    if (!below && is_signed && mag.size() == 64) {
        // -(-2^63) wraps around to -2^63 in 64 signed bits, as Verilog computes it.
        r.text = "(-9223372036854775807LL - 1)";
        r.bits64 = true;
        r.exact = true;
        return r;
    }
    if (below && wide && (is_signed || w > 64) && mag.size() == 64) {
        // -2^63 (a magnitude beyond 63 bits is no signed number of 64 bits): its magnitude is no
        // long long.
        r.text = "(-9223372036854775807LL - 1)";
        r.bits64 = true;
        return r;
    }
    if (wide) {
        r.bits64 = true;
        r.is_unsigned = !(is_signed || (w > 64 && below));
        text += r.is_unsigned ? "ULL" : "LL";
    } else {
        // A hexadecimal or octal number beyond int is unsigned; a decimal one a long.
        r.bits64 = n.get_base() == VR_DECIMAL_BASE || n.get_base() == VR_BINARY_BASE ? mag.size() > 31 : false;
        r.is_unsigned = !r.bits64 && mag.size() > 31;
    }
    r.text = (below ? "-" : "") + text;
    return r;
}

namespace {
thread_local std::string current_target;  // of the expression this worker is writing
}  // namespace

FourValuedTarget::FourValuedTarget(std::string width) : saved_(std::move(current_target)) {
    current_target = std::move(width);
}
FourValuedTarget::~FourValuedTarget() { current_target = std::move(saved_); }
const std::string& FourValuedTarget::width() { return current_target; }
const std::string& FourValuedTarget::hint(const VR_StringList& list) { return list.empty() ? current_target : list.back(); }

int four_valued_value(std::string& out, VIR_Expression* value, const std::string& target_width, int indent) {
    if (!value) return 0;
    VR_StringList hint;
    hint.push_back(target_width);
    return value->generate_cpp(out, VR_RVALUE_4V_GEN, indent, hint);
}

}  // namespace gen

// ---- Number ---------------------------------------------------------------------------------

int VIR2SystemC_Number::generate_h(std::string& out, int mode, int, VR_StringList& list) {
    auto& self = *static_cast<VIR_Number*>(this);
    switch (mode) {
    case VR_ANALYSIS_GEN:
    case VR_SENSITIVITY_GEN:
        return 0;
    case VR_XZ_SCAN_GEN:
        for (const char* d = get_digits(); d && *d; ++d) {
            if (*d == 'z' || *d == 'Z' || *d == '?') has_z = true;
            if (*d == 'x' || *d == 'X') has_x = true;
        }
        return 0;
    case VR_WIDTH_GEN:
        out = gen::width_of(self);
        return 0;
    case VR_INPUT_BIND_GEN:
    case VR_OUTPUT_BIND_GEN:
        return gen::bind_constant(out, self, mode, 0);
    default:
        out += gen::value_text(self, gen::number_target(self, mode, list));
        return 0;
    }
}

int VIR2SystemC_Number::generate_cpp(std::string& out, int mode, int indent, VR_StringList& list) {
    auto& self = *static_cast<VIR_Number*>(this);
    switch (mode) {
    case VR_LOCAL_DECL_GEN:
        return 0;
    case VR_CASE_VALUE_GEN:
    case VR_CASE_MASK_GEN:
        out += gen::case_text(self, mode == VR_CASE_MASK_GEN);
        return 0;
    case VR_RVALUE_4V_GEN:
        return generate_h(out, VR_RVALUE_4V_GEN, indent, list);
    default:
        return generate_h(out, VR_RVALUE_GEN, indent, gen::no_list());
    }
}

// ---- RealNumber and StringExpression: their text as written, in body text only ------------

int VIR2SystemC_RealNumber::generate_h(std::string&, int, int, VR_StringList&) { return 0; }

int VIR2SystemC_RealNumber::generate_cpp(std::string& out, int mode, int, VR_StringList&) {
    if (mode != VR_LOCAL_DECL_GEN && get_rawValue()) out += get_rawValue();
    return 0;
}

// A text bound to an input port is its number (the characters' bytes), held by a temporary.
int VIR2SystemC_StringExpression::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    if (mode == VR_INPUT_BIND_GEN) return gen::bind_value(out, this, "STRING", indent);
    return 0;
}

namespace gen {

std::string string_bytes(const VIR_StringExpression& s) {
    std::string bytes;
    for (const char* c = s.get_str() ? s.get_str() : ""; *c; ++c) {
        if (c[0] != '\\' || !c[1]) {
            bytes += *c;
            continue;
        }
        ++c;
        if (*c >= '0' && *c <= '7') {
            unsigned v = 0;
            for (int k = 0; k < 3 && *c >= '0' && *c <= '7'; ++k, ++c) v = v * 8 + unsigned(*c - '0');
            --c;
            bytes += char(v & 0xff);
        } else {
            bytes += *c == 'n' ? '\n' : *c == 't' ? '\t' : *c;
        }
    }
    return bytes;
}

std::string string_value_text(const VIR_StringExpression& s) {
    std::string bytes = string_bytes(s);
    if (bytes.empty()) bytes.assign(1, '\0');  // "" is one byte of zeros
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    const std::size_t width = 8 * bytes.size();
    if (width > 64) return big_literal(width, false, hex);
    return "0x" + hex + (width > 32 ? "ULL" : "");
}

}  // namespace gen

int VIR2SystemC_StringExpression::generate_cpp(std::string& out, int mode, int, VR_StringList&) {
    if (mode == VR_LOCAL_DECL_GEN) return 0;
    out += '"';
    if (get_str()) out += get_str();
    out += '"';
    return 0;
}

// ---- MinTypMax: the typical value in body text, with a warning; refused in header text ----

int VIR2SystemC_MinTypMax::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    if (mode == VR_ANALYSIS_GEN) return 0;
    if (mode == VR_WIDTH_GEN) {
        VIR_Expression* typical = get_exp1() ? get_exp1() : get_exp0();
        return typical ? typical->generate_h(out, mode, indent, gen::no_list()) : 0;
    }
    for (VIR_Expression* e : {get_exp0(), get_exp1(), get_exp2()})
        if (e)
            if (int r = e->generate_h(out, mode, indent, gen::no_list())) return r;
    gen::refuse_kind(out, VR_MINTYPMAX_KIND);
    return 0;
}

int VIR2SystemC_MinTypMax::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    if (mode == VR_LOCAL_DECL_GEN) return 0;
    if (!get_exp1()) return get_exp0() ? get_exp0()->generate_cpp(out, mode, indent, gen::no_list()) : 0;
    if (int r = get_exp1()->generate_cpp(out, mode, indent, gen::no_list())) return r;
    if (errStream) errStream->Logg(Warning, typical_value_code, get_line_number(), get_file_name(), typical_value);
    return 0;
}
