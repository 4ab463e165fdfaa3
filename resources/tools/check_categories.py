#!/usr/bin/env python3
"""Checks the shipped category files before they go out with the game.

The game itself accepts almost anything in a category file; this script holds the files we ship
to a stricter standard: exact file format (Windows-1252, CR LF, marker last), puzzles a player can
actually solve (plain ASCII, at least one letter, no empty words, no word over 20 characters), no
puzzle twice anywhere in the library (ignoring case, spaces and punctuation), enough categories
and puzzles, a mix of short and long puzzles in every category, every word either known to
hunspell's en_US dictionary or on the reviewed allow-list, and every puzzle laid out at the
design size in both windows.

The layout is judged by the game's own board-fit test (BoardFitTest in the game's test program,
with the real board fonts), run on FOLDER when --board-fit-test names that program; without it
the fit is reported as not checked.

Usage: check_categories.py [--allow-list FILE] [--board-fit-test PROGRAM] [FOLDER]
  FOLDER defaults to the categories folder beside this tools folder, FILE to spelling_allowed.txt
  beside this script.
Exit status 0 when every check passes, 1 otherwise; each problem is printed as file: line: text.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

MIN_PUZZLES = 80
MAX_PUZZLES = 32767
MIN_CATEGORIES = 24
MIN_TOTAL = 3000
MAX_WORD = 20
MAX_NAME = 20
# Every category offers short puzzles (one or two words) and long ones (three or more).
MIN_SHORT, MIN_LONG = 2, 2
FORBIDDEN_NAME_CHARS = set('\\/:*?"<>|')
# Letters, digits, space and the punctuation people write in titles and sayings.
PUZZLE_CHARS = re.compile(r"^[A-Za-z0-9 '\-&.,!?:]+$")
MARKERS = ("CATEGORY=ON", "CATEGORY=OFF")
# What the board-fit test prints for each puzzle that does not keep the design layout.
FIT_FAILURE = re.compile(r"does not keep the design layout: (.*)$")


def duplicate_key(puzzle):
    """Two puzzles are the same puzzle when they differ only in case, spaces and punctuation."""
    return re.sub(r"[^a-z0-9]", "", puzzle.lower())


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


def read_category(path):
    """Returns (enabled or None, puzzles as (line number, text), list of (line number, problem))."""
    problems = []
    with open(path, "rb") as f:
        data = f.read()
    try:
        data.decode("cp1252")
    except UnicodeDecodeError as e:
        return None, [], [(0, "not Windows-1252 text: byte %d" % e.start)]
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

    puzzles = []
    for number, puzzle in enumerate(lines[:-1] if enabled is not None else lines, start=1):
        if puzzle == "":
            problems.append((number, "empty line"))
            continue
        for problem in check_puzzle(puzzle):
            problems.append((number, "%s: %r" % (problem, puzzle)))
        puzzles.append((number, puzzle))
    count = len(puzzles)
    if count < MIN_PUZZLES:
        problems.append((0, "only %d puzzles, at least %d wanted" % (count, MIN_PUZZLES)))
    if count > MAX_PUZZLES:
        problems.append((0, "%d puzzles, the game keeps at most %d" % (count, MAX_PUZZLES)))
    short = sum(1 for _, p in puzzles if len(p.split(" ")) <= 2)
    if short < MIN_SHORT or count - short < MIN_LONG:
        problems.append((0, "%d puzzles of one or two words and %d longer ones, at least %d and "
                         "%d wanted" % (short, count - short, MIN_SHORT, MIN_LONG)))
    return enabled, puzzles, problems


def check_duplicates(library):
    """library: list of (file name, puzzles). Reports every puzzle seen before anywhere."""
    report = []
    first = {}
    for name, puzzles in library:
        for number, puzzle in puzzles:
            key = duplicate_key(puzzle)
            if key in first:
                other_name, other_number, other = first[key]
                report.append("%s:%d: duplicate of %s:%d %r: %r"
                              % (name, number, other_name, other_number, other, puzzle))
            else:
                first[key] = (name, number, puzzle)
    return report


def read_allow_list(path):
    words = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            word = line.strip()
            if word and not word.startswith("#"):
                words.add(word)
    return words


def check_spelling(library, allow_list_path):
    """Runs hunspell (en_US) over every puzzle; a flagged word must be on the allow-list, and
    every word on the list must still be flagged somewhere, so the list never outgrows the
    library it was reviewed for."""
    hunspell = shutil.which("hunspell")
    if hunspell is None:
        return ["spelling: hunspell is not installed (tools/install-deps.sh --tests)"]
    texts = [(name, number, puzzle) for name, puzzles in library for number, puzzle in puzzles]
    run = subprocess.run([hunspell, "-d", "en_US", "-i", "UTF-8", "-l"],
                         input="\n".join(t for _, _, t in texts) + "\n",
                         capture_output=True, text=True, encoding="utf-8")
    if run.returncode != 0:
        return ["spelling: hunspell failed: %s" % run.stderr.strip()]
    flagged = set(run.stdout.split())
    allowed = read_allow_list(allow_list_path)
    report = []
    for word in sorted(flagged - allowed):
        pattern = re.compile(r"(?<![A-Za-z])%s(?![A-Za-z])" % re.escape(word))
        where = [(n, l, t) for n, l, t in texts if pattern.search(t)] or [("?", 0, "")]
        name, number, puzzle = where[0]
        report.append("%s:%d: %r is not in the dictionary nor on %s: %r"
                      % (name, number, word, os.path.basename(allow_list_path), puzzle))
    for word in sorted(allowed - flagged):
        report.append("%s: %r is allowed but no puzzle needs it"
                      % (os.path.basename(allow_list_path), word))
    return report


def check_fit(folder, program):
    """Runs the game's board-fit test on the folder and reports the puzzles it names."""
    env = dict(os.environ, GALLOWBY_BOARD_FIT_FOLDER=os.path.abspath(folder))
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    run = subprocess.run(
        [program, "--gtest_filter=BoardFitTest.EveryShippedPuzzleKeepsTheDesignLayoutInBothWindows"],
        env=env, capture_output=True, text=True, errors="replace")
    report = []
    for line in run.stdout.splitlines():
        match = FIT_FAILURE.search(line)
        if match:
            report.append("fit: does not keep the design layout: %r" % match.group(1))
    if run.returncode != 0 and not report:
        report.append("fit: the board-fit test failed:\n%s%s" % (run.stdout, run.stderr))
    return report


def check_folder(folder, allow_list_path, fit_program):
    """Checks every category file of the folder; returns the problem lines as texts."""
    report = []
    names = sorted(n for n in os.listdir(folder) if n.lower().endswith(".pz"))
    if len(names) < MIN_CATEGORIES:
        report.append("%s: %d categories, at least %d wanted" % (folder, len(names), MIN_CATEGORIES))
    lower_names = {}
    disabled = []
    library = []
    for name in names:
        for problem in check_name(name):
            report.append("%s: %s" % (name, problem))
        if name[:-3].lower() in lower_names:
            report.append("%s: same name as %s apart from letter case" % (name, lower_names[name[:-3].lower()]))
        lower_names.setdefault(name[:-3].lower(), name)
        enabled, puzzles, problems = read_category(os.path.join(folder, name))
        for number, problem in problems:
            report.append("%s:%d: %s" % (name, number, problem))
        if enabled is False:
            disabled.append(name)
        library.append((name, puzzles))
    if len(disabled) != 1:
        report.append("%s: %d disabled categories, exactly 1 wanted" % (folder, len(disabled)))
    total = sum(len(puzzles) for _, puzzles in library)
    if total < MIN_TOTAL:
        report.append("%s: %d puzzles, at least %d wanted" % (folder, total, MIN_TOTAL))
    report += check_duplicates(library)
    report += check_spelling(library, allow_list_path)
    if fit_program:
        report += check_fit(folder, fit_program)
    return names, disabled, total, report


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Checks the shipped category files.")
    parser.add_argument("folder", nargs="?", default=os.path.join(here, "..", "categories"))
    parser.add_argument("--allow-list", default=os.path.join(here, "spelling_allowed.txt"))
    parser.add_argument("--board-fit-test", metavar="PROGRAM",
                        help="the game's test program, whose BoardFitTest judges the layout")
    args = parser.parse_args(argv[1:])
    names, disabled, total, report = check_folder(args.folder, args.allow_list,
                                                  args.board_fit_test)
    for line in report:
        print(line)
    if report:
        return 1
    print("%d categories, %d puzzles checked, disabled: %s%s"
          % (len(names), total, ", ".join(disabled),
             "" if args.board_fit_test else "; the fit was not checked (no --board-fit-test)"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
