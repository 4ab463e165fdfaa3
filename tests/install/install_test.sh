#!/usr/bin/env bash
# The install as a player gets it: installs the build into a fresh prefix, checks the file list
# and the desktop files, then plays the installed game from that prefix with a fresh data folder:
# the folder is made holding the shipped categories, an edit lands there, and the prefix stays as
# installed.
#
#   install_test.sh <build folder> <source folder> <version> <edit driver module> <work folder>
set -euo pipefail
build=$1 source=$2 version=$3 driver=$4 work=$5
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
data=$work/data
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"

# The file list: the program's files laid out as Debian installs games, and the desktop's.
id=com.example.gallowby
{
    echo games/gallowby
    echo lib/games/gallowby/libgallowby_sound.so
    echo share/applications/$id.desktop
    echo share/doc/gallowby/changelog.gz
    echo share/doc/gallowby/copyright
    echo share/games/gallowby/Gallowby.html
    for scale in "" @2x @3x; do
        echo "share/games/gallowby/clips/102$scale.gif"
    done
    echo share/games/gallowby/gpl-3.0.txt
    # Every language's library, its accented file names as they are in the source.
    (cd "$source/resources/categories" && find . -type f -name '*.pz' -printf '%P\n' |
        sed 's|^|share/games/gallowby/categories/|')
    for file in "$source"/translations/gallowby_*.ts; do
        echo "share/games/gallowby/translations/$(basename "$file" .ts).qm"
    done
    for size in 16 24 32 48 64 128 256 512; do
        echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo share/man/man6/gallowby.6.gz
    echo share/metainfo/$id.metainfo.xml
} | LC_ALL=C sort >"$work/expected"
(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" || fail "the installed files differ from the list"
for size in 16 24 32 48 64 128 256 512; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "$size x $size" ||
        fail "the ${size}x${size} icon is not $size pixels"
done
# The scalable icon as the desktop draws it: gdk-pixbuf's SVG loader (librsvg).
gdk-pixbuf-thumbnailer -s 512 "$prefix/share/icons/hicolor/scalable/apps/$id.svg" "$work/svg.png" &&
    file "$work/svg.png" | grep -q "512 x 512" || fail "the scalable icon does not render"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate is not installed: the desktop entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
        fail "appstreamcli validate"
else
    echo "appstreamcli is not installed: the AppStream metadata is not validated"
fi
# Every screenshot the metadata names is one made by tools/appstream-shots.sh, of the size named.
shots=$(grep -o '<image [^>]*>[^<]*</image>' "$prefix/share/metainfo/$id.metainfo.xml" || true)
[ "$(grep -c . <<<"$shots")" -ge 2 ] || fail "the AppStream metadata names fewer than two screenshots"
grep -q '<screenshot type="default">' "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "no default screenshot"
while read -r image; do
    width=$(sed -n 's/.*width="\([0-9]*\)".*/\1/p' <<<"$image")
    height=$(sed -n 's/.*height="\([0-9]*\)".*/\1/p' <<<"$image")
    name=$(sed -n 's|.*/\([^/<]*\)</image>|\1|p' <<<"$image")
    shot=$source/resources/desktop/screenshots/$name
    [ -f "$shot" ] || fail "the screenshot $name is not in resources/desktop/screenshots"
    file "$shot" | grep -q "PNG image data, $width x $height," ||
        fail "the screenshot $name is not $width x $height: $(file -b "$shot")"
done <<<"$shots"

# --version opens no window, so it needs no window system.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/games/gallowby" --version)" = "Gallowby $version" ] ||
    fail "--version"

# Playing must leave the prefix exactly as installed.
(cd "$prefix" && find . -printf '%P %m\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + |
    LC_ALL=C sort) >"$work/prefix-before"

export XDG_DATA_HOME=$data QT_QPA_PLATFORM=offscreen
# An English desktop, whatever the one running the test speaks.
export LANGUAGE=en LC_ALL=C.UTF-8
# First start: quits after the first paint, having made and filled the player's folder.
GALLOWBY_BENCH_EXIT_AFTER_PAINT=1 timeout 60 "$prefix/games/gallowby" >"$work/first-start.log" 2>&1 ||
    fail "the first start failed: $(cat "$work/first-start.log")"
# The English categories, file for file: the language subfolders beside them are not English.
(cd "$source/resources/categories" && find . -maxdepth 1 -type f -name '*.pz' -printf '%P\n' |
    LC_ALL=C sort) >"$work/shipped-categories"
(cd "$data/gallowby" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort) >"$work/filled-folder"
diff -u "$work/shipped-categories" "$work/filled-folder" ||
    fail "the new folder does not hold the shipped categories"
while read -r name; do
    cmp -s "$source/resources/categories/$name" "$data/gallowby/$name" ||
        fail "$name differs from the shipped file"
done <"$work/shipped-categories"

# A first start on a German desktop fills a folder of its own with the installed German library,
# accented names and all.
if [ -d "$source/resources/categories/de" ]; then
    XDG_DATA_HOME=$work/data-de LANGUAGE=de GALLOWBY_BENCH_EXIT_AFTER_PAINT=1 timeout 60 \
        "$prefix/games/gallowby" >"$work/first-start-de.log" 2>&1 ||
        fail "the German first start failed: $(cat "$work/first-start-de.log")"
    (cd "$source/resources/categories/de" && find . -type f -name '*.pz' -printf '%P\n' |
        LC_ALL=C sort) >"$work/shipped-de"
    (cd "$work/data-de/gallowby" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort) \
        >"$work/filled-de"
    diff -u "$work/shipped-de" "$work/filled-de" ||
        fail "the German first start did not fill the folder with the German library"
fi

# An edit: the first category (Animals) is switched off in Category Options.
LD_PRELOAD=$driver timeout 60 "$prefix/games/gallowby" >"$work/edit.log" 2>&1 ||
    fail "the edit run failed: $(cat "$work/edit.log")"
grep -q "CATEGORY=ON" "$source/resources/categories/Animals.pz" || fail "Animals is shipped off"
grep -q "CATEGORY=OFF" "$data/gallowby/Animals.pz" || fail "the edit did not land in the folder"
for file in "$source"/resources/categories/*.pz; do
    name=$(basename "$file")
    [ "$name" = Animals.pz ] || cmp -s "$file" "$data/gallowby/$name" || fail "$name changed"
done

(cd "$prefix" && find . -printf '%P %m\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + |
    LC_ALL=C sort) >"$work/prefix-after"
diff -u "$work/prefix-before" "$work/prefix-after" || fail "playing changed the install prefix"
rm -rf "$work"
echo "install test passed"
