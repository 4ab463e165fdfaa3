#!/usr/bin/env python3
"""Fails when a translation of the game lacks a text, or French punctuation lacks its space.

Runs lupdate over the sources into a temporary copy of each .ts file, so that a text added to the
code but never brought into the .ts file counts as missing too, then lists every message whose
translation is unfinished or empty (every plural form included). The desktop entry (Name,
GenericName, Comment, Keywords) and the AppStream metadata (summary, captions, every paragraph of a
description) must carry each language of the .ts files too. In French every ":", ";", "?" and "!"
follows a no-break space (U+00A0), so that the sign never starts a line of its own.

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
# closing bracket or quote, or first in the text or a line (a text the game adds to another, as
# "; no part of the figure yet.", brings its own space): the text uses the no-break space U+00A0
# alone.
FRENCH_SIGN_UNSPACED = re.compile(r"(?:^|[\n \u202F\w)\]»%'])[:;?!]")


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


DESKTOP_ENTRY = os.path.join("resources", "desktop", "gallowby.desktop.in")
METAINFO = os.path.join("resources", "desktop", "gallowby.metainfo.xml.in")
DESKTOP_KEYS = ["Name", "GenericName", "Comment", "Keywords"]
# The AppStream elements a software centre shows in the reader's language.
METAINFO_TEXTS = {"summary", "caption", "p", "li"}
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def desktop_entry_texts(path):
    """The key=value lines of a desktop entry, as a dictionary."""
    entries = {}
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            if "=" in line and not line.startswith(("#", "[")):
                key, value = line.rstrip("\n").split("=", 1)
                entries[key.strip()] = value.strip()
    return entries


def desktop_entry_faults(path, languages):
    """The texts the desktop entry lacks, and its French texts."""
    entries = desktop_entry_texts(path)
    lacking = [f"no {key}[{language}]" for key in DESKTOP_KEYS if key in entries
               for language in languages if not entries.get(f"{key}[{language}]")]
    # Keywords are a list, ";" ends each one.
    french = [value for key, value in entries.items()
              if key.endswith("[fr]") and not key.startswith("Keywords")]
    return lacking, french


def metainfo_faults(path, languages):
    """What the AppStream metadata lacks in each language, and its French texts."""
    lacking = []
    french = []
    for parent in ET.parse(path).getroot().iter():
        counts = {}
        for child in parent:
            if child.tag in METAINFO_TEXTS:
                language = child.get(XML_LANG, "")
                counts[language] = counts.get(language, 0) + 1
                if language == "fr":
                    # Line breaks and indents of the XML are plain spaces; a no-break space stays.
                    french.append(re.sub(r"[ \t\r\n]+", " ", "".join(child.itertext())).strip())
        for language in languages:
            if counts.get("", 0) != counts.get(language, 0):
                lacking.append(f"<{parent.tag}> has {counts.get('', 0)} text(s) in English and "
                               f"{counts.get(language, 0)} in {language}")
    return lacking, french


def desktop_files_faults(source_dir, languages):
    """Every fault of the desktop entry and the AppStream metadata, as lines to print."""
    faults = []
    for name, check in ((DESKTOP_ENTRY, desktop_entry_faults), (METAINFO, metainfo_faults)):
        lacking, french = check(os.path.join(source_dir, name), languages)
        faults += [f"{name}: {entry}" for entry in lacking]
        faults += [f"{name}: put a no-break space (U+00A0) before each ':', ';', '?' and '!' in "
                   f"{text!r}" for text in french if FRENCH_SIGN_UNSPACED.search(text)]
    return faults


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
    languages = sorted({ET.parse(ts).getroot().get("language", "").split("_")[0]
                        for ts in ts_files})
    for fault in desktop_files_faults(source_dir, languages):
        failed = True
        print(fault)
    if lacking:
        print("Bring the files up to date with `cmake --build build --target gallowby_lupdate`, "
              "then translate what is listed.")
    if failed:
        return 1
    print(f"{len(ts_files)} translation file(s), the desktop entry and the AppStream metadata "
          "complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
