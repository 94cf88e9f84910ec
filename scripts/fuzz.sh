#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan and UBSan) into build-fuzz/ and
# runs each for SECONDS, one after the other, niced. Each works on its own
# corpus in build-fuzz/corpus/TARGET, seeded from fuzz/corpus/; findings land
# in build-fuzz/artifacts/. Exit status 1 when any target reported a fault.
#   bash scripts/fuzz.sh SECONDS [TARGET...]   (default: every target)
#   VANTREL_FUZZ_NICE   niceness of the runs (default 19)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_term fuzz_profile fuzz_keyfile)

if [ ! -f build-fuzz/build.ninja ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_WERROR=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTREL_FUZZ=ON \
    -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCH=OFF \
    -DVANTREL_ONLY="common;engine;platform;settings" >/dev/null
fi
# A folder configured before warnings became errors gets them too.
grep -q '^VANTREL_WERROR:BOOL=ON' build-fuzz/CMakeCache.txt || cmake -B build-fuzz -DVANTREL_WERROR=ON >/dev/null
cmake --build build-fuzz --target "${targets[@]}" -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/artifacts
status=0
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  echo "== $target: ${seconds}s"
  # The CPU time it really got (the machine may be shared) goes to the log.
  if ! /usr/bin/env TIMEFORMAT="cpu: %U s user, %S s system" bash -c 'time "$@"' fuzz \
      nice -n "${VANTREL_FUZZ_NICE:-19}" "build-fuzz/bin/$target" "$corpus" "fuzz/corpus/$name" \
      -dict="fuzz/$name.dict" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" \
      >"build-fuzz/$target.log" 2>&1; then
    echo "!! $target reported a fault; see build-fuzz/$target.log and build-fuzz/artifacts/"
    status=1
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE|cpu:)' "build-fuzz/$target.log" || true
done
exit $status
