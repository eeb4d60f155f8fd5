#!/usr/bin/env bash
# CI: the commands the README shows that build the package or need root, run as written (the
# docs test, Docs.*, runs the others and checks that every shown command is run somewhere).
# On the CI machine the script is root, where sudo may be missing: then it runs the command.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v sudo >/dev/null 2>&1; then
  [ "$(id -u)" -eq 0 ] || { echo "shown-commands.sh: needs root or sudo" >&2; exit 1; }
  sudo() { "$@"; }
fi
# apt asks before it changes anything; CI has nobody to answer.
APT_CONFIG=$(mktemp)
echo 'APT::Get::Assume-Yes "true";' >"$APT_CONFIG"
export APT_CONFIG
trap 'rm -f "$APT_CONFIG"' EXIT
fail() { echo "shown-commands.sh: $*" >&2; exit 1; }
# The builds the README shows use every core, with Ninja.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)} CMAKE_GENERATOR=Ninja

echo "== ./run.sh, without a display"
unset DISPLAY WAYLAND_DISPLAY
./run.sh
[ -s build/vindara-screenshot.png ] || fail "run.sh saved no screenshot"

echo "== The system-wide install and its removal"
sudo apt-get install radicale apache2-utils
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DVINDARA_TESTS=OFF -DVINDARA_BENCH=OFF
cmake --build build-release
sudo cmake --install build-release
/usr/local/bin/vindara --version || fail "the installed program does not run"
[ -f /usr/local/share/applications/org.vindara.Vindara.desktop ] || fail "no menu entry"
sudo xargs -d '\n' rm -f < build-release/install_manifest.txt
while IFS= read -r file; do
  [ ! -e "$file" ] || fail "$file is still there"
done <build-release/install_manifest.txt
# The manifest lists files; the folders they leave empty go too, as a person would remove them.
sudo find /usr/local/share/vindara /usr/local/share/doc/vindara -depth -type d -empty -delete 2>/dev/null || true

echo "== The Debian package: built, checked by lintian, installed and removed"
tools/make-deb.sh
sudo apt install ./build-deb/vindara_1.0.0_amd64.deb
/usr/bin/vindara --version || fail "the packaged program does not run"
sudo apt remove vindara
[ ! -e /usr/bin/vindara ] || fail "apt remove left /usr/bin/vindara"
echo "== Done"
