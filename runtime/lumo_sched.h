// lumo runtime: work that a generated model schedules for later in simulated time.
//
//     lumo_at_step_end(fn)        runs fn once the current time step has no activity left:
//                                 after its non-blocking updates ($strobe)
//     lumo_nb_after(delay, fn)    runs fn after delay, in the order of the calls for one time;
//                                 the process that asked goes on at once (q <= #d v)
//     lumo_wait_zero()            #0: waits for the processes that can run now, not for
//                                 the non-blocking updates of this time step
//     lumo_monitor_on(obj, name)  makes monitor process `name` of module obj the one active
//                                 $monitor
//     lumo_monitor(obj, name, fn) a change seen by that monitor: while it is active, fn
//                                 prints at the end of the time step, once per step
//
// One helper process of each kind serves the whole model, so that every delayed write of a
// signal comes from the same writer and lands in time order.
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

class step_end {
public:
    static step_end& get() {
        static step_end instance;
        return instance;
    }
    // In the order of the calls: a monitor is queued when it sees its change.
    void add(std::function<void()> fn) {
        start();
        if (queue_.empty()) poke_.notify(sc_core::SC_ZERO_TIME);
        queue_.push_back(std::move(fn));
    }

private:
    void start() {
        if (started_) return;
        started_ = true;
        sc_core::sc_spawn_options opts;
        opts.spawn_method();
        opts.dont_initialize();
        opts.set_sensitivity(&poke_);
        sc_core::sc_spawn([this] { run(); }, "lumo_step_end", &opts);
    }
    // Waits delta by delta until nothing else happens at this time, then runs the queue.
    void run() {
        if (sc_core::sc_pending_activity_at_current_time()) {
            sc_core::next_trigger(sc_core::SC_ZERO_TIME);
            return;
        }
        std::vector<std::function<void()> > now;
        now.swap(queue_);
        for (auto& fn : now) fn();
    }
    bool started_ = false;
    sc_core::sc_event poke_;
    std::vector<std::function<void()> > queue_;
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

// #0: the process waits until the processes that can run at this moment have run, but
// before the non-blocking updates of the time step (a wait of zero time would come after
// them). A helper method woken at once wakes the waiting processes at once in turn.
class zero_delay {
public:
    static zero_delay& get() {
        static zero_delay instance;
        return instance;
    }
    void wait() {
        start();
        request_.notify();
        sc_core::wait(resume_);
    }

private:
    void start() {
        if (started_) return;
        started_ = true;
        sc_core::sc_spawn_options opts;
        opts.spawn_method();
        opts.dont_initialize();
        opts.set_sensitivity(&request_);
        sc_core::sc_spawn([this] { resume_.notify(); }, "lumo_zero_delay", &opts);
    }
    bool started_ = false;
    sc_core::sc_event request_, resume_;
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
        step_end::get().add([this, fn] {
            queued_ = false;
            fn();
        });
    }

private:
    std::pair<const void*, std::string> active_{nullptr, std::string()};
    bool queued_ = false;
};

}  // namespace lumo

inline void lumo_at_step_end(std::function<void()> fn) { lumo::step_end::get().add(std::move(fn)); }

inline void lumo_nb_after(const sc_core::sc_time& delay, std::function<void()> fn) {
    lumo::delayed_writes::get().add(delay, std::move(fn));
}

inline void lumo_wait_zero() { lumo::zero_delay::get().wait(); }

inline void lumo_monitor_on(const void* obj, const char* name) { lumo::monitors::get().activate(obj, name); }

inline void lumo_monitor(const void* obj, const char* name, std::function<void()> fn) {
    lumo::monitors::get().changed(obj, name, std::move(fn));
}

#endif
