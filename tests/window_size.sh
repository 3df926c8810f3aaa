#!/usr/bin/env bash
# Starts the real program on an X display and checks the size at which its window opens: the given one, and never
# more than the screen has room for. Run it under xvfb-run with the screen size that the expected size is for.
set -euo pipefail
game=$1 expected=$2
export XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR LC_ALL=C.UTF-8
XDG_DATA_HOME=$(mktemp -d)
XDG_CACHE_HOME=$XDG_DATA_HOME XDG_RUNTIME_DIR=$XDG_DATA_HOME
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

"$game" >"$XDG_DATA_HOME/log" 2>&1 &
pid=$!
for _ in {1..150}; do
    window=$(xdotool search --onlyvisible --name '^Morvane$') && break
    sleep 0.2
done
[[ -n ${window:-} ]] || { cat "$XDG_DATA_HOME/log"; echo "window size: no window opened" >&2; exit 1; }
sleep 0.5

read -r screen_width screen_height < <(xdotool getdisplaygeometry)
size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
if ((${size%x*} > screen_width || ${size#*x} > screen_height)); then
    echo "window size: $size does not fit on a screen of ${screen_width}x$screen_height" >&2
    exit 1
fi
[[ $size == "$expected" ]] || { echo "window size: $size, not $expected" >&2; exit 1; }
kill -TERM $pid
wait $pid
echo "window size: $size on a screen of ${screen_width}x$screen_height"
