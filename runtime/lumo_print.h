// lumo runtime: the text of Verilog's print tasks ($display, $write, $strobe, $monitor).
//
// A print statement of a generated model is one call:
//     lumo_print(args...);         // $write
//     lumo_println(args...);       // $display: the same, then a line end
// Each argument is either a string literal, which is a Verilog format when it is not taken
// by a conversion of an earlier format, or a value made with
//     lumo_val(value, width, is_signed)   // an integer of `width` bits (0: the C++ type's),
//                                        // unsigned unless is_signed is 1
//     lumo_val(real)                     // a real
//     lumo_time_val(real, decimals)      // a time read as a real ($realtime): printed with
//                                        // `decimals` digits when no conversion takes it
//     lumo_str(text)                     // a text
//     lumo_unit(sc_time)                 // the time unit of %t values (not printed)
//     lumo_radix('h')                    // values that no conversion takes print with %h
//                                        // ('b', 'o'; $displayh and the like)
// A value that no conversion takes prints in its default form (%d, %g for reals), as Icarus
// Verilog prints it. The formats are read here, never handed to printf: %d %h %x %o %b %c %s
// %t %v %e %f %g and %% with an optional '-', '0' and width; anything else prints as written.
#ifndef LUMO_PRINT_H
#define LUMO_PRINT_H

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "systemc.h"

namespace lumo {

// One argument of a print call.
struct arg {
    enum kind_t { literal, integer, real, text, unit, radix } kind = literal;
    const char* lit = "";          // literal
    std::vector<std::uint32_t> w;  // integer: little-endian words
    int width = 32;                // integer: bits
    bool is_signed = false;        // integer
    double r = 0;                  // real; unit: seconds; radix: the conversion letter
    int decimals = -1;             // real: fixed digits of its default form (-1: %g)
    std::vector<std::uint32_t> x, z;  // integer: bits that are x, z (empty: none)
    std::string s;                 // text

    arg() = default;
    arg(const char* l) : lit(l ? l : "") {}  // a string literal
};

namespace detail {

inline void set_u64(arg& a, std::uint64_t v) {
    a.w.assign({std::uint32_t(v), std::uint32_t(v >> 32)});
}

// Keeps the low `width` bits of the words.
inline void trim(arg& a) {
    std::size_t words = std::size_t(a.width + 31) / 32;
    a.w.resize(words, 0);
    if (a.width % 32) a.w.back() &= (std::uint32_t(1) << (a.width % 32)) - 1;
}

inline bool bit(const arg& a, int i) { return (a.w[std::size_t(i) / 32] >> (i % 32)) & 1; }

inline bool negative(const arg& a) { return a.is_signed && a.width > 0 && bit(a, a.width - 1); }

// Two's complement of the words (within the width).
inline void negate(arg& a) {
    std::uint64_t carry = 1;
    for (auto& word : a.w) {
        std::uint64_t v = std::uint64_t(std::uint32_t(~word)) + carry;
        word = std::uint32_t(v);
        carry = v >> 32;
    }
    trim(a);
}

inline bool is_zero(const std::vector<std::uint32_t>& w) {
    for (auto word : w)
        if (word) return false;
    return true;
}

// Decimal digits of the magnitude.
inline std::string decimal(std::vector<std::uint32_t> w) {
    std::string digits;
    do {
        std::uint64_t rem = 0;
        for (std::size_t i = w.size(); i-- > 0;) {
            std::uint64_t cur = (rem << 32) | w[i];
            w[i] = std::uint32_t(cur / 10);
            rem = cur % 10;
        }
        digits.insert(digits.begin(), char('0' + rem));
    } while (!is_zero(w));
    return digits;
}

// Digits of 2^bits - 1 in decimal (0 bits: none).
inline std::size_t decimal_digits(int bits) {
    if (bits <= 0) return 0;
    arg all;
    all.width = bits;
    all.w.assign(std::size_t(bits + 31) / 32, ~std::uint32_t(0));
    trim(all);
    return decimal(all.w).size();
}

// Digits of the value in base 2^shift, zero-padded to all bits when full.
inline std::string power_of_two(const arg& a, int shift, bool full) {
    static const char hex[] = "0123456789abcdef";
    int digits = (a.width + shift - 1) / shift;
    if (digits < 1) digits = 1;
    std::string out;
    for (int d = digits - 1; d >= 0; --d) {
        int v = 0;
        for (int b = shift - 1; b >= 0; --b) {
            int i = d * shift + b;
            v = v * 2 + (i < a.width && bit(a, i));
        }
        out += hex[v];
    }
    if (!full) {
        std::size_t first = out.find_first_not_of('0');
        out = first == std::string::npos ? "0" : out.substr(first);
    }
    return out;
}

inline double to_double(const arg& a) {
    if (a.kind == arg::real) return a.r;
    if (a.kind != arg::integer) return 0;
    arg m = a;
    bool neg = negative(m);
    if (neg) negate(m);
    double v = 0;
    for (std::size_t i = m.w.size(); i-- > 0;) v = v * 4294967296.0 + m.w[i];
    return neg ? -v : v;
}

inline arg from_double(double d) {
    arg a;
    a.kind = arg::integer;
    a.width = 64;
    a.is_signed = true;
    set_u64(a, std::uint64_t(std::int64_t(std::llround(d))));
    return a;
}

inline arg as_integer(const arg& a) {
    if (a.kind == arg::real) return from_double(a.r);
    if (a.kind == arg::integer) return a;
    // A text prints as the number of its characters, eight bits each.
    const std::string& s = a.kind == arg::text ? a.s : std::string(a.lit);
    arg n;
    n.kind = arg::integer;
    n.width = s.empty() ? 8 : int(s.size() * 8);
    n.w.assign(std::size_t(n.width + 31) / 32, 0);
    for (std::size_t k = 0; k < s.size(); ++k) {
        std::size_t pos = (s.size() - 1 - k) * 8;
        n.w[pos / 32] |= std::uint32_t(static_cast<unsigned char>(s[k])) << (pos % 32);
    }
    return n;
}

// A text made of the value's bytes: leading zero bytes left out, later ones printed as blanks.
inline std::string as_text(const arg& a) {
    if (a.kind == arg::text) return a.s;
    if (a.kind == arg::literal) return a.lit;
    arg n = as_integer(a);
    std::string s;
    for (int pos = ((n.width + 7) / 8 - 1) * 8; pos >= 0; pos -= 8) {
        unsigned c = 0;
        for (int b = 7; b >= 0; --b) c = c * 2 + (pos + b < n.width && bit(n, pos + b));
        if (c || !s.empty()) s += c ? char(c) : ' ';
    }
    return s;
}

// The automatic width of %s: a vector prints right-aligned in one column per byte.
inline std::size_t text_width(const arg& a) {
    if (a.kind == arg::text || a.kind == arg::literal) return 0;
    return std::size_t(as_integer(a).width + 7) / 8;
}

struct spec {
    bool left = false, zero = false, has_width = false;
    std::size_t width = 0;
    int precision = -1;  // reals only
};

inline std::string justify(std::string body, const spec& sp, std::size_t automatic) {
    std::size_t width = sp.has_width ? sp.width : automatic;
    if (body.size() >= width) return body;
    std::size_t pad = width - body.size();
    if (sp.left) return body + std::string(pad, ' ');
    if (sp.zero) {
        std::size_t at = !body.empty() && body[0] == '-' ? 1 : 0;
        return body.insert(at, pad, '0');
    }
    return std::string(pad, ' ') + body;
}

inline std::string format_decimal(const arg& value, const spec& sp) {
    arg m = as_integer(value);
    bool neg = negative(m);
    if (neg) negate(m);
    std::string body = (neg ? "-" : "") + decimal(m.w);
    std::size_t automatic = m.is_signed ? decimal_digits(m.width - 1) + 1 : decimal_digits(m.width);
    return justify(body, sp, automatic);
}

inline std::string format_radix(const arg& value, const spec& sp, int shift) {
    arg m = as_integer(value);
    bool minimal = sp.has_width && sp.width == 0;
    return justify(power_of_two(m, shift, !minimal), sp, 0);
}

inline std::string format_real(double d, const spec& sp, char conversion) {
    // The conversion is rebuilt from parsed numbers only, so no input text reaches printf.
    char fmt[48];
    std::string precision = sp.precision >= 0 ? "." + std::to_string(sp.precision) : std::string();
    std::snprintf(fmt, sizeof fmt, "%%%s%s%s%s%c", sp.left ? "-" : "", sp.zero ? "0" : "",
                  sp.has_width ? std::to_string(sp.width).c_str() : "", precision.c_str(), conversion);
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, d);
    return buf;
}

// %v: the strength of each bit, highest first, as a value driven without strengths shows it.
inline std::string format_strength(const arg& value, const spec& sp) {
    arg m = as_integer(value);
    auto set = [](const std::vector<std::uint32_t>& w, int i) {
        return std::size_t(i) / 32 < w.size() && ((w[std::size_t(i) / 32] >> (i % 32)) & 1);
    };
    std::string body;
    for (int i = m.width - 1; i >= 0; --i) {
        body += set(m.z, i) ? "HiZ" : set(m.x, i) ? "StX" : bit(m, i) ? "St1" : "St0";
        if (i) body += '_';
    }
    return justify(body, sp, 0);
}

// A real read as an integer: rounded, a negative one that rounds to zero shown as -0.
inline std::string format_real_decimal(const arg& value, const spec& sp) {
    if (value.kind == arg::real && value.r < 0 && std::llround(value.r) == 0) return justify("-0", sp, 0);
    return format_decimal(value, sp);
}

inline std::string format_time(const arg& value, const spec& sp, double unit) {
    double resolution = sc_core::sc_get_time_resolution().to_seconds();
    double ticks = to_double(value) * unit / resolution;
    return justify(format_decimal(from_double(ticks), spec{false, false, true, 0}), sp, 20);
}

// The default form of a value that no conversion takes.
inline std::string plain(const arg& a, char radix) {
    if (a.kind == arg::integer && radix) return format_radix(a, spec{}, radix == 'h' ? 4 : radix == 'o' ? 3 : 1);
    if (a.kind == arg::real) {
        // A time read as a real shows the digits of its module's precision.
        if (a.decimals >= 0) return format_real(a.r, spec{false, false, false, 0, a.decimals > 400 ? 400 : a.decimals}, 'f');
        char buf[64];
        std::snprintf(buf, sizeof buf, "%#g", a.r);
        return buf;
    }
    if (a.kind == arg::text) return a.s;
    if (a.kind != arg::integer) return "";
    return format_decimal(a, spec{});
}

}  // namespace detail

// The whole text of one print call.
inline std::string format(const std::vector<arg>& args) {
    using namespace detail;
    std::string out;
    double unit = 1e-9;
    char radix = 0;
    std::size_t next = 0;
    while (next < args.size()) {
        const arg& a = args[next++];
        if (a.kind == arg::unit) {
            unit = a.r;
            continue;
        }
        if (a.kind == arg::radix) {
            radix = char(a.r);
            continue;
        }
        if (a.kind != arg::literal) {
            out += plain(a, radix);
            continue;
        }
        for (const char* p = a.lit; *p; ++p) {
            if (*p != '%') {
                out += *p;
                continue;
            }
            const char* start = p++;
            spec sp;
            for (; *p == '-' || *p == '0'; ++p) (*p == '-' ? sp.left : sp.zero) = true;
            for (; *p >= '0' && *p <= '9'; ++p) {
                sp.has_width = true;
                sp.width = sp.width * 10 + std::size_t(*p - '0');
                if (sp.width > 4096) sp.width = 4096;
            }
            if (sp.zero && !sp.has_width) sp.has_width = true;  // %0d: the minimal width
            if (*p == '.')
                for (sp.precision = 0, ++p; *p >= '0' && *p <= '9'; ++p)
                    sp.precision = std::min(sp.precision * 10 + (*p - '0'), 400);
            char c = *p;
            if (c == '%') {
                out += '%';
                continue;
            }
            static const char takes_value[] = "dDhHxXoObBcCsStTvVeEfFgG";
            // Settings between a format and its values are taken, not converted.
            for (; next < args.size() && (args[next].kind == arg::unit || args[next].kind == arg::radix); ++next) {
                if (args[next].kind == arg::unit) unit = args[next].r;
                if (args[next].kind == arg::radix) radix = char(args[next].r);
            }
            if (!c || !std::strchr(takes_value, c) || next >= args.size()) {
                // Not a conversion this runtime knows, or nothing left to convert: as written.
                out.append(start, c ? std::size_t(p - start + 1) : std::size_t(p - start));
                if (!c) break;
                continue;
            }
            const arg& v = args[next++];
            // A real read as an integer prints its rounded value without padding.
            if (v.kind == arg::real && !sp.has_width && std::strchr("dDhHxXoObB", c)) sp.has_width = true;
            switch (c) {
            case 'd': case 'D': out += format_real_decimal(v, sp); break;
            case 'h': case 'H': case 'x': case 'X': out += format_radix(v, sp, 4); break;
            case 'o': case 'O': out += format_radix(v, sp, 3); break;
            case 'b': case 'B': out += format_radix(v, sp, 1); break;
            case 'c': case 'C': out += justify(std::string(1, char(as_integer(v).w[0] & 0xff)), sp, 0); break;
            case 's': case 'S': out += justify(as_text(v), sp, text_width(v)); break;
            case 't': case 'T': out += format_time(v, sp, unit); break;
            case 'v': case 'V': out += format_strength(v, sp); break;
            case 'F': out += format_real(to_double(v), sp, 'f'); break;
            default: out += format_real(to_double(v), sp, c); break;  // e E f g G
            }
        }
    }
    return out;
}

// ---- Making arguments ----------------------------------------------------------------------

inline arg make_integer(std::uint64_t v, int width, bool is_signed) {
    arg a;
    a.kind = arg::integer;
    a.width = width > 0 ? width : 64;
    a.is_signed = is_signed;
    detail::set_u64(a, v);
    if (a.width > 64) {
        // Sign-extend a signed C++ value into the wider Verilog width.
        std::uint32_t fill = is_signed && (v >> 63) ? ~std::uint32_t(0) : 0;
        a.w.resize(std::size_t(a.width + 31) / 32, fill);
    }
    detail::trim(a);
    return a;
}

template <class T>
arg make_bits(const T& v, int length, int width, bool is_signed) {
    arg a;
    a.kind = arg::integer;
    a.width = width > 0 ? width : length;
    a.is_signed = is_signed;
    a.w.assign(std::size_t(a.width + 31) / 32, 0);
    for (int i = 0; i < a.width; ++i) {
        int from = i < length ? i : length - 1;  // wider than the value: extend its top bit
        bool b = (i < length || is_signed) && from >= 0 && v.get_bit(from);
        if (b) a.w[std::size_t(i) / 32] |= std::uint32_t(1) << (i % 32);
    }
    return a;
}

namespace detail {
// Records the bits of a four-valued value that are x or z (only %v shows them).
template <class Bit>
void mark_unknown(arg& a, Bit bit_value) {
    for (int i = 0; i < a.width; ++i) {
        const int b = bit_value(i);
        if (b != sc_dt::Log_X && b != sc_dt::Log_Z) continue;
        std::vector<std::uint32_t>& mask = b == sc_dt::Log_X ? a.x : a.z;
        mask.resize(a.w.size(), 0);
        mask[std::size_t(i) / 32] |= std::uint32_t(1) << (i % 32);
    }
}
}  // namespace detail

template <class T, class = void>
struct has_to_uint64 : std::false_type {};
template <class T>
struct has_to_uint64<T, std::void_t<decltype(std::declval<const T&>().to_uint64())> > : std::true_type {};
}  // namespace lumo

// Integers of every C++ and SystemC kind. A width of 0 takes the type's own width and
// signedness; a value of a given width is unsigned unless is_signed is 1.
template <class T, typename std::enable_if<std::is_integral<T>::value, int>::type = 0>
inline lumo::arg lumo_val(T v, int width = 0, int is_signed = -1) {
    const int own = std::is_same<T, bool>::value ? 1 : int(sizeof(T) * 8);
    return lumo::make_integer(std::uint64_t(v), width > 0 ? width : own,
                              is_signed < 0 ? width <= 0 && std::is_signed<T>::value && !std::is_same<T, bool>::value
                                            : is_signed != 0);
}
inline lumo::arg lumo_val(double v, int = 0, int = -1) {
    lumo::arg a;
    a.kind = lumo::arg::real;
    a.r = v;
    return a;
}
inline lumo::arg lumo_time_val(double v, int decimals) {
    lumo::arg a = lumo_val(v);
    a.decimals = decimals;
    return a;
}
inline lumo::arg lumo_val(const sc_dt::sc_uint_base& v, int width = 0, int is_signed = 0) {
    return lumo::make_integer(v.to_uint64(), width > 0 ? width : v.length(), is_signed > 0);
}
inline lumo::arg lumo_val(const sc_dt::sc_int_base& v, int width = 0, int is_signed = -1) {
    return lumo::make_integer(std::uint64_t(v.to_int64()), width > 0 ? width : v.length(),
                              is_signed < 0 ? width <= 0 : is_signed != 0);
}
inline lumo::arg lumo_val(const sc_dt::sc_unsigned& v, int width = 0, int is_signed = 0) {
    struct bits {
        const sc_dt::sc_unsigned& v;
        bool get_bit(int i) const { return v.test(i); }
    };
    return lumo::make_bits(bits{v}, v.length(), width, is_signed > 0);
}
inline lumo::arg lumo_val(const sc_dt::sc_signed& v, int width = 0, int is_signed = -1) {
    struct bits {
        const sc_dt::sc_signed& v;
        bool get_bit(int i) const { return v.test(i); }
    };
    return lumo::make_bits(bits{v}, v.length(), width, is_signed < 0 ? width <= 0 : is_signed != 0);
}
inline lumo::arg lumo_val(const sc_dt::sc_lv_base& v, int width = 0, int is_signed = 0) {
    struct bits {
        const sc_dt::sc_lv_base& v;
        bool get_bit(int i) const { return v.get_bit(i) == sc_dt::Log_1; }
    };
    lumo::arg a = lumo::make_bits(bits{v}, v.length(), width, is_signed > 0);
    lumo::detail::mark_unknown(a, [&v](int i) { return i < v.length() ? v.get_bit(i) : int(sc_dt::Log_0); });
    return a;
}
inline lumo::arg lumo_val(const sc_dt::sc_bv_base& v, int width = 0, int is_signed = 0) {
    struct bits {
        const sc_dt::sc_bv_base& v;
        bool get_bit(int i) const { return v.get_bit(i) != 0; }
    };
    return lumo::make_bits(bits{v}, v.length(), width, is_signed > 0);
}
inline lumo::arg lumo_val(const sc_dt::sc_logic& v, int width = 0, int is_signed = 0) {
    lumo::arg a = lumo::make_integer(v.value() == sc_dt::Log_1, width > 0 ? width : 1, is_signed > 0);
    lumo::detail::mark_unknown(a, [&v](int i) { return i == 0 ? int(v.value()) : int(sc_dt::Log_0); });
    return a;
}
namespace lumo {
template <class T>
struct is_proxy
    : std::integral_constant<bool, !std::is_arithmetic<T>::value && !std::is_base_of<sc_dt::sc_uint_base, T>::value &&
                                       !std::is_base_of<sc_dt::sc_int_base, T>::value &&
                                       !std::is_base_of<sc_dt::sc_unsigned, T>::value &&
                                       !std::is_base_of<sc_dt::sc_signed, T>::value &&
                                       !std::is_base_of<sc_dt::sc_lv_base, T>::value &&
                                       !std::is_base_of<sc_dt::sc_bv_base, T>::value> {};
}  // namespace lumo

// Selects, concatenations and other proxies of the SystemC integer types.
template <class T, typename std::enable_if<lumo::is_proxy<T>::value, int>::type = 0>
inline auto lumo_val(const T& v, int width = 0, int is_signed = 0)
    -> decltype(std::uint64_t(v.to_uint64()), lumo::arg()) {
    // A part of a big integer may hold more than 64 bits.
    if constexpr (std::is_base_of<sc_dt::sc_unsigned_subref_r, T>::value ||
                  std::is_base_of<sc_dt::sc_signed_subref_r, T>::value) {
        if (v.length() > 64) {
            sc_dt::sc_unsigned bits(v.length());
            bits = v;
            return lumo_val(bits, width, is_signed);
        }
    }
    return lumo::make_integer(v.to_uint64(), width > 0 ? width : v.length(), is_signed > 0);
}
// A bit select of a SystemC integer: one bit (it converts to a number, not to a real).
template <class T, typename std::enable_if<lumo::is_proxy<T>::value && !lumo::has_to_uint64<T>::value, int>::type = 0>
inline auto lumo_val(const T& v, int width = 0, int is_signed = 0) -> decltype(bool(v.to_bool()), lumo::arg()) {
    return lumo::make_integer(v.to_bool(), width > 0 ? width : 1, is_signed > 0);
}

inline lumo::arg lumo_str(const std::string& s) {
    lumo::arg a;
    a.kind = lumo::arg::text;
    a.s = s;
    return a;
}
// A text value prints as its characters.
inline lumo::arg lumo_val(const std::string& s, int = 0, int = -1) { return lumo_str(s); }
inline lumo::arg lumo_val(const char* s, int = 0, int = -1) { return lumo_str(s ? s : ""); }

inline lumo::arg lumo_radix(char letter) {
    lumo::arg a;
    a.kind = lumo::arg::radix;
    a.r = letter;
    return a;
}

inline lumo::arg lumo_unit(const sc_core::sc_time& t) {
    lumo::arg a;
    a.kind = lumo::arg::unit;
    a.r = t.to_seconds();
    return a;
}

template <class... A>
inline void lumo_print(const A&... a) {
    std::string text = lumo::format(std::vector<lumo::arg>{lumo::arg(a)...});
    std::fwrite(text.data(), 1, text.size(), stdout);
}

template <class... A>
inline void lumo_println(const A&... a) {
    std::string text = lumo::format(std::vector<lumo::arg>{lumo::arg(a)...});
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
}

#endif
