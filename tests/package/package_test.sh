#!/usr/bin/env bash
# Makes the Debian package from the build as `cpack -G DEB` does and reads its control fields and
# its files with dpkg-deb, as apt would.
#
#   package_test.sh BUILD TEMP SOURCE
set -euo pipefail
build=$1 temp=$2 source=$3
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
# Every language's category library, under its UTF-8 file names (Hauptstädte.pz), with a checksum
# for each as dpkg --verify reads them.
datadir=usr/share/games/gallowby/categories
(cd "$source/resources/categories" && find . -type f -name '*.pz' -printf "$datadir/%P\n" |
    LC_ALL=C sort) >"$temp/expected"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n "s|^\./\($datadir/.*\.pz\)$|\1|p" |
    LC_ALL=C sort >"$temp/packaged"
if ! diff -u "$temp/expected" "$temp/packaged"; then
    echo "FAILED: the package's category files differ from the shipped ones"
    failures=$((failures + 1))
fi
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./md5sums | sed -n "s|^[0-9a-f]*  \($datadir/.*\)$|\1|p" |
    LC_ALL=C sort >"$temp/summed"
if ! diff -u "$temp/expected" "$temp/summed"; then
    echo "FAILED: the package's checksums do not name every category file"
    failures=$((failures + 1))
fi
exit $((failures > 0))
