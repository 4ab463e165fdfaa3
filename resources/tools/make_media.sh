#!/usr/bin/env bash
# Rebuilds Gallowby's generated media in resources/media from the programs beside this script:
# draw_media.cpp (pictures, icon, the launcher's icons in media/icons and the win clip's frames,
# drawn with Qt), make_waves.py (the three sounds) and ImageMagick's convert (the frames joined
# into an animated GIF).
#
# The generated files are committed, so a normal build never runs this. Run it by hand after
# changing a generator:   resources/tools/make_media.sh [--preview <folder>]
# Needs: g++, pkg-config, Qt 6 Gui development files, python3, ImageMagick.
set -euo pipefail

tools=$(cd "$(dirname "$0")" && pwd)
media=$(cd "$tools/../media" && pwd)
preview=()
if [ "${1:-}" = "--preview" ]; then
    mkdir -p "$2"
    preview=("$(cd "$2" && pwd)")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck disable=SC2046 # pkg-config prints several words on purpose
g++ -std=c++20 -O2 -Wall -Wextra -fPIC "$tools/draw_media.cpp" -o "$work/draw_media" \
    $(pkg-config --cflags --libs Qt6Gui)
mkdir -p "$work/frames" "$media/icons"
QT_QPA_PLATFORM=offscreen "$work/draw_media" "$media" "$work/frames" "${preview[@]}"

# Twelve frames at 6 a second: GIF delays are whole hundredths, so 17, 17, 16 repeated gives
# exactly 2 seconds a loop. One palette for all frames keeps the colours steady from frame to
# frame; -loop 0 repeats for ever. One clip per scale: win.gif, win@2x.gif, win@3x.gif.
for at in "" "@2x" "@3x"; do
    frames=()
    for i in $(seq -w 0 11); do frames+=("$work/frames/frame$i$at.png"); done
    convert "${frames[@]}" +append -colors 256 -unique-colors "$work/palette$at.png"
    args=()
    for i in "${!frames[@]}"; do
        if [ $((i % 3)) -eq 2 ]; then args+=(-delay 16); else args+=(-delay 17); fi
        args+=("${frames[$i]}")
    done
    convert -dispose none "${args[@]}" -remap "$work/palette$at.png" -loop 0 "$media/win$at.gif"
done

python3 "$tools/make_waves.py" "$media"
echo "media written to $media"
