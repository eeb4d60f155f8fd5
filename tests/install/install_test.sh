#!/usr/bin/env bash
# The per-user installer and the dependency script, run for real in a temporary home folder:
#   install_test.sh SOURCE_DIR PROGRAM_FOLDER CASE [BUILD_DIR]
set -euo pipefail
source_dir=$1
program=$2
case_name=$3
build_dir=${4:-}

# Each case has a session bus of its own: GIO and xdg-utils talk to one where it is there, and
# where dbus-launch is installed (dbus-x11) they would otherwise start a lasting bus daemon of
# their own, outside the test.
if [ -z "${VINDARA_TEST_BUS:-}" ]; then
    VINDARA_TEST_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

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
# The program at $1 speaks the language the environment asks for.
expect_languages() {
    local first
    for case in "LANG=de_DE.UTF-8:Aufruf: vindara" "LANGUAGE=fr:Usage : vindara" "LANG=C.UTF-8:Usage: vindara"; do
        first=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "${case%%:*}" "$1" --help | head -n1)
        [[ "$first" == "${case#*:}"* ]] || fail "$1 --help under ${case%%:*} begins '$first'"
    done
}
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
    entry="$XDG_DATA_HOME/applications/org.vindara.Vindara.desktop"
    expect_file "$entry"
    desktop-file-validate "$entry" || fail "invalid desktop entry"
    grep -qx "Exec=\"$dest/vindara\" %U" "$entry" || fail "Exec is $(grep ^Exec= "$entry")"
    for type in text/Vindara text/vcard text/x-vcard x-scheme-handler/tel x-scheme-handler/callto; do
        grep -q "^MimeType=.*$type;" "$entry" || fail "the entry does not list $type"
    done
    [ "$(xdg-mime query default text/Vindara)" = org.vindara.Vindara.desktop ] || fail "not the phone books' program"
    [ "$(xdg-mime query default x-scheme-handler/tel)" = phone.desktop ] || fail "took over tel: links"
    [ "$(xdg-mime query default x-scheme-handler/callto)" = org.vindara.Vindara.desktop ] || fail "no callto: default"
    expect_file "$XDG_DATA_HOME/icons/hicolor/48x48/apps/vindara.png"
    install_vindara --uninstall "$dest"
    grep -qi vindara "$XDG_CONFIG_HOME/mimeapps.list" && fail "mimeapps.list still names Vindara"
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
        share/vindara/Doc/Readme.html share/vindara/about.jpg \
        share/applications/org.vindara.Vindara.desktop share/metainfo/org.vindara.Vindara.metainfo.xml \
        share/mime/packages/vindara.xml \
        share/icons/hicolor/16x16/apps/vindara.png share/icons/hicolor/128x128/apps/vindara.png \
        share/man/man1/vindara.1.gz share/man/man1/vindara-skinmaker.1.gz \
        share/doc/vindara/copyright share/doc/vindara/changelog.gz; do
        expect_file "$root/prefix/$file"
    done
    entry="$root/prefix/share/applications/org.vindara.Vindara.desktop"
    desktop-file-validate "$entry" || fail "desktop entry"
    grep -qx "Exec=\"$root/prefix/bin/vindara\" %U" "$entry" ||
        fail "the menu entry does not name the program: $(grep ^Exec= "$entry")"
    appstreamcli validate --pedantic --no-net "$root/prefix/share/metainfo/org.vindara.Vindara.metainfo.xml" \
        >"$root/out" || { cat "$root/out" >&2; fail "metainfo"; }
    for page in vindara vindara-skinmaker; do
        warnings=$(man --warnings -l "$root/prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "manual page $page: $warnings"
        # gzip -9n: no name and no time stored, the most compression.
        gzip -lv "$root/prefix/share/man/man1/$page.1.gz" >/dev/null || fail "$page.1.gz is no gzip file"
        [ "$(od -An -tu4 -j4 -N4 "$root/prefix/share/man/man1/$page.1.gz" | tr -d ' ')" = 0 ] ||
            fail "$page.1.gz stores a time"
        cmp -s "$root/prefix/share/man/man1/$page.1.gz" <(gzip -9n -c "$source_dir/resources/$page.1") ||
            fail "$page.1.gz is not gzip -9n of the page"
    done
    # The program carries its German and French catalogs (built into it by lrelease).
    expect_languages "$root/prefix/bin/vindara"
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
        # gio ends once it started the program, and strace with it; a tracer still there after
        # that follows something that lasts (a daemon), and is sent away rather than waited for.
        for _ in $(seq 50); do
            kill -0 "$tracer" 2>/dev/null || break
            sleep 0.1
        done
        kill "$tracer" 2>/dev/null || true
        wait "$tracer" || true
    done
    kill "$xvfb_pid"
    install_vindara --uninstall "$dest"
    ;;
install_and_uninstall_give_the_desktop_back_as_it_was)
    # Programs the system already has for vCards and call links (a data folder after the user's,
    # as /usr/share is), none of them chosen in a mimeapps.list: the desktop's answers come from
    # the entries alone, where a user's own entry would come first.
    system="$root/system"
    mkdir -p "$system/applications"
    printf '[Desktop Entry]\nType=Application\nName=Editor\nExec=true %%F\nMimeType=text/vcard;text/x-vcard;text/plain;\n' \
        >"$system/applications/editor.desktop"
    printf '[Desktop Entry]\nType=Application\nName=Phone\nExec=true %%u\nMimeType=x-scheme-handler/tel;\n' \
        >"$system/applications/phone.desktop"
    update-desktop-database -q "$system/applications"
    export XDG_DATA_DIRS="$system:/usr/share"
    rm -rf "$HOME" && mkdir -p "$HOME"
    types="text/vcard text/x-vcard x-scheme-handler/tel x-scheme-handler/callto text/Vindara"
    answers() {
        for type in $types; do
            echo "$type: $(xdg-mime query default "$type") / $(gio mime "$type" 2>&1 | head -n1)"
        done
    }
    # Every file of the home, with its bytes.
    home_tree() { (cd "$HOME" && find . | sort | while IFS= read -r f; do
        if [ -f "$f" ]; then echo "$f $(md5sum <"$f")"; else echo "$f"; fi; done); }
    answers >"$root/before"
    home_tree >"$root/tree-before"
    grep -q "text/vcard: editor.desktop / .*editor.desktop" "$root/before" ||
        fail "the system's vCard program does not answer: $(cat "$root/before")"
    install_vindara "$root/apps/Vindara"
    answers >"$root/installed"
    for expected in "text/vcard: editor.desktop / .*editor.desktop" \
        "text/x-vcard: editor.desktop / .*editor.desktop" \
        "x-scheme-handler/tel: phone.desktop / .*phone.desktop" \
        "x-scheme-handler/callto: org.vindara.Vindara.desktop / .*org.vindara.Vindara.desktop" \
        "text/Vindara: org.vindara.Vindara.desktop / .*org.vindara.Vindara.desktop"; do
        grep -qx "$expected.*" "$root/installed" || fail "installed, not '$expected': $(cat "$root/installed")"
    done
    # Vindara is offered for vCards all the same.
    gio mime text/vcard | grep -q org.vindara.Vindara.desktop || fail "Vindara is not among the vCard programs"
    install_vindara "$root/apps/Vindara" # an upgrade changes none of that
    answers | cmp -s - "$root/installed" || fail "the upgrade changed the answers: $(answers)"
    install_vindara --uninstall "$root/apps/Vindara"
    answers | cmp -s - "$root/before" || fail "uninstalled, the answers differ: $(answers | diff "$root/before" -)"
    home_tree | cmp -s - "$root/tree-before" || fail "uninstalled, the home differs: $(home_tree | diff "$root/tree-before" -)"
    ;;
an_earlier_installs_defaults_go_with_it)
    # What the earlier installer left: its entry under the old name and xdg-desktop-menu's lazy
    # defaults for every type that entry listed.
    dest="$root/apps/Vindara"
    install_vindara "$dest"
    apps="$XDG_DATA_HOME/applications"
    sed "s|^Exec=.*|Exec=\"$dest/vindara\" %u|" "$program/share/org.vindara.Vindara.desktop" >"$apps/vindara.desktop"
    printf '[Default Applications]\ntext/vcard=vindara.desktop\nx-scheme-handler/tel=phone.desktop;vindara.desktop\n' \
        >"$apps/defaults.list"
    install_vindara --uninstall "$dest"
    expect_gone "$apps/vindara.desktop"
    grep -q vindara "$apps/defaults.list" && fail "defaults.list still names Vindara: $(cat "$apps/defaults.list")"
    grep -qx "x-scheme-handler/tel=phone.desktop;" "$apps/defaults.list" || fail "lost the tel: program"
    ;;
dependencies_being_configured_count_as_installed)
    # dpkg says every package is there, with triggers to run or half-configured: no apt.
    # A package it does not know is installed, with apt waiting for another apt's lock.
    fake="$root/fake-bin"
    mkdir -p "$fake"
    for state in triggers-pending half-configured triggers-awaited; do
        printf '#!/bin/sh\nshift 2\nfor p; do [ "$p" = abook ] && [ -n "${UNKNOWN:-}" ] && continue; echo "$p install ok %s"; done\n' \
            "$state" >"$fake/dpkg-query"
        for tool in apt-get sudo; do
            printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$root" >"$fake/$tool"
        done
        chmod +x "$fake"/*
        PATH="$fake:$PATH" "$source_dir/tools/install-deps.sh" >/dev/null || fail "install-deps.sh failed ($state)"
        [ ! -e "$root/calls" ] || fail "apt was called for packages $state: $(cat "$root/calls")"
    done
    UNKNOWN=1 PATH="$fake:$PATH" "$source_dir/tools/install-deps.sh" >/dev/null || fail "install-deps.sh failed"
    grep -q "install .*abook" "$root/calls" || fail "the missing package was not installed: $(cat "$root/calls")"
    if grep -v -- "-o DPkg::Lock::Timeout=[0-9]" "$root/calls"; then fail "apt does not wait for the lock"; fi
    ;;
debian_package_holds_the_program_and_names_its_dependencies)
    # Packed from this build's install rules, as tools/make-deb.sh packs a release build.
    # Packed twice, a while apart, with the files touched between: with SOURCE_DATE_EPOCH set
    # the two packages are the same bytes.
    export SOURCE_DATE_EPOCH=1798000000
    (cd "$build_dir" && cpack -G DEB -B "$root/deb" >"$root/out" 2>&1) || { cat "$root/out" >&2; fail "cpack"; }
    deb=$(ls "$root"/deb/vindara_*_*.deb)
    sleep 1
    touch "$build_dir/resources/gzipped/"*.gz
    (cd "$build_dir" && cpack -G DEB -B "$root/again" >"$root/out" 2>&1) || { cat "$root/out" >&2; fail "cpack"; }
    cmp "$deb" "$root"/again/vindara_*_*.deb || fail "two packs of one build differ"
    [ "$(dpkg-deb --fsys-tarfile "$deb" | tar -tv | awk '{print $4}' | sort -u)" = 2026-12-23 ] ||
        fail "the files' times are not SOURCE_DATE_EPOCH"
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in fonts-dejavu-core libqt6widgets6 libqt6serialport6 libc6; do
        grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
    done
    # The emoji font is wanted, not needed (Debian policy 7.2): names show without it.
    grep -q fonts-noto-color-emoji <<<"$depends" && fail "the emoji font is a Depends: $depends"
    grep -q "\bfonts-noto-color-emoji\b" <<<"$(dpkg-deb -f "$deb" Recommends)" ||
        fail "the emoji font is not recommended"
    # A font with Chinese, Japanese and Korean characters, so that such names are not boxes.
    grep -q "\bfonts-noto-cjk\b" <<<"$(dpkg-deb -f "$deb" Recommends)" ||
        fail "Recommends lacks fonts-noto-cjk: $(dpkg-deb -f "$deb" Recommends)"
    [ "$(dpkg-deb -f "$deb" Package)" = vindara ] || fail "package name"
    grep -qi sync <<<"$(dpkg-deb -f "$deb" Description)" || fail "the description says nothing of sync"
    [ -z "$(dpkg-deb -f "$deb" Homepage)" ] || fail "a placeholder Homepage"
    grep -q "\.invalid>" <<<"$(dpkg-deb -f "$deb" Maintainer)" ||
        fail "an unpublished build names a maintainer: $(dpkg-deb -f "$deb" Maintainer)"
    dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.vindara.Vindara.desktop |
        grep -qx "Exec=vindara %U" || fail "the packaged menu entry does not run vindara from PATH"
    dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/metainfo/org.vindara.Vindara.metainfo.xml |
        grep -qi sync || fail "the metainfo says nothing of sync"
    dpkg-deb -c "$deb" | awk '{print $6}' >"$root/contents"
    for file in ./usr/bin/vindara ./usr/share/applications/org.vindara.Vindara.desktop \
        ./usr/share/mime/packages/vindara.xml ./usr/share/metainfo/org.vindara.Vindara.metainfo.xml \
        ./usr/share/man/man1/vindara.1.gz ./usr/share/man/man1/vindara-skinmaker.1.gz \
        ./usr/share/doc/vindara/copyright ./usr/share/doc/vindara/changelog.gz \
        ./usr/share/vindara/Skins/Default/Color ./usr/share/icons/hicolor/48x48/apps/vindara.png; do
        grep -qx -- "$file" "$root/contents" || fail "the package lacks $file"
    done
    # lintian finds no error or warning (its notes are overridden with their reasons).
    report=$(lintian --pedantic --display-info "$deb" 2>&1 | grep -v '^running with root privileges' || true)
    if grep '^[EW]: ' <<<"$report"; then fail "lintian: $report"; fi
    dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/lintian/overrides/vindara | grep -q '^# ' ||
        fail "the lintian overrides give no reasons"
    # The packed program speaks German and French.
    mkdir "$root/unpacked"
    dpkg-deb -x "$deb" "$root/unpacked"
    expect_languages "$root/unpacked/usr/bin/vindara"
    # Nothing of the tests or benchmarks goes into it.
    if grep -E "_tests|bench_|arguments_probe" "$root/contents"; then fail "test programs packed"; fi
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "ok $case_name"
