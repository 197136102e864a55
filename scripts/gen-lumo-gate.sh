#!/usr/bin/env bash
# Writes runtime/lumo_gate.h, the gate primitives of generated models, to standard output.
# The header is committed; a unit test checks that it is what this script writes, so change
# this script and regenerate:  scripts/gen-lumo-gate.sh > runtime/lumo_gate.h
# MAX is the largest number of inputs (and ... xnor) or outputs (buf, not) with macros; lumo's
# gate generator refuses larger gates with an #error line and must use the same number.
set -euo pipefail

MAX=64

cat <<'EOF'
// lumo runtime: Verilog's gate primitives in generated SystemC models.
// Written by scripts/gen-lumo-gate.sh: change the script, then regenerate this file.
//
// lumo writes each gate instance of a module as two calls with the same arguments:
//
//   SC_<GATE><N>[_DELAY]_IMP(...);   among the members of the module class
//   SC_<GATE><N>[_DELAY]_DEC(...);   in the module's constructor
//
// GATE is the gate's keyword in upper case. N counts the inputs of AND, NAND, OR, NOR, XOR and
// XNOR and the outputs of BUF and NOT; BUFIF0, BUFIF1, NOTIF0 and NOTIF1 have no N. The
// arguments are the gate's name (unique among the module's members), for a _DELAY gate its
// rise and fall delays (and the turn-off delay of an enable gate) followed by the SystemC time
// unit they count in, then the terminals in Verilog's order:
//
//   SC_AND2_IMP(g1,y,a,b);                  output, inputs
//   SC_NOR3_DELAY_IMP(n1,2,3,SC_NS,y,a,b,c);
//   SC_BUF2_IMP(b1,y1,y2,a);                outputs, input
//   SC_BUFIF1_DELAY_IMP(t1,1,2,1,SC_NS,bus,d,en);  output, data, enable
//
// Terminals are signals or ports (members of the module) of bool, sc_logic or sc_lv, or of
// integer types; a vector terminal gives its bit 0. A gate computes in sc_logic with Verilog's
// truth tables, reading z as x; a disabled enable gate drives z. A two-valued output takes 1
// for 1 and 0 for 0, x or z. A delayed gate is inertial, as in Verilog: the output changes
// after the delay of its transition (rise to 1, fall to 0, turn-off to z, the smallest to x),
// and an input change that brings back the present value before then cancels the change.
// The macros may stand in class templates.
#ifndef LUMO_GATE_H
#define LUMO_GATE_H

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "systemc.h"

namespace lumo_gate {

// ---- The level of a terminal's value --------------------------------------------------------

inline sc_logic level(bool v) { return v ? SC_LOGIC_1 : SC_LOGIC_0; }
inline sc_logic level(const sc_logic& v) { return v; }
inline sc_logic level(const sc_dt::sc_lv_base& v) { return sc_logic(v.get_bit(0)); }
inline sc_logic level(const sc_dt::sc_bv_base& v) { return level(v.get_bit(0) != 0); }
inline sc_logic level(const sc_dt::sc_uint_base& v) { return level(v.test(0)); }
inline sc_logic level(const sc_dt::sc_int_base& v) { return level(v.test(0)); }
inline sc_logic level(const sc_dt::sc_unsigned& v) { return level(v.test(0)); }
inline sc_logic level(const sc_dt::sc_signed& v) { return level(v.test(0)); }
inline sc_logic level(int v) { return level((v & 1) != 0); }

// A terminal (signal or port) as read now.
template <class Terminal>
sc_logic read_level(const Terminal& t) {
    return level(t.read());
}

// ---- Driving an output ------------------------------------------------------------------

template <class T>
struct value_of {  // integer types: 1 or 0
    static T from(const sc_logic& v) { return T(v == SC_LOGIC_1 ? 1u : 0u); }
};
template <>
struct value_of<bool> {
    static bool from(const sc_logic& v) { return v == SC_LOGIC_1; }
};
template <>
struct value_of<sc_logic> {
    static sc_logic from(const sc_logic& v) { return v; }
};
template <int W>
struct value_of<sc_lv<W> > {  // bit 0, the others 0
    static sc_lv<W> from(const sc_logic& v) {
        sc_lv<W> r(SC_LOGIC_0);
        r[0] = v;
        return r;
    }
};

template <class Output>
void drive(Output& out, const sc_logic& v) {
    typedef typename std::decay<decltype(out.read())>::type T;
    out.write(value_of<T>::from(v));
}

// ---- The gates ----------------------------------------------------------------------------

// z enters every gate as x.
inline sc_logic buffer(const sc_logic& v) { return v == SC_LOGIC_Z ? SC_LOGIC_X : v; }

struct gate_and {
    template <class... T>
    static sc_logic eval(const T&... inputs) {
        sc_logic v = SC_LOGIC_1;
        ((v = v & buffer(read_level(inputs))), ...);
        return v;
    }
};
struct gate_or {
    template <class... T>
    static sc_logic eval(const T&... inputs) {
        sc_logic v = SC_LOGIC_0;
        ((v = v | buffer(read_level(inputs))), ...);
        return v;
    }
};
struct gate_xor {
    template <class... T>
    static sc_logic eval(const T&... inputs) {
        sc_logic v = SC_LOGIC_0;
        ((v = v ^ buffer(read_level(inputs))), ...);
        return v;
    }
};
template <class Gate>
struct inverted {
    template <class... T>
    static sc_logic eval(const T&... inputs) {
        return ~Gate::eval(inputs...);
    }
};
typedef inverted<gate_and> gate_nand;
typedef inverted<gate_or> gate_nor;
typedef inverted<gate_xor> gate_xnor;

struct gate_buf {
    static sc_logic eval(const sc_logic& v) { return buffer(v); }
};
struct gate_not {
    static sc_logic eval(const sc_logic& v) { return ~buffer(v); }
};

// Enable gates: the data through (or inverted) while the enable is at its active level, z
// while it is at the other, x while it is unknown.
template <class Data, bool active_high>
struct gate_enable {
    static sc_logic eval(const sc_logic& data, const sc_logic& enable) {
        const sc_logic on = active_high ? SC_LOGIC_1 : SC_LOGIC_0;
        const sc_logic off = active_high ? SC_LOGIC_0 : SC_LOGIC_1;
        if (enable == on) return Data::eval(data);
        return enable == off ? SC_LOGIC_Z : SC_LOGIC_X;
    }
};
typedef gate_enable<gate_buf, false> gate_bufif0;
typedef gate_enable<gate_buf, true> gate_bufif1;
typedef gate_enable<gate_not, false> gate_notif0;
typedef gate_enable<gate_not, true> gate_notif1;

// ---- Terminal lists -----------------------------------------------------------------------

// The inputs of an n-input gate, N of them.
template <std::size_t N, class Gate, class... T>
sc_logic reduce(const T&... inputs) {
    static_assert(sizeof...(T) == N, "the count in the gate macro's name differs from its inputs");
    return Gate::eval(inputs...);
}

// The last terminal of a buf or not: its input.
template <class... T>
const auto& last(const T&... terminals) {
    return std::get<sizeof...(T) - 1>(std::forward_as_tuple(terminals...));
}

// The N outputs of a buf or not, before its input.
template <std::size_t N, class Tuple, std::size_t... I>
void drive_outputs(Tuple& terminals, const sc_logic& v, std::index_sequence<I...>) {
    (drive(std::get<I>(terminals), v), ...);
}
template <std::size_t N, class... T>
void fan_out(const sc_logic& v, T&... terminals) {
    static_assert(sizeof...(T) == N + 1, "the count in the gate macro's name differs from its outputs");
    auto all = std::tie(terminals...);
    drive_outputs<N>(all, v, std::make_index_sequence<N>());
}

template <class... T>
void sense(sc_sensitive& s, const T&... inputs) {
    (s << ... << inputs);
}

// ---- Delays -----------------------------------------------------------------------------

// The output of a delayed gate: the value it is to take and when.
class timing {
public:
    void schedule(const sc_logic& v, const sc_time& rise, const sc_time& fall) { schedule(v, rise, fall, std::min(rise, fall)); }
    void schedule(const sc_logic& v, const sc_time& rise, const sc_time& fall, const sc_time& off) {
        if (pending_ && v == next_) return;  // the change under way stands
        event_.cancel();
        pending_ = false;
        if (v == current_) return;  // a pulse shorter than the delay leaves no trace
        next_ = v;
        pending_ = true;
        if (v == SC_LOGIC_1)
            event_.notify(rise);
        else if (v == SC_LOGIC_0)
            event_.notify(fall);
        else if (v == SC_LOGIC_Z)
            event_.notify(off);
        else
            event_.notify(std::min(std::min(rise, fall), off));
    }
    // The value now due, which becomes the present one.
    const sc_logic& take() {
        pending_ = false;
        current_ = next_;
        return current_;
    }
    const sc_event& event() const { return event_; }

private:
    sc_event event_;
    sc_logic current_ = SC_LOGIC_X;  // outputs start unknown, as in Verilog
    sc_logic next_ = SC_LOGIC_X;
    bool pending_ = false;
};

}  // namespace lumo_gate

// ---- The macros by gate shape, each with the number of its terminals checked --------------

// and, nand, or, nor, xor, xnor: (name, output, inputs...)
#define LUMO_GATE_IMP(N, GATE, name, y, ...) \
    void name##_lumo_eval() { lumo_gate::drive(y, lumo_gate::reduce<N, GATE>(__VA_ARGS__)); } \
    static_assert(true, "")
#define LUMO_GATE_DEC(name, y, ...) \
    do { SC_METHOD(name##_lumo_eval); lumo_gate::sense(sensitive, __VA_ARGS__); } while (0)
#define LUMO_GATE_DELAY_IMP(N, GATE, name, rise, fall, unit, y, ...) \
    lumo_gate::timing name##_lumo_timing; \
    void name##_lumo_eval() { \
        name##_lumo_timing.schedule(lumo_gate::reduce<N, GATE>(__VA_ARGS__), sc_time((rise), unit), sc_time((fall), unit)); \
    } \
    void name##_lumo_apply() { lumo_gate::drive(y, name##_lumo_timing.take()); } \
    static_assert(true, "")
#define LUMO_GATE_DELAY_DEC(name, rise, fall, unit, y, ...) \
    do { \
        SC_METHOD(name##_lumo_eval); lumo_gate::sense(sensitive, __VA_ARGS__); \
        SC_METHOD(name##_lumo_apply); sensitive << name##_lumo_timing.event(); dont_initialize(); \
    } while (0)

// buf, not: (name, outputs..., input)
#define LUMO_FANOUT_IMP(N, GATE, name, ...) \
    void name##_lumo_eval() { \
        lumo_gate::fan_out<N>(GATE::eval(lumo_gate::read_level(lumo_gate::last(__VA_ARGS__))), __VA_ARGS__); \
    } \
    static_assert(true, "")
#define LUMO_FANOUT_DEC(name, ...) \
    do { SC_METHOD(name##_lumo_eval); sensitive << lumo_gate::last(__VA_ARGS__); } while (0)
#define LUMO_FANOUT_DELAY_IMP(N, GATE, name, rise, fall, unit, ...) \
    lumo_gate::timing name##_lumo_timing; \
    void name##_lumo_eval() { \
        name##_lumo_timing.schedule(GATE::eval(lumo_gate::read_level(lumo_gate::last(__VA_ARGS__))), \
                                    sc_time((rise), unit), sc_time((fall), unit)); \
    } \
    void name##_lumo_apply() { lumo_gate::fan_out<N>(name##_lumo_timing.take(), __VA_ARGS__); } \
    static_assert(true, "")
#define LUMO_FANOUT_DELAY_DEC(name, rise, fall, unit, ...) \
    do { \
        SC_METHOD(name##_lumo_eval); sensitive << lumo_gate::last(__VA_ARGS__); \
        SC_METHOD(name##_lumo_apply); sensitive << name##_lumo_timing.event(); dont_initialize(); \
    } while (0)

// bufif0, bufif1, notif0, notif1: (name, output, data, enable)
#define LUMO_ENABLE_IMP(GATE, name, y, d, en) \
    void name##_lumo_eval() { \
        lumo_gate::drive(y, GATE::eval(lumo_gate::read_level(d), lumo_gate::read_level(en))); \
    } \
    static_assert(true, "")
#define LUMO_ENABLE_DEC(name, y, d, en) \
    do { SC_METHOD(name##_lumo_eval); sensitive << d << en; } while (0)
#define LUMO_ENABLE_DELAY_IMP(GATE, name, rise, fall, off, unit, y, d, en) \
    lumo_gate::timing name##_lumo_timing; \
    void name##_lumo_eval() { \
        name##_lumo_timing.schedule(GATE::eval(lumo_gate::read_level(d), lumo_gate::read_level(en)), \
                                    sc_time((rise), unit), sc_time((fall), unit), sc_time((off), unit)); \
    } \
    void name##_lumo_apply() { lumo_gate::drive(y, name##_lumo_timing.take()); } \
    static_assert(true, "")
#define LUMO_ENABLE_DELAY_DEC(name, rise, fall, off, unit, y, d, en) \
    do { \
        SC_METHOD(name##_lumo_eval); sensitive << d << en; \
        SC_METHOD(name##_lumo_apply); sensitive << name##_lumo_timing.event(); dont_initialize(); \
    } while (0)

// ---- The macros that generated code calls ---------------------------------------------------

#define SC_BUFIF0_IMP(...) LUMO_ENABLE_IMP(lumo_gate::gate_bufif0, __VA_ARGS__)
#define SC_BUFIF0_DEC(...) LUMO_ENABLE_DEC(__VA_ARGS__)
#define SC_BUFIF0_DELAY_IMP(...) LUMO_ENABLE_DELAY_IMP(lumo_gate::gate_bufif0, __VA_ARGS__)
#define SC_BUFIF0_DELAY_DEC(...) LUMO_ENABLE_DELAY_DEC(__VA_ARGS__)
#define SC_BUFIF1_IMP(...) LUMO_ENABLE_IMP(lumo_gate::gate_bufif1, __VA_ARGS__)
#define SC_BUFIF1_DEC(...) LUMO_ENABLE_DEC(__VA_ARGS__)
#define SC_BUFIF1_DELAY_IMP(...) LUMO_ENABLE_DELAY_IMP(lumo_gate::gate_bufif1, __VA_ARGS__)
#define SC_BUFIF1_DELAY_DEC(...) LUMO_ENABLE_DELAY_DEC(__VA_ARGS__)
#define SC_NOTIF0_IMP(...) LUMO_ENABLE_IMP(lumo_gate::gate_notif0, __VA_ARGS__)
#define SC_NOTIF0_DEC(...) LUMO_ENABLE_DEC(__VA_ARGS__)
#define SC_NOTIF0_DELAY_IMP(...) LUMO_ENABLE_DELAY_IMP(lumo_gate::gate_notif0, __VA_ARGS__)
#define SC_NOTIF0_DELAY_DEC(...) LUMO_ENABLE_DELAY_DEC(__VA_ARGS__)
#define SC_NOTIF1_IMP(...) LUMO_ENABLE_IMP(lumo_gate::gate_notif1, __VA_ARGS__)
#define SC_NOTIF1_DEC(...) LUMO_ENABLE_DEC(__VA_ARGS__)
#define SC_NOTIF1_DELAY_IMP(...) LUMO_ENABLE_DELAY_IMP(lumo_gate::gate_notif1, __VA_ARGS__)
#define SC_NOTIF1_DELAY_DEC(...) LUMO_ENABLE_DELAY_DEC(__VA_ARGS__)
EOF

# One line per macro: the count in its name goes into the checked terminal list.
stamp() {  # stamp WORD SHAPE GATE
    local word=$1 shape=$2 gate=$3 n
    echo
    for ((n = 1; n <= MAX; n++)); do
        echo "#define SC_${word}${n}_IMP(...) LUMO_${shape}_IMP(${n}, ${gate}, __VA_ARGS__)"
        echo "#define SC_${word}${n}_DEC(...) LUMO_${shape}_DEC(__VA_ARGS__)"
        echo "#define SC_${word}${n}_DELAY_IMP(...) LUMO_${shape}_DELAY_IMP(${n}, ${gate}, __VA_ARGS__)"
        echo "#define SC_${word}${n}_DELAY_DEC(...) LUMO_${shape}_DELAY_DEC(__VA_ARGS__)"
    done
}

for word in AND NAND OR NOR XOR XNOR; do
    gate=$(echo "$word" | tr 'A-Z' 'a-z')
    stamp "$word" GATE "lumo_gate::gate_${gate}"
done
stamp BUF FANOUT lumo_gate::gate_buf
stamp NOT FANOUT lumo_gate::gate_not

cat <<'EOF'

#endif
EOF
