#!/usr/bin/env bash
# A first start in the desktop's language, as a player makes it: a fresh home and fresh XDG
# folders, the language in the environment, and the game run until its first paint. The new
# category folder must hold the shipped library of the language the windows chose, file for file
# and byte for byte, and nothing else.
#
#   first_start_language_test.sh GAME LIBRARY TEMP NAME=VALUE...
# LIBRARY is the shipped library's source folder (resources/categories or one of its language
# subfolders); each NAME=VALUE is a locale variable of the start (LANGUAGE=de, LANG=de_DE.UTF-8).
set -euo pipefail
game=$1 library=$2 temp=$3
shift 3
rm -rf "$temp" && mkdir -p "$temp/home" "$temp/runtime"
chmod 700 "$temp/runtime"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

env -i PATH=/usr/bin:/bin HOME="$temp/home" XDG_RUNTIME_DIR="$temp/runtime" \
    XDG_DATA_HOME="$temp/data" XDG_CONFIG_HOME="$temp/config" XDG_STATE_HOME="$temp/state" \
    QT_QPA_PLATFORM=offscreen GALLOWBY_BENCH_EXIT_AFTER_PAINT=1 "$@" \
    timeout 60 "$game" >"$temp/start.log" 2>&1 || fail "the first start failed: $(cat "$temp/start.log")"

(cd "$library" && find . -maxdepth 1 -type f -name '*.pz' -printf '%P\n' | LC_ALL=C sort) >"$temp/expected"
[ -s "$temp/expected" ] || fail "no category files in $library"
(cd "$temp/data/gallowby" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort) >"$temp/filled"
diff -u "$temp/expected" "$temp/filled" || fail "the new folder does not hold the library of $library"
while IFS= read -r name; do
    cmp -s "$library/$name" "$temp/data/gallowby/$name" || fail "$name differs from the shipped file"
done <"$temp/expected"
rm -rf "$temp"
echo "the first start under $* filled the folder from $library"
