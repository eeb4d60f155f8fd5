#!/bin/sh
# Installs the built program folder for the current user and registers it with the desktop, so
# that a double-click on a phone book (*.pbk, text/Vindara) opens it in a new copy of Vindara.
#
#   tools/install.sh [--from PROGRAM_FOLDER] [FOLDER]   install (default ~/.local/share/vindara)
#   tools/install.sh --uninstall [FOLDER]               take it all away again
#
# The program keeps its settings file beside itself, so it is copied to a folder the user can
# write rather than to a system folder. `vindara` in ~/.local/bin links to it.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
from="$here/build/Vindara"
uninstall=no
dest=""

while [ $# -gt 0 ]; do
    case "$1" in
    --uninstall) uninstall=yes ;;
    --from) shift; from="$1" ;;
    -h | --help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "install.sh: unknown option $1" >&2; exit 2 ;;
    *) dest="$1" ;;
    esac
    shift
done

data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
[ -n "$dest" ] || dest="$data_home/vindara"
bin_dir="$HOME/.local/bin"
sizes="16 32 48 128"

# Only a folder that holds an installed Vindara (or nothing) is ever replaced or removed.
is_vindara_folder() {
    [ ! -e "$1" ] || [ -f "$1/vindara" ] || [ -z "$(ls -A "$1" 2>/dev/null)" ]
}
if ! is_vindara_folder "$dest"; then
    echo "install.sh: $dest is not empty and holds no Vindara; choose another folder" >&2
    exit 1
fi

for tool in xdg-desktop-menu xdg-icon-resource xdg-mime; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "install.sh: $tool is missing (apt-get install xdg-utils)" >&2
        exit 1
    }
done

if [ "$uninstall" = yes ]; then
    xdg-desktop-menu uninstall --mode user --novendor vindara.desktop || true
    for size in $sizes; do
        xdg-icon-resource uninstall --mode user --noupdate --size "$size" vindara || true
    done
    xdg-icon-resource forceupdate --mode user || true
    xdg-mime uninstall --mode user "$dest/share/vindara-mime.xml" 2>/dev/null ||
        xdg-mime uninstall --mode user "$here/resources/vindara-mime.xml" || true
    if [ -L "$bin_dir/vindara" ]; then rm -f "$bin_dir/vindara"; fi
    if [ -e "$dest" ]; then rm -rf "$dest"; fi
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

# The program folder: a fresh copy, keeping the user's settings from an earlier install.
config=""
if [ -f "$dest/Config" ]; then config=$(mktemp) && cp "$dest/Config" "$config"; fi
rm -rf "$dest"
mkdir -p "$dest"
cp -R "$from/." "$dest/"
if [ -n "$config" ]; then mv "$config" "$dest/Config"; fi

mkdir -p "$bin_dir"
ln -sf "$dest/vindara" "$bin_dir/vindara"

# The desktop's menu entry, icons, the phone book type, and Vindara as its default program.
xdg-desktop-menu install --mode user --novendor "$dest/share/vindara.desktop"
for size in $sizes; do
    xdg-icon-resource install --mode user --noupdate --novendor --context apps \
        --size "$size" "$dest/share/icons/vindara-$size.png" vindara
done
xdg-icon-resource forceupdate --mode user
xdg-mime install --mode user --novendor "$dest/share/vindara-mime.xml"
xdg-mime default vindara.desktop text/Vindara

echo "Vindara installed in $dest; 'vindara' is in $bin_dir"
case ":$PATH:" in
*":$bin_dir:"*) ;;
*) echo "Note: $bin_dir is not on your PATH; add it so that the desktop can start vindara." ;;
esac
