#!/usr/bin/env bash
# Takes screenshots of the game's windows, so that two builds can be compared pixel for pixel
# and a reader of each language can check the wording in its place: the main window at start, a
# lost round, the solve dialog, the category editor, the puzzle editor, the category options, the
# about box, the statistics, Add Shipped Categories and the window of a status too long for its
# line. The game runs on its own X server (Xvfb) under openbox, on a temporary copy of
# tools/window-shots/ (one puzzle in the one category that is on, so every run plays the same
# phrase), with its XDG folders in a temporary folder.
#
#   tools/window-shots.sh [--language en|de|fr|es] BUILD_BIN_DIR OUT_DIR [GTK_THEME]
#
# BUILD_BIN_DIR holds the gallowby executable (a build's bin/ or an install's games/). OUT_DIR
# receives 1-start.png 2-lost.png 3-solve.png 4-categories.png 5-puzzles.png 6-options.png
# 7-about.png 8-statistics.png 9-shipped.png 10-status.png. Compare two runs with:
#   compare -metric AE before/1-start.png after/1-start.png null:
# The game speaks the language given (English unless told), whatever the desktop running this.
# Without GTK_THEME the windows have Qt's own light look; with it (Adwaita:dark, HighContrast,
# HighContrastInverse) they take that theme's colours through Qt's GTK 3 platform theme.
# Needs Xvfb, openbox, xdotool, xprop and ImageMagick: tools/install-deps.sh --shots.
set -euo pipefail
language=en
if [ "${1:-}" = --language ]; then
    language=${2:-}
    shift 2 || true
fi
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 [--language en|de|fr|es] BUILD_BIN_DIR OUT_DIR [GTK_THEME]" >&2
    exit 2
fi
# Per language: the titles the script waits for and the access keys it presses, in the order
# solve, category editor, puzzle editor, category options, about, statistics, shipped
# categories, status | Categories menu, its Edit, Options and Shipped items, Help menu, its About,
# Game menu, its Statistics, the category editor's Edit, the puzzle editor's OK.
case "$language" in
en)
    titles=("Guess the remaining letters" "Edit Categories" "Edit Animals" "Category Options"
        "About Gallowby" "Statistics" "Add Shipped Categories" "Status")
    access=(c e o s h a g t e o)
    ;;
de)
    titles=("Errate die übrigen Buchstaben" "Kategorien bearbeiten" "Animals bearbeiten"
        "Kategorie-Optionen" "Über Gallowby" "Statistik" "Mitgelieferte Kategorien hinzufügen"
        "Status")
    access=(k b o m h b s i b o)
    ;;
fr)
    titles=("Devinez les lettres restantes" "Modifier les catégories" "Modifier Animals"
        "Options des catégories" "À propos de Gallowby" "Statistiques"
        "Ajouter les catégories fournies" "État")
    access=(c m o f a p p a m o)
    ;;
es)
    titles=("Adivina las letras que faltan" "Editar categorías" "Editar Animals"
        "Opciones de categorías" "Acerca de Gallowby" "Estadísticas" "Añadir categorías incluidas"
        "Estado")
    access=(c e o i a a j e e c)
    ;;
*)
    echo "$0: no language \"$language\" (en, de, fr or es)" >&2
    exit 2
    ;;
esac
title_solve=${titles[0]} title_categories=${titles[1]} title_puzzles=${titles[2]}
title_options=${titles[3]} title_about=${titles[4]} title_statistics=${titles[5]}
title_shipped=${titles[6]} title_status=${titles[7]}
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
# A folder whose many misnamed files make a start-up notice too long for the status line.
mkdir -p "$work/notices"
cp "$here"/window-shots/*.pz "$work/notices/"
for i in $(seq 30); do
    cp "$here/window-shots/Animals.pz" "$work/notices/Films $i.PZ"
done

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
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=$language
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
wait_window "$title_solve"
shot 3-solve.png
keys Escape
wait_window Gallowby

keys "alt+${access[0]}"
keys "${access[1]}"
wait_window "$title_categories"
shot 4-categories.png
keys "alt+${access[8]}"
wait_window "$title_puzzles"
shot 5-puzzles.png
# The puzzle editor ignores Esc; its OK writes the temporary copy alone.
keys "alt+${access[9]}"
wait_window "$title_categories"
keys Escape
wait_window Gallowby

keys "alt+${access[0]}"
keys "${access[2]}"
wait_window "$title_options"
shot 6-options.png
keys Escape
wait_window Gallowby

keys "alt+${access[4]}"
keys "${access[5]}"
wait_window "$title_about"
shot 7-about.png
keys Escape
wait_window Gallowby

keys "alt+${access[6]}"
keys "${access[7]}"
wait_window "$title_statistics"
shot 8-statistics.png
keys Escape
wait_window Gallowby

keys "alt+${access[0]}"
keys "${access[3]}"
wait_window "$title_shipped"
shot 9-shipped.png
keys Escape
wait_window Gallowby

# Again on the folder of misnamed files: a click on the status line opens its notice whole.
keys ctrl+q
wait "${pids[-1]}" || true
unset 'pids[-1]'
"$bin/gallowby" --categories "$work/notices" >"$work/game-notices.log" 2>&1 &
pids+=($!)
wait_window Gallowby
game=$(xdotool getactivewindow)
# The status line lies in the lower part of the window, above the letters.
height=$(xdotool getwindowgeometry --shell "$game" | sed -n 's/^HEIGHT=//p')
xdotool mousemove --window "$game" 170 $((height - 74)) click 1
xdotool mousemove 1023 767
wait_window "$title_status"
shot 10-status.png
