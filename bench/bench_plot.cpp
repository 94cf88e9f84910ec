// Whole-process `vantrel-cli plot` to a PNG: a default plot, a function with
// three derivatives at 100,000 values into 1200 x 900, and a curve that fails
// at five of six of its 100,000 samples. When VANTREL_CLI_BEFORE names
// another build of vantrel-cli (for example one from before the speed work),
// the same plots run through it as well, side by side.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Plot {
  const char* name;
  std::vector<std::string> args;
};

const std::vector<Plot>& Plots() {
  static const std::vector<Plot> plots = {
      {"default_sin", {"plot", "--function", "sin(x)"}},
      {"four_lists_100k",
       {"plot", "--function", "sin(x)*exp(-x/5)", "--derivatives", "7", "--values", "100000", "--size", "1200x900"}},
      {"failing_100k", {"plot", "--function", "sqrt(1-x*x)", "--values", "100000"}},
  };
  return plots;
}

void RunPlot(benchmark::State& state, std::string program, const Plot* plot) {
  char folder[] = "/tmp/vantrel-bench-plot-XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string output = std::string(folder) + "/plot.png";
  std::vector<std::string> args{program};
  args.insert(args.end(), plot->args.begin(), plot->args.end());
  args.insert(args.end(), {"-o", output});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // The plots' own processor time: on a shared machine it says more than the
  // wall clock, which waits for whoever else runs.
  rusage startUsage{};
  getrusage(RUSAGE_CHILDREN, &startUsage);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the program");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the plot failed");
      break;
    }
  }
  rusage endUsage{};
  getrusage(RUSAGE_CHILDREN, &endUsage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  const double cpu = seconds(endUsage.ru_utime) - seconds(startUsage.ru_utime) + seconds(endUsage.ru_stime) -
                     seconds(startUsage.ru_stime);
  state.counters["child_cpu_ms"] = benchmark::Counter(cpu * 1e3 / static_cast<double>(state.iterations()));
  posix_spawn_file_actions_destroy(&actions);
  unlink(output.c_str());
  rmdir(folder);
}

int Register() {
  const char* before = std::getenv("VANTREL_CLI_BEFORE");
  for (const Plot& plot : Plots()) {
    benchmark::RegisterBenchmark((std::string("now/") + plot.name).c_str(), RunPlot, VANTREL_CLI, &plot)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    if (before && *before)
      benchmark::RegisterBenchmark((std::string("before/") + plot.name).c_str(), RunPlot, before, &plot)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
  }
  return 0;
}
const int kRegistered = Register();

}  // namespace

BENCHMARK_MAIN();
