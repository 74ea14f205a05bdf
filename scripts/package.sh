#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package build/plumka_*.deb.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
"$here/build.sh"
cd "$here/../build"
cpack -G DEB
ls -1 "$PWD"/plumka_*.deb
