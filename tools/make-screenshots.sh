#!/usr/bin/env bash
# Makes the README's screenshots: docs/screenshots/<skin>.png, one per skin in the built program
# folder, each of the main window, resized to 640 x 520, showing a small sample phone book in
# that skin.
# Needs a built program folder (tools/build.sh), Xvfb, xdotool and ImageMagick's import.
# Usage: tools/make-screenshots.sh [SKIN...]   (default: every skin in build/Vindara/Skins)
# VINDARA_PROGRAM_DIR and SCREENSHOT_DIR name another program folder and output folder.
# SCREENSHOT_LANGUAGE=de shows the program in that language, in docs/screenshots/<skin>-de.png.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
program_dir=${VINDARA_PROGRAM_DIR:-$repo/build/Vindara}
out_dir=${SCREENSHOT_DIR:-$repo/docs/screenshots}
language=${SCREENSHOT_LANGUAGE:-}
[ -x "$program_dir/vindara" ] || { echo "no program at $program_dir/vindara: run tools/build.sh" >&2; exit 1; }

if [ $# -gt 0 ]; then
  skins=("$@")
else
  skins=()
  for dir in "$program_dir"/Skins/*/; do skins+=("$(basename "$dir")"); done
fi

# Each run uses a copy of the program folder, so the user's Config is left alone.
work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp -a "$program_dir" "$work/Vindara"
# The user's own settings, skins and recovery copies stay out of the pictures and untouched.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
rm -f "$work/Vindara/Config"

# The sample phone book: five lines per contact; its file type makes the program accept it.
book=$work/Sample.pbk
printf '%s\n' \
  'Alice Martin' '555 0142' 'h' '' '' \
  'Bakery Dupont' '555 0178' 'w' '[Open 7 to 19, closed on Mondays]' '' \
  'Carlos Ortega' '555 0199' 'w' '' '' \
  'Doctor Lee' '555 0123' 'w' '[Appointments before noon]' '' \
  'Emma Novak' '555 0111' 'h' '' '' \
  'Frank Weber' '555 0164' 'h' '[Birthday 12 May]' '' \
  'Grace Hopper' '555 0106' 'w' '' '' >"$book"
setfattr -n user.mime_type -v text/Vindara "$book"

. "$repo/tools/xvfb.sh"
start_xvfb
xvfb=$xvfb_pid
mkdir -p "$out_dir"

for skin in "${skins[@]}"; do
  [ -d "$work/Vindara/Skins/$skin" ] || { echo "no skin named $skin" >&2; exit 1; }
  printf '%s\n%s\n' "$work/Vindara/Skins/$skin" serial1 >"$work/Vindara/Config"
  LANGUAGE=${language:-en} "$work/Vindara/vindara" "$book" >/dev/null 2>&1 &
  app=$!
  window=""
  for _ in $(seq 50); do
    window=$(xdotool search --name ' — Vindara$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "the main window did not appear for skin $skin" >&2; exit 1; }
  # Shown larger than it opens, as a person would make it: the list and its columns follow.
  xdotool windowsize "$window" 640 520
  sleep 1.5 # let the phone book load and the window repaint
  shot=$out_dir/$skin${language:+-$language}.png
  import -window "$window" "$shot"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
  echo "$shot"
done
