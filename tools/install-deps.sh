#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running, testing and packaging Vindara need,
# when missing. Every name is a real package (no virtual names, which are never "installed"),
# so with everything present the script touches neither apt nor the network.
set -euo pipefail
packages=(
  # building
  cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-serialport-dev
  libglib2.0-dev
  # the translations: lrelease and the CMake functions of Qt Linguist
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  # running: the fonts that draw every name, emoji included
  fonts-dejavu-core fonts-noto-color-emoji fonts-noto-cjk
  # tests and screenshots: a virtual display, extended attributes, the desktop's tools
  xvfb xauth x11-utils imagemagick xdotool attr acl shared-mime-info xdg-utils desktop-file-utils
  libglib2.0-bin strace
  # the layer test: nm and c++filt read what each layer's library needs
  binutils
  # accessibility: the desktop's accessibility bus and the reader's Python bindings for its test
  at-spi2-core python3-pyatspi
  # fuzzing and sanitizers: clang with its runtimes (libFuzzer, the sanitizers), and llvm's
  # symbolizer for the reports and coverage tools
  clang libclang-rt-14-dev llvm
  # packaging: the Debian package and its checks (metainfo, man page)
  dpkg-dev file appstream man-db lintian
  # CardDAV sync: XML of the answers, Digest's hashes (libcrypto), the desktop keyring; real
  # servers (Radicale with its password file, xandikos with git, sabre/dav under PHP's web
  # server with SQLite, for Digest) and another client beside Vindara for the tests
  libexpat1-dev libssl-dev qtkeychain-qt6-dev radicale apache2-utils python3-passlib python3-bcrypt curl eatmydata
  xandikos git vdirsyncer
  php-sabre-dav php-cli php-sqlite3
  gnome-keyring dbus-daemon
  openssl
  # the desktop's file dialog: the portal and its GTK dialog, for the test that answers it, and
  # dbus-monitor to read what the program asks it
  xdg-desktop-portal xdg-desktop-portal-gtk dbus-bin
  # vCard: another program's reader of our exports, and the yardstick of the import benchmark
  python3-vobject abook
  # printing and spreadsheets: the PDF's text read back, and a spreadsheet program that reads
  # the CSV export and writes it again
  poppler-utils libreoffice-calc-nogui
)
# A package counts as there once its files are: installed, or configured with triggers still to
# run (another apt may be running them right now), or half-configured.
present=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
  awk '$NF ~ /^(installed|triggers-pending|triggers-awaited|half-configured)$/ { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$present" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
# Another apt (an unattended upgrade, a second engineer's) may hold dpkg's lock: wait for it.
lock=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
