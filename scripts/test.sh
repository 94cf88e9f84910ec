#!/usr/bin/env bash
# Builds everything and runs every test, offscreen, with a throw-away user
# profile; then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), and each fuzz target for a short
# time on its corpus (build-fuzz/). Any failure or sanitizer report fails.
#   VANTREL_FUZZ_SECONDS   seconds per fuzz target (default 60)
#   VANTREL_QUICK=1        only the first stage, for a quick look while working
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
[ "${VANTREL_QUICK:-0}" = 1 ] && exit 0
echo "== the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
bash scripts/sanitize.sh
echo "== fuzz targets"
bash scripts/fuzz.sh "${VANTREL_FUZZ_SECONDS:-60}"
