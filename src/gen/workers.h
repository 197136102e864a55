// The pool of threads that writes the modules of a design at the same time.
#pragma once

#include <cstddef>
#include <functional>

namespace gen {

// The number of generation workers: one per processor the run may use, unless tests chose a
// number (0 goes back to that).
unsigned worker_count();
void set_worker_count(unsigned workers);

// Runs work(k) for every k below count, on up to worker_count() threads at once, and done(k)
// on the calling thread in the order of k, each as soon as work(k) has ended. With one worker
// (or one item) each work(k) runs on the calling thread right before its done(k). Workers get a
// stack as deep as the run's own: the text of a long expression is written recursively.
void in_order(std::size_t count, const std::function<void(std::size_t)>& work,
              const std::function<void(std::size_t)>& done);

}  // namespace gen
