#!/usr/bin/env bash
# Makes the screenshots that the AppStream metadata shows in a software centre, from the real
# window of a build: tools/window-shots.sh plays the game on its own X server under openbox, and
# each chosen shot is cut to the game's windows with their frames (the screen around them is
# black). The files are committed in resources/desktop/screenshots/ and published beside the web
# page at the address the metadata names; run this after a change to what the window shows:
#
#   tools/appstream-shots.sh BUILD_BIN_DIR [OUT_DIR]      (or: cmake --build build --target gallowby_screenshots)
#
# Needs what window-shots.sh needs: tools/install-deps.sh --shots.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 BUILD_BIN_DIR [OUT_DIR]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
out=${2:-$here/../resources/desktop/screenshots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$here/window-shots.sh" "$1" "$work" >/dev/null
# The lost round: the phrase shown in red beside the whole figure. The category editor over the
# game: the categories are the player's to change.
convert "$work/2-lost.png" -trim +repage -strip "$out/gallowby-round.png"
convert "$work/4-categories.png" -trim +repage -strip "$out/gallowby-categories.png"
for file in "$out"/gallowby-round.png "$out"/gallowby-categories.png; do
    identify -format '%f %wx%h\n' "$file"
done
