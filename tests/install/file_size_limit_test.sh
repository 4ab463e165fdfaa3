#!/usr/bin/env bash
# The game under a file size limit (ulimit -f): a write past it fails as any failed write does, it
# is reported, and it never kills the game (SIGXFSZ) nor leaves a temporary file or folder.
#
#   file_size_limit_test.sh <gallowby executable> <edit driver module> <work folder>
set -euo pipefail
game=$1 driver=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state

# A first start that may not write a single byte: no folder is made, nothing is left beside it, and
# the window still opens.
status=0
(
    ulimit -f 0
    XDG_DATA_HOME=$work/data GALLOWBY_BENCH_EXIT_AFTER_PAINT=1 timeout 60 "$game"
) >"$work/first-start.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "the first start under ulimit -f 0 ended with status $status"
[ ! -e "$work/data/gallowby" ] || fail "a category folder was made that could not be filled"
[ -z "$(ls -A "$work/data" 2>/dev/null)" ] || fail "left in the data folder: $(ls -A "$work/data")"

# A save larger than the limit: switching a 750 KB category off under a 500 KB limit.
folder=$work/categories
mkdir -p "$folder"
for i in $(seq 1 30000); do printf 'PUZZLE NUMBER %08d\r\n' "$i"; done >"$folder/Animals.pz"
printf 'CATEGORY=ON\r\n' >>"$folder/Animals.pz"
printf 'Robin\r\nCATEGORY=ON\r\n' >"$folder/Birds.pz"
cp "$folder/Animals.pz" "$work/Animals.before"
status=0
(
    ulimit -f 500
    LD_PRELOAD=$driver timeout 60 "$game" --categories "$folder"
) >"$work/edit.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "the save under ulimit -f 500 ended with status $status: $(cat "$work/edit.log")"
grep -q "^message box: .*File too large" "$work/edit.log" ||
    fail "the player was not told the save was too large: $(cat "$work/edit.log")"
cmp -s "$work/Animals.before" "$folder/Animals.pz" || fail "Animals.pz changed"
[ "$(ls -A "$folder")" = "$(printf 'Animals.pz\nBirds.pz')" ] ||
    fail "left in the category folder: $(ls -A "$folder")"
rm -rf "$work"
echo "file size limit test passed"
