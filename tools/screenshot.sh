#!/usr/bin/env bash
# Starts Vindara on a fresh virtual X display, waits for its window and saves a screenshot.
# Usage: tools/screenshot.sh OUT.png [vindara arguments...]
set -euo pipefail
out=$1; shift
cd "$(dirname "$0")/.."
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display build/Vindara/vindara "$@" &
app=$!
for _ in $(seq 50); do
  DISPLAY=$display xdotool search --name '^Vindara$' >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 1
DISPLAY=$display import -window root "$out"
