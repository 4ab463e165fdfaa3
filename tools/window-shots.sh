#!/usr/bin/env bash
# Takes screenshots of the game's windows, so that two builds can be compared pixel for pixel:
# the main window at start, a lost round, the solve dialog, the category editor, the puzzle
# editor, the category options, the about box and the statistics. The game runs on its own X server (Xvfb) under
# openbox, on a temporary copy of tools/window-shots/ (one puzzle in the one category that is on,
# so every run plays the same phrase), with its XDG folders in a temporary folder.
#
#   tools/window-shots.sh BUILD_BIN_DIR OUT_DIR [GTK_THEME]
#
# BUILD_BIN_DIR holds the gallowby executable (a build's bin/ or an install's games/). OUT_DIR
# receives 1-start.png 2-lost.png 3-solve.png 4-categories.png 5-puzzles.png 6-options.png
# 7-about.png 8-statistics.png. Compare two runs with:
#   compare -metric AE before/1-start.png after/1-start.png null:
# Without GTK_THEME the windows have Qt's own light look; with it (Adwaita:dark, HighContrast,
# HighContrastInverse) they take that theme's colours through Qt's GTK 3 platform theme.
# Needs Xvfb, openbox, xdotool, xprop and ImageMagick: tools/install-deps.sh --shots.
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 BUILD_BIN_DIR OUT_DIR [GTK_THEME]" >&2
    exit 2
fi
bin=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox xdotool import compare; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing (tools/install-deps.sh --shots installs it)" >&2
        exit 1
    }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/categories" "$work/data" "$work/config" "$work/state" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
cp "$here"/window-shots/*.pz "$work/categories/"

# A display of our own: Xvfb picks a free number and writes it to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r number <"$work/display"
export DISPLAY=:$number
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
# The same look whatever the desktop running this script: Qt's own style, no theme, no sound.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export QT_QPA_PLATFORM=xcb QT_AUTO_SCREEN_SCALE_FACTOR=0 QT_ACCESSIBILITY=0
export LANG=C.UTF-8 LC_ALL=C.UTF-8
if [ $# -eq 3 ]; then
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$3
fi

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# openbox has taken the screen once it sets the root window's supporting-WM property.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
# The pointer stays in the screen's far corner, off every window, so no hover shows.
xdotool mousemove 1023 767

"$bin/gallowby" --categories "$work/categories" >"$work/game.log" 2>&1 &
pids+=($!)

# Waits until a visible window of that exact title is active.
wait_window() {
    local id
    for _ in $(seq 200); do
        # A window may vanish while xdotool walks the tree: that search fails and is repeated.
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ]; then
            return 0
        fi
        sleep 0.1
    done
    echo "the window \"$1\" never became active; active: $(xdotool getactivewindow getwindowname 2>&1)" >&2
    return 1
}

# Saves the screen once it has stopped changing (two grabs in a row alike), as the game has
# painted what the last key asked for.
shot() {
    local file=$out/$1 previous=$work/previous.png current=$work/current.png
    import -window root "$previous"
    for _ in $(seq 100); do
        sleep 0.2
        import -window root "$current"
        if [ "$(compare -metric AE "$previous" "$current" null: 2>&1 || true)" = 0 ]; then
            mv "$current" "$file"
            echo "$1"
            return 0
        fi
        mv "$current" "$previous"
    done
    echo "the screen never settled for $1" >&2
    return 1
}

keys() {
    xdotool key --clearmodifiers "$@"
}

wait_window Gallowby
shot 1-start.png

# Six letters that "Polar Bear" lacks: six misses lose the round.
for letter in c d f g h j; do
    keys "$letter"
done
shot 2-lost.png

# F2 starts the next round (the same phrase); Enter presses Solve.
keys F2
keys Return
wait_window "Guess the remaining letters"
shot 3-solve.png
keys Escape
wait_window Gallowby

keys alt+c
keys e
wait_window "Edit Categories"
shot 4-categories.png
keys alt+e
wait_window "Edit Animals"
shot 5-puzzles.png
# The puzzle editor ignores Esc; its OK writes the temporary copy alone.
keys alt+o
wait_window "Edit Categories"
keys Escape
wait_window Gallowby

keys alt+c
keys o
wait_window "Category Options"
shot 6-options.png
keys Escape
wait_window Gallowby

keys alt+h
keys a
wait_window "About Gallowby"
shot 7-about.png
keys Escape
wait_window Gallowby

keys alt+g
keys t
wait_window Statistics
shot 8-statistics.png
keys Escape
wait_window Gallowby
