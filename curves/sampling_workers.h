// The threads that sample the members of a family at once: the caller and as
// many more as the machine has cores (or as tests and benchmarks ask for).
#pragma once
#include <cstddef>
#include <functional>

namespace vantrel::curves {

// Threads that sampling may use; 0 (the default) means one per core.
void SetSamplingThreads(std::size_t threads);
std::size_t SamplingThreads();

// Runs job(index, worker) for every index below `count`, each exactly once,
// on at most `workers` threads, the calling one among them (worker 0); the
// indices are handed out in order. Returns when all have run; the first
// exception a job threw is thrown again here.
void RunOnWorkers(std::size_t count, std::size_t workers, const std::function<void(std::size_t, std::size_t)>& job);

}  // namespace vantrel::curves
