#!/usr/bin/env python3
"""Where the game's resident memory goes, against the floor (a bare Qt window).

Runs each program N times (default 7) with GALLOWBY_BENCH_EXIT_AFTER_PAINT and GALLOWBY_BENCH_SMAPS
set, so that each copies /proc/self/smaps right after its first paint; groups the mappings by what
they are (a shared library, the heap, anonymous memory, fonts, ...) and prints the median resident
kB of each group for the game, the floor and the difference, largest difference first. Counts, not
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
    print('median resident kB of %d runs: game %d, floor %d, ratio %.3f'
          % (runs, game_total, floor_total, game_total / floor_total))
    rows = sorted(set(game) | set(floor), key=lambda k: -(game.get(k, 0) - floor.get(k, 0)))
    print('%-48s %9s %9s %9s' % ('mapping', 'game', 'floor', 'extra'))
    for k in rows:
        g, f = game.get(k, 0), floor.get(k, 0)
        if abs(g - f) >= 64:
            print('%-48s %9d %9d %9d' % (k[:48], g, f, g - f))


if __name__ == '__main__':
    main()
