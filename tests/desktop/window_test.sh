#!/usr/bin/env bash
# The real program on a real X server (Xvfb, no window manager), as a desktop sees it: the size
# hints it gives, a resize with the screenshot checked by its pixels, and the window kept whole
# on the screen and its picture buttons sharp at any scale factor.
#   window_test.sh SOURCE_DIR PROGRAM_FOLDER CASE
set -euo pipefail
source_dir=$1
program=$2
case_name=$3

root=$(mktemp -d)
xvfb_pid="" app=""
cleanup() {
    # The program writes its settings as it quits: wait for it before its folder goes.
    if [ -n "$app" ]; then kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true; fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
export QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
cp -a "$program" "$root/Vindara"
rm -f "$root/Vindara/Config"
book=$root/Sample.pbk
printf '%s\n' 'Alice Martin' '555 0142' 'h' '' '' \
    'Bob' '+34 912 345 678 ext 1234' 'w' '[a note]' '' >"$book"
setfattr -n user.mime_type -v text/Vindara "$book"

# A display of that size, with nothing on it but the program.
start_display() {
    local fifo number=""
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$fifo" >/dev/null 2>"$root/xvfb.log" &
    xvfb_pid=$!
    read -r -t 30 number <"$fifo" || true
    rm -f "$fifo"
    [ -n "$number" ] || fail "Xvfb did not start: $(cat "$root/xvfb.log")"
    export DISPLAY=":$number"
}

# Starts the program at that scale factor and sets window to its main window.
start_program() {
    QT_SCALE_FACTOR=$1 "$root/Vindara/vindara" "$book" >"$root/out" 2>&1 &
    app=$!
    wait_for_title 'Sample.pbk — Vindara'
}

# Sets window to the program's main window once it has that title.
wait_for_title() {
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null |
            head -n1) && [ -n "$window" ] && break
        kill -0 "$app" 2>/dev/null || fail "the program ended: $(cat "$root/out")"
        sleep 0.2
    done
    [ -n "$window" ] || fail "no window titled '$1'"
    sleep 1 # the rows and buttons are drawn
}

# Presses the key in the window titled so. A window just shown may still be replaced by the
# one it becomes, so the window is looked for again until the key reaches it (or, for a key
# that quits, until the program ended).
press_in() { # title key
    for _ in $(seq 25); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
        [ -n "$window" ] && xdotool key --window "$window" "$2" 2>/dev/null && return 0
        kill -0 "$app" 2>/dev/null || return 0
        sleep 0.2
    done
    fail "no window titled '$1' took $2"
}

# Quits the program as a person does, with Ctrl+Q, and waits for it to end.
quit_program() { # title
    press_in "$1" ctrl+q
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
    ! kill -0 "$app" 2>/dev/null || fail "the program did not quit"
    app=""
}

geometry() { # sets X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

# The colour of a pixel of a picture, as ImageMagick writes it.
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:-; }

# The main window is whole on a screen of that size at that scale, its logical size kept (or
# shrunk to the screen when that is smaller).
fits() {
    local size=$1 scale=$2
    start_display "$size"
    start_program "$scale"
    geometry
    local screen_w=${size%x*} screen_h=${size#*x}
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] || fail "at $scale the window starts off the screen: $X,$Y"
    [ $((X + WIDTH)) -le "$screen_w" ] && [ $((Y + HEIGHT)) -le "$screen_h" ] ||
        fail "at $scale the window ${WIDTH}x$HEIGHT at $X,$Y leaves the $size screen"
}

case "$case_name" in
hints_title_and_a_resize)
    start_display 1024x768
    start_program 1
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    grep -q 'program specified minimum size: 451 by 300' <<<"$hints" || fail "minimum: $hints"
    max=$(sed -n 's/.*program specified maximum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
    [ -n "$max" ] && [ "${max% *}" -gt 2000 ] && [ "${max#* }" -gt 2000 ] || fail "maximum: $hints"
    xprop -id "$window" _NET_WM_NAME | grep -q '"Sample.pbk — Vindara"' || fail "title"
    geometry
    [ "$WIDTH" = 451 ] && [ "$HEIGHT" = 461 ] || fail "first size ${WIDTH}x$HEIGHT"
    import -window "$window" "$root/before.png"
    # 250 and 140 pixels more.
    xdotool windowsize "$window" 701 601
    sleep 1
    geometry
    [ "$WIDTH" = 701 ] && [ "$HEIGHT" = 601 ] || fail "resized to ${WIDTH}x$HEIGHT"
    import -window "$window" "$root/after.png"
    [ "$(identify -format '%wx%h' "$root/after.png")" = 701x601 ] || fail "screenshot size"
    # The Add button (20..70, 400..450 at first) is 140 pixels lower, drawn the same; where
    # it was, the list now shows its white rows; the list reaches out to the new right edge.
    for spot in "30 410" "45 425" "60 440"; do
        set -- $spot
        [ "$(pixel "$root/before.png" "$1" "$2")" = "$(pixel "$root/after.png" "$1" $(($2 + 140)))" ] ||
            fail "the Add button at $1,$2 did not move down with the window's bottom"
    done
    [ "$(pixel "$root/after.png" 45 425)" = "srgb(255,255,255)" ] || fail "no list where the button was"
    [ "$(pixel "$root/after.png" 640 480)" = "srgb(255,255,255)" ] || fail "the list did not grow"
    [ "$(pixel "$root/before.png" 445 200)" != "srgb(255,255,255)" ] || fail "the list was that wide"
    ;;
fits_at_scale_1_5)
    fits 1280x1024 1.5
    ;;
fits_at_scale_2_with_sharp_buttons)
    fits 1280x1024 2
    [ "$WIDTH" = 902 ] && [ "$HEIGHT" = 922 ] || fail "not 451 x 461 logical pixels: ${WIDTH}x$HEIGHT"
    import -window "$window" "$root/shot.png"
    # The Add button's picture, above its label: at 2x every pixel of the 50 x 50 picture is a
    # block of 2 x 2 equal pixels, none blurred into its neighbours.
    convert "$root/shot.png" -crop 100x60+40+800 +repage "$root/add.png"
    convert "$root/add.png" -filter point -resize 50% -filter point -resize 200% "$root/blocks.png"
    differ=$(compare -metric AE "$root/add.png" "$root/blocks.png" null: 2>&1 || true)
    [ "$differ" = 0 ] || fail "$differ pixels of the Add button are blurred"
    colours=$(convert "$root/add.png" -format '%k' info:-)
    [ "$colours" -gt 3 ] || fail "the crop holds no picture ($colours colours)"
    ;;
fits_at_scale_3_shrunk_to_the_screen)
    fits 1280x1024 3
    ;;
recent_books_are_offered_after_a_restart)
    # Two books opened in two runs; the later one is gone before the third run, which offers
    # the other first in File > Recent Books: F10, B (the submenu), Enter (its first item).
    start_display 1024x768
    start_program 1
    quit_program 'Sample.pbk — Vindara'
    other=$root/Other.pbk
    printf '%s\n' 'Carol' '555 0199' 'h' '' '' >"$other"
    "$root/Vindara/vindara" "$other" >"$root/out" 2>&1 &
    app=$!
    wait_for_title 'Other.pbk — Vindara'
    quit_program 'Other.pbk — Vindara'
    grep -qx "$other" "$XDG_CONFIG_HOME/vindara/recent-books" || fail "Other.pbk is not kept"
    grep -qx "$book" "$XDG_CONFIG_HOME/vindara/recent-books" || fail "Sample.pbk is not kept"
    rm "$other"
    "$root/Vindara/vindara" >"$root/out" 2>&1 &
    app=$!
    wait_for_title 'Untitled — Vindara'
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    press_in 'Untitled — Vindara' F10
    sleep 0.5
    xdotool key b
    sleep 0.5
    import -window root "$root/menu.png"
    [ -n "${VINDARA_SHOT_DIR:-}" ] && cp "$root/menu.png" "$VINDARA_SHOT_DIR/recent-menu.png"
    xdotool key Return
    wait_for_title 'Sample.pbk — Vindara'
    ;;
*)
    fail "no case $case_name"
    ;;
esac
echo "ok $case_name"
