#!/usr/bin/env python3
"""Checks the shipped category files before they go out with the game.

The game itself accepts almost anything in a category file; this script holds the files we ship
to a stricter standard: exact file format (Windows-1252, CR LF, marker last), puzzles a player can
actually solve (plain ASCII, at least one letter, no empty words, no word over 20 characters,
no duplicates), enough puzzles per category, and puzzles that stay inside the phrase board, left
of the gallows and above the Solve button, when laid out with the board's reference metrics.

Usage: check_categories.py [FOLDER]   (default: the categories folder beside this tools folder)
Exit status 0 when every file passes, 1 otherwise; each problem is printed as file: line: text.
"""

import os
import re
import sys

MIN_PUZZLES = 40
MAX_PUZZLES = 32767
MAX_WORD = 20
MAX_NAME = 20
MIN_CATEGORIES = 8
FORBIDDEN_NAME_CHARS = set('\\/:*?"<>|')
# Letters, digits, space and the punctuation people write in titles and sayings.
PUZZLE_CHARS = re.compile(r"^[A-Za-z0-9 '\-&.,!?:]+$")
MARKERS = ("CATEGORY=ON", "CATEGORY=OFF")

# Reference board metrics: "X" is 15 x 24 pixels and a space 5 pixels wide in the board font.
# Lines are broken only where the game breaks them; no cell may reach the gallows picture
# (x 348) or the Solve button (y 256).
CELL_W, CELL_H, SPACE_W = 15, 24, 5
WRAP_LIMIT = 261
BOARD_RIGHT, BOARD_BOTTOM = 348, 256


def next_break_distance(text, i):
    """How far the text after the break at 1-based position i reaches before the next break."""
    n = len(text)
    s = text.find(" ", i) + 1  # 1-based, 0 when absent; the search starts at i + 1
    d = text.find("-", i) + 1
    if s == 0 and d == 0:
        return n - i if i < n else 0
    if s == 0:
        return d - i
    if d == 0:
        return s - i + 1
    return s - i if s < d else d - i + 1


def board_cells(text):
    """Yields (left, top) of every cell the game lays out for the puzzle."""
    pen = 20
    line_top = CELL_H + 20
    for i, c in enumerate(text, start=1):
        if c == " " or (c == "-" and pen > 20):
            k = next_break_distance(text, i)
            if pen + SPACE_W * k + 2 * k > WRAP_LIMIT:
                line_top = line_top + 3 + CELL_H
                pen = 20
                yield 20, line_top
                continue
        yield pen + 2, line_top + 3
        pen = pen + 2 + CELL_W


def fits_board(text):
    return all(
        left + CELL_W <= BOARD_RIGHT and top + CELL_H <= BOARD_BOTTOM
        for left, top in board_cells(text)
    )


def check_puzzle(puzzle):
    """Returns a list of problems of one puzzle line."""
    problems = []
    if puzzle != puzzle.strip():
        problems.append("spaces at either end")
    if "  " in puzzle:
        problems.append("two spaces in a row")
    if not PUZZLE_CHARS.match(puzzle):
        problems.append("characters outside letters, digits and ordinary punctuation")
    if not re.search(r"[A-Za-z]", puzzle):
        problems.append("no letter to guess")
    long_words = [w for w in puzzle.split(" ") if len(w) > MAX_WORD]
    if long_words:
        problems.append("word longer than %d characters: %s" % (MAX_WORD, long_words[0]))
    if puzzle.upper() in MARKERS:
        problems.append("reads like the category marker")
    if not problems and not fits_board(puzzle):
        problems.append("does not fit the phrase board")
    return problems


def check_name(file_name):
    problems = []
    if not file_name.endswith(".pz"):
        problems.append("file name does not end in .pz")
        return problems
    name = file_name[:-3]
    if not name or len(name) > MAX_NAME:
        problems.append("category name must have 1 to %d characters" % MAX_NAME)
    if FORBIDDEN_NAME_CHARS & set(name):
        problems.append("category name holds a character that file names cannot")
    return problems


def check_file(path):
    """Returns (enabled or None, list of (line number, problem))."""
    problems = []
    with open(path, "rb") as f:
        data = f.read()
    try:
        data.decode("cp1252")
    except UnicodeDecodeError as e:
        return None, [(0, "not Windows-1252 text: byte %d" % e.start)]
    if data.startswith(b"\xef\xbb\xbf"):
        problems.append((1, "starts with a byte-order mark"))
    if not data.endswith(b"\r\n"):
        problems.append((0, "does not end with CR LF"))
    body = data[:-2] if data.endswith(b"\r\n") else data
    lines = body.split(b"\r\n")
    for number, raw in enumerate(lines, start=1):
        if b"\r" in raw or b"\n" in raw:
            problems.append((number, "line end other than CR LF"))
    lines = [raw.decode("cp1252") for raw in lines]

    marker = lines[-1] if lines else ""
    enabled = None
    if marker == "CATEGORY=ON":
        enabled = True
    elif marker == "CATEGORY=OFF":
        enabled = False
    else:
        problems.append((len(lines), 'last line is not "CATEGORY=ON" or "CATEGORY=OFF"'))

    puzzles = lines[:-1] if enabled is not None else lines
    seen = {}
    for number, puzzle in enumerate(puzzles, start=1):
        if puzzle == "":
            problems.append((number, "empty line"))
            continue
        for problem in check_puzzle(puzzle):
            problems.append((number, "%s: %r" % (problem, puzzle)))
        key = puzzle.upper()
        if key in seen:
            problems.append((number, "duplicate of line %d: %r" % (seen[key], puzzle)))
        seen.setdefault(key, number)
    count = len([p for p in puzzles if p])
    if count < MIN_PUZZLES:
        problems.append((0, "only %d puzzles, at least %d wanted" % (count, MIN_PUZZLES)))
    if count > MAX_PUZZLES:
        problems.append((0, "%d puzzles, the game keeps at most %d" % (count, MAX_PUZZLES)))
    return enabled, problems


def check_folder(folder):
    """Checks every category file of the folder; returns the problem lines as texts."""
    report = []
    names = sorted(n for n in os.listdir(folder) if n.lower().endswith(".pz"))
    if len(names) < MIN_CATEGORIES:
        report.append("%s: %d categories, at least %d wanted" % (folder, len(names), MIN_CATEGORIES))
    lower_names = {}
    disabled = []
    for name in names:
        for problem in check_name(name):
            report.append("%s: %s" % (name, problem))
        if name[:-3].lower() in lower_names:
            report.append("%s: same name as %s apart from letter case" % (name, lower_names[name[:-3].lower()]))
        lower_names.setdefault(name[:-3].lower(), name)
        enabled, problems = check_file(os.path.join(folder, name))
        for number, problem in problems:
            report.append("%s:%d: %s" % (name, number, problem))
        if enabled is False:
            disabled.append(name)
    if len(disabled) != 1:
        report.append("%s: %d disabled categories, exactly 1 wanted" % (folder, len(disabled)))
    return names, disabled, report


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[1] if len(argv) > 1 else os.path.join(here, "..", "categories")
    names, disabled, report = check_folder(folder)
    for line in report:
        print(line)
    if report:
        return 1
    print("%d categories checked, disabled: %s" % (len(names), ", ".join(disabled)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
