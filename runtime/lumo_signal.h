// lumo runtime: signals of variables, which blocking and non-blocking assignments write in
// Verilog's order, and variables that several processes write.
//
// A Verilog variable that processes share is a signal of the model. sc_signal shows a written
// value only after the delta cycle; Verilog shows a blocking write to the next statement and
// wakes the processes waiting on it at once, and shows a non-blocking write only once the
// active events of the time step have settled (IEEE 1364-2001 5.4). lumo_signal<T> is an
// sc_signal<T> whose
//     commit()
// (or lumo_commit(s)), right after a write, makes the value just written the current one at
// once and, when it changed, notifies its value-changed event (and a bool's posedge or negedge
// event) at once: a blocking assignment. A write that is not committed is a non-blocking one:
// its delta cycle hands it to lumo::time_step (lumo_sched.h), which lands it, the last one of
// the step counting, after the active events of the step, and its events come with that
// update.
#ifndef LUMO_SIGNAL_H
#define LUMO_SIGNAL_H

#include <type_traits>
#include <vector>

#include "systemc.h"
#include "lumo_sched.h"

// What an output port commits through, whatever the type of its channel.
class lumo_committable {
public:
    virtual void commit() = 0;

protected:
    ~lumo_committable() = default;
};

namespace lumo {

// A process is running: its writes follow Verilog's order (blocking if committed, else
// non-blocking).
inline bool running() { return sc_core::sc_get_curr_simcontext()->evaluation_phase(); }

// An event made when something first asks for it: one that no process waits on is never
// notified (a register read only by its own flop's process costs no notification).
class lazy_event {
public:
    lazy_event() = default;
    lazy_event(const lazy_event&) = delete;
    lazy_event& operator=(const lazy_event&) = delete;
    ~lazy_event() { delete event_; }
    sc_core::sc_event& get() const {
        if (!event_) event_ = new sc_core::sc_event();
        return *event_;
    }
    void fire(bool now) {
        if (!event_) return;
        if (now)
            event_->notify();
        else
            event_->notify(sc_core::SC_ZERO_TIME);
    }

private:
    mutable sc_core::sc_event* event_ = nullptr;
};

// The events of a lumo_signal, which it notifies itself: a bool adds its edges.
template <class T, sc_core::sc_writer_policy POL>
class signal_changes : public sc_core::sc_signal<T, POL> {
    typedef sc_core::sc_signal<T, POL> base;

public:
    signal_changes() {}
    explicit signal_changes(const char* name) : base(name) {}
    signal_changes(const char* name, const T& initial) : base(name, initial) {}
    using base::operator=;
    const sc_core::sc_event& default_event() const override { return changed_.get(); }
    const sc_core::sc_event& value_changed_event() const override { return changed_.get(); }
    // A change committed in this delta cycle is an event of it, as one of the last update is.
    bool event() const override {
        return base::event() || this->simcontext()->event_occurred(commit_stamp_);
    }

protected:
    void changed(const T&, const T&, bool now) {
        if (now) commit_stamp_ = this->simcontext()->change_stamp();
        changed_.fire(now);
    }
    // A non-blocking update landed by the process that lands them, the last one of its delta
    // cycle: it is an event of the next delta cycle, where the processes it wakes run, as an
    // update's is (the kernel counts the change stamp up before its update phase).
    void landed() { commit_stamp_ = this->simcontext()->change_stamp() + 1; }
    lazy_event changed_;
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
    const sc_core::sc_event& posedge_event() const override { return posedge_.get(); }
    const sc_core::sc_event& negedge_event() const override { return negedge_.get(); }

protected:
    void changed(const bool& from, const bool& to, bool now) {
        base::changed(from, to, now);
        (to ? posedge_ : negedge_).fire(now);
    }
    lazy_event posedge_, negedge_;
};

}  // namespace lumo

// Verilog lets any process write a variable with "=" at any time, the last write counting;
// with the writes shown at once, a process woken by one may write again in the same delta
// cycle, which the kernel's writer checks would stop. POL names the policy the declaration
// asked for; the writes are not checked.
template <class T, sc_core::sc_writer_policy POL = SC_DEFAULT_WRITER_POLICY>
class lumo_signal : public lumo::signal_events<T, sc_core::SC_UNCHECKED_WRITERS>,
                    public lumo_committable,
                    public lumo::nonblocking_update {
    typedef lumo::signal_events<T, sc_core::SC_UNCHECKED_WRITERS> base;

public:
    lumo_signal() { prepare(); }
    explicit lumo_signal(const char* name) : base(name) { prepare(); }
    // A register declared with a value starts with it (reg clk = 1;).
    lumo_signal(const char* name, const T& initial) : base(name, initial) { prepare(); }

    using base::operator=;

    // Queued for the end of the time step at once; a commit right after takes it back.
    void write(const T& value) override {
        if (!lumo::running()) {
            // Written while the model is built (a port's starting value): shown at its start.
            this->m_new_val = value;
            this->request_update();
            return;
        }
        if (written_) {
            // The write before was not committed: a non-blocking one.
            nonblocking_ = this->m_new_val;
            waiting_ = true;
        } else if (!waiting_ && value == this->m_cur_val) {
            return;  // no change, and none waiting to land
        }
        this->m_new_val = value;
        written_ = true;
        queued_now_ = !queued_;
        if (queued_now_) {
            queued_ = true;
            armed_now_ = lumo::time_step::get().nonblocking(this);
        }
    }

    void commit() override {
        written_ = false;
        if (queued_now_ && !waiting_) {
            queued_ = false;
            lumo::time_step::get().withdraw(this, armed_now_);
        }
        queued_now_ = false;
        if (this->m_new_val == this->m_cur_val) return;
        if (!committed_) {
            committed_ = true;
            before_ = this->m_cur_val;
            this->request_update();
        }
        const T from = this->m_cur_val;
        this->m_cur_val = this->m_new_val;
        // Immediate notification exists only while processes run.
        this->changed(from, this->m_cur_val, sc_core::sc_get_curr_simcontext()->evaluation_phase());
    }

    void land() override {
        queued_ = queued_now_ = false;
        keep_written();
        if (!waiting_) return;
        waiting_ = false;
        this->m_new_val = nonblocking_;
        if (nonblocking_ == this->m_cur_val) return;
        const T from = this->m_cur_val;
        this->m_cur_val = nonblocking_;
        this->landed();
        this->changed(from, this->m_cur_val, false);
    }

    // The value the time step will land: the last write not committed, else the current one.
    const T& pending() const { return written_ ? this->m_new_val : waiting_ ? nonblocking_ : this->m_cur_val; }

protected:
    // After commits, or a write made while the model was built.
    void update() override {
        keep_written();
        const T shown = this->m_cur_val;
        if (committed_) {
            // The update compares with the value the delta began with (its change stamp),
            // while the events came with the commits.
            committed_ = false;
            this->m_cur_val = before_;
        }
        sc_core::sc_signal<T, sc_core::SC_UNCHECKED_WRITERS>::update();
        if (!(this->m_cur_val == shown)) this->changed(shown, this->m_cur_val, false);
    }

private:
    // A write not committed is non-blocking: its value waits in nonblocking_.
    void keep_written() {
        if (!written_) return;
        written_ = false;
        nonblocking_ = this->m_new_val;
        waiting_ = true;
        this->m_new_val = this->m_cur_val;
    }
    static void prepare() {
        // A process does not wake itself by its own write, as in Verilog, where it is not
        // waiting while it runs; the kernel would warn each time (W536).
        static const bool done = (sc_core::sc_report_handler::set_actions(sc_core::SC_ID_IMMEDIATE_SELF_NOTIFICATION_,
                                                                         sc_core::SC_DO_NOTHING),
                                  true);
        (void)done;
        lumo::time_step::get();  // its process is made while the model is built
    }
    bool written_ = false;     // m_new_val was written and not committed (yet)
    bool waiting_ = false;     // nonblocking_ waits for the end of the time step
    bool queued_ = false;      // with lumo::time_step
    bool queued_now_ = false;  // by the last write, which armed the step if armed_now_
    bool armed_now_ = false;
    bool committed_ = false;   // committed in this delta cycle; before_ is the value it began with
    T before_ = T();
    T nonblocking_ = T();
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
// always block. Every write is kept, in order, with the bits it writes
//     write(v)                      all bits
//     write_part(copy, high, low)   bits high..low of copy (a whole copy of the variable)
// so that processes writing different bits all keep theirs. commit() (lumo_commit, also
// through an output port bound to it) makes the write just made current at once and notifies
// its events at once, as for lumo_signal; the writes left (non-blocking ones) wait for the end
// of the time step, as lumo_signal's do, and land there in order on the value that the
// blocking writes left.
template <class T>
class lumo_shared_signal : public lumo::signal_events<T, SC_MANY_WRITERS>,
                           public lumo_committable,
                           public lumo::nonblocking_update {
    typedef lumo::signal_events<T, SC_MANY_WRITERS> base;

public:
    lumo_shared_signal() { lumo::time_step::get(); }
    explicit lumo_shared_signal(const char* name) : base(name) { lumo::time_step::get(); }
    lumo_shared_signal(const char* name, const T& initial) : base(name, initial) { lumo::time_step::get(); }

    using base::operator=;

    void write(const T& value) override { add(Write{value, true, 0, 0}); }

    template <class V>
    void write_part(const V& copy, int high, int low) {
        add(Write{T(copy), false, high, low});
    }

    void commit() override {
        if (pending_.empty()) return;
        const Write w = pending_.back();
        pending_.pop_back();
        if (queued_now_ && pending_.empty()) {
            queued_ = false;
            lumo::time_step::get().withdraw(this, armed_now_);
        }
        queued_now_ = false;
        const T from = this->m_cur_val;
        T to = from;
        apply(to, w);
        if (to == from) return;
        if (!committed_) {
            committed_ = true;
            before_ = from;
            this->m_new_val = from;
            this->request_update();
        }
        this->m_cur_val = to;
        // Immediate notification exists only while processes run.
        this->changed(from, to, sc_core::sc_get_curr_simcontext()->evaluation_phase());
    }

    void land() override {
        queued_ = queued_now_ = false;
        const T from = this->m_cur_val;
        T to = from;
        for (const Write& w : pending_) apply(to, w);
        pending_.clear();
        if (to == from) return;
        this->m_cur_val = to;
        if (!committed_) this->m_new_val = to;
        this->landed();
        this->changed(from, to, false);
    }

protected:
    // After commits, or a write made while the model was built.
    void update() override {
        const T shown = this->m_cur_val;
        if (committed_) {
            // The update compares with the value the delta began with (its change stamp),
            // while the events came with the commits.
            committed_ = false;
            this->m_cur_val = before_;
            this->m_new_val = shown;
        }
        sc_core::sc_signal<T, SC_MANY_WRITERS>::update();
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
    // Queued for the end of the time step at once; a commit right after takes it back.
    void add(const Write& w) {
        if (!lumo::running()) {
            // Written while the model is built (a port's starting value): shown at its start.
            apply(this->m_new_val, w);
            this->request_update();
            return;
        }
        pending_.push_back(w);
        queued_now_ = !queued_;
        if (queued_now_) {
            queued_ = true;
            armed_now_ = lumo::time_step::get().nonblocking(this);
        }
    }
    std::vector<Write> pending_;  // not committed: non-blocking writes
    bool queued_ = false;         // with lumo::time_step
    bool queued_now_ = false;     // by the last write, which armed the step if armed_now_
    bool armed_now_ = false;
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
