#!/usr/bin/env bash
# The commands the README and the manual pages show, run as written in a fresh home folder, and
# the check that every shown command is run here or by CI (tests/docs/shown_commands.py):
#   doc_test.sh SOURCE_DIR BUILD_DIR CASE
# The commands find `vindara` and `vindara-skinmaker` on PATH, as after an install; the README's
# own commands run in the source tree, whose build/ they name. A case exits 77 (skipped) when
# what it needs is not there.
set -euo pipefail
source_dir=$1
build_dir=$2
case_name=$3

# A desktop session of its own: a session bus and an unlocked keyring, gone with the case.
if [ -z "${VINDARA_TEST_BUS:-}" ]; then
    VINDARA_TEST_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

root=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$root"
}
trap cleanup EXIT
export HOME="$root/home" XDG_RUNTIME_DIR="$root/run"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME DISPLAY WAYLAND_DISPLAY
export XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CURRENT_DESKTOP=X-Generic
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$root/work" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export PATH="$build_dir/Vindara:$build_dir/tools:$PATH"

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
expect_file() { [ -f "$1" ] || fail "$1 is missing"; }
expect_gone() { [ ! -e "$1" ] || fail "$1 is still there"; }

# Runs a command on a terminal of its own, as a person types it, and types the word at each
# prompt that asks for a password.
on_terminal() {
    local answer=$1
    shift
    python3 - "$answer" "$@" <<'EOF'
import os, pty, select, signal, sys, time
answer = sys.argv[1].encode()
pid, fd = pty.fork()
if pid == 0:
    os.execvp(sys.argv[2], sys.argv[2:])
seen = b""
end = time.time() + 60
while time.time() < end:
    if not select.select([fd], [], [], 1)[0]:
        continue
    try:
        data = os.read(fd, 1024)
    except OSError:
        break
    if not data:
        break
    sys.stdout.buffer.write(data)
    sys.stdout.flush()
    seen += data
    last = seen.rstrip().split(b"\n")[-1].lower()
    if b"password" in last and last.endswith(b":"):
        os.write(fd, answer + b"\n")
        seen = b""
else:
    os.kill(pid, signal.SIGKILL)
    print("on_terminal: no end after 60 s", file=sys.stderr)
_, status = os.waitpid(pid, 0)
sys.exit(os.waitstatus_to_exitcode(status))
EOF
}

# Waits until the program running as $1 listens for later copies: its window is up.
wait_for_window() {
    for _ in $(seq 300); do
        [ -n "$(ls -A "$XDG_RUNTIME_DIR/vindara" 2>/dev/null)" ] && return 0
        kill -0 "$1" 2>/dev/null || fail "the program ended before its window was up"
        sleep 0.05
    done
    fail "the window did not come up"
}

case "$case_name" in
every_shown_command_is_run)
    python3 "$source_dir/tests/docs/shown_commands.py" "$source_dir" --check
    ;;
readme_install_for_yourself)
    [ -x "$source_dir/build/Vindara/vindara" ] || skip "no build/Vindara in the source tree"
    cd "$source_dir"
    tools/install.sh
    expect_file ~/.local/lib/vindara/vindara
    [ "$(readlink ~/.local/bin/vindara)" = "$HOME/.local/lib/vindara/vindara" ] ||
        fail "no vindara command in ~/.local/bin"
    expect_file ~/.local/share/applications/org.vindara.Vindara.desktop
    tools/install.sh ~/Apps/Vindara
    expect_file ~/Apps/Vindara/vindara
    tools/install.sh --uninstall
    expect_gone ~/.local/lib/vindara
    expect_file ~/Apps/Vindara/vindara # the folder you chose is given by name
    tools/install.sh --uninstall ~/Apps/Vindara
    expect_gone ~/Apps/Vindara
    ;;
manual_page_examples)
    cd "$root/work"
    mkdir -p ~/Documents
    printf 'Ann Berg\n555 0100\nh\n\n\n' >~/Documents/friends.pbk
    vindara ~/Documents/friends.pbk &
    app=$!
    pids+=("$app")
    wait_for_window "$app"
    kill -TERM "$app"
    wait "$app" || fail "the program with the phone book did not end cleanly"

    printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zoe Lund\r\nTEL;TYPE=work:555 0199\r\nEND:VCARD\r\n' >contacts.vcf
    vindara --vcard-import contacts.vcf friends.pbk
    [ "$(cat friends.pbk)" = "$(printf 'Zoe Lund\n555 0199\nw\n\n')" ] ||
        fail "the import made: $(cat friends.pbk)"
    vindara --vcard-version 4.0 --vcard-export friends.pbk friends.vcf
    grep -q "^VERSION:4.0" friends.vcf && grep -q "^FN:Zoe Lund" friends.vcf ||
        fail "the export wrote: $(cat friends.vcf)"

    # A modem on a pseudo-terminal: it answers AT with OK, and keeps what it is sent.
    python3 - "$root/modem" <<'EOF' &
import os, pty, sys, time, tty
master, slave = pty.openpty()
tty.setraw(slave)
with open(sys.argv[1] + ".name", "w") as f:
    f.write(os.ttyname(slave))
received = b""
answered = 0
end = time.time() + 60
os.set_blocking(master, False)
while time.time() < end and b"ATH0\r" not in received:
    try:
        received += os.read(master, 1024)
    except BlockingIOError:
        time.sleep(0.02)
    while received.count(b"AT\r") > answered:
        answered += 1
        os.write(master, b"AT\r\r\nOK\r\n")
with open(sys.argv[1] + ".got", "wb") as f:
    f.write(received)
EOF
    pids+=("$!")
    for _ in $(seq 100); do [ -s "$root/modem.name" ] && break; sleep 0.05; done
    mkdir -p ~/.config/vindara
    printf '%s\n%s\n' "$build_dir/Vindara/Skins/Default" "$(cat "$root/modem.name")" >~/.config/vindara/Config
    {
        vindara --dial "+33 1 23 45 67 89"
    } </dev/null >"$root/dial.out" || fail "--dial failed: $(cat "$root/dial.out")"
    out=$(cat "$root/dial.out")
    [ "$out" = "Composing 33123456789 - take the phone and press Enter
Dialled 33123456789 on $(cat "$root/modem.name") and hung up." ] || fail "--dial said: $out"
    for _ in $(seq 100); do [ -f "$root/modem.got" ] && break; sleep 0.05; done
    [ "$(cat "$root/modem.got")" = "$(printf 'AT\rATDT33123456789\rATH0\r')" ] ||
        fail "the modem got: $(od -c "$root/modem.got")"
    ;;
readme_radicale_sync)
    # Radicale as the README sets it up listens on port 5232.
    if (exec 3<>/dev/tcp/127.0.0.1/5232) 2>/dev/null; then skip "port 5232 is taken"; fi
    printf keyring-password | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
    cd "$root/work"
    mkdir -p ~/.config/radicale
    on_terminal 'correct horse' htpasswd -B -c ~/.config/radicale/users alice
    cat > ~/.config/radicale/config <<EOT
[server]
hosts = 127.0.0.1:5232
[auth]
type = htpasswd
htpasswd_filename = ~/.config/radicale/users
htpasswd_encryption = bcrypt
[storage]
filesystem_folder = ~/.var/lib/radicale/collections
EOT
    radicale &
    pids+=("$!")
    for _ in $(seq 200); do
        curl -s -o /dev/null http://127.0.0.1:5232/ && break
        sleep 0.05
    done
    # A contact on the server, as a phone would put it there.
    curl -s -u 'alice:correct horse' -X MKCOL http://127.0.0.1:5232/alice/ >/dev/null || true
    {
        on_terminal 'correct horse' vindara --sync-setup ~/phone.pbk http://127.0.0.1:5232/ alice
        printf 'Ann Berg\n555 0100\nh\n\n\n' >~/phone.pbk
        vindara --sync ~/phone.pbk
    } >"$root/sync.out" 2>&1 || fail "the sync commands failed: $(cat "$root/sync.out")"
    grep -q "^Sync done: 0 received, 1 sent, " "$root/sync.out" || fail "--sync said: $(cat "$root/sync.out")"
    grep -rq "FN:Ann Berg" ~/.var/lib/radicale/collections || fail "the contact did not reach the server"
    grep -q "correct horse" ~/phone.pbk.sync && fail "the password is in the sync file"
    ;;
skin_maker_example)
    cd "$root/work"
    mkdir MyPictures
    echo "216 224 236" >MyPictures/Color
    for button in AddB EditB DeleteB NoteB DialB; do
        convert -size 51x51 xc:'#3366cc' "MyPictures/$button.png"
    done
    for mark in Note NoNote Sicon; do convert -size 16x16 xc:'#cc3333' "MyPictures/$mark.png"; done
    convert -size 32x32 xc:'#cc3333' MyPictures/Bicon.png
    vindara-skinmaker MyPictures ~/.local/share/vindara/Skins/MySkin
    for file in Color AddB NoteB Note NoNote Bicon Sicon; do
        expect_file ~/.local/share/vindara/Skins/MySkin/$file
    done
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "ok $case_name"
