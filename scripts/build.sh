#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given second):
#   build.sh all   everything: the program, the default skin, the help, tools and tests
#                  (the default);
#   build.sh run   only the program and what it loads while running (the printing module,
#                  the default skin, the help file, the translations), with tests and
#                  tools switched off.
# Both share the folder, so switching between them rebuilds nothing already built.
# ccache, when installed, keeps compiled files between builds and build folders.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
what=${1:-all}
build=${2:-$root/build}
launcher=""
if command -v ccache >/dev/null; then
    launcher=ccache
fi
case $what in
    all)
        options=(-DPLUMKA_BUILD_TESTS=ON -DPLUMKA_BUILD_TOOLS=ON)
        targets=()
        ;;
    run)
        options=(-DPLUMKA_BUILD_TESTS=OFF -DPLUMKA_BUILD_TOOLS=OFF)
        targets=(--target plumka plumka_print plumka_default_skin plumka_help plumka_translations)
        ;;
    *)
        echo "usage: $0 [all|run] [build folder]" >&2
        exit 2
        ;;
esac
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" "${options[@]}"
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
