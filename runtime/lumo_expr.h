// lumo runtime: what Verilog expressions compute that C++ has no operator or function for.
// Generated headers include it when a module uses one of these.
#ifndef LUMO_EXPR_H
#define LUMO_EXPR_H

#include <climits>
#include <cstring>

#include "systemc.h"
#include "lumo_types.h"

// ---- a ** b on integers ------------------------------------------------------------------
// Exact in 64 bits (the caller keeps the bits of the expression's width); constexpr, so that a
// power may size a vector or give a parameter its default. A negative exponent gives 0, except
// for the bases 1 and -1.

constexpr sc_dt::uint64 lumo_pow(sc_dt::uint64 base, sc_dt::int64 exp) {
    if (exp < 0) return base == 1 ? 1 : 0;
    sc_dt::uint64 result = 1;
    for (; exp > 0; exp >>= 1) {
        if (exp & 1) result *= base;
        base *= base;
    }
    return result;
}

// The same on signed operands.
constexpr sc_dt::int64 lumo_spow(sc_dt::int64 base, sc_dt::int64 exp) {
    if (exp < 0) {
        if (base == 1) return 1;
        if (base == -1) return (exp & 1) ? -1 : 1;
        return 0;
    }
    return static_cast<sc_dt::int64>(lumo_pow(static_cast<sc_dt::uint64>(base), exp));
}

// ---- a / b and a % b by a variable -----------------------------------------------------
// Verilog gives x for a division by zero; C++ would stop the model. A model never reads that x,
// so any value serves: 0.

template <class A, class B>
constexpr auto lumo_div(const A& a, const B& b) -> decltype(a / b) {
    return b == 0 ? decltype(a / b)(0) : a / b;
}

template <class A, class B>
constexpr auto lumo_mod(const A& a, const B& b) -> decltype(a % b) {
    return b == 0 ? decltype(a % b)(0) : a % b;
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

#endif
