// Reading profiles of growing size (one application of many keys, many
// applications of few keys): the time per byte should stay flat, beside
// the yardstick of reading the same file into a string.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/profile.h"

namespace {

// A profile of about `bytes` bytes; `keysPerApplication` keys in each application.
std::string MakeProfileFile(std::size_t bytes, int keysPerApplication) {
  const std::string path =
      "/tmp/vantrel_bench_profile_" + std::to_string(bytes) + "_" + std::to_string(keysPerApplication) + ".ini";
  std::string text;
  for (int n = 0; text.size() < bytes; ++n) {
    if (n % keysPerApplication == 0) text += "[Application" + std::to_string(n / keysPerApplication) + "]\n";
    text += "Key" + std::to_string(n) + "=value of key " + std::to_string(n) + "\n";
  }
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

void BM_OpenProfile(benchmark::State& state) {
  const std::string path = MakeProfileFile(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    auto profile = vantrel::platform::Profile::Open(path, vantrel::platform::ProfileOpenMode::ReadOnly);
    if (!profile) state.SkipWithError("cannot read the profile");
    benchmark::DoNotOptimize(profile->QueryString("Application0", "Key0", ""));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
  std::remove(path.c_str());
}

void BM_ReadFileOnly(benchmark::State& state) {
  const std::string path = MakeProfileFile(static_cast<std::size_t>(state.range(0)), 1000000000);
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
  std::remove(path.c_str());
}

BENCHMARK(BM_OpenProfile)->ArgsProduct({{1 << 20, 10 << 20}, {1000000000, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileOnly)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
