#!/usr/bin/env bash
# What CI runs: installs what is missing, builds, and runs every test under Qt's offscreen
# platform; then every test again under the sanitizers (tools/sanitize.sh), then every fuzz
# target for 30 seconds (tools/fuzz.sh). The plain suite alone:
#   tools/build.sh && QT_QPA_PLATFORM=offscreen ctest --test-dir build
set -euo pipefail
cd "$(dirname "$0")"
start=$SECONDS
stage() { echo "== $1 (at $((SECONDS - start)) s)"; }
tools/install-deps.sh
stage "Plain build and tests"
tools/build.sh
# A test that fails is run once more before the run fails: the tests that dial, sync or start
# programs wait on other processes, and a loaded machine can make one of them miss a wait. The
# first failure stays in the log.
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" \
  --timeout 300 --repeat until-pass:2
stage "Tests under the sanitizers"
tools/sanitize.sh
stage "Fuzzing"
tools/fuzz.sh 30
stage "Done"
