#!/usr/bin/env bash
# The desktop's file dialog for real: a private session bus with the XDG desktop portal and its
# GTK dialog (the packages a GTK desktop has), an X server, and the program asking it to load a
# phone book whose name is not UTF-8; the person answers in the GTK dialog with the keyboard.
# The dialog shows phone books first (the filter the program sends), so a text file beside the
# book is not listed. Without a portal on the bus the program's own panel shows instead.
#   portal_test.sh SOURCE_DIR PROGRAM_FOLDER CASE
set -euo pipefail
source_dir=$1
program=$2
case_name=$3
[ -x /usr/libexec/xdg-desktop-portal ] && [ -x /usr/libexec/xdg-desktop-portal-gtk ] &&
    command -v dbus-monitor >/dev/null ||
    { echo "FAIL: xdg-desktop-portal and xdg-desktop-portal-gtk are not installed" >&2; exit 1; }
if [ -z "${VINDARA_PORTAL_BUS:-}" ]; then
    export VINDARA_PORTAL_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi

root=$(mktemp -d)
xvfb_pid="" app=""
monitor=""
cleanup() {
    # The program writes its settings as it quits: wait for it before its folder goes.
    if [ -n "$app" ]; then kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true; fi
    [ -n "$monitor" ] && kill "$monitor" 2>/dev/null || true
    [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    # The document portal mounts its folder in the cache; it goes before the folder does.
    fusermount3 -u "$root/cache/doc" 2>/dev/null || fusermount -u "$root/cache/doc" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
export XDG_CACHE_HOME="$root/cache" XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORM=xcb
export GTK_USE_PORTAL=0 GDK_BACKEND=x11 NO_AT_BRIDGE=1
mkdir -p "$HOME"
# As where the program is installed, the desktop knows phone books by their type.
mkdir -p "$XDG_DATA_HOME/mime/packages"
cp "$source_dir/resources/vindara-mime.xml" "$XDG_DATA_HOME/mime/packages/"
update-mime-database "$XDG_DATA_HOME/mime" >/dev/null 2>&1
cp -a "$program" "$root/Vindara"
rm -f "$root/Vindara/Config"
# The only file of the home folder, where the dialog opens: "café" written in Latin-1.
book=$HOME/$(printf 'caf\xe9.pbk')
printf '%s\n' 'Zora Portal' '555 0142' 'h' '' '' >"$book"
setfattr -n user.mime_type -v text/Vindara "$book"
if [ "$case_name" = the_portals_dialog_shows_phone_books_first ]; then
    # Listed before the book when every file shows.
    printf 'not a phone book\n' >"$HOME/a-notes.txt"
fi

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>"$root/xvfb.log" &
xvfb_pid=$!
read -r -t 30 number <"$fifo" || true
rm -f "$fifo"
[ -n "${number:-}" ] || fail "Xvfb did not start"
export DISPLAY=":$number"
# The backend reads DISPLAY from the bus's activation environment.
dbus-update-activation-environment DISPLAY XDG_CURRENT_DESKTOP GDK_BACKEND NO_AT_BRIDGE \
    HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME

wait_for() { # name pattern -> window id
    local found=""
    for _ in $(seq 150); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [ -n "$found" ] &&
            { echo "$found"; return 0; }
        kill -0 "$app" 2>/dev/null || fail "the program ended: $(cat "$root/out")"
        sleep 0.2
    done
    return 1
}

if [ "$case_name" = without_a_portal_the_own_panel_shows ]; then
    # A bus without the portal: its services are not there to be started.
    dbus-daemon --session --nofork --print-address=4 --config-file=<(
        printf '%s\n' '<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>' \
            '<policy context="default"><allow send_destination="*" eavesdrop="true"/>' \
            '<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>') \
        4>"$root/bus" &
    bus_pid=$!
    for _ in $(seq 50); do [ -s "$root/bus" ] && break; sleep 0.1; done
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$root/bus")
fi
if [ "$case_name" = the_portals_dialog_shows_phone_books_first ]; then
    # What the program asks the portal, as the bus carries it.
    dbus-monitor --session "interface='org.freedesktop.portal.FileChooser'" >"$root/calls" 2>&1 &
    monitor=$!
    sleep 0.5
fi
"$root/Vindara/vindara" >"$root/out" 2>&1 &
app=$!
main=$(wait_for '^Untitled — Vindara$') || fail "no main window"
sleep 1
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key --window "$main" ctrl+o
dialog=$(wait_for '^Load phone book$') || fail "no dialog opened: $(cat "$root/out")"
owner=$(xdotool getwindowpid "$dialog" 2>/dev/null || echo "")
if [ "$case_name" = without_a_portal_the_own_panel_shows ]; then
    [ "$owner" = "$app" ] || fail "the dialog is not the program's own panel (pid '$owner')"
    echo "ok without a portal the program's own panel opened"
    exit 0
fi
[ -n "$owner" ] && [ "$owner" != "$app" ] || fail "the dialog is the program's own (pid '$owner')"
sleep 1.5
# In the GTK dialog, Alt+Home goes to the home folder, Down selects its one file and Enter
# opens it.
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key alt+Home
sleep 1.5
xdotool key Down
sleep 1
xdotool key Return
title=$(printf 'caf\xef\xbf\xbd.pbk — Vindara') # the title shows the byte it cannot read as U+FFFD
wait_for "^$title\$" >/dev/null || {
    fail "the book was not loaded through the desktop's dialog: $(cat "$root/out")"
}
if [ "$case_name" = the_portals_dialog_shows_phone_books_first ]; then
    # Save As asks for a phone book too, then Escape leaves the dialog.
    main=$(wait_for "^$title\$")
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool key --window "$main" ctrl+shift+s
    save=$(wait_for '^Save phone book as$') || fail "no save dialog: $(cat "$root/out")"
    sleep 1.5
    import -window root "$root/save.png"
    [ -n "${VINDARA_SHOT_DIR:-}" ] && cp "$root/save.png" "$VINDARA_SHOT_DIR/portal-save.png"
    xdotool windowfocus --sync "$save" 2>/dev/null || true
    xdotool key Escape
    sleep 1
    kill "$monitor"
    monitor=""
    for call in OpenFile SaveFile; do
        # The call's options: the filters (the type's, then every file) and the one chosen.
        options=$(awk -v call="member=$call" '/^method call/ { on = index($0, call) > 0 } on' \
            "$root/calls")
        [ -n "$options" ] || fail "no $call call was seen: $(cat "$root/calls")"
        tr -s ' \n' ' ' <<<"$options" | grep -q 'string "filters" variant array \[ struct { string "Phone books" array \[ struct { uint32 0 string "\*.pbk" } struct { uint32 0 string "\*.PBK" } struct { uint32 1 string "text/Vindara" } \] } struct { string "All files" array \[ struct { uint32 0 string "\*" } \] } \]' ||
            fail "$call did not offer phone books, then every file: $options"
        tr -s ' \n' ' ' <<<"$options" | grep -q 'string "current_filter" variant struct { string "Phone books"' ||
            fail "$call did not choose the phone books at first: $options"
    done
fi
echo "ok the desktop's dialog opened $book"
