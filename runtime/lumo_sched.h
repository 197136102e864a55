// lumo runtime: work that a generated model schedules for later in simulated time, and the
// order of the end of a time step.
//
//     lumo_at_step_end(fn)        runs fn once the current time step has no activity left:
//                                 after its non-blocking updates ($strobe)
//     lumo_nb_after(delay, fn)    runs fn after delay, in the order of the calls for one time;
//                                 the process that asked goes on at once (q <= #d v)
//     lumo_nb_at(events, fn)      runs fn when one of the events next comes; the process that
//                                 asked goes on at once (q <= @(posedge clk) v)
//     lumo_nb_at(events, n, fn)   the same after n of them (q <= repeat (n) @(e) v)
//     lumo_wait_zero()            #0: waits until the active events of this time step have
//                                 settled, before its non-blocking updates
//     lumo_monitor_on(obj, name)  makes monitor process `name` of module obj the one active
//                                 $monitor
//     lumo_monitor(obj, name, fn) a change seen by that monitor: while it is active, fn
//                                 prints at the end of the time step, once per step
//
// The signals of variables (lumo_signal.h) hand their non-blocking writes to lumo::time_step,
// which lands them once the step's active events have settled. One helper process of each
// kind serves the whole model, so that every delayed write of a signal comes from the same
// writer and lands in time order.
#ifndef LUMO_SCHED_H
#define LUMO_SCHED_H

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "systemc.h"
#include "sysc/kernel/sc_dynamic_processes.h"

namespace lumo {

// A value written by a non-blocking assignment, waiting for the update region of its time step.
class nonblocking_update {
public:
    // The region has come: the value lands (its update is requested for this delta cycle).
    virtual void land() = 0;

protected:
    ~nonblocking_update() = default;
};

// The end of a time step in Verilog's order (IEEE 1364-2001 5.4). Once no process can run and
// no update or delta notification is pending at the current time (the active events, those of
// continuous assignments, gates and primitives included, have settled):
//   1. the processes waiting in #0 resume, and the step goes on;
//   2. else the non-blocking updates land, and the step goes on with what they wake;
//   3. else $strobe and $monitor print.
// One method process serves the whole model; it runs only while a queue holds something,
// looking again delta cycle by delta cycle until the step has settled.
class time_step {
public:
    static time_step& get() {
        static time_step instance;
        return instance;
    }
    // Returns whether it armed the step, for withdraw.
    bool nonblocking(nonblocking_update* update) {
        updates_.push_back(update);
        if (armed_) return false;
        arm();
        return true;
    }
    // A write just queued was committed (a blocking one): nothing of it waits.
    void withdraw(nonblocking_update* update, bool armed_by_it) {
        if (!updates_.empty() && updates_.back() == update) updates_.pop_back();
        if (armed_by_it && armed_ && updates_.empty() && !waiting_ && ends_.empty()) {
            poke_.cancel();
            armed_ = false;
        }
    }
    void zero_wait() {
        ++waiting_;
        arm();
        sc_core::wait(resume_);
    }
    // In the order of the calls: a monitor is queued when it sees its change.
    void at_end(std::function<void()> fn) {
        ends_.push_back(std::move(fn));
        arm();
    }

private:
    // Made while the model is built (by the first signal), or by the first call.
    time_step() {
        sc_core::sc_spawn_options opts;
        opts.spawn_method();
        opts.dont_initialize();
        opts.set_sensitivity(&poke_);
        sc_core::sc_spawn([this] { run(); }, "lumo_time_step", &opts);
    }
    void arm() {
        if (armed_) return;
        armed_ = true;
        poke_.notify(sc_core::SC_ZERO_TIME);
    }
    void again() {
        armed_ = true;
        sc_core::next_trigger(sc_core::SC_ZERO_TIME);
    }
    void run() {
        armed_ = false;
        if (sc_core::sc_pending_activity_at_current_time()) return again();
        if (waiting_) {
            waiting_ = 0;
            resume_.notify();  // they run in this delta cycle, after this process
            return again();
        }
        if (!updates_.empty()) {
            landing_.swap(updates_);
            for (nonblocking_update* u : landing_) u->land();
            landing_.clear();
        } else if (!ends_.empty()) {
            std::vector<std::function<void()> > now;
            now.swap(ends_);
            for (auto& fn : now) fn();
        }
        if (waiting_ || !updates_.empty() || !ends_.empty()) again();
    }
    bool armed_ = false;
    int waiting_ = 0;
    sc_core::sc_event poke_, resume_;
    std::vector<nonblocking_update*> updates_, landing_;
    std::vector<std::function<void()> > ends_;
};

class delayed_writes {
public:
    static delayed_writes& get() {
        static delayed_writes instance;
        return instance;
    }
    void add(const sc_core::sc_time& delay, std::function<void()> fn) {
        start();
        pending_.emplace(sc_core::sc_time_stamp() + delay, std::move(fn));  // ties keep call order
        wake_.notify(delay);  // an earlier pending notification is kept
    }

private:
    void start() {
        if (started_) return;
        started_ = true;
        sc_core::sc_spawn_options opts;
        opts.spawn_method();
        opts.dont_initialize();
        opts.set_sensitivity(&wake_);
        sc_core::sc_spawn([this] { run(); }, "lumo_delayed_writes", &opts);
    }
    void run() {
        const sc_core::sc_time now = sc_core::sc_time_stamp();
        while (!pending_.empty() && pending_.begin()->first <= now) {
            auto fn = std::move(pending_.begin()->second);
            pending_.erase(pending_.begin());
            fn();
        }
        if (!pending_.empty()) wake_.notify(pending_.begin()->first - now);
    }
    bool started_ = false;
    sc_core::sc_event wake_;
    std::multimap<sc_core::sc_time, std::function<void()> > pending_;
};

class monitors {
public:
    static monitors& get() {
        static monitors instance;
        return instance;
    }
    void activate(const void* obj, const char* name) { active_ = std::make_pair(obj, std::string(name)); }
    void changed(const void* obj, const char* name, std::function<void()> fn) {
        if (active_.first != obj || active_.second != name || queued_) return;
        queued_ = true;
        time_step::get().at_end([this, fn] {
            queued_ = false;
            fn();
        });
    }

private:
    std::pair<const void*, std::string> active_{nullptr, std::string()};
    bool queued_ = false;
};

}  // namespace lumo

inline void lumo_at_step_end(std::function<void()> fn) { lumo::time_step::get().at_end(std::move(fn)); }

inline void lumo_nb_after(const sc_core::sc_time& delay, std::function<void()> fn) {
    lumo::delayed_writes::get().add(delay, std::move(fn));
}

// The thread ends after its write.
inline void lumo_nb_at(const sc_core::sc_event_or_list& events, std::function<void()> fn) {
    sc_core::sc_spawn([events, fn] {
        sc_core::wait(events);
        fn();
    });
}

// repeat (count) @(events): after count of them, counted from now; none (0 or less) writes now.
template <class N>
inline void lumo_nb_at(const sc_core::sc_event_or_list& events, const N& count, std::function<void()> fn) {
    const long long times = static_cast<long long>(count);
    if (times <= 0) return fn();
    sc_core::sc_spawn([events, times, fn] {
        for (long long k = 0; k < times; ++k) sc_core::wait(events);
        fn();
    });
}

inline void lumo_wait_zero() { lumo::time_step::get().zero_wait(); }

inline void lumo_monitor_on(const void* obj, const char* name) { lumo::monitors::get().activate(obj, name); }

inline void lumo_monitor(const void* obj, const char* name, std::function<void()> fn) {
    lumo::monitors::get().changed(obj, name, std::move(fn));
}

#endif
