// lumo runtime: what Verilog expressions compute that C++ has no operator or function for, and
// the wait on a condition that no signal can change.
// Generated headers include it when a module uses one of these.
#ifndef LUMO_EXPR_H
#define LUMO_EXPR_H

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "systemc.h"
#include "lumo_signal.h"
#include "lumo_types.h"

// ---- Values of any integer type -----------------------------------------------------------

namespace lumo {
template <class T, class = void>
struct has_uint64 : std::false_type {};
template <class T>
struct has_uint64<T, std::void_t<decltype(std::declval<const T&>().to_uint64())> > : std::true_type {};
template <class T, class = void>
struct has_length : std::false_type {};
template <class T>
struct has_length<T, std::void_t<decltype(std::declval<const T&>().length())> > : std::true_type {};

// SystemC's big integers, and the bits and parts of them.
template <class T>
constexpr bool big_integer() {
    return std::is_base_of<sc_dt::sc_unsigned, T>::value || std::is_base_of<sc_dt::sc_signed, T>::value;
}

// A value as an unsigned count (a shift amount, an exponent): one that 64 bits cannot hold is
// the largest count. A negative value is a count of 2^64 less its magnitude, as Verilog reads
// the bits of a signed count unsigned.
template <class N>
constexpr sc_dt::uint64 count(const N& n) {
    if constexpr (std::is_arithmetic<N>::value) {
        return static_cast<sc_dt::uint64>(n);
    } else if constexpr (big_integer<N>()) {
        const sc_dt::sc_unsigned u = n;
        return (u >> 64) != 0 ? ~sc_dt::uint64(0) : u.to_uint64();
    } else if constexpr (has_length<N>::value && has_uint64<N>::value) {
        if (n.length() > 64) {
            sc_dt::sc_unsigned u(n.length());
            u = n;
            return (u >> 64) != 0 ? ~sc_dt::uint64(0) : u.to_uint64();
        }
        return n.to_uint64();
    } else {
        return static_cast<sc_dt::uint64>(n);
    }
}

// A big integer or a part of one, whose bits go beyond 64.
template <class T>
constexpr bool wide_value() {
    return big_integer<T>() || std::is_base_of<sc_dt::sc_unsigned_subref_r, T>::value ||
           std::is_base_of<sc_dt::sc_signed_subref_r, T>::value;
}

// Its bits as an unsigned big integer of its length.
template <class T>
sc_dt::sc_unsigned unsigned_of(const T& value) {
    sc_dt::sc_unsigned bits(value.length());
    bits = value;
    return bits;
}

// A value below zero; never one of an unsigned type.
template <class E>
constexpr bool negative(const E& e) {
    if constexpr (std::is_arithmetic<E>::value)
        return std::is_signed<E>::value && e < 0;
    else if constexpr (std::is_base_of<sc_dt::sc_signed, E>::value || std::is_base_of<sc_dt::sc_int_base, E>::value)
        return e < 0;
    else
        return false;
}

// The width C++ computes a value in: 32 bits for int and bool, 64 for the 64-bit types and
// SystemC's; a big integer its length.
template <class V>
constexpr int computed_width(const V& v) {
    if constexpr (big_integer<V>())
        return v.length();
    else
        return 8 * int(sizeof(decltype(+v)));
}
}  // namespace lumo

// ---- a << n, a >> n ------------------------------------------------------------------------
// A count of the value's width or more shifts every bit out, where C++ would not say what
// happens: 0, or the sign of a signed value shifted right.

template <class V, class N>
constexpr auto lumo_shl(const V& v, const N& n) {
    using T = decltype(+v);
    const sc_dt::uint64 k = lumo::count(n);
    if (k >= sc_dt::uint64(lumo::computed_width(v))) {
        T zero = +v;
        zero = 0;
        return zero;
    }
    // A C++ integer shifts as its unsigned bits: a negative one may not shift left in a
    // constant expression.
    if constexpr (std::is_integral<T>::value)
        return T(static_cast<std::make_unsigned_t<T>>(v) << int(k));
    else
        return T(v << int(k));
}

template <class V, class N>
constexpr auto lumo_shr(const V& v, const N& n) {
    using T = decltype(+v);
    const sc_dt::uint64 k = lumo::count(n);
    if (k >= sc_dt::uint64(lumo::computed_width(v))) {
        T fill = +v;
        fill = lumo::negative(v) ? -1 : 0;
        return fill;
    }
    return T(v >> int(k));
}

// ---- a ** b on integers ------------------------------------------------------------------
// Exact in 64 bits (the caller keeps the bits of the expression's width); constexpr, so that a
// power may size a vector or give a parameter its default. A negative exponent gives 0, except
// for the bases 1 and -1 (and 0, whose x a model never reads).

namespace lumo {
// Bit k of an exponent.
template <class E>
bool exponent_bit(const E& e, int k) {
    if constexpr (big_integer<E>())
        return k < e.length() && e.test(k);  // test(): no pooled bit reference
    else
        return k < 64 && ((count(e) >> k) & 1);
}
template <class E>
int exponent_bits(const E& e) {
    if constexpr (big_integer<E>())
        return e.length();
    else
        return 64;
}
}  // namespace lumo

template <class E>
constexpr sc_dt::uint64 lumo_pow(sc_dt::uint64 base, const E& exp) {
    if (lumo::negative(exp)) return base == 1 ? 1 : 0;
    sc_dt::uint64 result = 1;
    for (sc_dt::uint64 e = lumo::count(exp); e > 0; e >>= 1) {
        if (e & 1) result *= base;
        base *= base;
    }
    return result;
}

// The same on a signed base.
template <class E>
constexpr sc_dt::int64 lumo_spow(sc_dt::int64 base, const E& exp) {
    if (lumo::negative(exp)) {
        if (base == 1) return 1;
        if (base == -1) return (lumo::count(exp) & 1) ? -1 : 1;
        return 0;
    }
    return static_cast<sc_dt::int64>(lumo_pow(static_cast<sc_dt::uint64>(base), exp));
}

// In W bits wider than 64 (unsigned, or signed with the base's sign).
template <int W, class B, class E>
sc_dt::sc_biguint<W> lumo_pow_wide(const B& base, const E& exp) {
    // Assigned, not initialised: SystemC's big integers take the 64-bit ones only so.
    sc_dt::sc_biguint<W> b, result = 1;
    b = base;
    if (lumo::negative(exp)) return b == 1 ? result : sc_dt::sc_biguint<W>(0);
    for (int k = 0; k < lumo::exponent_bits(exp); ++k) {
        if (lumo::exponent_bit(exp, k)) result = result * b;
        b = b * b;
    }
    return result;
}

template <int W, class B, class E>
sc_dt::sc_bigint<W> lumo_spow_wide(const B& base, const E& exp) {
    sc_dt::sc_bigint<W> b;
    b = base;
    if (lumo::negative(exp)) {
        if (b == 1) return 1;
        if (b == -1) return lumo::exponent_bit(exp, 0) ? -1 : 1;
        return 0;
    }
    return sc_dt::sc_bigint<W>(lumo_pow_wide<W>(b, exp));
}

// ---- A real as an integer -------------------------------------------------------------
// Rounded to the nearest integer, halves away from zero, and kept modulo 2^64 (wider targets:
// modulo 2^W), as Verilog converts; C++ would truncate, and stop at 64 bits.

namespace lumo {
inline sc_dt::int64 round_beyond_64(double value) {
    const double r = std::round(value);
    if (!std::isfinite(r)) return 0;
    double m = std::fmod(r, 18446744073709551616.0);
    if (m < 0) m += 18446744073709551616.0;
    return static_cast<sc_dt::int64>(static_cast<sc_dt::uint64>(m));
}
}  // namespace lumo

// A constant expression in the range of int64 (a parameter's value): std::round is not.
constexpr sc_dt::int64 lumo_round(double value) {
    if (value > -9223372036854775808.0 && value < 9223372036854775808.0) {
        sc_dt::int64 whole = static_cast<sc_dt::int64>(value);  // toward zero
        const double fraction = value - static_cast<double>(whole);
        if (fraction >= 0.5) ++whole;
        else if (fraction <= -0.5) --whole;
        return whole;
    }
    return lumo::round_beyond_64(value);
}

template <int W>
sc_dt::sc_bigint<W> lumo_round(double value) {
    const double r = std::round(value);
    if (!std::isfinite(r)) return 0;
    return sc_dt::sc_bigint<W>(r);
}

// ---- Casts of constants ----------------------------------------------------------------
// The low W bits of a value read as signed: a constant expression (SystemC's integers are no
// literal types).

template <int W, class V>
constexpr sc_dt::int64 lumo_sext(const V& value) {
    const sc_dt::uint64 bits = static_cast<sc_dt::uint64>(value);
    if constexpr (W >= 64) {
        return static_cast<sc_dt::int64>(bits);
    } else {
        const sc_dt::uint64 low = bits & ((sc_dt::uint64(1) << W) - 1), sign = sc_dt::uint64(1) << (W - 1);
        return static_cast<sc_dt::int64>((low ^ sign) - sign);
    }
}

// ---- Bits of a constant ---------------------------------------------------------------
// Bits high..low of a parameter of the given width, in its place-value order, as a constant
// expression (parameter values and bounds may select bits). Bits outside the width read 0.

constexpr sc_dt::uint64 lumo_const_bits(sc_dt::uint64 value, int high, int low, int width) {
    if (high < 0 || low >= width || high < low || low <= -64) return 0;
    const int top = high < width ? high : width - 1, bottom = low > 0 ? low : 0;
    const int count = top - bottom + 1;
    const sc_dt::uint64 bits = (value >> bottom) & (count >= 64 ? ~sc_dt::uint64(0) : (sc_dt::uint64(1) << count) - 1);
    return bottom - low >= 64 ? 0 : bits << (bottom - low);
}

// The low width bits of value, sign-extended: the value of a signed parameter declared narrower
// than its C++ type (parameter signed [7:0] P = 8'd200 is -56). A constant expression.
constexpr sc_dt::int64 lumo_signed_bits(sc_dt::uint64 value, int width) {
    if (width <= 0 || width >= 64) return sc_dt::int64(value);
    const sc_dt::uint64 sign = sc_dt::uint64(1) << (width - 1), bits = value & ((sign << 1) - 1);
    return (bits & sign) ? sc_dt::int64(bits | ~((sign << 1) - 1)) : sc_dt::int64(bits);
}

// Reductions of the low width bits of value as constant expressions (parameter A = &P;):
// SystemC's reductions are not.
constexpr sc_dt::uint64 lumo_low_bits(sc_dt::uint64 value, int width) {
    return width >= 64 ? value : value & ((sc_dt::uint64(1) << width) - 1);
}
constexpr bool lumo_reduce_and(sc_dt::uint64 value, int width) {
    return lumo_low_bits(value, width) == lumo_low_bits(~sc_dt::uint64(0), width);
}
constexpr bool lumo_reduce_or(sc_dt::uint64 value, int width) { return lumo_low_bits(value, width) != 0; }
constexpr bool lumo_reduce_xor(sc_dt::uint64 value, int width) {
    bool odd = false;
    for (sc_dt::uint64 bits = lumo_low_bits(value, width); bits; bits &= bits - 1) odd = !odd;
    return odd;
}

// ---- a / b and a % b by a variable -----------------------------------------------------
// Defined for every operand, where C++ would stop the model. Verilog gives x for a division by
// zero; a model never reads that x, so any value serves: 0, at the quotient's own type (a
// SystemC vector wider than 64 bits keeps its width). On C++ integers, the most negative value
// divided by -1 overflows: Verilog keeps the low bits of the quotient, which is the dividend
// again, and the remainder 0.

namespace lumo_detail {

template <class R, class A, class B>
constexpr R zero_quotient(const A& a, const B& b) {
    if constexpr (std::is_arithmetic_v<R>) {
        return R(0);
    } else {
        R z = a / (b + 1);  // b is 0: a quotient of the right width, then its value 0
        z = 0;
        return z;
    }
}

// The quotient of two C++ integers overflows: the most negative value by -1.
template <class R, class A, class B>
constexpr bool overflows(const A& a, const B& b) {
    if constexpr (std::is_integral_v<R> && std::is_signed_v<R>)
        return R(b) == R(-1) && R(a) == std::numeric_limits<R>::min();
    else
        return false;
}

}  // namespace lumo_detail

template <class A, class B>
constexpr auto lumo_div(const A& a, const B& b) -> decltype(a / b) {
    using R = decltype(a / b);
    if (b == 0) return lumo_detail::zero_quotient<R>(a, b);
    if (lumo_detail::overflows<R>(a, b)) return R(a);
    return a / b;
}

template <class A, class B>
constexpr auto lumo_mod(const A& a, const B& b) -> decltype(a % b) {
    using R = decltype(a % b);
    if (b == 0) return lumo_detail::zero_quotient<R>(a, b);
    if (lumo_detail::overflows<R>(a, b)) return R(0);
    return a % b;
}

// ---- wait (c) on a condition that reads no signal ----------------------------------------
// c never changes: the process waits for good, and the rest of the model runs on.

inline void lumo_wait_forever() {
    static sc_core::sc_event never;  // notified by nothing
    sc_core::wait(never);
}

// ---- $random ---------------------------------------------------------------------------
// The uniform generator of IEEE 1364, so that a model draws the numbers a Verilog simulator
// draws from the same seed: 32-bit signed results, the seed updated in place.

inline double lumo_uniform(int& seed, int start, int end) {
    union {
        float s;
        unsigned stemp;
    } u;
    const double d = 0.00000011920928955078125;
    double a, b;
    if (seed == 0) seed = 259341593;
    if (start >= end) {
        a = 0.0;
        b = 2147483647.0;
    } else {
        a = static_cast<double>(start);
        b = static_cast<double>(end);
    }
    seed = static_cast<int>(69069u * static_cast<unsigned>(seed) + 1u);
    u.stemp = static_cast<unsigned>(seed);
    u.stemp = (u.stemp >> 9) | 0x3f800000u;
    double c = static_cast<double>(u.s);
    c = c + (c * d);
    return ((b - a) * (c - 1.0)) + a;
}

inline int lumo_random_draw(int& seed) {
    // The whole range of int: scaled from the uniform value.
    double r = (lumo_uniform(seed, INT_MIN, INT_MAX) + 2147483648.0) / 4294967295.0;
    r = r * 4294967296.0 - 2147483648.0;
    return r >= 0 ? static_cast<int>(r) : static_cast<int>(r - 1);
}

// $random: one seed for the whole model, as in a Verilog simulator.
inline int lumo_random() {
    static int seed = 0;
    return lumo_random_draw(seed);
}

// $random(seed): the seed is a variable of the model, read and written back.
inline int lumo_random(int& seed) { return lumo_random_draw(seed); }

template <class Seed>
int lumo_random(Seed& seed) {
    int value = static_cast<int>(static_cast<sc_dt::int64>(seed));
    int drawn = lumo_random_draw(value);
    seed = value;
    return drawn;
}

template <class T>
int lumo_random(sc_core::sc_signal<T>& seed) {
    int value = static_cast<int>(static_cast<sc_dt::int64>(seed.read()));
    int drawn = lumo_random_draw(value);
    seed.write(value);
    return drawn;
}

// ---- $time, $stime, $realtime ------------------------------------------------------------
// The simulation time in the module's time unit: rounded to a whole number of units for $time
// and $stime (the low 32 bits), exact for $realtime.

inline sc_dt::uint64 lumo_time(double scale, sc_core::sc_time_unit unit) {
    const sc_dt::uint64 u = sc_core::sc_time(scale, unit).value();
    if (u == 0) return sc_core::sc_time_stamp().value();
    return (sc_core::sc_time_stamp().value() + u / 2) / u;
}

inline unsigned lumo_stime(double scale, sc_core::sc_time_unit unit) {
    return static_cast<unsigned>(lumo_time(scale, unit));
}

inline double lumo_realtime(double scale, sc_core::sc_time_unit unit) {
    return sc_core::sc_time_stamp() / sc_core::sc_time(scale, unit);
}

// ---- $bitstoreal, $realtobits ------------------------------------------------------------

inline double lumo_bitstoreal(sc_dt::uint64 bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline sc_dt::uint64 lumo_realtobits(double value) {
    sc_dt::uint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// ---- Concatenation and replication -------------------------------------------------------
// The parts, most significant first, each cut to its width W and joined: one unsigned value of
// the widths' sum (sc_biguint beyond 64 bits).

namespace lumo {

// A value's low 64 bits, whatever SystemC or C++ type holds it.
template <class V>
constexpr sc_dt::uint64 bits64(const V& v) {
    if constexpr (std::is_same<V, sc_dt::sc_logic>::value)
        return v.to_bool();
    else if constexpr (has_uint64<V>::value)
        return v.to_uint64();
    else
        return static_cast<sc_dt::uint64>(v);
}

template <int W>
constexpr sc_dt::uint64 mask64() {
    return W >= 64 ? ~sc_dt::uint64(0) : (sc_dt::uint64(1) << W) - 1;
}

template <int W, class V>
sc_dt::sc_biguint<W> big(const V& v) {
    if constexpr (std::is_constructible<sc_dt::sc_biguint<W>, V>::value && !std::is_arithmetic<V>::value)
        return sc_dt::sc_biguint<W>(v);
    else if constexpr (std::is_arithmetic<V>::value && std::is_signed<V>::value)
        return sc_dt::sc_biguint<W>(sc_dt::sc_bigint<W>(static_cast<sc_dt::int64>(v)));  // -1 is all ones
    else
        return sc_dt::sc_biguint<W>(bits64(v));
}
}  // namespace lumo

// ---- Literals beyond 64 bits -------------------------------------------------------------
// Built from their hexadecimal text ("0x0...") a 64-bit word at a time. SystemC reads a string
// one bit reference at a time, from the pool that the bit and part selects of the expression
// share: a literal of 512 bits, or several smaller ones, would overwrite a select that another
// operand of the same call still holds.

template <int W>
sc_dt::sc_biguint<W> lumo_biguint(const char* text) {
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text += 2;
    std::size_t left = std::strlen(text);
    sc_dt::sc_biguint<W> value = 0;
    while (left > 0) {
        const std::size_t n = left % 16 ? left % 16 : 16;  // the first word takes what is over
        sc_dt::uint64 word = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const char c = text[k];
            word = word << 4 | sc_dt::uint64(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        }
        value = (value << int(4 * n)) | sc_dt::sc_biguint<W>(word);
        text += n;
        left -= n;
    }
    return value;
}

template <int W>
sc_dt::sc_bigint<W> lumo_bigint(const char* text) {
    return sc_dt::sc_bigint<W>(lumo_biguint<W>(text));
}

// Parts that are C++ constants make a constant (a parameter's value).
template <int... W, class... V>
constexpr auto lumo_cat(const V&... part) {
    constexpr int total = (W + ...);
    if constexpr (total <= 64) {
        sc_dt::uint64 value = 0;
        ((value = (W >= 64 ? 0 : value << W) | (lumo::bits64(part) & lumo::mask64<W>())), ...);
        return value;
    } else {
        sc_dt::sc_biguint<total> value = 0;
        ((value = (value << W) | lumo::big<W>(part)), ...);
        return value;
    }
}

// {N{part}}: the part's W bits N times over.
template <int N, int W, class V>
constexpr auto lumo_rep(const V& part) {
    if constexpr (N * W <= 64) {
        const sc_dt::uint64 bits = lumo::bits64(part) & lumo::mask64<W>();
        sc_dt::uint64 value = 0;
        for (int k = 0; k < N; ++k) value = (W >= 64 ? 0 : value << W) | bits;
        return value;
    } else {
        const sc_dt::sc_biguint<W> bits = lumo::big<W>(part);
        sc_dt::sc_biguint<N * W> value = 0;
        for (int k = 0; k < N; ++k) value = (value << W) | bits;
        return value;
    }
}

// ---- Bits and parts at positions known only when the model runs -------------------------
// A position outside the vector reads 0 (x for a four-valued vector) and writes nothing, as in
// Verilog, where SystemC would stop the model.

namespace lumo {
template <class V>
constexpr bool four_valued() {
    return std::is_base_of<sc_dt::sc_lv_base, V>::value;
}
}  // namespace lumo

template <class V>
auto lumo_bit(const V& v, int position, int width) {
    const bool inside = position >= 0 && position < width;
    if constexpr (lumo::four_valued<V>())
        return inside ? sc_dt::sc_logic(v[position]) : sc_dt::sc_logic(sc_dt::Log_X);
    else
        return inside ? bool(v[position]) : false;
}

// Bits high..low: those inside the vector keep their place, those outside are 0.
template <class V>
sc_dt::uint64 lumo_bits(const V& v, int high, int low, int width) {
    if (high < 0 || low >= width || high < low) return 0;
    const int top = high < width ? high : width - 1, bottom = low > 0 ? low : 0;
    const sc_dt::uint64 bits = lumo::bits64(v.range(top, bottom));
    return bottom - low >= 64 ? 0 : bits << (bottom - low);
}

// The same for a part of W bits, more than 64.
template <int W, class V>
sc_dt::sc_biguint<W> lumo_bits_wide(const V& v, int high, int low, int width) {
    sc_dt::sc_biguint<W> bits = 0;
    for (int k = low > 0 ? low : 0; k <= high && k < width; ++k)
        if (k - low < W) bits[k - low] = lumo_bit(v, k, width);
    return bits;
}

namespace lumo {
// A value written into n bits of a four-valued vector, x and z kept (one bit of a bool or an
// sc_logic, the rest 0).
template <class T>
sc_dt::sc_lv_base logic_bits(const T& value, int n) {
    sc_dt::sc_lv_base bits(sc_dt::SC_LOGIC_0, n > 0 ? n : 1);
    if constexpr (std::is_same<T, bool>::value || std::is_same<T, sc_dt::sc_logic>::value) {
        bits[0] = sc_dt::sc_logic(value);
    } else if constexpr (std::is_arithmetic<T>::value || std::is_array<T>::value || std::is_pointer<T>::value ||
                         std::is_base_of<sc_dt::sc_lv_base, T>::value || std::is_base_of<sc_dt::sc_uint_base, T>::value ||
                         std::is_base_of<sc_dt::sc_int_base, T>::value) {
        bits = value;
    } else {
        bits = lumo::bits64(value);
    }
    return bits;
}
}  // namespace lumo

// The same as targets.
template <class V>
struct lumo_bit_ref_t {
    V& vector;
    int position, width;
    template <class T>
    void operator=(const T& value) {
        if (position < 0 || position >= width) return;
        if constexpr (lumo::four_valued<V>())
            vector[position] = lumo::logic_bits(value, 1)[0];
        else
            vector[position] = bool(lumo::bits64(value) & 1);
    }
};
template <class V>
lumo_bit_ref_t<V> lumo_bit_ref(V& vector, int position, int width) {
    return lumo_bit_ref_t<V>{vector, position, width};
}

template <class V>
struct lumo_bits_ref_t {
    V& vector;
    int high, low, width;
    template <class T>
    void operator=(const T& value) {
        if constexpr (lumo::four_valued<V>()) {
            const sc_dt::sc_lv_base bits = lumo::logic_bits(value, high - low + 1);
            for (int k = low > 0 ? low : 0; k <= high && k < width; ++k) vector[k] = bits[k - low];
        } else if constexpr (lumo::wide_value<T>()) {
            // A big integer gives every bit the part takes.
            const sc_dt::sc_unsigned bits = lumo::unsigned_of(value);
            for (int k = low > 0 ? low : 0; k <= high && k < width; ++k) {
                const int from = k - low;
                vector[k] = from < bits.length() && bits.test(from);
            }
        } else {
            const sc_dt::uint64 bits = lumo::bits64(value);
            for (int k = low > 0 ? low : 0; k <= high && k < width; ++k) {
                const int from = k - low;
                vector[k] = from < 64 && ((bits >> from) & 1);
            }
        }
    }
};
template <class V>
lumo_bits_ref_t<V> lumo_bits_ref(V& vector, int high, int low, int width) {
    return lumo_bits_ref_t<V>{vector, high, low, width};
}

// ---- Memories ----------------------------------------------------------------------------
// A memory is an array of signals or of plain values. An index outside it reads 0 and writes
// nothing, as in Verilog (which reads x), instead of reaching past the array.

namespace lumo {
template <class T, class = void>
struct is_channel : std::false_type {};
template <class T>
struct is_channel<T, std::void_t<decltype(std::declval<const T&>().read())> > : std::true_type {};

// The value of a memory word, a signal's or a plain one's.
template <class T>
auto value_of(const T& word) {
    if constexpr (is_channel<T>::value)
        return word.read();
    else
        return word;
}
template <class T, class = void>
struct has_pending : std::false_type {};
template <class T>
struct has_pending<T, std::void_t<decltype(std::declval<const T&>().pending())> > : std::true_type {};
}  // namespace lumo

// What a delayed non-blocking write of some bits starts from: the value that the time step
// lands (of a lumo_signal), so that writes of other bits maturing at the same time keep theirs.
template <class T>
auto lumo_pending(const T& v) {
    if constexpr (lumo::has_pending<T>::value)
        return v.pending();
    else
        return lumo::value_of(v);
}

template <class T, std::size_t N>
auto lumo_mem(const T (&memory)[N], sc_dt::int64 index) -> decltype(lumo::value_of(memory[0])) {
    using V = decltype(lumo::value_of(memory[0]));
    return index >= 0 && index < sc_dt::int64(N) ? lumo::value_of(memory[index]) : V(0);
}

// A word as an assignment target: mem[i] = v writes it when i lies in the memory.
template <class T, std::size_t N>
struct lumo_word_ref {
    T (&memory)[N];
    sc_dt::int64 index;
    template <class V>
    void operator=(const V& value) {
        if (index < 0 || index >= sc_dt::int64(N)) return;
        memory[index] = value;
    }
};
template <class T, std::size_t N>
lumo_word_ref<T, N> lumo_word(T (&memory)[N], sc_dt::int64 index) {
    return lumo_word_ref<T, N>{memory, index};
}

// Bits hi..lo of a word as a target: the word is read, the bits set, the word written (only
// those bits, to a word that several processes write).
template <class T, std::size_t N>
struct lumo_word_bits_ref {
    T (&memory)[N];
    sc_dt::int64 index;
    int hi, lo;
    bool pending = false;  // starts from lumo_pending: a delayed non-blocking write
    template <class V>
    void operator=(const V& value) {
        if (index < 0 || index >= sc_dt::int64(N)) return;
        auto word = lumo::value_of(memory[index]);
        if (pending) word = lumo_pending(memory[index]);
        lumo_bits_ref(word, hi, lo, word.length()) = value;
        if constexpr (lumo::is_shared<T>::value)
            memory[index].write_part(word, hi, lo);
        else
            memory[index] = word;
    }
};
template <class T, std::size_t N>
lumo_word_bits_ref<T, N> lumo_word_bits(T (&memory)[N], sc_dt::int64 index, int hi, int lo) {
    return lumo_word_bits_ref<T, N>{memory, index, hi, lo};
}
template <class T, std::size_t N>
lumo_word_bits_ref<T, N> lumo_later_word_bits(T (&memory)[N], sc_dt::int64 index, int hi, int lo) {
    return lumo_word_bits_ref<T, N>{memory, index, hi, lo, true};
}

// After a blocking write of a word of a memory of signals (lumo_signal, lumo_shared_signal):
// the word shows the write at once, as for a variable. A non-blocking write is not committed.
template <class T, std::size_t N>
void lumo_commit(lumo_word_ref<T, N> w) {
    if (w.index >= 0 && w.index < sc_dt::int64(N)) lumo_commit(w.memory[w.index]);
}
template <class T, std::size_t N>
void lumo_commit(lumo_word_bits_ref<T, N> w) {
    if (w.index >= 0 && w.index < sc_dt::int64(N)) lumo_commit(w.memory[w.index]);
}

// The words of a memory in a sensitivity list: a process that reads any word wakes on each.
template <class T, std::size_t N>
sc_core::sc_sensitive& operator<<(sc_core::sc_sensitive& sensitive, T (&memory)[N]) {
    for (std::size_t k = 0; k < N; ++k) sensitive << memory[k];
    return sensitive;
}


// ---- Four-valued values -------------------------------------------------------------------
// === and !== compare x and z as values: both sides become four-valued vectors of the width
// the comparison sizes them to, zero-extended.

namespace lumo {
template <class V, class = void>
struct is_logic_bit : std::false_type {};  // a bit of an sc_lv or sc_bv: it has to_char()
template <class V>
struct is_logic_bit<V, std::void_t<decltype(std::declval<const V&>().to_char())> > : std::true_type {};
template <class V>
struct is_integer_bit
    : std::integral_constant<bool, std::is_same<V, sc_dt::sc_uint_bitref_r>::value ||
                                       std::is_same<V, sc_dt::sc_uint_bitref>::value ||
                                       std::is_same<V, sc_dt::sc_int_bitref_r>::value ||
                                       std::is_same<V, sc_dt::sc_int_bitref>::value> {};
}  // namespace lumo

template <int W, class V>
sc_dt::sc_lv<W> lumo_lv(const V& v) {
    // sc_lv<W> made from one bit would repeat it in every position.
    if constexpr (std::is_same<V, bool>::value || lumo::is_integer_bit<V>::value) {
        sc_dt::sc_lv<W> r(sc_dt::SC_LOGIC_0);
        r[0] = sc_dt::sc_logic(bool(v));
        return r;
    } else if constexpr (std::is_same<V, sc_dt::sc_logic>::value || lumo::is_logic_bit<V>::value) {
        sc_dt::sc_lv<W> r(sc_dt::SC_LOGIC_0);
        r[0] = sc_dt::sc_logic(v.to_char());
        return r;
    } else {
        return sc_dt::sc_lv<W>(v);
    }
}

// A four-valued vector (or a part of one) of W bits as an unsigned integer, every bit kept;
// x and z read as 0.
template <int W, class V>
lumo_uint<W> lumo_value(const V& v) {
    return lumo_uint<W>(sc_dt::sc_lv<W>(v));
}

// Concatenation and replication of four-valued parts, most significant first.
template <int... W, class... P>
sc_dt::sc_lv<(W + ...)> lumo_cat4(const P&... parts) {
    sc_dt::sc_lv<(W + ...)> r;
    int low = (W + ...);
    ((low -= W, r.range(low + W - 1, low) = lumo_lv<W>(parts)), ...);
    return r;
}

template <int N, int W, class P>
sc_dt::sc_lv<N * W> lumo_rep4(const P& part) {
    const sc_dt::sc_lv<W> one = lumo_lv<W>(part);
    sc_dt::sc_lv<N * W> r;
    for (int k = 0; k < N; ++k) r.range(k * W + W - 1, k * W) = one;
    return r;
}

template <int W, class A, class B>
bool lumo_same(const A& a, const B& b) {
    return lumo_lv<W>(a) == lumo_lv<W>(b);
}

#endif
