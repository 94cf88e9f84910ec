#!/usr/bin/env bash
# Builds everything and runs every test, offscreen, with a throw-away user
# profile; then the whole suite again under ASan and UBSan (build-asan/), and
# each fuzz target for a short time on its corpus (build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
bash scripts/sanitize.sh
bash scripts/fuzz.sh "${VANTREL_FUZZ_SECONDS:-60}"
