#!/usr/bin/env bash
# Configures (once) and builds everything into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_WERROR=ON
# A folder configured before warnings became errors gets them too.
grep -q '^VANTREL_WERROR:BOOL=ON' build/CMakeCache.txt || cmake -B build -DVANTREL_WERROR=ON >/dev/null
cmake --build build -j "$(nproc)"
