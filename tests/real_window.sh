#!/usr/bin/env bash
# Starts the real program on an X display with an empty data folder: a new player signs in with one key and a
# save is written, a second copy is turned away with a window that the player closes, and SIGTERM saves and
# ends the game cleanly. With a file where the data folder goes, a window says why the game cannot start.
set -euo pipefail
game=$1
export XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR LC_ALL=C.UTF-8
XDG_DATA_HOME=$(mktemp -d)
XDG_CACHE_HOME=$XDG_DATA_HOME XDG_RUNTIME_DIR=$XDG_DATA_HOME
save=$XDG_DATA_HOME/morvane/saveData.vardenix
log=$XDG_DATA_HOME/log
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

fail() {
    cat "$log"
    echo "real window: $1" >&2
    exit 1
}

wait_for() {
    for _ in {1..150}; do
        "$@" && return
        sleep 0.2
    done
    fail "gave up waiting for: $*"
}

press_enter_until_saved() {
    local window
    window=$(xdotool search --onlyvisible --name '^Morvane$') || return
    xdotool windowfocus "$window" key Return
    [[ -f $save ]]
}

has_cultivated() { grep -q '"Exp":[1-9]' "$save"; }

close_notice() {
    local window
    window=$(xdotool search --onlyvisible --name '^Morvane 已在运行$') || return
    xdotool windowfocus "$window" key Return
}

turned_away() {
    "$game" >>"$log" 2>&1 &
    local second=$!
    wait_for close_notice
    if wait $second; then fail "a second copy ran on the same data folder"; fi
}

run_and_stop() {
    "$game" >>"$log" 2>&1 &
    local pid=$! before
    wait_for "$1"
    turned_away
    before=$(cksum <"$save")
    kill -TERM $pid
    wait $pid || fail "the game ended with status $?"
    [[ $(cksum <"$save") != "$before" ]] || fail "SIGTERM did not save"
}

close_refusal() {
    local window
    window=$(xdotool search --onlyvisible --name '^Morvane 无法启动$') || return
    xdotool windowfocus "$window" key Return
}

no_data_folder() {
    local home=$XDG_DATA_HOME/taken
    mkdir "$home"
    touch "$home/morvane"
    XDG_DATA_HOME=$home "$game" >>"$log" 2>&1 &
    local pid=$!
    wait_for close_refusal
    if wait $pid; then fail "the game started without its data folder"; fi
    grep -q '无法创建存档文件夹' "$log" || fail "the game did not say why it cannot start"
}

new_player() { press_enter_until_saved && has_cultivated; }
remembered_player() { [[ $(cksum <"$save") != "$first_run" ]]; }

run_and_stop new_player
first_run=$(cksum <"$save")
run_and_stop remembered_player
no_data_folder
if grep -E '\.qml|Cannot open file' "$log"; then fail "the screens gave warnings"; fi
echo "real window: signed in, saved, quit, came back without a key, and said why it cannot start"
