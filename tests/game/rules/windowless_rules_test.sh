#!/usr/bin/env bash
# game/rules runs without a window: it tells its view what happened and leaves the showing to the
# window. Linking keeps Qt out of it, but a call on the view is plain C++ and links anyway, so the
# sources are read for the window's own work: letting events run, running a dialog, moving the
# focus, raising or activating a window, and any Qt header. Comments may name it; code may not.
#
#   windowless_rules_test.sh RULES_DIR
set -euo pipefail
rules=${1:?usage: $0 RULES_DIR}
shopt -s nullglob
sources=("$rules"/*.h "$rules"/*.cpp)
if [ ${#sources[@]} -eq 0 ]; then
    echo "no sources in $rules" >&2
    exit 2
fi
window_work='[Pp]rocess[A-Za-z]*Events *\(|[A-Za-z]*Dialog *\(|(^|[^A-Za-z])exec *\(|[Ff]ocus[A-Za-z]* *\(|[Aa]ctivate[A-Za-z]* *\(|(^|[^A-Za-z])raise *\(|# *include *<Q'
found=0
for source in "${sources[@]}"; do
    if sed 's://.*$::' "$source" | grep -nE "$window_work" | sed "s:^:$source\::"; then
        found=1
    fi
done
if [ $found -ne 0 ]; then
    echo "window work in $rules (above): the round tells its view; the window does this" >&2
    exit 1
fi
echo "game/rules does no window work"
