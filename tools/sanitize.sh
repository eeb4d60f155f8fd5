#!/usr/bin/env bash
# Builds and runs every test under AddressSanitizer with UndefinedBehaviorSanitizer, then under
# ThreadSanitizer, each in a build folder of its own. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for sanitizers in address,undefined thread; do
  dir="build-${sanitizers//,/-}"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVINDARA_SANITIZE="$sanitizers" \
        -DVINDARA_BENCH=OFF >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
  ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 300
done
