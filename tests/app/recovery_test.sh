#!/usr/bin/env bash
# Puzzles typed into the puzzle editor survive a game that is stopped before they are saved: by
# SIGKILL (nothing can be saved then), by SIGTERM (a logout, which nobody can answer), SIGHUP (a
# closed terminal) and SIGINT (Ctrl+C in it). The
# driver module edits the first category, adds two puzzles and says "ready"; the test stops the
# game, starts it again and has the driver answer the question at the start with its default
# button, Yes. The puzzles must then be in the category's file, and the record gone.
#
#   recovery_test.sh GAME DRIVER TEMP
set -u
game=$1 driver=$2 temp=$3
rm -rf "$temp" && mkdir -p "$temp"
failures=0
fail() {
    echo "FAILED ($1): $2"
    failures=$((failures + 1))
}

# Background jobs of a shell without job control ignore SIGINT; with it they take it as a
# terminal's foreground program does.
set -m
source "$(dirname "$0")/driven_game.sh"
for signal in KILL TERM HUP INT; do
    home=$temp/$signal
    mkdir -p "$home/config" "$home/state" "$home/data"
    export XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state XDG_DATA_HOME=$home/data
    if ! start_driven "$home" GALLOWBY_DRIVER_TYPE='Quokka on a unicycle|Yak in a hammock'; then
        fail "$signal" "the driver did not get ready: $(cat "$home/err")"
        continue
    fi
    stop_driven "$signal"
    expected=0
    [ "$signal" = KILL ] && expected=137
    [ "$status" -eq "$expected" ] || fail "$signal" "the game exited with $status, not $expected"
    grep -q 'Quokka on a unicycle' "$home/data/gallowby/Animals.pz" &&
        fail "$signal" "the puzzles were saved without OK"

    QT_QPA_PLATFORM=offscreen LD_PRELOAD=$driver GALLOWBY_DRIVER_ANSWER=1 \
        timeout 60 "$game" >"$home/restart.out" 2>"$home/restart.err"
    status=$?
    [ "$status" -eq 0 ] || fail "$signal" "the restart exited with $status: $(cat "$home/restart.err")"
    question="message box: The game stopped while you were editing Animals: 2 puzzles added. Restore them?"
    grep -qxF "$question" "$home/restart.out" ||
        fail "$signal" "the restart did not offer the puzzles: $(cat "$home/restart.out")"
    for puzzle in 'Quokka on a unicycle' 'Yak in a hammock'; do
        grep -qF "$puzzle" "$home/data/gallowby/Animals.pz" ||
            fail "$signal" "'$puzzle' is not in Animals.pz after Yes"
    done
    if ls "$home/state/gallowby/"*.recovery >/dev/null 2>&1; then
        fail "$signal" "the record stayed after the puzzles were restored"
    fi
done
[ "$failures" -eq 0 ] && echo "the typed puzzles survived every stop"
exit $((failures > 0))
