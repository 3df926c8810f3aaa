#!/usr/bin/env bash
# Starts the real program on an X display with an empty data folder: a new player signs in with one key and a
# save is written, a second copy is turned away with a window that the player closes, and SIGTERM saves and
# ends the game cleanly. With a file where the data folder goes, a window says why the game cannot start, and
# so it does for a save that is a link to a disk not mounted, which stays. A folder renamed under a running game
# takes the game along, and a second game at the old name plays on a save of its own.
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

# Of the game with the process id given, if any.
press_enter_until_saved() {
    local window
    window=$(xdotool search --onlyvisible ${1:+--pid "$1"} --name '^Morvane$' | tail -1) || return
    [[ -n $window ]] || return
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

# The save on a disk that is not mounted: the game must neither start anew nor replace the link.
link_to_nowhere() {
    local away=$XDG_DATA_HOME/away target=$XDG_DATA_HOME/unmounted/saveData.vardenix
    mv "$save" "$away"
    ln -s "$target" "$save"
    "$game" >>"$log" 2>&1 &
    local pid=$!
    wait_for close_refusal
    if wait $pid; then fail "the game started on a link to nowhere"; fi
    grep -q '文件链接指向的位置不存在' "$log" || fail "the game did not say why it cannot start on the link"
    [[ $(readlink "$save") == "$target" ]] || fail "the link to nowhere was replaced"
    rm "$save"
    mv "$away" "$save"
}

# The time at which the player of a save began, which tells two players apart.
player_of() { grep -o '"createTimeFix":"[^"]*"' "$1"; }
saved_since() { [[ $(cksum <"$1") != "$2" ]]; }

# Each game keeps to its own folder: the first saves into the folder where it went, the second into the new one.
moved_folder() {
    local folder=$XDG_DATA_HOME/morvane moved=$XDG_DATA_HOME/moved
    "$game" >>"$log" 2>&1 &
    local first=$!
    wait_for remembered_player
    mv "$folder" "$moved"
    "$game" >>"$log" 2>&1 &
    local second=$!
    wait_for new_player_of $second
    local before_first before_second
    before_first=$(cksum <"$moved/saveData.vardenix")
    before_second=$(cksum <"$save")
    wait_for saved_since "$moved/saveData.vardenix" "$before_first"
    wait_for saved_since "$save" "$before_second"
    kill -TERM $first $second
    wait $first || fail "the first game ended with status $?"
    wait $second || fail "the second game ended with status $?"
    [[ $(player_of "$moved/saveData.vardenix") != "$(player_of "$save")" ]] ||
        fail "the two games wrote one save"
    [[ $(player_of "$moved/saveData.vardenix") == "$first_player" ]] || fail "the first game lost its save"
}

new_player() { press_enter_until_saved && has_cultivated; }
new_player_of() { press_enter_until_saved "$1" && has_cultivated; }
remembered_player() { [[ $(cksum <"$save") != "$first_run" ]]; }

run_and_stop new_player
first_run=$(cksum <"$save")
run_and_stop remembered_player
no_data_folder
link_to_nowhere
first_player=$(player_of "$save")
first_run=$(cksum <"$save")
moved_folder
if grep -E '\.qml|Cannot open file' "$log"; then fail "the screens gave warnings"; fi
echo "real window: signed in, saved, quit, came back without a key, said why it cannot start, and kept to a moved folder"
