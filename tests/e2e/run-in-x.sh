#!/usr/bin/env bash
# Runs a test script inside its own X display (Xvfb) with a window manager and a session
# bus, as a desktop session would have them. E2E_WM names the window manager's command
# (openbox by default), E2E_SCREEN the screen (1280x800x24 by default).
set -euo pipefail
export XDG_RUNTIME_DIR=$(mktemp -d)
# Journals of killed programs go to a folder of the test's own, not the user's.
export XDG_STATE_HOME=$(mktemp -d)
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# The windows speak Russian, the language every text of the program is written in; the
# machine need not have a Russian locale for that.
export LANGUAGE=ru
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export E2E_WM=${E2E_WM:-openbox}
exec dbus-run-session -- xvfb-run -a -s "-screen 0 ${E2E_SCREEN:-1280x800x24}" \
    bash -c '. "$0"; $E2E_WM >/dev/null 2>&1 & wait_window_manager || fail "no window manager"; "$@"' \
    "$(cd "$(dirname "$0")" && pwd)/lib.sh" "$@"
