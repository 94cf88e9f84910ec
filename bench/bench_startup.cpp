// Whole-process start-up: `vantrel-cli eval 1` beside a C++ program that only
// prints a number, both started and waited for as a shell would.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Times the full life of a child process, from spawn to exit, for the command-line tool and for a
// minimal program whose time shows the base cost of starting anything.
extern char** environ;

namespace {

void RunProcess(benchmark::State& state, const char* path, std::initializer_list<const char*> args) {
  std::vector<char*> argv{const_cast<char*>(path)};
  for (const char* a : args) argv.push_back(const_cast<char*>(a));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Sends the child's standard output away, so terminal speed does not enter the time.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, path, &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the program");
      break;
    }
    int status = 0;
    // Ends the measured span at the child's exit and reaps it, so no zombies pile up over the
    // iterations.
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
}

void BM_CliEvalOne(benchmark::State& state) { RunProcess(state, VANTREL_CLI, {"eval", "1"}); }
void BM_PrintNumber(benchmark::State& state) { RunProcess(state, PRINT_NUMBER, {}); }
// Wall-clock time, because the child's work is not in this process's own CPU time.
BENCHMARK(BM_CliEvalOne)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintNumber)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
