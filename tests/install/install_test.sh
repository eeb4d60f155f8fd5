#!/usr/bin/env bash
# The per-user installer and the dependency script, run for real in a temporary home folder:
#   install_test.sh SOURCE_DIR PROGRAM_FOLDER CASE [BUILD_DIR]
set -euo pipefail
source_dir=$1
program=$2
case_name=$3
build_dir=${4:-}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export HOME="$root/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_DATA_DIRS="$XDG_DATA_HOME:/usr/share" XDG_CURRENT_DESKTOP=X-Generic
mkdir -p "$HOME/.local/bin" "$XDG_CONFIG_HOME"
bin="$HOME/.local/bin"

fail() { echo "FAIL: $*" >&2; exit 1; }
install_vindara() { "$source_dir/tools/install.sh" --from "$program" "$@" >"$root/out" 2>&1 ||
    { cat "$root/out" >&2; return 1; }; }
expect_file() { [ -f "$1" ] || fail "$1 is missing"; }
expect_gone() { [ ! -e "$1" ] && [ ! -L "$1" ] || fail "$1 is still there"; }
expect_content() { [ "$(cat "$1")" = "$2" ] || fail "$1 holds '$(cat "$1")', not '$2'"; }

case "$case_name" in
user_files_beside_the_command_survive)
    echo mine >"$bin/mytool"
    install_vindara
    [ -L "$bin/vindara" ] || fail "no vindara link in $bin"
    [ -x "$(readlink "$bin/vindara")" ] || fail "the link names no program"
    install_vindara --uninstall
    expect_content "$bin/mytool" mine
    expect_gone "$bin/vindara"
    expect_gone "$HOME/.local/lib/vindara"
    ;;
install_into_a_folder_of_the_users)
    echo mine >"$bin/mytool"
    install_vindara "$bin"
    [ -f "$bin/vindara" ] && [ -x "$bin/vindara" ] || fail "the program is not a file in $bin"
    expect_file "$bin/Skins/Default/Color"
    expect_content "$bin/mytool" mine
    install_vindara --uninstall "$bin"
    expect_content "$bin/mytool" mine
    expect_gone "$bin/vindara"
    expect_gone "$bin/Skins"
    expect_gone "$bin/.vindara-manifest"
    ;;
upgrade_keeps_user_skins_and_settings)
    dest="$root/apps/Vindara"
    install_vindara "$dest"
    mkdir -p "$dest/Skins/Mine"
    echo "1 2 3" >"$dest/Skins/Mine/Color"
    printf '%s\n%s\n' "$dest/Skins/Mine" ttyS1 >"$dest/Config"
    # A file the earlier version installed and this one no longer ships.
    echo old >"$dest/Retired"
    echo "file Retired" >>"$dest/.vindara-manifest"
    echo stale >"$dest/Skins/Default/Color"
    install_vindara "$dest"
    expect_content "$dest/Skins/Mine/Color" "1 2 3"
    expect_content "$dest/Config" "$(printf '%s\n%s' "$dest/Skins/Mine" ttyS1)"
    expect_gone "$dest/Retired"
    cmp -s "$dest/Skins/Default/Color" "$program/Skins/Default/Color" || fail "shipped skin not renewed"
    install_vindara --uninstall "$dest"
    expect_content "$dest/Skins/Mine/Color" "1 2 3"
    expect_file "$dest/Config"
    expect_gone "$dest/vindara"
    expect_gone "$dest/Skins/Default"
    ;;
an_install_of_the_earlier_layout_gives_way_and_keeps_what_is_the_users)
    # What earlier versions left: the program folder in the data folder, no manifest.
    old="$XDG_DATA_HOME/vindara"
    mkdir -p "$old"
    cp -R "$program/." "$old/"
    mkdir -p "$old/Skins/Mine"
    echo "9 9 9" >"$old/Skins/Mine/Color"
    printf '%s\n%s\n' "$old/Skins/Ocean" ttyS3 >"$old/Config"
    echo "keep" >"$old/recovery-note"
    install_vindara
    dest="$HOME/.local/lib/vindara"
    expect_content "$XDG_CONFIG_HOME/vindara/Config" "$(printf '%s\n%s' "$dest/Skins/Ocean" ttyS3)"
    expect_gone "$old/vindara"
    expect_gone "$old/Skins/Default"
    expect_gone "$old/Config"
    expect_content "$old/Skins/Mine/Color" "9 9 9"
    expect_content "$old/recovery-note" keep
    expect_file "$dest/Skins/Ocean/Color"
    ;;
uninstall_without_a_manifest_removes_nothing)
    other="$root/other"
    mkdir -p "$other"
    echo "someone else's" >"$other/vindara"
    echo mine >"$other/notes.txt"
    if "$source_dir/tools/install.sh" --uninstall "$other" >"$root/out" 2>&1; then
        fail "uninstall of a folder it did not install succeeded"
    fi
    expect_content "$other/vindara" "someone else's"
    expect_content "$other/notes.txt" mine
    ;;
desktop_entry_names_the_program_and_uninstall_restores_defaults)
    dest="$root/My Apps/Vindara"
    cat >"$XDG_CONFIG_HOME/mimeapps.list" <<'EOF'
[Default Applications]
text/plain=editor.desktop;
x-scheme-handler/tel=phone.desktop;
EOF
    # The program the user chose for call links.
    mkdir -p "$XDG_DATA_HOME/applications"
    printf '[Desktop Entry]\nType=Application\nName=Phone\nExec=true %%u\nMimeType=x-scheme-handler/tel;\n' \
        >"$XDG_DATA_HOME/applications/phone.desktop"
    install_vindara "$dest"
    entry="$XDG_DATA_HOME/applications/vindara.desktop"
    expect_file "$entry"
    desktop-file-validate "$entry" || fail "invalid desktop entry"
    grep -qx "Exec=\"$dest/vindara\" %u" "$entry" || fail "Exec is $(grep ^Exec= "$entry")"
    for type in text/Vindara text/vcard text/x-vcard x-scheme-handler/tel x-scheme-handler/callto; do
        grep -q "^MimeType=.*$type;" "$entry" || fail "the entry does not list $type"
    done
    [ "$(xdg-mime query default text/Vindara)" = vindara.desktop ] || fail "not the phone books' program"
    [ "$(xdg-mime query default x-scheme-handler/tel)" = phone.desktop ] || fail "took over tel: links"
    [ "$(xdg-mime query default x-scheme-handler/callto)" = vindara.desktop ] || fail "no callto: default"
    expect_file "$XDG_DATA_HOME/icons/hicolor/48x48/apps/vindara.png"
    install_vindara --uninstall "$dest"
    grep -q vindara.desktop "$XDG_CONFIG_HOME/mimeapps.list" && fail "mimeapps.list still names Vindara"
    grep -qx "text/plain=editor.desktop;" "$XDG_CONFIG_HOME/mimeapps.list" || fail "lost the user's default"
    grep -qx "x-scheme-handler/tel=phone.desktop;" "$XDG_CONFIG_HOME/mimeapps.list" || fail "lost tel:"
    expect_gone "$entry"
    expect_gone "$XDG_DATA_HOME/icons/hicolor/48x48/apps/vindara.png"
    expect_gone "$XDG_DATA_HOME/mime/packages/vindara-mime.xml"
    expect_gone "$root/My Apps/Vindara"
    ;;
dependencies_present_touch_no_apt)
    # Stand-ins for apt and sudo record any call: with every package present there is none.
    fake="$root/fake-bin"
    mkdir -p "$fake"
    for tool in apt-get apt sudo; do
        printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit 1\n' "$tool" "$root" >"$fake/$tool"
        chmod +x "$fake/$tool"
    done
    PATH="$fake:$PATH" "$source_dir/tools/install-deps.sh" || fail "install-deps.sh failed"
    [ ! -e "$root/calls" ] || fail "apt was called: $(cat "$root/calls")"
    ;;
screenshots_fail_loudly_without_a_display)
    # An X server that cannot start: the script says why and stops, photographing nothing.
    fake="$root/fake-bin"
    mkdir -p "$fake"
    printf '#!/bin/sh\necho "Fatal server error: no screens found" >&2\nexit 1\n' >"$fake/Xvfb"
    chmod +x "$fake/Xvfb"
    if PATH="$fake:$PATH" "$source_dir/tools/screenshot.sh" "$root/shot.png" 2>"$root/err"; then
        fail "screenshot.sh succeeded without a display"
    fi
    grep -q "no screens found" "$root/err" || fail "Xvfb's error was hidden: $(cat "$root/err")"
    expect_gone "$root/shot.png"
    ;;
cmake_install_is_complete_and_runs_from_a_moved_prefix)
    cmake --install "$build_dir" --prefix "$root/prefix" >/dev/null
    for file in bin/vindara bin/vindara-skinmaker share/vindara/Skins/Default/Color \
        share/vindara/Doc/Readme.html share/vindara/about.jpg share/applications/vindara.desktop \
        share/metainfo/vindara.metainfo.xml share/mime/packages/vindara.xml \
        share/icons/hicolor/16x16/apps/vindara.png share/icons/hicolor/128x128/apps/vindara.png \
        share/man/man1/vindara.1 share/doc/vindara/copyright; do
        expect_file "$root/prefix/$file"
    done
    desktop-file-validate "$root/prefix/share/applications/vindara.desktop" || fail "desktop entry"
    grep -qx "Exec=\"$root/prefix/bin/vindara\" %u" "$root/prefix/share/applications/vindara.desktop" ||
        fail "the menu entry does not name the program: $(grep ^Exec= "$root/prefix/share/applications/vindara.desktop")"
    appstreamcli validate --no-net "$root/prefix/share/metainfo/vindara.metainfo.xml" >"$root/out" ||
        { cat "$root/out" >&2; fail "metainfo"; }
    warnings=$(man --warnings -l "$root/prefix/share/man/man1/vindara.1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "manual page: $warnings"
    # The prefix moves; the program still finds its files, shows its window and quits on Ctrl+Q.
    mv "$root/prefix" "$root/moved"
    . "$source_dir/tools/xvfb.sh"
    start_xvfb
    QT_QPA_PLATFORM=xcb "$root/moved/bin/vindara" >"$root/out" 2>&1 &
    app=$!
    # The window may be made anew while it first appears: each try asks for it again.
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name ' — Vindara$' 2>/dev/null | head -n1) || true
        [ -n "$window" ] && xdotool key --window "$window" ctrl+q 2>/dev/null || true
        kill -0 "$app" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$app" 2>/dev/null; then
        kill "$app" "$xvfb_pid"
        fail "no window that quits on Ctrl+Q: $(cat "$root/out")"
    fi
    wait "$app" || fail "the program failed: $(cat "$root/out")"
    kill "$xvfb_pid"
    # The skin folder it settled on (line 1) is the moved prefix's.
    [ "$(head -n1 "$XDG_CONFIG_HOME/vindara/Config")" = "$root/moved/share/vindara/Skins/Default" ] ||
        fail "the program looked elsewhere: $(cat "$XDG_CONFIG_HOME/vindara/Config")"
    ;;
the_desktop_opens_phone_books_and_tel_links_in_vindara)
    dest="$root/apps/Vindara"
    install_vindara "$dest"
    printf 'Ann\n555\nh\n\n\n' >"$root/friends.pbk"
    . "$source_dir/tools/xvfb.sh"
    start_xvfb
    # What a double-click in a file manager and a click on a link do: GIO picks the program
    # from the types and defaults the install registered, and starts it with the document.
    # strace records what GIO starts; the program, once found, is ended by its process id.
    for target in "$root/friends.pbk" tel:0123456; do
        trace="$root/trace"
        rm -f "$trace"
        QT_QPA_PLATFORM=xcb strace -f -qq -s 4096 -e trace=execve -e signal=none -o "$trace" \
            gio open "$target" &
        tracer=$!
        started=""
        for _ in $(seq 100); do
            started=$(grep -F "execve(\"$dest/vindara\", [\"$dest/vindara\", \"$target\"]" \
                "$trace" 2>/dev/null | head -n1 | cut -d' ' -f1) || true
            [ -n "$started" ] && break
            sleep 0.1
        done
        if [ -z "$started" ]; then
            kill "$xvfb_pid" "$tracer" # the program, if any, ends with its display
            fail "Vindara was not started for $target: $(cat "$trace")"
        fi
        kill "$started"
        wait "$tracer" || true
    done
    kill "$xvfb_pid"
    install_vindara --uninstall "$dest"
    ;;
debian_package_holds_the_program_and_names_its_dependencies)
    # Packed from this build's install rules, as tools/make-deb.sh packs a release build.
    (cd "$build_dir" && cpack -G DEB -B "$root/deb" >"$root/out" 2>&1) || { cat "$root/out" >&2; fail "cpack"; }
    deb=$(ls "$root"/deb/vindara_*_*.deb)
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in fonts-noto-color-emoji libqt6widgets6 libqt6serialport6 libc6; do
        grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = vindara ] || fail "package name"
    dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/vindara.desktop |
        grep -qx "Exec=vindara %u" || fail "the packaged menu entry does not run vindara from PATH"
    dpkg-deb -c "$deb" | awk '{print $6}' >"$root/contents"
    for file in ./usr/bin/vindara ./usr/share/applications/vindara.desktop \
        ./usr/share/mime/packages/vindara.xml ./usr/share/metainfo/vindara.metainfo.xml \
        ./usr/share/man/man1/vindara.1 ./usr/share/doc/vindara/copyright \
        ./usr/share/vindara/Skins/Default/Color ./usr/share/icons/hicolor/48x48/apps/vindara.png; do
        grep -qx -- "$file" "$root/contents" || fail "the package lacks $file"
    done
    # Nothing of the tests or benchmarks goes into it.
    if grep -E "_tests|bench_|arguments_probe" "$root/contents"; then fail "test programs packed"; fi
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "ok $case_name"
