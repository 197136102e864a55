// lumo runtime: a signal that blocking assignments write.
//
// A Verilog variable that one process writes with "=" and others read or wait on is a signal
// of the model. sc_signal shows a written value only after the delta cycle; Verilog shows it to
// the next statement. lumo_signal<T> is an sc_signal<T> whose
//     commit()
// (or lumo_commit(s)) makes the value just written the current one at once. The value-changed, posedge and
// negedge events still come in the next delta, against the value that the delta began with, so
// waiting processes see one change, as for a plain write. Non-blocking assignments write it
// without commit() and keep their delta-cycle update.
#ifndef LUMO_SIGNAL_H
#define LUMO_SIGNAL_H

#include "systemc.h"

// What an output port commits through, whatever the type of its channel.
class lumo_committable {
public:
    virtual void commit() = 0;

protected:
    ~lumo_committable() = default;
};

template <class T, sc_core::sc_writer_policy POL = SC_DEFAULT_WRITER_POLICY>
class lumo_signal : public sc_core::sc_signal<T, POL>, public lumo_committable {
    typedef sc_core::sc_signal<T, POL> base;

public:
    lumo_signal() {}
    explicit lumo_signal(const char* name) : base(name) {}
    // A register declared with a value starts with it (reg clk = 1;).
    lumo_signal(const char* name, const T& initial) : base(name, initial) {}

    using base::operator=;

    void commit() override {
        if (!committed_) {
            committed_ = true;
            before_ = this->m_cur_val;
            this->request_update();
        }
        this->m_cur_val = this->m_new_val;
    }

protected:
    void update() override {
        if (committed_) {
            // Let the update compare with the value the delta began with.
            committed_ = false;
            this->m_cur_val = before_;
        }
        base::update();
    }

private:
    bool committed_ = false;
    T before_ = T();
};

// The statement after a blocking assignment to a signal: commits a lumo_signal, and leaves
// every other channel or variable as it is.
template <class T, sc_core::sc_writer_policy POL>
inline void lumo_commit(lumo_signal<T, POL>& s) {
    s.commit();
}
// An output port that blocking assignments write commits the lumo_signal it is bound to (the
// signal of the instantiating module), so that its module reads the new value at once.
template <class T>
inline void lumo_commit(sc_core::sc_inout<T>& port) {
    if (auto* s = dynamic_cast<lumo_committable*>(port.get_interface())) s->commit();
}
template <class T>
inline void lumo_commit(sc_core::sc_out<T>& port) {
    lumo_commit(static_cast<sc_core::sc_inout<T>&>(port));
}
template <class C>
inline void lumo_commit(C&) {}

#endif
