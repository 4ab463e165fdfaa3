#!/usr/bin/env bash
# Makes the Debian package from the build as `cpack -G DEB` does and reads its control fields with
# dpkg-deb, as apt would.
#
#   package_test.sh BUILD TEMP
set -euo pipefail
build=$1 temp=$2
rm -rf "$temp" && mkdir -p "$temp"
# gzip instead of xz: the fields are the same, the test is much quicker.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$temp" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$temp/cpack.log" 2>&1 ||
    { cat "$temp/cpack.log"; exit 1; }
deb=$(ls "$temp"/gallowby_*.deb)
failures=0
expect_field() {
    local field=$1 wanted=$2 value
    value=$(dpkg-deb -f "$deb" "$field")
    if ! grep -qwF -- "$wanted" <<<"$value"; then
        echo "FAILED: $field is '$value', should name $wanted"
        failures=$((failures + 1))
    fi
}
expect_field Depends fonts-liberation2
expect_field Recommends qt6-wayland
expect_field Recommends qt6-translations-l10n
exit $((failures > 0))
