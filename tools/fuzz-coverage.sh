#!/usr/bin/env bash
# How much of the program's own code each fuzz target's corpus reaches: builds the fuzz
# configuration with clang's source coverage into build-fuzz-coverage/, runs every input of
# each target's corpus (the one tools/fuzz.sh grew, and the seeds) once, and prints per target
# the lines and functions of the program (app, base, data, dial, platform, ui, sync: not the
# targets, tests or system) it ran.
#
#   tools/fuzz-coverage.sh [TARGET...]     (default: every target; TARGET as in fuzz/TARGET.cpp)
#   Details of one target: llvm-cov show build-fuzz-coverage/fuzz/fuzz_NAME \
#     -instr-profile=build-fuzz-coverage/coverage/NAME.profdata FILE
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=build-fuzz-coverage
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVINDARA_FUZZ=ON -DVINDARA_TESTS=OFF -DVINDARA_BENCH=OFF "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

corpus_root="${VINDARA_FUZZ_CORPUS:-${XDG_CACHE_HOME:-$HOME/.cache}/vindara/fuzz}"
out="$build/coverage"
rm -rf "$out"
mkdir -p "$out"
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  mapfile -t names < <(find "$build/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -executable \
                       -printf '%f\n' | sed 's/^fuzz_//' | sort)
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
printf '%-18s %8s %22s %22s\n' target inputs "program lines" "program functions"
for name in "${names[@]}"; do
  binary="$build/fuzz/fuzz_$name"
  [ -x "$binary" ] || { echo "no target $name" >&2; exit 1; }
  dirs=()
  for dir in "$corpus_root/$name" "fuzz/seeds/$name"; do
    [ -d "$dir" ] && dirs+=("$dir")
  done
  inputs=0
  [ ${#dirs[@]} -gt 0 ] && inputs=$(find "${dirs[@]}" -type f | wc -l)
  # -runs=0: each input of the corpus once, then stop.
  LLVM_PROFILE_FILE="$out/$name-%p.profraw" "$binary" -runs=0 "${dirs[@]}" \
    >"$out/$name.log" 2>&1 || true
  llvm-profdata merge -sparse "$out/$name"-*.profraw -o "$out/$name.profdata"
  # The program's own sources, by their folders: not the targets, tests or the system's.
  read -r fn_total fn_missed lines missed < <(
    llvm-cov report "$binary" -instr-profile="$out/$name.profdata" |
      awk -v root="$PWD/" '{ f = $1; sub("^" root, "", f); sub("^[^/]*/\\.\\./", "", f) }
        f ~ /^(app|base|data|dial|platform|ui|sync)\// { ft += $5; fm += $6; lt += $8; lm += $9 }
        END { print ft + 0, fm + 0, lt + 0, lm + 0 }')
  printf '%-18s %8s %22s %22s\n' "$name" "$inputs" \
    "$((lines - missed))/$lines" "$((fn_total - fn_missed))/$fn_total"
done
