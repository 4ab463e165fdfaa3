#!/usr/bin/env python3
"""Every dialog of the game shows its whole title in Qt's own Wayland title bar.

Where the compositor leaves the decoration to the window (weston does), Qt draws the title bar
itself, with its minimise, maximise and close buttons, and cuts the title off where they begin.
The game runs natively on a headless weston of its own; a driver loaded into it
(dialog_title_driver.cpp) opens each dialog as a player does and says when it is on the screen;
weston-screenshooter takes the screen as the compositor shows it, and the test finds the dialog on
it by its contents and reads the title's ink in the bar above them: it must be as wide as the
title is in the bar's font, not cut short by the buttons.

    dialog_titles_wayland_test.py GAME DRIVER TEMP
"""

import os
import shutil
import signal
import struct
import subprocess
import sys
import time
import zlib
from collections import Counter

# Qt's title bar on Wayland: 30 pixels above the contents, 3 beside them; the title's room begins
# after the border, a gap and the window's icon, and ends a gap before the minimise button, 77
# pixels from the bar's right end. A title cut off there has ink up to that edge.
BAR_HEIGHT = 30
BORDER = 3
TITLE_FROM_LEFT = BORDER + 5 + 22 + 5
ROOM_FROM_RIGHT = 77
# A title drawn whole is as wide as its ink in the bar's font, give or take the rounding of the
# glyphs' edges.
SLACK = 3


def read_png(path):
    """(width, height, rows of (r, g, b) bytes): 8-bit RGB or RGBA PNGs, not interlaced."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, (path, header)
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
        previous = line
        rgb = line if channels == 3 else bytes(b for i, b in enumerate(line) if i % 4 != 3)
        rows.append(bytes(rgb))
    return width, height, rows


def find(screen, grab):
    """The top left of `grab` on `screen`, found by its most varied row and checked whole."""
    sw, sh, srows = screen
    gw, gh, grows = grab
    probe = max(range(gh), key=lambda y: len(set(grows[y][i:i + 3] for i in range(0, gw * 3, 3))))
    for y in range(probe, sh - gh + probe + 1):
        start = srows[y].find(grows[probe])
        while start >= 0:
            if start % 3 == 0:
                x, top = start // 3, y - probe
                if all(srows[top + r][x * 3:(x + gw) * 3] == grows[r] for r in range(gh)):
                    return x, top
            start = srows[y].find(grows[probe], start + 1)
    return None


def title_ink(screen, left, top, width):
    """First and last column of the title's ink in the bar over contents at (left, top)."""
    _, _, rows = screen
    bar_top = top - BAR_HEIGHT
    first_x = left - BORDER + TITLE_FROM_LEFT
    last_x = left - BORDER + width + 2 * BORDER - ROOM_FROM_RIGHT
    band = [rows[y] for y in range(bar_top + 4, bar_top + BAR_HEIGHT - 4)]
    ground = Counter(row[x * 3:x * 3 + 3] for row in band
                     for x in range(first_x, last_x + 1)).most_common(1)[0][0]

    def inked(x):
        return any(sum(abs(a - b) for a, b in zip(row[x * 3:x * 3 + 3], ground)) > 48
                   for row in band)

    columns = [x for x in range(first_x, last_x + 1) if inked(x)]
    return (columns[0], columns[-1], last_x) if columns else None


def screenshot(folder, env):
    """The screen once it has stopped changing: two shots in a row alike."""
    before = None
    for attempt in range(50):
        shot = os.path.join(folder, "shot-%d" % attempt)
        os.makedirs(shot)
        subprocess.run(["weston-screenshooter"], cwd=shot, env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        (name,) = os.listdir(shot)
        current = read_png(os.path.join(shot, name))
        if current == before:
            return current
        before = current
    raise AssertionError("the screen never settled")


def main():
    game, driver, temp = sys.argv[1:4]
    shutil.rmtree(temp, ignore_errors=True)
    folders = {name: os.path.join(temp, name)
               for name in ("categories", "data", "config", "state", "runtime", "grabs", "shots")}
    for folder in folders.values():
        os.makedirs(folder)
    os.chmod(folders["runtime"], 0o700)
    for name, puzzles in (("Animals", ["Polar Bear", "Badger"]), ("Places", ["Lisbon"])):
        with open(os.path.join(folders["categories"], name + ".pz"), "wb") as f:
            f.write(b"".join(p.encode() + b"\r\n" for p in puzzles) + b"CATEGORY=ON\r\n")
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR")}
    env.update(XDG_DATA_HOME=folders["data"], XDG_CONFIG_HOME=folders["config"],
               XDG_STATE_HOME=folders["state"], XDG_RUNTIME_DIR=folders["runtime"],
               QT_ACCESSIBILITY="0", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    socket = "gallowby-titles"
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
         "--socket=" + socket, "--width=1024", "--height=768", "--idle-time=0"],
        env=env, stdout=subprocess.DEVNULL, stderr=open(os.path.join(temp, "weston.log"), "w"))
    player = None
    failures = []
    try:
        for _ in range(100):
            if os.path.exists(os.path.join(folders["runtime"], socket)):
                break
            time.sleep(0.1)
        env.update(WAYLAND_DISPLAY=socket)
        shooter_env = dict(env)
        env.update(QT_QPA_PLATFORM="wayland", LD_PRELOAD=driver, DIALOG_GRABS=folders["grabs"])
        player = subprocess.Popen([game, "--categories", folders["categories"]], env=env,
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=open(os.path.join(temp, "game.log"), "w"), text=True)
        seen = 0
        for line in player.stdout:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "done":
                break
            if fields[0] != "dialog":
                continue
            seen += 1
            title, expected, grab_file = fields[1], int(fields[2]), fields[3]
            grab = read_png(grab_file)
            screen = screenshot(os.path.join(folders["shots"], str(seen)), shooter_env)
            where = find(screen, grab)
            if where is None:
                failures.append("%s: the dialog's contents are not on the screen" % title)
            else:
                ink = title_ink(screen, where[0], where[1], grab[0])
                if ink is None:
                    failures.append("%s: no title in the title bar" % title)
                else:
                    first, last, room_end = ink
                    width = last - first + 1
                    print("%-30s title ink %3d of %3d pixels, %3d to spare" %
                          (title, width, expected, room_end - last))
                    if width < expected - SLACK or last >= room_end:
                        failures.append("%s: the title bar shows %d of the title's %d pixels"
                                        % (title, width, expected))
            player.stdin.write("next\n")
            player.stdin.flush()
        status = player.wait(timeout=60)
        if status != 0:
            failures.append("the game ended with status %d: %s" %
                            (status, open(os.path.join(temp, "game.log")).read()[-2000:]))
        if seen < 6:
            failures.append("only %d dialogs were seen" % seen)
    finally:
        if player is not None and player.poll() is None:
            player.kill()
            player.wait()
        weston.send_signal(signal.SIGTERM)
        weston.wait()
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
