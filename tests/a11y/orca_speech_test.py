#!/usr/bin/python3
# A blind player's game, heard through Debian's Orca: the game runs on a private desktop (see
# speech_session.py), is played by keyboard only, and what Orca would have said is read from its
# debug log and compared, in order, with what the player must hear. The game's own messages must
# come exactly in this order, each once, one for each key that makes one, as the bare text (no
# role word, no window title before it), and none cut off before the player's next key; Orca's own
# words (key echo, window titles, focused controls) may come in between and are checked only where
# they carry what the player needs. The solve dialog's title is heard once each time it opens.
#
#   orca_speech_test.py GALLOWBY_PROGRAM
#
# Exits 77 (ctest's SKIP_RETURN_CODE) when the machine lacks what the test needs, naming the
# packages; tools/install-deps.sh --tests installs them.
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import speech_session  # noqa: E402

SKIP = 77
# Generous: Orca with its debug log on is slow, and the machine may be busy with other builds.
TIMEOUT = 60

SOLVE_TITLE = "Guess the remaining letters"


def new_round(stake):
    return (f"New round. Category Test. 2 words: 3 and 3 letters. "
            f"Solve puzzle now for {stake} points.")


# (keys, what Orca must say next among the game's messages).
WIN = [
    ("b", "3 Letters found! You get 150 points. B: word 1, letters 1 and 3; word 2, letter 3."),
    ("z", "Letter not found. -100 points. Z is not in the puzzle. 1 miss, 5 left."),
    ("o", "No money received for vowels. O: word 1, letter 2."),
    ("b", "B was already tried."),
    ("c", "1 Letters found! You get 50 points. C: word 2, letter 1."),
    ("a", "No money received for vowels. A: word 2, letter 2. Way to GO! You get an extra 200 "
          "points for solving the puzzle! Round won. This round 300 points, total 300. "
          "The answer: Bob Cab."),
    ("F4", "This round 300 points, total 300. The round is over. Press Enter for a new game."),
    ("c", "The round is over. Press Enter for a new game."),
]

LOSS = [
    ("z", "Letter not found. -100 points. Z is not in the puzzle. 1 miss, 5 left."),
    ("q", "Letter not found. -100 points. Q is not in the puzzle. 2 misses, 4 left."),
    ("F3", "Category Test. blank blank blank, blank blank blank. 2 of 6 misses. Tried Q and Z."),
    ("x", "Letter not found. -100 points. X is not in the puzzle. 3 misses, 3 left."),
    ("w", "Letter not found. -100 points. W is not in the puzzle. 4 misses, 2 left."),
    ("v", "Letter not found. -100 points. V is not in the puzzle. 5 misses, 1 left."),
    ("y", "Letter not found. -100 points. Y is not in the puzzle. 6 misses. Round lost. "
          "This round -800 points, total -500. The answer: Bob Cab."),
]

BEFORE_SOLVING = [
    ("b", "3 Letters found! You get 150 points. B: word 1, letters 1 and 3; word 2, letter 3."),
]

# Each opens the solve dialog with Enter and ends by closing it.
SOLVE_CANCELLED = [
    ("Return", "Arrow at word 1, letter 2: B blank B."),
    ("Escape", "Solving cancelled. The round goes on."),
]

SOLVE_ANSWERED = [
    ("Return", "Arrow at word 1, letter 2: B blank B."),
    ("o", "O right. Arrow at word 2, letter 1: blank blank B."),
    ("x", "X wrong, it was C. Arrow at word 2, letter 2: C blank B."),
    ("a", "A right. Unable to complete the Puzzle -600 points. Round lost. "
          "This round -450 points, total -950. The answer: Bob Cab."),
]


def play(session, steps, what):
    for keys, expected in steps:
        session.key(keys)
        session.hear_message(expected, f"{what}, after {keys}")


def play_in_solve_dialog(session, steps, what):
    """Plays `steps`, which open the solve dialog and close it: Orca reads the dialog's title as
    it opens, and after that only what each letter changed."""
    opened = session.mark()
    play(session, steps, what)
    titles = [text for text in session.spoken_since(opened) if SOLVE_TITLE in text]
    if len(titles) != 1:
        raise AssertionError(f"{what}: the solve dialog's title was heard {len(titles)} times, "
                             f"not once:\n  " + "\n  ".join(titles))


def category_options(session):
    """Switches the one category off, is refused, switches it on again and closes with OK."""
    session.choose_from_menu("c", "Edit Categories", "o", r"^Category Options dialog")
    session.hear(r"^Test check box checked", "the category's row and its mark")
    session.key("space")
    session.hear(r"^not checked", "the mark switched off")
    session.key("Return")
    session.hear(r"^alert Nothing Checked", "the refusal's title")
    session.hear(r"^At least one category needs to be checked", "the refusal")
    session.key("Return")
    session.hear(r"^Test check box not checked", "back at the row after the message, with its mark")
    session.key("space")
    session.hear(r"^checked", "the mark switched on")
    session.key("Return")
    session.hear_message("Category options saved: 1 of 1 categories in play.",
                         "closing the Category Options dialog with OK")


def edit_categories(session):
    """Adds a category through the input box, has a bad name refused, and closes the editor."""
    session.choose_from_menu("c", "Edit Categories", "e", r"^Edit Categories dialog")
    session.hear(r"^Test \(1\)", "the selected category with its count")
    session.key("alt+a")
    session.hear(r"^New Category dialog", "the input box")
    session.type_text("Sports")
    session.key("Return")
    session.hear_message("Category Sports added.", "adding a category")
    session.key("alt+a")
    session.hear(r"^New Category dialog", "the input box again")
    session.type_text("A/B")
    session.key("Return")
    session.hear(r"^alert Invalid Name", "the refusal's title")
    session.hear(r"^The name you typed is invalid", "why the name was refused")
    session.key("Return")
    session.hear(r"^Edit Categories dialog", "back in the category editor")
    session.key("Escape")
    session.hear(r"^Gallowby frame", "back in the game")


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} GALLOWBY_PROGRAM", file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    missing = speech_session.missing_tools()
    if missing:
        print("SKIPPED: the screen reader test needs these Debian packages: " +
              " ".join(sorted(set(missing))) + " (bash tools/install-deps.sh --tests)")
        return SKIP
    started = time.monotonic()
    session = speech_session.SpeechSession(TIMEOUT)
    categories = tempfile.mkdtemp(prefix="gallowby-orca-categories-")
    passed = False
    try:
        with open(os.path.join(categories, "Test.pz"), "wb") as category:
            category.write(b"Bob Cab\r\nCATEGORY=ON\r\n")
        try:
            session.start()
        except speech_session.Unavailable as error:
            print(f"SKIPPED: the private desktop could not be set up here: {error}")
            return SKIP
        session.start_game(program, categories)
        session.hear(r"^Gallowby frame", "the main window")
        session.hear_message(new_round(1200), "the first round")
        play(session, WIN, "a round won")
        session.key("Return")
        session.hear_message(new_round(1200), "the second round")
        play(session, LOSS, "a round lost")
        session.key("Return")
        session.hear_message(new_round(1200), "the third round")
        play(session, BEFORE_SOLVING, "a round solved in the solve dialog")
        play_in_solve_dialog(session, SOLVE_CANCELLED, "the solve dialog cancelled")
        play_in_solve_dialog(session, SOLVE_ANSWERED, "the solve dialog answered")
        category_options(session)
        edit_categories(session)
        session.check_last_message_whole("the category editor closed")
        passed = True
    except AssertionError as error:
        print(f"FAILED: {error}")
    finally:
        session.close()
        shutil.rmtree(categories, ignore_errors=True)
        if passed:
            shutil.rmtree(session.folder, ignore_errors=True)
        else:
            print(f"Orca's debug log and the programs' output are kept in {session.folder}")
    print(f"{'PASSED' if passed else 'FAILED'} in {time.monotonic() - started:.1f} s")
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
