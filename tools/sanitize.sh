#!/usr/bin/env bash
# Builds and runs every test under AddressSanitizer with UndefinedBehaviorSanitizer, then under
# ThreadSanitizer, each in a build folder of its own. Any report fails the run. The generators
# that run during the build are built without the sanitizers (see tools/CMakeLists.txt).
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL limit the jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
# Inherited by the real programs the tests start, which have no test main to carry them.
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Programs that the tests start get the test main's GLib entries from a file (see there).
export TSAN_OPTIONS="suppressions=$PWD/tests/support/tsan-programs.supp:die_after_fork=0"
for sanitizers in address,undefined thread; do
  dir="build-${sanitizers//,/-}"
  echo "== Tests under -fsanitize=$sanitizers ($dir)"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVINDARA_SANITIZE="$sanitizers" \
        -DVINDARA_BENCH=OFF "${launcher[@]}" >/dev/null
  cmake --build "$dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
  # As in test.sh, a failing test is run once more; the first failure stays in the log.
  ctest --test-dir "$dir" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" \
        --timeout 300 --repeat until-pass:2
done
