#!/usr/bin/env bash
# The launcher and the game's window know each other: an X11 shell links a window to its desktop
# entry by the window's class (WM_CLASS) and the entry's StartupWMClass, a Wayland shell by the
# window's app id and the entry's file name. Both are read from the build as the shells read them:
# the class from the window the game maps on an X server of its own (xprop), the app id from what
# the game sends a Wayland compositor of its own (weston, headless).
#
#   window_identity_test.sh GAME DESKTOP_ENTRY TEMP
set -u
game=$1 entry=$2 temp=$3
rm -rf "$temp" && mkdir -p "$temp/categories" "$temp/data" "$temp/config" "$temp/state" "$temp/runtime"
chmod 700 "$temp/runtime"
printf 'Abc\r\nCATEGORY=ON\r\n' >"$temp/categories/Tests.pz"
export XDG_DATA_HOME=$temp/data XDG_CONFIG_HOME=$temp/config XDG_STATE_HOME=$temp/state
export XDG_RUNTIME_DIR=$temp/runtime QT_ACCESSIBILITY=0
unset QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR DISPLAY WAYLAND_DISPLAY
failures=0
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
app_id=$(basename "$entry" .desktop)
[ -n "$wm_class" ] || fail "$entry names no StartupWMClass"

# X11: the class is the second string of WM_CLASS.
mkfifo "$temp/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$temp/display" >"$temp/xvfb.log" 2>&1 &
pids+=($!)
read -r number <"$temp/display"
DISPLAY=:$number QT_QPA_PLATFORM=xcb "$game" --categories "$temp/categories" >"$temp/x11.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
window=$(DISPLAY=:$number timeout 60 xdotool search --sync --all --onlyvisible --pid "$game_pid" \
    --name '^Gallowby$' | head -n 1)
if [ -z "$window" ]; then
    fail "no game window on the X server: $(cat "$temp/x11.log")"
else
    class=$(DISPLAY=:$number xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
    echo "X11 window class: $class; StartupWMClass: $wm_class"
    [ "$class" = "$wm_class" ] || fail "the window's class is '$class', the entry's StartupWMClass '$wm_class'"
fi
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null

# Wayland: the app id the game sets on its window, as the protocol log shows it. The game quits
# by itself once its window has been painted, so its window had been set up whole by then.
weston --backend=headless-backend.so --use-pixman --socket=gallowby-identity --idle-time=0 \
    >"$temp/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/gallowby-identity" ] && break
    sleep 0.1
done
WAYLAND_DISPLAY=gallowby-identity QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    GALLOWBY_BENCH_EXIT_AFTER_PAINT=1 timeout 60 "$game" --categories "$temp/categories" \
    >"$temp/wayland.out" 2>"$temp/wayland.log"
status=$?
sent=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$temp/wayland.log" | head -n 1)
echo "Wayland app id: $sent; desktop entry: $app_id.desktop"
if [ "$status" -ne 0 ]; then
    fail "the game on weston ended with status $status: $(grep -v '^\[' "$temp/wayland.log" | tail -n 5)"
fi
[ "$sent" = "$app_id" ] || fail "the window's app id is '$sent', the desktop entry $app_id.desktop"

[ "$failures" -eq 0 ] && echo "passed"
exit $((failures > 0))
