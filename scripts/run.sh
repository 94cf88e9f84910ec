#!/usr/bin/env bash
# Builds everything and starts the plotter. Until the window exists this
# evaluates an example term with the command-line tool.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -x build/bin/vantrel ]; then
  exec build/bin/vantrel "$@"
fi
exec build/bin/vantrel-cli eval "${@:-sin(pi/6)+sqr(x)}"
