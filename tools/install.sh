#!/bin/sh
# Installs the built program folder for the current user, without root, and registers it with
# the desktop, so that Vindara is in the menu and a double-click on a phone book (*.pbk,
# text/Vindara) opens it in a new copy of Vindara.
#
#   tools/install.sh [--from PROGRAM_FOLDER] [FOLDER]   install (default ~/.local/lib/vindara)
#   tools/install.sh --uninstall [FOLDER]               take away what the install put there
#
# The installer keeps a manifest of every file it puts into FOLDER (FOLDER/.vindara-manifest)
# and of what it registers. An upgrade replaces only those files, and an uninstall removes only
# them: the user's own files, skins added to FOLDER/Skins and a Config there are never touched.
# `vindara` in ~/.local/bin links to the program.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
from="$here/build/Vindara"
uninstall=no
dest=""

while [ $# -gt 0 ]; do
    case "$1" in
    --uninstall) uninstall=yes ;;
    --from) shift; from="$1" ;;
    -h | --help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "install.sh: unknown option $1" >&2; exit 2 ;;
    *) dest="$1" ;;
    esac
    shift
done

[ -n "$dest" ] || dest="$HOME/.local/lib/vindara"
case "$dest" in /*) ;; *) dest="$PWD/$dest" ;; esac
bin_dir="$HOME/.local/bin"
config_home="${XDG_CONFIG_HOME:-$HOME/.config}"
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
manifest="$dest/.vindara-manifest"
sizes="16 32 48 128"
# The types the program opens; it becomes the default program only of its own phone books and
# of call links nothing else answers.
own_types="text/Vindara"
link_types="x-scheme-handler/tel x-scheme-handler/callto"

for tool in xdg-desktop-menu xdg-icon-resource xdg-mime; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "install.sh: $tool is missing (apt-get install xdg-utils)" >&2
        exit 1
    }
done

# Lines of the manifest: "file RELATIVE-PATH", "link PATH", "default MIME-TYPE".
manifest_entries() { [ -f "$manifest" ] && sed -n "s/^$1 //p" "$manifest" || true; }

# Removes the files an earlier install put into the folder, then every folder that this left
# empty; whatever else is there stays.
remove_installed_files() {
    manifest_entries file | while IFS= read -r rel; do
        [ -n "$rel" ] || continue
        if [ -f "$dest/$rel" ] || [ -L "$dest/$rel" ]; then rm -f "$dest/$rel"; fi
    done
    manifest_entries file | while IFS= read -r rel; do
        dir=$(dirname "$rel")
        while [ "$dir" != "." ] && [ "$dir" != "/" ]; do
            rmdir "$dest/$dir" 2>/dev/null || break
            dir=$(dirname "$dir")
        done
    done
}

# Takes vindara.desktop out of the default-application lines of a mimeapps.list, for the types
# the install made it the default of; other programs' lines stay as they are.
forget_defaults() {
    types=$(manifest_entries default | tr '\n' ' ')
    [ -n "$types" ] || return 0
    for list in "$config_home/mimeapps.list" "$data_home/applications/mimeapps.list"; do
        [ -f "$list" ] || continue
        tmp=$(mktemp "$list.XXXXXX")
        awk -v types="$types" '
            BEGIN { n = split(types, t, " "); for (i = 1; i <= n; i++) ours[t[i]] = 1 }
            /^\[/ { section = $0 }
            section == "[Default Applications]" && index($0, "=") > 0 {
                key = substr($0, 1, index($0, "=") - 1)
                if (key in ours) {
                    m = split(substr($0, index($0, "=") + 1), apps, ";")
                    kept = ""
                    for (i = 1; i <= m; i++)
                        if (apps[i] != "" && apps[i] != "vindara.desktop") kept = kept apps[i] ";"
                    if (kept == "") next
                    $0 = key "=" kept
                }
            }
            { print }' "$list" >"$tmp"
        cat "$tmp" >"$list" # in place, so a linked list stays linked
        rm -f "$tmp"
    done
}

unregister() {
    xdg-desktop-menu uninstall --mode user --novendor vindara.desktop 2>/dev/null || true
    for size in $sizes; do
        xdg-icon-resource uninstall --mode user --noupdate --size "$size" vindara 2>/dev/null || true
    done
    xdg-icon-resource forceupdate --mode user 2>/dev/null || true
    if [ -f "$data_home/mime/packages/vindara-mime.xml" ]; then
        xdg-mime uninstall --mode user "$data_home/mime/packages/vindara-mime.xml" || true
    fi
    forget_defaults
    manifest_entries link | while IFS= read -r link; do
        if [ -L "$link" ] && [ "$(readlink "$link")" = "$dest/vindara" ]; then rm -f "$link"; fi
    done
}

if [ "$uninstall" = yes ]; then
    if [ ! -f "$manifest" ]; then
        echo "install.sh: $dest holds no Vindara installed by install.sh (no $manifest); nothing removed" >&2
        exit 1
    fi
    unregister
    remove_installed_files
    rm -f "$manifest"
    rmdir "$dest" 2>/dev/null || echo "Kept $dest: it holds files of your own"
    echo "Vindara uninstalled from $dest"
    exit 0
fi

for part in vindara Skins share/vindara.desktop share/vindara-mime.xml; do
    [ -e "$from/$part" ] || {
        echo "install.sh: $from/$part is missing; build first (tools/build.sh)" >&2
        exit 1
    }
done
if [ -e "$dest" ] && [ "$(cd "$dest" && pwd -P)" = "$(cd "$from" && pwd -P)" ]; then
    echo "install.sh: $dest is the built program folder itself" >&2
    exit 1
fi

# Earlier versions installed into ~/.local/share/vindara, now the user's own data folder, and
# kept no manifest. Such an install gives way: the files a build ships (by name) go, its Config
# moves to the settings folder, and skins the user added stay there, where they are the user's
# own skins now.
old="$data_home/vindara"
if [ "$dest" != "$old" ] && [ ! -f "$old/.vindara-manifest" ] && [ -f "$old/vindara" ] &&
    [ -d "$old/Skins/Default" ]; then
    if [ -f "$old/Config" ] && [ ! -e "$config_home/vindara/Config" ]; then
        mkdir -p "$config_home/vindara"
        # A shipped skin it names is the new install's from now on.
        sed "1s|^$old/Skins/|$dest/Skins/|" "$old/Config" >"$config_home/vindara/Config"
        rm -f "$old/Config"
    fi
    (cd "$from" && find . \( -type f -o -type l \) ! -path ./Config) | sed 's|^\./||' |
        while IFS= read -r rel; do
            if [ -f "$old/$rel" ] || [ -L "$old/$rel" ]; then rm -f "$old/$rel"; fi
            dir=$(dirname "$rel")
            while [ "$dir" != "." ]; do
                rmdir "$old/$dir" 2>/dev/null || break
                dir=$(dirname "$dir")
            done
        done
    echo "Moved on from the earlier install in $old; anything of yours there stays"
fi

# The program folder: the files of an earlier install give way to the new ones; the user's own
# files, a Config among them, stay. The build's own settings are not installed.
remove_installed_files
new_manifest=$(mktemp)
(cd "$from" && find . \( -type f -o -type l \) ! -path ./Config ! -path ./.vindara-manifest) |
    sed 's|^\./||' | sort >"$new_manifest.files"
while IFS= read -r rel; do
    if [ -e "$dest/$rel" ] && [ ! -f "$dest/$rel" ]; then
        echo "install.sh: $dest/$rel is in the way (not a file); nothing more installed" >&2
        exit 1
    fi
    mkdir -p "$dest/$(dirname "$rel")"
    cp -P "$from/$rel" "$dest/$rel"
    echo "file $rel" >>"$new_manifest"
done <"$new_manifest.files"
rm -f "$new_manifest.files"

# The command: a link in ~/.local/bin, unless a file of the user's already has that name.
link="$bin_dir/vindara"
mkdir -p "$bin_dir"
if [ "$(cd "$bin_dir" && pwd -P)" = "$(cd "$dest" && pwd -P)" ]; then
    : # installed into ~/.local/bin itself: the program is the command
elif [ -L "$link" ] || [ ! -e "$link" ]; then
    ln -sf "$dest/vindara" "$link"
    echo "link $link" >>"$new_manifest"
else
    echo "Note: $link is a file of your own and was left alone; start $dest/vindara"
fi

# The menu entry names the program by its full path, so it starts without ~/.local/bin on PATH;
# %u hands over one document or link (tel:, callto:) per copy.
entry_dir=$(mktemp -d)
# In a quoted argument \ " ` $ take a backslash, which the entry's own escaping doubles.
EXEC_LINE="Exec=\"$(printf '%s' "$dest/vindara" |
    sed -e 's/%/%%/g' -e 's/\\/\\\\\\\\/g' -e 's/["`$]/\\\\&/g')\" %u"
export EXEC_LINE
awk '/^Exec=/ { print ENVIRON["EXEC_LINE"]; next } { print }' "$from/share/vindara.desktop" \
    >"$entry_dir/vindara.desktop"
xdg-desktop-menu install --mode user --novendor "$entry_dir/vindara.desktop"
rm -rf "$entry_dir"
for size in $sizes; do
    xdg-icon-resource install --mode user --noupdate --novendor --context apps \
        --size "$size" "$from/share/icons/vindara-$size.png" vindara
done
xdg-icon-resource forceupdate --mode user
xdg-mime install --mode user --novendor "$from/share/vindara-mime.xml"
for type in $own_types $link_types; do
    # An upgrade keeps what the first install recorded.
    if manifest_entries default | grep -qx "$type"; then
        echo "default $type" >>"$new_manifest"
        continue
    fi
    case " $own_types " in
    *" $type "*) ;;
    *) [ -z "$(xdg-mime query default "$type" 2>/dev/null)" ] || continue ;;
    esac
    xdg-mime default vindara.desktop "$type"
    echo "default $type" >>"$new_manifest"
done
mv "$new_manifest" "$manifest"

echo "Vindara installed in $dest"
case ":$PATH:" in
*":$bin_dir:"*) ;;
*) echo "Note: $bin_dir is not on your PATH; the menu entry works, the command needs the full path." ;;
esac
