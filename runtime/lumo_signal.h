// lumo runtime: signals that blocking assignments write, and variables that several processes
// write.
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

#include <type_traits>
#include <vector>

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
class signal_changes : public sc_core::sc_signal<T, POL> {
    typedef sc_core::sc_signal<T, POL> base;

public:
    signal_changes() {}
    explicit signal_changes(const char* name) : base(name) {}
    signal_changes(const char* name, const T& initial) : base(name, initial) {}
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

template <class T, sc_core::sc_writer_policy POL>
class signal_events : public signal_changes<T, POL> {
    typedef signal_changes<T, POL> base;

public:
    using base::base;
    using base::operator=;
};

template <sc_core::sc_writer_policy POL>
class signal_events<bool, POL> : public signal_changes<bool, POL> {
    typedef signal_changes<bool, POL> base;

public:
    using base::base;
    using base::operator=;
    const sc_core::sc_event& posedge_event() const override { return posedge_; }
    const sc_core::sc_event& negedge_event() const override { return negedge_; }

protected:
    void changed(const bool& from, const bool& to, bool now) {
        base::changed(from, to, now);
        this->fire(to ? posedge_ : negedge_, now);
    }
    mutable sc_core::sc_event posedge_, negedge_;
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

namespace lumo {
template <class T, class = void>
struct has_range : std::false_type {};
template <class T>
struct has_range<T, std::void_t<decltype(std::declval<T&>().range(0, 0))> > : std::true_type {};

template <class T>
int bit_width(const T& value) {
    if constexpr (has_range<T>::value)
        return value.length();
    else if constexpr (std::is_same<T, bool>::value)
        return 1;
    else
        return int(sizeof(T) * 8);
}

// Bits high..low of `from` into `to`, those that lie inside the value; the others keep theirs.
// A type without bits (a real, a string) is taken whole.
template <class T>
void copy_bits(T& to, const T& from, int high, int low) {
    const int width = bit_width(to);
    if (high >= width) high = width - 1;
    if (low < 0) low = 0;
    if (high < low) return;
    if constexpr (has_range<T>::value) {
        to.range(high, low) = from.range(high, low);
    } else if constexpr (std::is_integral<T>::value && !std::is_same<T, bool>::value) {
        typedef typename std::make_unsigned<T>::type U;
        const int count = high - low + 1;
        const U ones = count >= int(sizeof(U) * 8) ? U(~U(0)) : U((U(1) << count) - 1);
        const U mask = U(ones << low);
        to = T((U(to) & U(~mask)) | (U(from) & mask));
    } else {
        to = from;
    }
}
}  // namespace lumo

// A variable that several processes write, each perhaps only some of its bits: per-bit flops
// in separate always blocks, byte lanes written by their own blocks, an initial block and an
// always block. Every write of a delta cycle is kept, in order, with the bits it writes
//     write(v)                      all bits
//     write_part(copy, high, low)   bits high..low of copy (a whole copy of the variable)
// and the update applies them to the current value, so that processes writing different bits
// in one delta cycle all keep theirs, and a non-blocking write lands on the value that
// blocking writes of the same delta left. commit() (lumo_commit, also through an output port
// bound to it) makes the write just made current at once and notifies its events at once, as
// for lumo_signal.
template <class T>
class lumo_shared_signal : public lumo::signal_events<T, SC_MANY_WRITERS>, public lumo_committable {
    typedef lumo::signal_events<T, SC_MANY_WRITERS> base;

public:
    lumo_shared_signal() {}
    explicit lumo_shared_signal(const char* name) : base(name) {}
    lumo_shared_signal(const char* name, const T& initial) : base(name, initial) {}

    using base::operator=;

    void write(const T& value) override {
        pending_.push_back(Write{value, true, 0, 0});
        this->request_update();
    }

    template <class V>
    void write_part(const V& copy, int high, int low) {
        pending_.push_back(Write{T(copy), false, high, low});
        this->request_update();
    }

    void commit() override {
        if (pending_.empty()) return;
        if (!committed_) {
            committed_ = true;
            before_ = this->m_cur_val;
        }
        const T from = this->m_cur_val;
        apply(this->m_cur_val, pending_.back());
        pending_.pop_back();
        if (this->m_cur_val == from) return;
        // Immediate notification exists only while processes run.
        this->changed(from, this->m_cur_val, sc_core::sc_get_curr_simcontext()->evaluation_phase());
    }

protected:
    void update() override {
        const T shown = this->m_cur_val;
        T next = shown;
        for (const Write& w : pending_) apply(next, w);
        pending_.clear();
        if (committed_) {
            // The update compares with the value the delta began with (its change stamp),
            // while the events came with the commits.
            committed_ = false;
            this->m_cur_val = before_;
        }
        this->m_new_val = next;
        sc_core::sc_signal<T, SC_MANY_WRITERS>::update();
        // Writes left after the commits (non-blocking ones, other processes' bits).
        if (!(this->m_cur_val == shown)) this->changed(shown, this->m_cur_val, false);
    }

private:
    struct Write {
        T value;
        bool whole;  // all bits, or bits high..low (none if they lie outside the value)
        int high, low;
    };
    static void apply(T& to, const Write& w) {
        if (w.whole)
            to = w.value;
        else
            lumo::copy_bits(to, w.value, w.high, w.low);
    }
    std::vector<Write> pending_;
    bool committed_ = false;
    T before_ = T();
};

namespace lumo {
template <class C>
struct is_shared : std::false_type {};
template <class T>
struct is_shared<lumo_shared_signal<T> > : std::true_type {};
}  // namespace lumo

// The statement after a blocking assignment to a signal: commits a lumo_signal or a
// lumo_shared_signal, and leaves every other channel or variable as it is.
template <class T, sc_core::sc_writer_policy POL>
inline void lumo_commit(lumo_signal<T, POL>& s) {
    s.commit();
}
template <class T>
inline void lumo_commit(lumo_shared_signal<T>& s) {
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

// Bits high..low of a copy written back through an output port that several processes of its
// module write: only those bits, when the port is bound to a lumo_shared_signal; the whole
// copy otherwise.
template <class T, class V>
inline void lumo_write_part(sc_core::sc_inout<T>& port, const V& copy, int high, int low) {
    if (auto* s = dynamic_cast<lumo_shared_signal<T>*>(port.get_interface()))
        s->write_part(copy, high, low);
    else
        port.write(T(copy));
}
template <class T, class V>
inline void lumo_write_part(sc_core::sc_out<T>& port, const V& copy, int high, int low) {
    lumo_write_part(static_cast<sc_core::sc_inout<T>&>(port), copy, high, low);
}

#endif
