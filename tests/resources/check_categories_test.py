#!/usr/bin/env python3
"""The category checker fails on a copy of the shipped folder with one fault planted in it, and
names exactly that fault. The shipped files are only read. The English library is the folder
itself; each language subfolder that ships (de, fr, es) is a library of its own and gets a fault
of its own planted.

Usage: check_categories_test.py CHECKER CATEGORIES [GAME_TEST_PROGRAM]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECKER = CATEGORIES = FIT_PROGRAM = None
LANGUAGES = ("de", "fr", "es")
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


def category_files(folder):
    return sorted(n for n in os.listdir(folder) if n.endswith(".pz"))


def first_accented(folder):
    """(file name, line number, text) of the library's first puzzle with a letter beyond ASCII."""
    for name in category_files(folder):
        with open(os.path.join(folder, name), "rb") as f:
            for number, raw in enumerate(f.read().split(b"\r\n")[:-2], start=1):
                if any(byte >= 0xC0 for byte in raw):
                    return name, number, raw.decode("cp1252")
    raise AssertionError("no puzzle of %s holds an accented letter" % folder)


def add_language_folder(folder):
    """A subfolder that would fail every English check: it repeats the English files and holds
    a letter that English puzzles may not."""
    languages = os.path.join(folder, "xx")
    os.mkdir(languages)
    for name in category_files(folder):
        shutil.copy(os.path.join(folder, name), languages)
    plant(languages, "Weather.pz", "Gr\u00f6\u00dfe".encode("cp1252"))


class PlantedFaults(unittest.TestCase):
    def run_checker(self, folder, language="en"):
        command = [sys.executable, CHECKER, "--language", language, folder]
        if FIT_PROGRAM:
            command += ["--board-fit-test", FIT_PROGRAM]
        run = subprocess.run(command, capture_output=True, text=True)
        return run.returncode, run.stdout.splitlines()

    def test_each_planted_fault_fails_the_check_and_is_named(self):
        # Each case: what is planted, the file and the line planted into it, the one report line
        # expected, from the copy's folder and the planted line's number, and what else is done to
        # the copy first.
        cases = [
            ("a duplicate in another file, other case and punctuation", "Weather.pz",
             b"polar-bear",
             lambda folder, n: "Weather.pz:%d: duplicate of Animals.pz:%d 'Polar Bear': "
             "'polar-bear'" % (n, line_of(folder, "Animals.pz", b"Polar Bear")), None),
            ("a misspelling", "Weather.pz", b"Thunderstrom",
             lambda folder, n: "Weather.pz:%d: 'Thunderstrom' is not in the dictionary nor on "
             "spelling_allowed.txt: 'Thunderstrom'" % n, None),
            ("a misspelling beside a language subfolder", "Weather.pz", b"Thunderstrom",
             lambda folder, n: "Weather.pz:%d: 'Thunderstrom' is not in the dictionary nor on "
             "spelling_allowed.txt: 'Thunderstrom'" % n, add_language_folder),
            ("a byte Windows-1252 does not have", "Weather.pz", b"Snow\x81",
             lambda folder, n: "Weather.pz:0: not Windows-1252 text: byte %d"
             % byte_offset(folder, "Weather.pz", b"\x81"), None),
            ("the British name of a thing the library has under its American one", "Weather.pz",
             b"Aubergine",
             lambda folder, n: "Weather.pz:%d: 'Aubergine' and Fruit and Vegetables.pz:%d "
             "'Eggplant' are one thing under two names (twins.txt)"
             % (n, line_of(folder, "Fruit and Vegetables.pz", b"Eggplant")), None),
            ("a state capital among the capitals of countries", "Capital Cities.pz", b"Denver",
             lambda folder, n: "Capital Cities.pz:%d: 'Denver' is not a country's capital on "
             "countries.txt" % n, None),
            ("a land that is no sovereign state among the countries", "Countries.pz",
             b"Greenland",
             lambda folder, n: "Countries.pz:%d: 'Greenland' is not a country on countries.txt"
             % n, None),
            ("a country in another category", "Weather.pz", b"Chad",
             lambda folder, n: "Weather.pz:%d: 'Chad' is a country: it belongs in Countries.pz"
             % n, None),
            ("a country's capital in another category", "Weather.pz", b"Kabul",
             lambda folder, n: "Weather.pz:%d: 'Kabul' is a country's capital (Afghanistan): it "
             "belongs in Capital Cities.pz" % n, None),
        ]
        if FIT_PROGRAM:
            cases.append(("a puzzle too long for the board", "Weather.pz", TOO_LONG.encode(),
                          lambda folder, n: "fit: does not keep the design layout: %r"
                          % TOO_LONG, None))
        for what, file_name, line, expected, prepare in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as temp:
                folder = os.path.join(temp, "categories")
                shutil.copytree(CATEGORIES, folder)
                if prepare:
                    prepare(folder)
                number = plant(folder, file_name, line)
                status, report = self.run_checker(folder)
                self.assertEqual(status, 1)
                self.assertEqual(report, [expected(folder, number)])

    def test_an_accented_twin_in_english_is_refused_and_found(self):
        # English puzzles are plain ASCII; a twin is found with its accents set aside.
        with tempfile.TemporaryDirectory() as temp:
            folder = os.path.join(temp, "categories")
            shutil.copytree(CATEGORIES, folder)
            number = plant(folder, "Weather.pz", "Polar Be\u00e4r".encode("cp1252"))
            status, report = self.run_checker(folder)
            self.assertEqual(status, 1)
            self.assertEqual(report, [
                "Weather.pz:%d: characters outside the letters, digits and punctuation of the "
                "library: \u00e4: 'Polar Be\u00e4r'" % number,
                "Weather.pz:%d: duplicate of Animals.pz:%d 'Polar Bear': 'Polar Be\u00e4r'"
                % (number, line_of(folder, "Animals.pz", b"Polar Bear")),
                "Weather.pz:%d: 'Be\u00e4r' is not in the dictionary nor on "
                "spelling_allowed.txt: 'Polar Be\u00e4r'" % number])

    def test_each_shipped_language_finds_its_twin_in_capitals(self):
        # The first puzzle with an accent, again in capitals in the library's last file: the same
        # puzzle for the player (German capitals write ß as SS), and the only fault.
        shipped = [l for l in LANGUAGES if os.path.isdir(os.path.join(CATEGORIES, l))]
        for language in shipped:
            with self.subTest(language), tempfile.TemporaryDirectory() as temp:
                folder = os.path.join(temp, language)
                shutil.copytree(os.path.join(CATEGORIES, language), folder)
                name, number, puzzle = first_accented(folder)
                last = category_files(folder)[-1]
                planted = plant(folder, last, puzzle.upper().encode("cp1252"))
                status, report = self.run_checker(folder, language)
                self.assertEqual(status, 1)
                self.assertEqual(report, ["%s:%d: duplicate of %s:%d %r: %r"
                                          % (last, planted, name, number, puzzle,
                                             puzzle.upper())])


if __name__ == "__main__":
    CHECKER, CATEGORIES = sys.argv[1], sys.argv[2]
    FIT_PROGRAM = sys.argv[3] if len(sys.argv) > 3 else None
    unittest.main(argv=sys.argv[:1])
