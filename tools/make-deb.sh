#!/usr/bin/env bash
# Builds the Debian package from the tree, in build-deb/, without tests or benchmarks, checks it
# with lintian and says where it is. Warnings of the compiler do not stop a package build (a
# newer compiler may find new ones); an error or warning of lintian does.
#   tools/make-deb.sh [CMAKE OPTION...]     e.g. -DVINDARA_PACKAGE_MAINTAINER="Name <address>"
# Install it with: sudo apt install ./build-deb/vindara_*.deb
#
# The compiler and linker take Debian's flags from dpkg-buildflags, with every hardening feature
# (bindnow and PIE beside the default fortify, stack protector and relro). The package is
# reproducible: built twice from one commit it is the same bytes. Its files' times are
# SOURCE_DATE_EPOCH, the time of the last commit unless given, and the paths of the tree are
# mapped out of the program (-ffile-prefix-map).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || stat -c %Y CMakeLists.txt)
fi
export SOURCE_DATE_EPOCH
# The build's tools are Qt programs, which want a private runtime folder.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake reads no CPPFLAGS: the preprocessor's flags (fortify) go with the compiler's.
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# A fresh folder each time: CMake keeps the flags of its first run in its cache.
rm -rf build-deb
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DVINDARA_TESTS=OFF \
  -DVINDARA_BENCH=OFF -DVINDARA_FUZZ=OFF -DVINDARA_WERROR=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" "$@" >/dev/null
cmake --build build-deb --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
(cd build-deb && cpack --config CPackConfig.cmake >/dev/null)
deb=$(ls "$PWD"/build-deb/vindara_*.deb)
# lintian prints every error (E:) and warning (W:) it finds; any of them fails the build.
# Its pedantic and informational notes are shown too; the package's overrides say why each is
# as it is.
report=$(lintian --pedantic --display-info "$deb" 2>&1 | grep -v '^running with root privileges' || true)
[ -z "$report" ] || printf '%s\n' "$report"
if grep -q '^[EW]: ' <<<"$report"; then
  echo "make-deb.sh: lintian found errors or warnings in $deb" >&2
  exit 1
fi
echo "$deb"
