#!/usr/bin/env python3
"""The translation checker passes the sources as they are and fails on a copy with one fault
planted, naming it: a French sign of punctuation after a plain space, a desktop entry's key
without one language, an AppStream paragraph without one language. The sources are only read.

Usage: check_translations_test.py CHECKER LUPDATE SOURCE_DIR TS_FILE...
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECKER = LUPDATE = SOURCE_DIR = None
TS_FILES = []
DESKTOP = os.path.join("resources", "desktop")


class PlantedFault(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.source = os.path.join(self.scratch.name, "source")
        # The code is read where it is; the files a fault is planted in are copies.
        os.makedirs(os.path.join(self.source, "resources"))
        for folder in ("app", "game", "editors", "toolkit"):
            os.symlink(os.path.join(SOURCE_DIR, folder), os.path.join(self.source, folder))
        shutil.copytree(os.path.join(SOURCE_DIR, DESKTOP), os.path.join(self.source, DESKTOP))
        self.translations = os.path.join(self.scratch.name, "translations")
        os.makedirs(self.translations)
        self.ts = [shutil.copy(ts, self.translations) for ts in TS_FILES]

    def tearDown(self):
        self.scratch.cleanup()

    def check(self):
        return subprocess.run([sys.executable, CHECKER, LUPDATE, self.source, *self.ts],
                              capture_output=True, text=True)

    def edit(self, path, pattern, replacement):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        changed, count = re.subn(pattern, replacement, text, count=1)
        self.assertEqual(count, 1, f"nothing to plant the fault in {path}")
        with open(path, "w", encoding="utf-8") as f:
            f.write(changed)

    def test_the_sources_as_they_are_pass(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_plain_space_before_a_french_colon_fails(self):
        french = next(ts for ts in self.ts if ts.endswith("_fr.ts"))
        self.edit(french, "<translation>Licence\u00a0: %1</translation>",
                  "<translation>Licence : %1</translation>")
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("'Licence : %1'", result.stdout)

    def test_a_french_text_that_starts_with_a_sign_fails(self):
        # Such a text follows another one: without its own no-break space the sign would stand
        # right after the other's last word.
        french = next(ts for ts in self.ts if ts.endswith("_fr.ts"))
        self.edit(french, "<translation>\u00a0; aucune partie", "<translation>; aucune partie")
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("\"; aucune partie du personnage pour l'instant.\"", result.stdout)

    def test_a_desktop_entry_key_without_a_language_fails(self):
        self.edit(os.path.join(self.source, DESKTOP, "gallowby.desktop.in"),
                  r"Comment\[es\]=[^\n]*\n", "")
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("no Comment[es]", result.stdout)

    def test_an_appstream_paragraph_without_a_language_fails(self):
        self.edit(os.path.join(self.source, DESKTOP, "gallowby.metainfo.xml.in"),
                  r'(?s)<p xml:lang="de">.*?</p>\s*', "")
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("<description> has 2 text(s) in English and 1 in de", result.stdout)


if __name__ == "__main__":
    CHECKER, LUPDATE, SOURCE_DIR, *TS_FILES = sys.argv[1:]
    unittest.main(argv=sys.argv[:1])
