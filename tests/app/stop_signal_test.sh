#!/usr/bin/env bash
# A stop signal ends the built game as its Exit does: for SIGTERM (a logout, systemctl --user
# stop), SIGHUP (a closed terminal) and SIGINT (Ctrl+C in it), a game whose window the player moved
# exits with status 0 and has saved the window's place. The driver module moves the window and says
# "ready"; the test waits for that line, never for a time.
#
#   stop_signal_test.sh GAME DRIVER TEMP
set -u
game=$1 driver=$2 temp=$3
rm -rf "$temp" && mkdir -p "$temp"
# Background jobs of a shell without job control ignore SIGINT; with it they take it as a
# terminal's foreground program does.
set -m
failures=0

source "$(dirname "$0")/driven_game.sh"
for signal in TERM HUP INT; do
    home=$temp/$signal
    mkdir -p "$home/config" "$home/state" "$home/data"
    if ! start_driven "$home" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" \
        XDG_DATA_HOME="$home/data" GALLOWBY_DRIVER_MOVE_TO=123,77; then
        echo "FAILED ($signal): the driver did not get ready: $(cat "$home/err")"
        failures=$((failures + 1))
        continue
    fi
    stop_driven "$signal"
    settings=$home/config/gallowby/settings.ini
    if [ "$status" -ne 0 ]; then
        echo "FAILED ($signal): the game exited with status $status: $(cat "$home/err")"
        failures=$((failures + 1))
    elif ! grep -qx 'x=123' "$settings" 2>/dev/null || ! grep -qx 'y=77' "$settings"; then
        echo "FAILED ($signal): the window's place was not saved: $(cat "$settings" 2>&1)"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] && echo "every stop signal ended the game as Exit does"
exit $((failures > 0))
