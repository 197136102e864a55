// lumo runtime: a signal that blocking assignments write.
//
// A Verilog variable that one process writes with "=" and others read or wait on is a signal
// of the model. sc_signal shows a written value only after the delta cycle; Verilog shows it to
// the next statement and wakes the processes waiting on it before the non-blocking updates of
// the time step. lumo_signal<T> is an sc_signal<T> whose
//     commit()
// (or lumo_commit(s)) makes the value just written the current one at once and, when it
// changed, notifies its value-changed event (and a bool's posedge or negedge event) at once.
// Non-blocking assignments write it without commit() and keep their delta-cycle update and
// events.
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

namespace lumo {

// The events of a lumo_signal, which it notifies itself: a bool adds its edges.
template <class T, sc_core::sc_writer_policy POL>
class signal_events : public sc_core::sc_signal<T, POL> {
    typedef sc_core::sc_signal<T, POL> base;

public:
    signal_events() {}
    explicit signal_events(const char* name) : base(name) {}
    signal_events(const char* name, const T& initial) : base(name, initial) {}
    using base::operator=;
    const sc_core::sc_event& default_event() const override { return changed_; }
    const sc_core::sc_event& value_changed_event() const override { return changed_; }
    // A change committed in this delta cycle is an event of it, as one of the last update is.
    bool event() const override {
        return base::event() || this->simcontext()->event_occurred(commit_stamp_);
    }

protected:
    static void fire(sc_core::sc_event& e, bool now) {
        if (now)
            e.notify();
        else
            e.notify(sc_core::SC_ZERO_TIME);
    }
    void changed(const T&, const T&, bool now) {
        if (now) commit_stamp_ = this->simcontext()->change_stamp();
        fire(changed_, now);
    }
    mutable sc_core::sc_event changed_;
    sc_dt::uint64 commit_stamp_ = ~sc_dt::uint64(0);
};

template <sc_core::sc_writer_policy POL>
class signal_events<bool, POL> : public sc_core::sc_signal<bool, POL> {
    typedef sc_core::sc_signal<bool, POL> base;

public:
    signal_events() {}
    explicit signal_events(const char* name) : base(name) {}
    signal_events(const char* name, const bool& initial) : base(name, initial) {}
    using base::operator=;
    const sc_core::sc_event& default_event() const override { return changed_; }
    const sc_core::sc_event& value_changed_event() const override { return changed_; }
    // A change committed in this delta cycle is an event of it, as one of the last update is.
    bool event() const override {
        return base::event() || this->simcontext()->event_occurred(commit_stamp_);
    }
    const sc_core::sc_event& posedge_event() const override { return posedge_; }
    const sc_core::sc_event& negedge_event() const override { return negedge_; }

protected:
    static void fire(sc_core::sc_event& e, bool now) {
        if (now)
            e.notify();
        else
            e.notify(sc_core::SC_ZERO_TIME);
    }
    void changed(const bool&, const bool& to, bool now) {
        if (now) commit_stamp_ = this->simcontext()->change_stamp();
        fire(changed_, now);
        fire(to ? posedge_ : negedge_, now);
    }
    mutable sc_core::sc_event changed_, posedge_, negedge_;
    sc_dt::uint64 commit_stamp_ = ~sc_dt::uint64(0);
};

}  // namespace lumo

// Verilog lets any process write a variable with "=" at any time, the last write counting;
// with the writes shown at once, a process woken by one may write again in the same delta
// cycle, which the kernel's writer checks would stop. POL names the policy the declaration
// asked for; the writes are not checked.
template <class T, sc_core::sc_writer_policy POL = SC_DEFAULT_WRITER_POLICY>
class lumo_signal : public lumo::signal_events<T, sc_core::SC_UNCHECKED_WRITERS>, public lumo_committable {
    typedef lumo::signal_events<T, sc_core::SC_UNCHECKED_WRITERS> base;

public:
    lumo_signal() { quiet_self_wakeups(); }
    explicit lumo_signal(const char* name) : base(name) { quiet_self_wakeups(); }
    // A register declared with a value starts with it (reg clk = 1;).
    lumo_signal(const char* name, const T& initial) : base(name, initial) { quiet_self_wakeups(); }

    using base::operator=;

    void commit() override {
        if (!committed_) {
            committed_ = true;
            before_ = this->m_cur_val;
            this->request_update();
        }
        if (this->m_new_val == this->m_cur_val) return;
        const T from = this->m_cur_val;
        this->m_cur_val = this->m_new_val;
        // Immediate notification exists only while processes run.
        this->changed(from, this->m_cur_val, sc_core::sc_get_curr_simcontext()->evaluation_phase());
    }

protected:
    void update() override {
        const T shown = this->m_cur_val;
        if (committed_) {
            // The update compares with the value the delta began with (its change stamp),
            // while the events came with the commits.
            committed_ = false;
            this->m_cur_val = before_;
        }
        sc_core::sc_signal<T, sc_core::SC_UNCHECKED_WRITERS>::update();
        // A non-blocking write after the blocking ones.
        if (!(this->m_cur_val == shown)) this->changed(shown, this->m_cur_val, false);
    }

private:
    // A process does not wake itself by its own write, as in Verilog, where it is not waiting
    // while it runs; the kernel would warn each time (W536).
    static void quiet_self_wakeups() {
        static const bool done = (sc_core::sc_report_handler::set_actions(sc_core::SC_ID_IMMEDIATE_SELF_NOTIFICATION_,
                                                                         sc_core::SC_DO_NOTHING),
                                  true);
        (void)done;
    }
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
