#!/usr/bin/env python3
"""Fails when a translation of the game lacks a text.

Runs lupdate over the sources into a temporary copy of each .ts file, so that a text added to the
code but never brought into the .ts file counts as missing too, then lists every message whose
translation is unfinished or empty (every plural form included).

    check_translations.py LUPDATE SOURCE_DIR TS_FILE...
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOURCE_FOLDERS = ["app", "game", "editors", "toolkit"]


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
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            folders = [os.path.join(source_dir, f) for f in SOURCE_FOLDERS]
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                            "-extensions", "cpp,h", *folders, "-ts", copy], check=True)
            missing = missing_in(copy)
            if missing:
                failed = True
                print(f"{os.path.basename(ts)} lacks {len(missing)} translation(s):")
                for entry in missing:
                    print("  " + entry)
    if failed:
        print("Bring the files up to date with `cmake --build build --target gallowby_lupdate`, "
              "then translate what is listed.")
        return 1
    print(f"{len(ts_files)} translation file(s) complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
