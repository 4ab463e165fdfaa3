#!/usr/bin/env python3
"""Checks a language's library of shipped category files before it goes out with the game.

The game itself accepts almost anything in a category file; this script holds the files we ship
to a stricter standard: exact file format (Windows-1252, CR LF, marker last), puzzles a player can
actually solve (letters the game can hide, at least one of them, no empty words, no word over 20
characters), no puzzle twice anywhere in the library (ignoring case, accents, spaces and
punctuation), enough categories and puzzles, a mix of short and long puzzles in every category,
every word either known to the language's hunspell dictionary or on its reviewed allow-list, and
every puzzle laid out at the design size in both windows. The English library is also held to its
list of twins (twins.txt: no thing under two names, such as Eggplant and Aubergine) and to its list
of countries (countries.txt: Countries holds sovereign states, Capital Cities their capitals, and
no other category either).

The English library is the categories folder itself and holds plain ASCII; the German, French and
Spanish ones are its subfolders de, fr and es, and may hold the accented letters of Windows-1252.
Each library is checked on its own: the English check passes over the language subfolders.

The layout is judged by the game's own board-fit test (BoardFitTest in the game's test program,
with the real board fonts), run on FOLDER when --board-fit-test names that program; without it
the fit is reported as not checked.

Usage: check_categories.py [--language en|de|fr|es] [--allow-list FILE]
                           [--board-fit-test PROGRAM] [--stats] [FOLDER]
  FOLDER defaults to the categories folder beside this tools folder (its subfolder named after
  the language for de, fr and es), FILE to the language's spelling_allowed*.txt beside this
  script. --stats adds each category's count and hunspell's unknown-word rate before the
  allow-list.
Exit status 0 when every check passes, 1 otherwise; each problem is printed as file: line: text.
"""

import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import unicodedata

MAX_PUZZLES = 32767
MAX_WORD = 20
MAX_NAME = 20
# Every category offers short puzzles (one or two words) and long ones (three or more).
MIN_SHORT, MIN_LONG = 2, 2
FORBIDDEN_NAME_CHARS = set('\\/:*?"<>|')
# Letters, digits, space and the punctuation people write in titles and sayings.
ASCII_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
ASCII_PUNCTUATION = "0123456789 '-&.,!?:"
# The accented letters of Windows-1252 that the game hides and reveals by their base letter, with
# ß, Æ and Œ. Ð, Þ and their small forms have no base letter on the keyboard and stay out.
ACCENTED_LETTERS = ("ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝŸŠŽŒ"
                    "àáâãäåæçèéêëìíîïñòóôõöøùúûüýÿšžœß")
# The typographic apostrophe, as French and German print it; guillemets are left out, as English
# quotation marks are: a title or saying on the board needs no quotes around it.
TYPOGRAPHIC_APOSTROPHE = "\u2019"
APOSTROPHES = ("'", TYPOGRAPHIC_APOSTROPHE)
MARKERS = ("CATEGORY=ON", "CATEGORY=OFF")
# What the board-fit test prints for each puzzle that does not keep the design layout.
FIT_FAILURE = re.compile(r"does not keep the design layout: (.*)$")

# What each language's library is held to: hunspell's dictionary (the first one installed of the
# names given), the allow-list beside this script, the letters and marks a puzzle may hold beyond
# ASCII, the least numbers of categories, puzzles per category and puzzles in all, how many
# categories may ship switched off (English ships exactly one, to show the switch), the list of
# twins (two names of one thing) beside this script, and the list of countries and capitals with
# the two categories it speaks for.
Language = collections.namedtuple(
    "Language", "dictionaries allow_list letters marks min_categories min_puzzles min_total "
    "disabled twins facts")
Facts = collections.namedtuple("Facts", "file countries capitals")
LANGUAGES = {
    "en": Language(("en_US",), "spelling_allowed.txt", "", "", 30, 80, 3000, (1, 1), "twins.txt",
                   Facts("countries.txt", "Countries.pz", "Capital Cities.pz")),
    "de": Language(("de_DE",), "spelling_allowed_de.txt", ACCENTED_LETTERS,
                   TYPOGRAPHIC_APOSTROPHE, 15, 60, 1200, (0, 1), None, None),
    "fr": Language(("fr_FR", "fr"), "spelling_allowed_fr.txt", ACCENTED_LETTERS,
                   TYPOGRAPHIC_APOSTROPHE, 15, 60, 1200, (0, 1), None, None),
    "es": Language(("es_ES", "es"), "spelling_allowed_es.txt", ACCENTED_LETTERS,
                   TYPOGRAPHIC_APOSTROPHE + "¿¡", 15, 60, 1200, (0, 1), None, None),
}
# Letters that fold into two when accents are set aside.
FOLDED_PAIRS = {"ß": "ss", "æ": "ae", "œ": "oe", "ø": "o"}


def duplicate_key(puzzle):
    """Two puzzles are the same puzzle when they differ only in case, accents, spaces and
    punctuation."""
    text = "".join(FOLDED_PAIRS.get(c, c) for c in puzzle.lower())
    text = "".join(c for c in unicodedata.normalize("NFKD", text)
                   if not unicodedata.combining(c))
    return re.sub(r"[^a-z0-9]", "", text)


def check_puzzle(puzzle, language):
    """Returns a list of problems of one puzzle line."""
    problems = []
    letters = ASCII_LETTERS + language.letters
    if puzzle != puzzle.strip():
        problems.append("spaces at either end")
    if "  " in puzzle:
        problems.append("two spaces in a row")
    refused = sorted({c for c in puzzle if c not in letters + ASCII_PUNCTUATION + language.marks})
    if refused:
        problems.append("characters outside the letters, digits and punctuation of the "
                        "library: %s" % "".join(refused))
    if not any(c in letters for c in puzzle):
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


def read_category(path, language):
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
        for problem in check_puzzle(puzzle, language):
            problems.append((number, "%s: %r" % (problem, puzzle)))
        puzzles.append((number, puzzle))
    count = len(puzzles)
    if count < language.min_puzzles:
        problems.append((0, "only %d puzzles, at least %d wanted" % (count, language.min_puzzles)))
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


def check_apostrophes(library):
    """One library writes its apostrophes one way: the board shows the two differently."""
    used = [(name, number, puzzle, mark) for mark in APOSTROPHES
            for name, puzzles in library for number, puzzle in puzzles if mark in puzzle]
    kinds = sorted({mark for _, _, _, mark in used})
    if len(kinds) < 2:
        return []
    firsts = [next(u for u in used if u[3] == mark) for mark in kinds]
    return ["%s:%d: apostrophe %r, while %s:%d has %r: %r"
            % (firsts[1][0], firsts[1][1], kinds[1], firsts[0][0], firsts[0][1], kinds[0],
               firsts[1][2])]


def data_lines(path):
    """The lines of a list beside this script, without comments and empty lines, numbered."""
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, start=1):
            line = line.strip()
            if line and not line.startswith("#"):
                yield number, line


def check_twins(library, path):
    """Two names of one thing (Eggplant and Aubergine) are one puzzle twice for the player: of
    each line of the twin list at most one name may be a puzzle in the library."""
    where = {}
    for name, puzzles in library:
        for number, puzzle in puzzles:
            where.setdefault(duplicate_key(puzzle), (name, number, puzzle))
    report = []
    for _, line in data_lines(path):
        found = [where[k] for k in map(duplicate_key, line.split(" = ")) if k in where]
        for name, number, puzzle in found[1:]:
            report.append("%s:%d: %r and %s:%d %r are one thing under two names (%s)"
                          % (name, number, puzzle, found[0][0], found[0][1], found[0][2],
                             os.path.basename(path)))
    return report


def read_facts(path):
    """The country list: {country key: country} and {capital key: (capital, country)}."""
    countries, capitals = {}, {}
    for _, line in data_lines(path):
        country, _, cities = line.partition(": ")
        countries[duplicate_key(country)] = country
        for city in filter(None, cities.split(" / ")):
            capitals[duplicate_key(city)] = (city, country)
    return countries, capitals


def check_facts(library, facts, path):
    """Countries holds countries and Capital Cities their capitals, as the country list names
    them; a country or capital filed elsewhere belongs in its own category. A city-state's
    capital bears the country's name and goes with the country."""
    countries, capitals = read_facts(path)
    list_name = os.path.basename(path)
    report = []
    for name, puzzles in library:
        for number, puzzle in puzzles:
            key = duplicate_key(puzzle)
            country = key in countries
            capital = key in capitals and not country
            if name == facts.countries and not country:
                report.append("%s:%d: %r is not a country on %s"
                              % (name, number, puzzle, list_name))
            elif name == facts.capitals and not capital:
                report.append("%s:%d: %r is not a country's capital on %s"
                              % (name, number, puzzle, list_name))
            elif country and name != facts.countries:
                report.append("%s:%d: %r is a country: it belongs in %s"
                              % (name, number, puzzle, facts.countries))
            elif capital and name != facts.capitals:
                report.append("%s:%d: %r is a country's capital (%s): it belongs in %s"
                              % (name, number, puzzle, capitals[key][1], facts.capitals))
    return report


def read_allow_list(path):
    """The reviewed words, one a line; a language that has none yet has an empty list."""
    words = set()
    if not os.path.exists(path):
        return words
    with open(path, encoding="utf-8") as f:
        for line in f:
            word = line.strip()
            if word and not word.startswith("#"):
                words.add(word)
    return words


def installed_dictionary(hunspell, names):
    """The first of the dictionary names that hunspell finds, or None."""
    run = subprocess.run([hunspell, "-D"], input="", capture_output=True, text=True)
    available = {os.path.basename(line.strip()) for line in (run.stdout + run.stderr).splitlines()}
    return next((name for name in names if name in available), None)


WORD = re.compile(r"[^\W\d_]+(?:['\u2019][^\W\d_]+)*")


def check_spelling(library, language, allow_list_path):
    """Runs hunspell over every puzzle; a flagged word must be on the allow-list, and every word
    on the list must still be flagged somewhere, so the list never outgrows the library it was
    reviewed for. Returns (report lines, the unknown-word rate before the allow-list as a text)."""
    hunspell = shutil.which("hunspell")
    if hunspell is None:
        return ["spelling: hunspell is not installed (tools/install-deps.sh --tests)"], None
    dictionary = installed_dictionary(hunspell, language.dictionaries)
    if dictionary is None:
        return ["spelling: no hunspell dictionary %s is installed (tools/install-deps.sh --tests)"
                % " or ".join(language.dictionaries)], None
    texts = [(name, number, puzzle) for name, puzzles in library for number, puzzle in puzzles]
    run = subprocess.run([hunspell, "-d", dictionary, "-i", "UTF-8", "-l"],
                         input="\n".join(t for _, _, t in texts) + "\n",
                         capture_output=True, text=True, encoding="utf-8")
    if run.returncode != 0:
        return ["spelling: hunspell failed: %s" % run.stderr.strip()], None
    flagged_words = run.stdout.split()
    flagged = set(flagged_words)
    words = [w for _, _, t in texts for w in WORD.findall(t)]
    distinct = {w for w in words}
    rate = ("hunspell %s: %d of %d words (%.2f%%) unknown before the allow-list, %d of %d "
            "different words (%.2f%%)"
            % (dictionary, len(flagged_words), len(words),
               100.0 * len(flagged_words) / max(len(words), 1), len(flagged), len(distinct),
               100.0 * len(flagged) / max(len(distinct), 1)))
    allowed = read_allow_list(allow_list_path)
    report = []
    for word in sorted(flagged - allowed):
        pattern = re.compile(r"(?<![^\W\d_])%s(?![^\W\d_])" % re.escape(word))
        where = [(n, l, t) for n, l, t in texts if pattern.search(t)] or [("?", 0, "")]
        name, number, puzzle = where[0]
        report.append("%s:%d: %r is not in the dictionary nor on %s: %r"
                      % (name, number, word, os.path.basename(allow_list_path), puzzle))
    for word in sorted(allowed - flagged):
        report.append("%s: %r is allowed but no puzzle needs it"
                      % (os.path.basename(allow_list_path), word))
    return report, rate


def shown_line(raw):
    """A line of the board-fit test's output: the puzzles in it are the file's own bytes."""
    try:
        return raw.decode("utf-8")
    except UnicodeDecodeError:
        return raw.decode("cp1252", errors="replace")


def check_fit(folder, program):
    """Runs the game's board-fit test on the folder and reports the puzzles it names."""
    env = dict(os.environ, GALLOWBY_BOARD_FIT_FOLDER=os.path.abspath(folder))
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    run = subprocess.run(
        [program, "--gtest_filter=BoardFitTest.EveryShippedPuzzleKeepsTheDesignLayoutInBothWindows"],
        env=env, capture_output=True)
    stdout = [shown_line(raw) for raw in run.stdout.splitlines()]
    report = []
    for line in stdout:
        match = FIT_FAILURE.search(line)
        if match:
            report.append("fit: does not keep the design layout: %r" % match.group(1))
    if run.returncode != 0 and not report:
        report.append("fit: the board-fit test failed:\n%s\n%s"
                      % ("\n".join(stdout), shown_line(run.stderr)))
    return report


def category_files(folder):
    """The category files of the folder; the language folders beside them are other libraries."""
    return sorted(n for n in os.listdir(folder)
                  if n.lower().endswith(".pz") and os.path.isfile(os.path.join(folder, n)))


Result = collections.namedtuple("Result", "counts disabled total report rate")


def check_folder(folder, language, allow_list_path, fit_program):
    """Checks every category file of the folder: the puzzles of each category by file name, the
    disabled ones, the puzzles in all, the problem lines and hunspell's unknown-word rate."""
    report = []
    names = category_files(folder)
    if len(names) < language.min_categories:
        report.append("%s: %d categories, at least %d wanted"
                      % (folder, len(names), language.min_categories))
    lower_names = {}
    disabled = []
    library = []
    for name in names:
        for problem in check_name(name):
            report.append("%s: %s" % (name, problem))
        if name[:-3].lower() in lower_names:
            report.append("%s: same name as %s apart from letter case"
                          % (name, lower_names[name[:-3].lower()]))
        lower_names.setdefault(name[:-3].lower(), name)
        enabled, puzzles, problems = read_category(os.path.join(folder, name), language)
        for number, problem in problems:
            report.append("%s:%d: %s" % (name, number, problem))
        if enabled is False:
            disabled.append(name)
        library.append((name, puzzles))
    least, most = language.disabled
    if not least <= len(disabled) <= most:
        wanted = "exactly %d" % least if least == most else "%d to %d" % (least, most)
        report.append("%s: %d disabled categories, %s wanted" % (folder, len(disabled), wanted))
    total = sum(len(puzzles) for _, puzzles in library)
    if total < language.min_total:
        report.append("%s: %d puzzles, at least %d wanted" % (folder, total, language.min_total))
    report += check_duplicates(library)
    report += check_apostrophes(library)
    here = os.path.dirname(os.path.abspath(__file__))
    if language.twins:
        report += check_twins(library, os.path.join(here, language.twins))
    if language.facts:
        report += check_facts(library, language.facts, os.path.join(here, language.facts.file))
    spelling, rate = check_spelling(library, language, allow_list_path)
    report += spelling
    if fit_program:
        report += check_fit(folder, fit_program)
    return Result({name: len(puzzles) for name, puzzles in library}, disabled, total, report,
                  rate)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Checks the shipped category files.")
    parser.add_argument("folder", nargs="?",
                        help="the library's folder (default: the categories folder beside this "
                        "tools folder, or its LANGUAGE subfolder)")
    parser.add_argument("--language", choices=sorted(LANGUAGES), default="en",
                        help="the library's language (default: en)")
    parser.add_argument("--allow-list",
                        help="the reviewed words hunspell does not know (default: the "
                        "language's list beside this script)")
    parser.add_argument("--board-fit-test", metavar="PROGRAM",
                        help="the game's test program, whose BoardFitTest judges the layout")
    parser.add_argument("--stats", action="store_true",
                        help="also print the puzzles of each category and hunspell's "
                        "unknown-word rate before the allow-list")
    args = parser.parse_args(argv[1:])
    language = LANGUAGES[args.language]
    folder = args.folder or os.path.join(here, "..", "categories",
                                         "" if args.language == "en" else args.language)
    allow_list = args.allow_list or os.path.join(here, language.allow_list)
    result = check_folder(folder, language, allow_list, args.board_fit_test)
    for line in result.report:
        print(line)
    if args.stats:
        for name, count in result.counts.items():
            print("%s: %d puzzles" % (name, count))
        if result.rate:
            print(result.rate)
    if result.report:
        return 1
    print("%s: %d categories, %d puzzles checked, disabled: %s%s"
          % (args.language, len(result.counts), result.total,
             ", ".join(result.disabled) or "none",
             "" if args.board_fit_test else "; the fit was not checked (no --board-fit-test)"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
