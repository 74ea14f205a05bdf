#!/usr/bin/env bash
# Installs what building and running need, builds the program and what it loads (no tests,
# no tools), and starts Plumka on the portable program folder of the build tree
# (build/bin, which holds Skins/Default and the help file).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh" run
"$here/build.sh" run
exec "$here/../build/bin/plumka"
