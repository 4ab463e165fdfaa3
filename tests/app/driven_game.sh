# Sourced by the stop tests: runs the built game ($game) with the driver module ($driver) in the
# background, as a player's session would, and stops it. Tests wait on the driver's "ready" line,
# never for a time.

# start_driven HOME [NAME=VALUE...]: starts the game with those settings in its environment, its
# output in HOME, and waits for the driver to say "ready". Sets `pid`; returns 1, once the game has
# ended, when the driver never got ready.
start_driven() {
    local home=$1 line=
    shift
    mkfifo "$home/out"
    env "$@" QT_QPA_PLATFORM=offscreen LD_PRELOAD="$driver" "$game" >"$home/out" 2>"$home/err" &
    pid=$!
    exec 3<"$home/out"
    read -r line <&3
    if [ "$line" != ready ]; then
        wait "$pid"
        exec 3<&-
        return 1
    fi
}

# stop_driven SIGNAL: sends SIGNAL to the game and waits for it to end. Sets `status`.
stop_driven() {
    kill -s "$1" "$pid"
    wait "$pid"
    status=$?
    exec 3<&-
}
