#!/usr/bin/env python3
"""Fails when a translation of the game lacks a text, or French punctuation lacks its space.

Runs lupdate over the sources into a temporary copy of each .ts file, so that a text added to the
code but never brought into the .ts file counts as missing too, then lists every message whose
translation is unfinished or empty (every plural form included). In French every ":", ";", "?" and
"!" follows a no-break space (U+00A0), so that the sign never starts a line of its own.

    check_translations.py LUPDATE SOURCE_DIR TS_FILE...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOURCE_FOLDERS = ["app", "game", "editors", "toolkit"]

# The characters a category name may not hold, listed one by one: signs, not punctuation.
NAME_CHARACTERS = '\\ / : * ? " < > |'
# A French sign of punctuation after a plain or narrow space, or right after a word, a number, a
# closing bracket or quote: the text uses the no-break space U+00A0 alone.
FRENCH_SIGN_UNSPACED = re.compile(r"[ \u202F\w)\]»%'][:;?!]")


def translations_of(message):
    """Every text of a message's translation (each plural form)."""
    translation = message.find("translation")
    if translation is None:
        return []
    forms = translation.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [translation.text or ""]


def french_spacing_faults(ts_path):
    """The French translations of `ts_path` with a sign of punctuation not after U+00A0."""
    faults = []
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        for message in context.iter("message"):
            for text in translations_of(message):
                if FRENCH_SIGN_UNSPACED.search(text.replace(NAME_CHARACTERS, "")):
                    faults.append(f"{context.findtext('name')}: {text!r}")
    return faults


def missing_in(ts_path):
    """The source texts of `ts_path` without a complete translation, with their contexts."""
    missing = []
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("obsolete", "vanished"):
                continue
            forms = translation.findall("numerusform") if translation is not None else []
            texts = [f.text for f in forms] if forms else [translation.text if translation is not None else None]
            if kind == "unfinished" or any(not (t or "").strip() for t in texts):
                missing.append(f"{name}: {message.findtext('source')!r}")
    return missing


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, source_dir, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    failed = False
    lacking = False
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            folders = [os.path.join(source_dir, f) for f in SOURCE_FOLDERS]
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                            "-extensions", "cpp,h", *folders, "-ts", copy], check=True)
            missing = missing_in(copy)
            if missing:
                failed = lacking = True
                print(f"{os.path.basename(ts)} lacks {len(missing)} translation(s):")
                for entry in missing:
                    print("  " + entry)
            if ET.parse(ts).getroot().get("language", "").startswith("fr"):
                unspaced = french_spacing_faults(ts)
                if unspaced:
                    failed = True
                    print(f"{os.path.basename(ts)}: put a no-break space (U+00A0) before each "
                          f"':', ';', '?' and '!' in {len(unspaced)} text(s):")
                    for entry in unspaced:
                        print("  " + entry)
    if lacking:
        print("Bring the files up to date with `cmake --build build --target gallowby_lupdate`, "
              "then translate what is listed.")
    if failed:
        return 1
    print(f"{len(ts_files)} translation file(s) complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
