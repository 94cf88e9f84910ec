#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking need,
# but only those that are missing, so a prepared machine is not touched.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev
          qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core libmuparser-dev
          cups printer-driver-cups-pdf poppler-utils desktop-file-utils
          clang clang-format libclang-rt-14-dev ccache libcli11-dev nlohmann-json3-dev
          libboost-dev libmpfi-dev libmpfr-dev libflint-arb-dev
          dpkg-dev file help2man lintian appstream man-db bash-completion)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
