#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test (unit, widget and
# end-to-end).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh" test
"$here/build.sh" all
ctest --test-dir "$here/../build" --output-on-failure --timeout 300
