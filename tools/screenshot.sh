#!/usr/bin/env bash
# Starts Vindara on a fresh virtual X display, waits for its window and saves a screenshot of
# that window.
# Usage: tools/screenshot.sh OUT.png [vindara arguments...]
# VINDARA_PROGRAM names another program to start (default build/Vindara/vindara).
set -euo pipefail
out=$1; shift
cd "$(dirname "$0")/.."
program=${VINDARA_PROGRAM:-build/Vindara/vindara}
. tools/xvfb.sh
app=""
runtime=""
trap 'kill $app $xvfb_pid 2>/dev/null || true; [ -z "$runtime" ] || rm -rf "$runtime"' EXIT
# Qt wants a private runtime folder; a session without one (a console, ssh, CI) gets its own.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime=$(mktemp -d)
  export XDG_RUNTIME_DIR=$runtime
fi
start_xvfb
"$program" "$@" &
app=$!
window=""
for _ in $(seq 50); do
  window=$(xdotool search --onlyvisible --name ' — Vindara$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
  kill -0 "$app" 2>/dev/null || { echo "Vindara ended before its window appeared" >&2; exit 1; }
  sleep 0.2
done
[ -n "$window" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 1
# The program's window alone, not the whole display.
import -window "$window" "$out"
