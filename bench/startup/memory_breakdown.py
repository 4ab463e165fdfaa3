#!/usr/bin/env python3
"""Where the game's resident memory goes, against the floor (a bare Qt window) and the text floor
(a main window with a menu bar and one line of text: what showing any text costs).

Runs each program N times (default 7) with GALLOWBY_BENCH_EXIT_AFTER_PAINT and GALLOWBY_BENCH_SMAPS
set, so that each copies /proc/self/smaps right after its first paint; groups the mappings by what
they are (a shared library, the heap, anonymous memory, fonts, ...) and prints the median resident
kB of each group for the game and the two floors, and the game's extra over each, largest extra
over the floor first. Counts, not
clocks: the figures do not move when other work shares the machine.

usage: memory_breakdown.py BUILD_DIR [RUNS]
"""
import collections
import os
import re
import statistics
import subprocess
import sys
import tempfile

HEADER = re.compile(r'^[0-9a-f]+-[0-9a-f]+ (\S+) \S+ \S+ \d+\s*(.*)$')


def group_of(name, perms):
    if not name:
        return '[anonymous ' + ('rw' if 'w' in perms else 'ro') + ']'
    if name.startswith('['):
        return name
    base = os.path.basename(name)
    base = re.sub(r'\.so[.0-9]*$', '.so', base)
    if name.endswith(('.ttf', '.otf', '.pfb', '.ttc')) or '/fonts/' in name:
        return 'font files'
    if name.startswith('/memfd:') or name.startswith('/dev/shm') or '(deleted)' in name:
        return 'shared memory (' + base.split(' ')[0] + ')'
    if '/locale' in name or name.endswith('.cache') or 'fontconfig' in name:
        return 'caches and locale data'
    return base


def resident_by_group(path):
    groups = collections.Counter()
    current = None
    with open(path) as f:
        for line in f:
            m = HEADER.match(line)
            if m:
                current = group_of(m.group(2).strip(), m.group(1))
                continue
            if line.startswith('Rss:') and current is not None:
                groups[current] += int(line.split()[1])
    return groups


def run(command, runs):
    samples = []
    env = dict(os.environ)
    env.setdefault('QT_QPA_PLATFORM', 'offscreen')
    env['GALLOWBY_BENCH_EXIT_AFTER_PAINT'] = '1'
    with tempfile.TemporaryDirectory() as tmp:
        # The game's settings and statistics of its own, as in the start-up benchmark.
        for name in ('XDG_CONFIG_HOME', 'XDG_STATE_HOME', 'XDG_DATA_HOME'):
            env[name] = os.path.join(tmp, name.lower())
        for i in range(runs):
            env['GALLOWBY_BENCH_SMAPS'] = os.path.join(tmp, 'smaps%d' % i)
            subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=60)
            samples.append(resident_by_group(env['GALLOWBY_BENCH_SMAPS']))
    keys = set().union(*samples)
    return {k: statistics.median(s.get(k, 0) for s in samples) for k in keys}, \
        statistics.median(sum(s.values()) for s in samples)


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    categories = os.path.join(build, 'share/games/gallowby/categories')
    game, game_total = run([os.path.join(build, 'bin/gallowby'), '--categories', categories], runs)
    floor, floor_total = run([os.path.join(build, 'bench/floor_window')], runs)
    text, text_total = run([os.path.join(build, 'bench/text_floor_window')], runs)
    print('median resident kB of %d runs: game %d, floor %d (ratio %.3f), text floor %d (ratio %.3f)'
          % (runs, game_total, floor_total, game_total / floor_total, text_total,
             game_total / text_total))
    rows = sorted(set(game) | set(floor) | set(text),
                  key=lambda k: -(game.get(k, 0) - floor.get(k, 0)))
    print('%-40s %8s %8s %8s %8s %8s' % ('mapping', 'game', 'floor', 'text', 'extra', 'over text'))
    for k in rows:
        g, f, t = game.get(k, 0), floor.get(k, 0), text.get(k, 0)
        if abs(g - f) >= 64 or abs(g - t) >= 64:
            print('%-40s %8d %8d %8d %8d %8d' % (k[:40], g, f, t, g - f, g - t))


if __name__ == '__main__':
    main()
