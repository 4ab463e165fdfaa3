#!/usr/bin/env bash
# The command line is answered without a window system: no display, no Wayland socket and no
# platform plugin setting, as on a console. Each case: the arguments, the exit status, the stream
# that must hold the text and the text.
#
#   command_line_test.sh GAME TEMP VERSION
set -u
game=$1 temp=$2 version=$3
rm -rf "$temp" && mkdir -p "$temp/home"
failures=0

run_case() {
    local status=$1 stream=$2 text=$3
    shift 3
    env -i PATH=/usr/bin:/bin HOME="$temp/home" XDG_RUNTIME_DIR="$temp" \
        "$game" "$@" >"$temp/out" 2>"$temp/err"
    local actual=$?
    local where="$temp/out"
    [ "$stream" = stderr ] && where="$temp/err"
    if [ "$actual" -ne "$status" ] || ! grep -qF -- "$text" "$where"; then
        echo "FAILED: gallowby $* -> exit $actual (expected $status and '$text' on $stream)"
        echo "  stdout: $(cat "$temp/out")"
        echo "  stderr: $(cat "$temp/err")"
        failures=$((failures + 1))
    fi
}

run_case 1 stderr "Unknown option 'bogus'." --bogus
run_case 1 stderr "Unexpected argument 'extra'." extra
run_case 1 stderr "Unexpected argument 'two'." --categories one two
run_case 1 stderr "Missing value after '--categories'." --categories
run_case 0 stdout "--categories <folder>" --help
run_case 0 stdout "Usage: $game [options]" -h
run_case 0 stdout "Gallowby $version" --version
# Qt's own options are left for the application object, not taken for mistakes.
run_case 0 stdout "Gallowby $version" -platform offscreen --version
run_case 0 stdout "Gallowby $version" -style=fusion -reverse --version

# A mistake must not have made any folder of the player's.
if [ -n "$(ls -A "$temp/home")" ]; then
    echo "FAILED: the command line left files in the home folder: $(ls -A "$temp/home")"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "all command-line cases passed"
exit $((failures > 0))
