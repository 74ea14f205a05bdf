#!/usr/bin/env bash
# Installs what is missing, builds the installed program into build-deb/ (for the /usr
# prefix, so that the private printing module goes to the multiarch library folder),
# makes the Debian package build-deb/plumka_*.deb and checks it with lintian; lintian's
# errors fail the script, its warnings and notes are shown.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$root/build-deb
"$here/setup.sh" package
launcher=""
if command -v ccache >/dev/null; then
    launcher=ccache
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_INSTALL_PREFIX=/usr \
    -DPLUMKA_BUILD_TESTS=OFF -DPLUMKA_BUILD_TOOLS=OFF
cmake --build "$build" -j"$(nproc)"
cd "$build"
rm -f plumka_*.deb
cpack -G DEB
deb=$(ls -1 "$build"/plumka_*.deb)
echo "$deb"
lintian -i --pedantic "$deb"
