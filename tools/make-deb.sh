#!/usr/bin/env bash
# Builds the Debian package from the tree, in build-deb/, without tests or benchmarks, and says
# where it is. Warnings do not stop a package build (a newer compiler may find new ones).
# Install it with: sudo apt install ./build-deb/vindara_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DVINDARA_TESTS=OFF \
  -DVINDARA_BENCH=OFF -DVINDARA_FUZZ=OFF -DVINDARA_WERROR=OFF -DCMAKE_INSTALL_PREFIX=/usr "$@" \
  >/dev/null
cmake --build build-deb --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
(cd build-deb && cpack --config CPackConfig.cmake >/dev/null)
ls "$PWD"/build-deb/vindara_*.deb
