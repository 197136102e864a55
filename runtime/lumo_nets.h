// lumo runtime: nets whose drivers resolve in a way of their own. Generated headers include it
// for tri0 and tri1 nets with several drivers.
#ifndef LUMO_NETS_H
#define LUMO_NETS_H

#include <vector>

#include "systemc.h"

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

#endif
