#!/usr/bin/env bash
# Builds the fuzz configuration (clang, every library instrumented) into build-fuzz/ and runs
# every fuzz target for SECONDS each (default 60), as many at once as there are cores. Each
# target starts from its seeds (fuzz/seeds/NAME) and the corpus it grew before, which is kept
# outside the repository, in $VINDARA_FUZZ_CORPUS (default ~/.cache/vindara/fuzz).
# Prints per target the executions, the coverage and any crash, leak or timeout with the
# command that reproduces it, and exits non-zero when there was any.
#
#   tools/fuzz.sh [SECONDS]        VINDARA_FUZZ_JOBS=N runs at most N targets at once.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: tools/fuzz.sh [SECONDS]" >&2; exit 2; }
tools/install-deps.sh

build=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVINDARA_FUZZ=ON -DVINDARA_TESTS=OFF -DVINDARA_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

corpus_root="${VINDARA_FUZZ_CORPUS:-${XDG_CACHE_HOME:-$HOME/.cache}/vindara/fuzz}"
run="$build/fuzz-run"
rm -rf "$run"
mkdir -p "$run" "$corpus_root"
mapfile -t targets < <(find "$build/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -executable | sort)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

# One target: its own corpus folder (new inputs go there), its seeds and dictionary beside it.
fuzz_one() {
  local binary="$1" name="${1##*/fuzz_}"
  local corpus="$corpus_root/$name" artifacts="$run/$name-artifacts"
  mkdir -p "$corpus" "$artifacts"
  local args=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -max_len=8192
              -print_final_stats=1 -artifact_prefix="$artifacts/")
  [ -f "fuzz/$name.dict" ] && args+=(-dict="fuzz/$name.dict")
  local seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  "$binary" "${args[@]}" "$corpus" "${seeds[@]}" >"$run/$name.log" 2>&1
  echo $? >"$run/$name.status"
}

jobs="${VINDARA_FUZZ_JOBS:-$(nproc)}"
echo "Fuzzing ${#targets[@]} targets for ${seconds} s each, $jobs at once; corpora in $corpus_root"
for binary in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$binary" &
done
wait

failed=0
passed_count=0
failed_count=0
printf '%-18s %12s %9s %16s  %s\n' target executions exec/s "coverage" result
for binary in "${targets[@]}"; do
  name="${binary##*/fuzz_}"
  log="$run/$name.log"
  status=$(cat "$run/$name.status" 2>/dev/null || echo 1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  # Covered edges of the last status line, of the edges instrumented in the whole program.
  covered=$(grep -ao 'cov: [0-9]*' "$log" | tail -1 | sed 's/cov: //')
  total=$(grep -ao '([0-9]* inline 8-bit counters)' "$log" | head -1 | sed 's/(\([0-9]*\).*/\1/')
  result=ok
  if [ "$status" != 0 ]; then
    failed=1
    result="FAILED (exit $status)"
    failed_count=$((failed_count + 1))
  else
    passed_count=$((passed_count + 1))
  fi
  printf '%-18s %12s %9s %16s  %s\n' "$name" "${runs:-?}" "${speed:-?}" \
    "${covered:-?}/${total:-?}" "$result"
  if [ "$status" != 0 ]; then
    grep -a -m1 -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error|SUMMARY' \
      "$log" | sed 's/^/    /' || true
    for artifact in "$run/$name-artifacts"/*; do
      [ -e "$artifact" ] || continue
      kept="$corpus_root/$name-$(basename "$artifact")"
      cp "$artifact" "$kept"
      echo "    reproduce: $binary $kept"
    done
    echo "    log: $log"
  fi
done
echo "fuzz: $passed_count passed, $failed_count failed"
exit $failed
