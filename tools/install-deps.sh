#!/usr/bin/env bash
# Installs the Debian 12 packages that Gallowby needs (only those that are missing): by default
# what building and playing the game needs; with --tests also what the test suite needs, with
# --bench what the benchmarks need, with --package what making the Debian package needs, with
# --shots what tools/window-shots.sh needs. apt-get needs root: the script goes through sudo when
# it is not run as root (on a machine without sudo, run it as root).
#
#   bash tools/install-deps.sh [--tests] [--bench] [--package] [--shots]
set -euo pipefail
packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libpulse-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation2
)
for option in "$@"; do
    case "$option" in
    --tests)
        # GoogleTest; the validators of the installed desktop entry and AppStream metadata and
        # `file` for the icons' sizes (the install test); Xvfb to look at the windows; Python,
        # hunspell and its English, German, French and Spanish dictionaries for the shipped
        # categories' checker; dpkg-dev to make the Debian package whose fields a test reads; a
        # PulseAudio server and parec to record the sounds; gdk-pixbuf's thumbnailer with its SVG
        # loader to draw the scalable icon. The screen reader test: Orca, a silent
        # speech-dispatcher (its ALSA plugin plays into ALSA's null device), the AT-SPI and D-Bus
        # daemons, gdbus to wait for them, a window manager and xdotool to type. The window's
        # class (xprop) and app id as shells read them: an X server and a Wayland compositor
        # (weston) with Qt's Wayland platform plugin.
        packages+=(libgtest-dev libgmock-dev googletest desktop-file-utils appstream
            file xvfb xauth python3 hunspell hunspell-en-us hunspell-de-de hunspell-fr hunspell-es
            dpkg-dev pulseaudio pulseaudio-utils libgdk-pixbuf2.0-bin librsvg2-common
            orca speech-dispatcher speech-dispatcher-audio-plugins at-spi2-core dbus
            libglib2.0-bin openbox xdotool x11-utils weston qt6-wayland)
        ;;
    --bench) packages+=(libbenchmark-dev) ;;
    # cpack -G DEB: dpkg-shlibdeps, and `file` to find the programs among the files.
    --package) packages+=(dpkg-dev file) ;;
    # An X server of its own, a window manager, keys typed into it, and grabbing and comparing;
    # Qt's GTK 3 platform theme for shots in a desktop theme's colours.
    --shots) packages+=(xvfb openbox xdotool x11-utils imagemagick qt6-gtk-platformtheme) ;;
    *)
        echo "usage: $0 [--tests] [--bench] [--package] [--shots]" >&2
        exit 2
        ;;
    esac
done
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}" >&2
            echo "Installing them needs root: run this script as root (there is no sudo here)." >&2
            exit 1
        fi
        sudo_cmd=(sudo)
    fi
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
