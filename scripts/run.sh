#!/usr/bin/env bash
# Installs what is missing, builds, and starts Plumka on the portable program folder of
# the build tree (build/bin, which holds Skins/Default).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
"$here/build.sh"
exec "$here/../build/bin/plumka"
