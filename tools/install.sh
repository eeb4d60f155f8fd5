#!/bin/sh
# Installs the built program folder for the current user, without root, and registers it with
# the desktop: Vindara is in the menu, opens phone books (*.pbk, text/Vindara), and answers tel:
# and callto: links that no other program answers. vCards keep the program they had.
#
#   tools/install.sh [--from PROGRAM_FOLDER] [FOLDER]   install (default ~/.local/lib/vindara)
#   tools/install.sh --uninstall [FOLDER]               give back what the install took
#
# The installer keeps a manifest (FOLDER/.vindara-manifest) of every file it puts into FOLDER
# and of what it registers. An upgrade replaces only those files, and an uninstall removes only
# them and the lines and folders it made: the user's own files, skins added to FOLDER/Skins and
# a Config there are never touched. `vindara` in ~/.local/bin links to the program.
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
apps_dir="$data_home/applications"
manifest="$dest/.vindara-manifest"
sizes="16 32 48 128"
# The desktop entry, named by the application's id; earlier versions named it vindara.desktop.
entry_id=org.vindara.Vindara.desktop
old_entry_id=vindara.desktop
# Of the types the entry lists, the program becomes the default only of its own phone books and
# of call links nothing else answers; a vCard keeps the program that opened it before.
own_types="text/Vindara"
link_types="x-scheme-handler/tel x-scheme-handler/callto"

for tool in xdg-icon-resource xdg-mime; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "install.sh: $tool is missing (apt-get install xdg-utils)" >&2
        exit 1
    }
done

# Lines of the manifest: "file RELATIVE-PATH", "link PATH", "default MIME-TYPE" (Vindara made
# the default), "kept MIME-TYPE ENTRY" (the program that answered before, written down so that it
# still answers), "made PATH" (a folder or list the install made, which the uninstall takes away
# again once nothing of anyone else's is in it).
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

# Rewrites the default-application lines of the desktop's lists: the lines the install wrote
# (its defaults and the earlier answers it wrote down) go, and so does every mention of the
# entry's earlier name. With "all" every mention of the entry goes too, since the entry is going.
# Other lines stay as they are.
forget_defaults() {
    ours=$(manifest_entries default | sed "s|\$|=$entry_id|")
    ours="$ours
$(manifest_entries kept | sed 's/ /=/')"
    for list in "$config_home/mimeapps.list" "$apps_dir/mimeapps.list" "$apps_dir/defaults.list"; do
        [ -f "$list" ] || continue
        tmp=$(mktemp "$list.XXXXXX")
        ids=$old_entry_id
        [ "$1" != all ] || ids="$ids $entry_id"
        OURS=$ours awk -v ids="$ids" '
            BEGIN {
                n = split(ENVIRON["OURS"], lines, "\n")
                for (i = 1; i <= n; i++) if (lines[i] != "") written[lines[i]] = 1
                split(ids, list, " "); for (i in list) id[list[i]] = 1
            }
            /^\[/ { section = $0 }
            (section == "[Default Applications]" || section == "[Added Associations]") &&
                index($0, "=") > 0 {
                key = substr($0, 1, index($0, "=") - 1)
                value = substr($0, index($0, "=") + 1)
                sub(/;$/, "", value)
                if (section == "[Default Applications]" && (key "=" value) in written) next
                m = split(value, apps, ";")
                kept = ""
                for (i = 1; i <= m; i++)
                    if (apps[i] != "" && !(apps[i] in id)) kept = kept apps[i] ";"
                if (kept == "") next
                if (kept != value ";") $0 = key "=" kept
            }
            { print }' "$list" >"$tmp"
        cat "$tmp" >"$list" # in place, so a linked list stays linked
        rm -f "$tmp"
    done
}

# Notes each folder (or list) the registration is about to make, so that the uninstall can take
# it away again.
note_made() {
    for path in "$@"; do
        while [ ! -e "$path" ] && ! grep -qxF "made $path" "$new_manifest"; do
            echo "made $path" >>"$new_manifest"
            path=$(dirname "$path")
        done
    done
}

# Takes away what the install made and nothing else now holds: the desktop's caches that only
# describe what it registered, then each folder it made that is left empty.
remove_made() {
    if [ -d "$apps_dir" ] && command -v update-desktop-database >/dev/null 2>&1; then
        update-desktop-database -q "$apps_dir" 2>/dev/null || true
    fi
    manifest_entries made | sort -r | while IFS= read -r path; do
        case "$path" in
        "$apps_dir")
            [ -n "$(find "$path" -name '*.desktop' 2>/dev/null | head -n1)" ] ||
                rm -f "$path/mimeinfo.cache" ;;
        "$data_home/mime")
            # Only update-mime-database's output is left when no package is.
            [ -n "$(find "$path/packages" -type f 2>/dev/null | head -n1)" ] || rm -rf "$path" ;;
        "$data_home/icons")
            [ -n "$(find "$path" -type f ! -name icon-theme.cache 2>/dev/null | head -n1)" ] ||
                { find "$path" -name icon-theme.cache -delete; find "$path" -depth -type d -empty -delete; } ;;
        "$config_home/mimeapps.list")
            grep -qv '^\(\[.*\]\)\{0,1\}$' "$path" 2>/dev/null || rm -f "$path" ;;
        esac
        [ ! -d "$path" ] || rmdir "$path" 2>/dev/null || true
    done
}

# Takes the registration with the desktop back. "all" for an uninstall; an upgrade keeps the
# lines that name the program and that the install did not write (a choice of the user's).
unregister() {
    rm -f "$apps_dir/$entry_id"
    # The entry of an earlier version of this installer, under its earlier name.
    if [ -f "$apps_dir/$old_entry_id" ] && grep -qF "$dest/vindara" "$apps_dir/$old_entry_id"; then
        rm -f "$apps_dir/$old_entry_id"
    fi
    for size in $sizes; do
        xdg-icon-resource uninstall --mode user --noupdate --size "$size" vindara 2>/dev/null || true
    done
    xdg-icon-resource forceupdate --mode user 2>/dev/null || true
    if [ -f "$data_home/mime/packages/vindara-mime.xml" ]; then
        xdg-mime uninstall --mode user "$data_home/mime/packages/vindara-mime.xml" || true
    fi
    forget_defaults "$1"
    manifest_entries link | while IFS= read -r link; do
        if [ -L "$link" ] && [ "$(readlink "$link")" = "$dest/vindara" ]; then rm -f "$link"; fi
    done
}

if [ "$uninstall" = yes ]; then
    if [ ! -f "$manifest" ]; then
        echo "install.sh: $dest holds no Vindara installed by install.sh (no $manifest); nothing removed" >&2
        exit 1
    fi
    unregister all
    remove_made
    remove_installed_files
    rm -f "$manifest"
    rmdir "$dest" 2>/dev/null || echo "Kept $dest: it holds files of your own"
    echo "Vindara uninstalled from $dest"
    exit 0
fi

for part in vindara Skins "share/$entry_id" share/vindara-mime.xml; do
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
# files, a Config among them, stay. The build's own settings are not installed. An earlier
# install's registration is taken back first, so that what the desktop answered without it is
# known again.
if [ -f "$manifest" ]; then
    unregister recorded
    remove_made
fi
remove_installed_files
new_manifest=$(mktemp)
note_made "$dest" "$bin_dir" "$data_home" "$config_home"
mkdir -p "$dest"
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

# What answers each type the entry lists, before the entry is there to answer: a vCard or a
# call link that some program opened keeps that program, written down in mimeapps.list unless
# the user's choice is there already, since a user's own entry would otherwise come first.
note_made "$config_home/mimeapps.list" "$apps_dir" "$data_home/icons" "$data_home/mime"
types=$(sed -n 's/^MimeType=//p' "$from/share/$entry_id" | tr ';' ' ')
chosen() {
    [ -f "$config_home/mimeapps.list" ] &&
        awk -v key="$1=" '/^\[/ { s = $0 } s == "[Default Applications]" && index($0, key) == 1 { f = 1 }
                          END { exit !f }' "$config_home/mimeapps.list"
}
for type in $types; do
    case " $own_types " in *" $type "*) continue ;; esac
    before=$(xdg-mime query default "$type" 2>/dev/null || true)
    if [ -n "$before" ] && [ "$before" != "$entry_id" ]; then
        chosen "$type" && continue
        xdg-mime default "$before" "$type"
        echo "kept $type $before" >>"$new_manifest"
    fi
done

# The menu entry names the program by its full path, so it starts without ~/.local/bin on PATH;
# %U hands over every document chosen at once, so that they open in one window.
# In a quoted argument \ " ` $ take a backslash, which the entry's own escaping doubles.
EXEC_LINE="Exec=\"$(printf '%s' "$dest/vindara" |
    sed -e 's/%/%%/g' -e 's/\\/\\\\\\\\/g' -e 's/["`$]/\\\\&/g')\" %U"
export EXEC_LINE
mkdir -p "$apps_dir"
awk '/^Exec=/ { print ENVIRON["EXEC_LINE"]; next } { print }' "$from/share/$entry_id" \
    >"$apps_dir/$entry_id"
chmod 644 "$apps_dir/$entry_id"
if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database -q "$apps_dir" 2>/dev/null || true
fi
for size in $sizes; do
    xdg-icon-resource install --mode user --noupdate --novendor --context apps \
        --size "$size" "$from/share/icons/vindara-$size.png" vindara
done
xdg-icon-resource forceupdate --mode user
xdg-mime install --mode user --novendor "$from/share/vindara-mime.xml"
for type in $own_types $link_types; do
    chosen "$type" && continue # the user's choice, or the program that answered before
    xdg-mime default "$entry_id" "$type"
    echo "default $type" >>"$new_manifest"
done
mv "$new_manifest" "$manifest"

echo "Vindara installed in $dest"
case ":$PATH:" in
*":$bin_dir:"*) ;;
*) echo "Note: $bin_dir is not on your PATH; the menu entry works, the command needs the full path." ;;
esac
