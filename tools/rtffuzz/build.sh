#!/bin/sh
# Builds the libFuzzer target for the RTF reader with clang (the main build uses g++).
#   tools/rtffuzz/build.sh [OUTPUT]          default OUTPUT: build-fuzz/rtffuzz
#   OUTPUT -dict=tools/rtffuzz/rtf.dict -max_len=65536 -timeout=10 -rss_limit_mb=2048 CORPUS_DIR tools/rtffuzz/corpus
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build-fuzz/rtffuzz}
mkdir -p "$(dirname "$out")"
srcs="$(sed -n 's/^ *\([A-Za-z]*\.cpp\)$/\1/p' "$root/src/text/CMakeLists.txt" | sed "s|^|$root/src/text/|")
$root/src/platform/SafeSave.cpp $root/src/platform/FileAccess.cpp"
exec clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined \
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer \
    -I"$root/src" $(pkg-config --cflags Qt6Core Qt6Gui) \
    $srcs "$root/tools/rtffuzz/RtfFuzz.cpp" \
    $(pkg-config --libs Qt6Core Qt6Gui) -o "$out"
