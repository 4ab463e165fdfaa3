#!/usr/bin/env python3
"""The category checker fails on a copy of the shipped folder with one fault planted in it, and
names exactly that fault. The shipped files are only read.

Usage: check_categories_test.py CHECKER CATEGORIES [GAME_TEST_PROGRAM]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECKER = CATEGORIES = FIT_PROGRAM = None
TOO_LONG = ("The Quick Brown Fox Jumps Over the Lazy Dog While the Cat Watches from the Garden "
            "Wall and the Birds Sing in the Old Oak Tree")


def plant(folder, file_name, line):
    """Adds a puzzle line (bytes) just before the marker line; returns its line number."""
    path = os.path.join(folder, file_name)
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    lines.insert(len(lines) - 2, line)
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))
    return len(lines) - 2


def byte_offset(folder, file_name, text):
    with open(os.path.join(folder, file_name), "rb") as f:
        return f.read().index(text)


def line_of(folder, file_name, puzzle):
    with open(os.path.join(folder, file_name), "rb") as f:
        return f.read().split(b"\r\n").index(puzzle) + 1


class PlantedFaults(unittest.TestCase):
    def run_checker(self, folder):
        command = [sys.executable, CHECKER, folder]
        if FIT_PROGRAM:
            command += ["--board-fit-test", FIT_PROGRAM]
        run = subprocess.run(command, capture_output=True, text=True)
        return run.returncode, run.stdout.splitlines()

    def test_each_planted_fault_fails_the_check_and_is_named(self):
        # Each case: what is planted, the line planted into Weather.pz, and the one report line
        # expected, from the copy's folder and the planted line's number.
        cases = [
            ("a duplicate in another file, other case and punctuation", b"polar-bear",
             lambda folder, n: "Weather.pz:%d: duplicate of Animals.pz:%d 'Polar Bear': "
             "'polar-bear'" % (n, line_of(folder, "Animals.pz", b"Polar Bear"))),
            ("a misspelling", b"Thunderstrom",
             lambda folder, n: "Weather.pz:%d: 'Thunderstrom' is not in the dictionary nor on "
             "spelling_allowed.txt: 'Thunderstrom'" % n),
            ("a byte Windows-1252 does not have", b"Snow\x81",
             lambda folder, n: "Weather.pz:0: not Windows-1252 text: byte %d"
             % byte_offset(folder, "Weather.pz", b"\x81")),
        ]
        if FIT_PROGRAM:
            cases.append(("a puzzle too long for the board", TOO_LONG.encode(),
                          lambda folder, n: "fit: does not keep the design layout: %r"
                          % TOO_LONG))
        for what, line, expected in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as temp:
                folder = os.path.join(temp, "categories")
                shutil.copytree(CATEGORIES, folder)
                number = plant(folder, "Weather.pz", line)
                status, report = self.run_checker(folder)
                self.assertEqual(status, 1)
                self.assertEqual(report, [expected(folder, number)])


if __name__ == "__main__":
    CHECKER, CATEGORIES = sys.argv[1], sys.argv[2]
    FIT_PROGRAM = sys.argv[3] if len(sys.argv) > 3 else None
    unittest.main(argv=sys.argv[:1])
