#!/usr/bin/env bash
# Runs a command on a display of its own: a fresh Xvfb server on the first free display number (Xvfb picks it
# itself, so roads run in parallel do not race for one), with the xcb platform. The server goes when the command
# ends. It keeps its socket file in /tmp/.X11-unix (so no "-nolisten unix"): a test that moves into a network of its
# own (tests/support/OwnNetwork.h) reaches the display only there, as the abstract socket belongs to the network Xvfb
# started in and the X library falls back to the file when that one refuses.
# Usage: run-in-xvfb.sh COMMAND [ARGUMENTS...]
set -euo pipefail
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
# Xvfb writes the display number once it listens, and the pipe ends when it ends without one. On a busy machine
# with many displays already taken, the start can take a minute or more: the wait is on Xvfb's answer, not a time.
display=
if ! read -r display <"$work/display" || [ -z "$display" ]; then
    echo "run-in-xvfb: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
# What ended a test that did not pass on its own, for the log: a signal (a crash or an abort after the test's own
# handler was gone), or the display going from under it.
if [ "$status" -gt 128 ]; then
    echo "run-in-xvfb: $(basename "$1") ended by signal $((status - 128)) ($(kill -l $((status - 128)) 2>/dev/null))" >&2
fi
if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "run-in-xvfb: Xvfb ended before the test did" >&2
    cat "$work/xvfb.log" >&2
fi
exit "$status"
