/*
 * Runs numbered items on several threads and reports them finished in index order. The threads of
 * in_order take indexes from the counter of one Queue and flag each finished item. The calling
 * thread waits on those flags from 0 upwards.
 */
#include "gen/workers.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "driver/settings.h"

namespace gen {

namespace {

std::atomic<unsigned> chosen_workers{0};

// The processors this process may run on: taskset and cgroups limit them below the machine's.
unsigned usable_processors() {
    unsigned n = std::thread::hardware_concurrency();
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const unsigned allowed = static_cast<unsigned>(CPU_COUNT(&set));
        // hardware_concurrency may give 0 for unknown; with 16 processors and 4 allowed, n becomes
        // 4.
        if (allowed > 0 && (n == 0 || allowed < n)) n = allowed;
    }
    return n > 0 ? n : 1;
}

struct Queue {
    std::size_t count;
    const std::function<void(std::size_t)>& work;
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::condition_variable finished;
    std::vector<char> ready;

    void drain() {
        // Each index is handed out once, and a thread stops at its first one past the end: 3 items
        // and 2 threads leave next at 5.
        for (std::size_t k; (k = next.fetch_add(1)) < count;) {
            work(k);
            {
                std::lock_guard<std::mutex> hold(lock);
                // Set under the lock, or the caller could miss the wake-up between testing the
                // flag and sleeping.
                ready[k] = 1;
            }
            finished.notify_all();
        }
    }
};

void* drain_queue(void* queue) {
    static_cast<Queue*>(queue)->drain();
    return nullptr;
}

}  // namespace

unsigned worker_count() {
    const unsigned chosen = chosen_workers.load();
    return chosen > 0 ? chosen : usable_processors();
}

void set_worker_count(unsigned workers) { chosen_workers.store(workers); }

void in_order(std::size_t count, const std::function<void(std::size_t)>& work,
              const std::function<void(std::size_t)>& done) {
    const std::size_t workers = std::min<std::size_t>(worker_count(), count);
    if (workers <= 1) {
        for (std::size_t k = 0; k < count; ++k) {
            work(k);
            done(k);
        }
        return;
    }
    Queue queue{count, work};
    queue.ready.assign(count, 0);
    std::vector<pthread_t> threads;
    pthread_attr_t attr;
    const bool attr_ok = pthread_attr_init(&attr) == 0;
    if (attr_ok) pthread_attr_setstacksize(&attr, run_stack_size());
    for (std::size_t w = 0; w < workers; ++w) {
        pthread_t t;
        // After a failed start the threads already running still take every index.
        if (pthread_create(&t, attr_ok ? &attr : nullptr, drain_queue, &queue) != 0) break;
        threads.push_back(t);
    }
    if (attr_ok) pthread_attr_destroy(&attr);
    if (threads.empty()) queue.drain();  // no thread could start: all of it here, in order
    for (std::size_t k = 0; k < count; ++k) {
        {
            std::unique_lock<std::mutex> hold(queue.lock);
            queue.finished.wait(hold, [&] { return queue.ready[k] != 0; });
        }
        done(k);
    }
    // Threads still touch queue, a local, after setting their last flag, so they must end before
    // it is destroyed.
    for (pthread_t t : threads) pthread_join(t, nullptr);
}

}  // namespace gen
