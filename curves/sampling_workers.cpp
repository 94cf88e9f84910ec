/*
 * Chooses how many threads sampling uses and spreads numbered jobs over them. The workers draw
 * indices from one shared counter, so a slow job does not hold up the rest.
 */
#include "curves/sampling_workers.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace vantrel::curves {
namespace {

std::atomic<std::size_t> gThreads{0};

}  // namespace

void SetSamplingThreads(std::size_t threads) { gThreads = threads; }

std::size_t SamplingThreads() {
  const std::size_t chosen = gThreads;
  if (chosen != 0) return chosen;
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the number is not known.
  return cores == 0 ? 1 : cores;
}

void RunOnWorkers(std::size_t count, std::size_t workers, const std::function<void(std::size_t, std::size_t)>& job) {
  if (workers > count) workers = count;
  if (workers <= 1) {
    for (std::size_t i = 0; i < count; ++i) job(i, 0);
    return;
  }
  std::atomic<std::size_t> next{0};
  std::mutex failedLock;
  std::exception_ptr failed;
  const auto work = [&](std::size_t worker) {
    // fetch_add gives each index to one worker only; a job that throws does not stop the worker
    // from taking the next.
    for (std::size_t i; (i = next.fetch_add(1)) < count;) {
      try {
        job(i, worker);
      } catch (...) {
        std::lock_guard lock(failedLock);
        if (!failed) failed = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  for (std::size_t w = 1; w < workers; ++w) {
    try {
      threads.emplace_back(work, w);
    } catch (const std::system_error&) {
      // With 4 workers and a failure at w = 2, workers 0 and 1 share all the indices.
      break;  // fewer threads do the same work
    }
  }
  work(0);
  // The threads use this function's locals by reference, so they must end before it returns or
  // throws.
  for (std::thread& t : threads) t.join();
  if (failed) std::rethrow_exception(failed);
}

}  // namespace vantrel::curves
