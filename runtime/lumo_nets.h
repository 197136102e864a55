// lumo runtime: nets whose drivers resolve in a way of their own, and the delays of continuous
// drivers. Generated headers include it for tri0 and tri1 nets with several drivers, ports bound
// to parts of nets and continuous assignments with a delay.
#ifndef LUMO_NETS_H
#define LUMO_NETS_H

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "systemc.h"
#include "lumo_expr.h"

namespace lumo {

// The resolution of several drivers' bits (0, 1, x, z), as sc_signal_resolved makes it.
inline sc_dt::sc_logic_value_t resolve_bit(sc_dt::sc_logic_value_t a, sc_dt::sc_logic_value_t b) {
    return sc_core::sc_logic_resolution_tbl[a][b];
}

}  // namespace lumo

// A tri0 (pull 0) or tri1 (pull 1) net of one bit: its drivers resolve as on a tri net, and a
// bit that they all leave at z reads the pulled value.
template <bool One>
class lumo_pulled_resolved : public sc_core::sc_signal_resolved {
public:
    explicit lumo_pulled_resolved(const char* name = sc_core::sc_gen_unique_name("pulled"))
        : sc_core::sc_signal_resolved(name, pulled()) {}
    using sc_core::sc_signal_resolved::operator=;

protected:
    static sc_dt::sc_logic pulled() { return One ? sc_dt::SC_LOGIC_1 : sc_dt::SC_LOGIC_0; }
    void update() override {
        sc_dt::sc_logic_value_t v = sc_dt::Log_Z;
        for (const sc_dt::sc_logic& driver : m_val_vec) v = lumo::resolve_bit(v, driver.value());
        this->m_new_val = v == sc_dt::Log_Z ? pulled() : sc_dt::sc_logic(v);
        sc_core::sc_signal<sc_dt::sc_logic, sc_core::SC_MANY_WRITERS>::update();
    }
};

// The same for a vector of W bits, bit by bit.
template <int W, bool One>
class lumo_pulled_rv : public sc_core::sc_signal_rv<W> {
public:
    explicit lumo_pulled_rv(const char* name = sc_core::sc_gen_unique_name("pulled"))
        : sc_core::sc_signal_rv<W>(name, sc_dt::sc_lv<W>(One ? sc_dt::SC_LOGIC_1 : sc_dt::SC_LOGIC_0)) {}
    using sc_core::sc_signal_rv<W>::operator=;

protected:
    void update() override {
        sc_dt::sc_lv<W> v(sc_dt::SC_LOGIC_Z);
        for (const sc_dt::sc_lv<W>* driver : this->m_val_vec)
            for (int i = 0; i < W; ++i) v[i] = sc_dt::sc_logic(lumo::resolve_bit(v[i].value(), (*driver)[i].value()));
        for (int i = 0; i < W; ++i)
            if (v[i] == sc_dt::SC_LOGIC_Z) v[i] = One ? sc_dt::SC_LOGIC_1 : sc_dt::SC_LOGIC_0;
        this->m_new_val = v;
        sc_core::sc_signal<sc_dt::sc_lv<W>, sc_core::SC_MANY_WRITERS>::update();
    }
};

// ---- Ports bound to parts of nets --------------------------------------------------------
// A resolved port (sc_out_rv, sc_inout_resolved, ...) of an instance bound to a bit, a part or
// a concatenation of the instantiating module's nets is bound to a view: what the instance
// writes through it drives those bits of the nets (as a driver of its own, beside the nets'
// other drivers), and what it reads is their resolved value, which the module's signal
// handler gives the view (take) whenever the nets change.

namespace lumo {

// bits as the value a net of type V takes: an sc_logic, or an sc_lv of the net's width.
template <class V>
V net_value(const sc_dt::sc_lv_base& bits) {
    if constexpr (std::is_same<V, sc_dt::sc_logic>::value) {
        return sc_dt::sc_logic(bits.get_bit(0));
    } else {
        V value(sc_dt::SC_LOGIC_Z);
        value = bits;
        return value;
    }
}

// A value as length bits: one bit of a bool, an sc_logic or a bit of a vector (the others 0),
// every bit of a vector.
template <class V>
sc_dt::sc_lv_base logic_of(const V& value, int length) {
    sc_dt::sc_lv_base bits(sc_dt::SC_LOGIC_0, length);
    if constexpr (std::is_same<V, sc_dt::sc_logic>::value || std::is_same<V, bool>::value)
        bits[0] = sc_dt::sc_logic(value);
    else if constexpr (lumo::is_logic_bit<V>::value)
        bits[0] = sc_dt::sc_logic(value.to_char());
    else
        bits = value;
    return bits;
}

// The number of bits of a value: 1 for a bool, an sc_logic or a bit of a vector.
template <class V>
int value_width(const V& value) {
    if constexpr (std::is_same<V, sc_dt::sc_logic>::value || std::is_same<V, bool>::value || lumo::is_logic_bit<V>::value)
        return 1;
    else
        return value.length();
}

template <class Net>
int net_width(const Net& net) {
    typedef typename std::decay<decltype(net.read())>::type V;
    if constexpr (std::is_same<V, sc_dt::sc_logic>::value)
        return 1;
    else
        return V().length();
}

inline void put_bits(sc_dt::sc_lv_base&, int) {}
// A value narrower than its bits (a port narrower than the net it is bound to) leaves the
// bits above it undriven.
template <class Bits, class... More>
void put_bits(sc_dt::sc_lv_base& all, int width, int high, int low, const Bits& bits, const More&... more) {
    const sc_dt::sc_lv_base b = logic_of(bits, high - low + 1);
    const int given = value_width(bits);
    for (int k = low > 0 ? low : 0; k <= high && k < width; ++k) all[k] = k - low < given ? b[k - low] : sc_dt::sc_logic(sc_dt::Log_Z);
    put_bits(all, width, more...);
}

}  // namespace lumo

// Drives bits high..low of a net (a resolved signal or port) with bits, each further triple
// (high, low, bits) too, z elsewhere: one write, so that the writing process stays one driver.
template <class Net, class... Parts>
void lumo_drive_bits(Net& net, const Parts&... parts) {
    typedef typename std::decay<decltype(net.read())>::type V;
    const int width = lumo::net_width(net);
    sc_dt::sc_lv_base all(sc_dt::SC_LOGIC_Z, width);
    lumo::put_bits(all, width, parts...);
    net.write(lumo::net_value<V>(all));
}

// The channel of a resolved port bound to parts of nets. Channel is the resolved signal the
// port binds to (sc_signal_resolved, sc_signal_rv<W>); drive sends a written value on.
template <class Channel>
class lumo_net_view : public Channel {
public:
    typedef typename Channel::value_type value_type;
    lumo_net_view(const char* name, std::function<void(const value_type&)> drive)
        : Channel(name), drive_(std::move(drive)) {}
    using Channel::operator=;

    void write(const value_type& value) override { drive_(value); }
    // The nets' resolved bits, which the instance reads.
    template <class V>
    void take(const V& value) {
        this->m_new_val = lumo::net_value<value_type>(lumo::logic_of(value, lumo::net_width(*this)));
        this->request_update();
    }

protected:
    void update() override { sc_core::sc_signal<value_type, sc_core::SC_MANY_WRITERS>::update(); }

private:
    std::function<void(const value_type&)> drive_;
};

// ---- Delayed continuous drivers ----------------------------------------------------------
// The process of a continuous assignment with a delay calls due() with the value it computes
// whenever what it reads changes, and writes its target only when due() returns true. The
// change is inertial, as in Verilog: a new value cancels the one under way and comes after the
// delay of its transition; a value equal to the one under way leaves it standing; one equal to
// the driven value leaves nothing. A vector's delay is the longest of its bits' transitions
// (rise to 1, fall to 0, turn-off to z, the shortest to x); the driven value starts x.
template <int W>
class lumo_inertial {
public:
    template <class V>
    bool due(const V& v, const sc_core::sc_time& rise) {
        return due(v, rise, rise, rise);
    }
    template <class V>
    bool due(const V& v, const sc_core::sc_time& rise, const sc_core::sc_time& fall) {
        return due(v, rise, fall, std::min(rise, fall));
    }
    template <class V>
    bool due(const V& v, const sc_core::sc_time& rise, const sc_core::sc_time& fall, const sc_core::sc_time& off) {
        const sc_dt::sc_lv<W> value = lumo_lv<W>(v);
        if (pending_ && value == next_) {
            if (!event_.triggered()) return false;  // the change under way stands
            pending_ = false;
            driven_ = next_;
            return true;
        }
        // What is read changed again before the change came (or as it came): it never comes.
        event_.cancel();
        pending_ = false;
        if (value == driven_) return false;
        next_ = value;
        pending_ = true;
        sc_core::sc_time delay = sc_core::SC_ZERO_TIME;
        const sc_core::sc_time to_x = std::min(std::min(rise, fall), off);
        for (int i = 0; i < W; ++i) {
            const sc_dt::sc_logic_value_t from = driven_[i].value(), to = value[i].value();
            if (from == to) continue;
            const sc_core::sc_time& d = to == sc_dt::Log_1 ? rise : to == sc_dt::Log_0 ? fall : to == sc_dt::Log_Z ? off : to_x;
            if (d > delay) delay = d;
        }
        event_.notify(delay);
        return false;
    }
    const sc_core::sc_event& event() const { return event_; }

private:
    sc_core::sc_event event_;
    sc_dt::sc_lv<W> driven_{sc_dt::SC_LOGIC_X};
    sc_dt::sc_lv<W> next_{sc_dt::SC_LOGIC_X};
    bool pending_ = false;
};

#endif
