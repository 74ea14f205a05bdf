#!/usr/bin/env bash
# Installs the Debian packages a task needs, when missing:
#   setup.sh run      building and running the program;
#   setup.sh test     that and what the tests need (the default);
#   setup.sh package  building and what making and checking the .deb needs.
# packages.txt lists everything building, running and testing need; packages-test.txt
# names those among them that only the tests use, which `run` and `package` leave out;
# packages-package.txt adds the packaging tools.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
what=${1:-test}
case $what in
    run | test | package) ;;
    *)
        echo "usage: $0 [run|test|package]" >&2
        exit 2
        ;;
esac
wanted=()
while read -r pkg; do
    [ -n "$pkg" ] || continue
    if [ "$what" != test ] && grep -qxF "$pkg" "$here/packages-test.txt"; then
        continue
    fi
    wanted+=("$pkg")
done < "$here/packages.txt"
if [ "$what" = package ]; then
    while read -r pkg; do
        [ -n "$pkg" ] && wanted+=("$pkg")
    done < "$here/packages-package.txt"
fi
missing=()
for pkg in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" = 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi
