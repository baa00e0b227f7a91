#!/usr/bin/env python3
"""The translation check refuses what it is there to catch: a source text without its
translation, an unfinished or vanished entry, a translation that loses or adds a %1-style
argument. Usage: check_translations_test.py LUPDATE"""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHECKER = os.path.join(ROOT, "tools", "check_translations.py")
LUPDATE = os.environ.get("LUPDATE", "lupdate")

SOURCE = """#include <QCoreApplication>
QString A(int n) { return QCoreApplication::translate("Sample", "%1 of %2 rows").arg(n).arg(n); }
QString B() { return QCoreApplication::translate("Sample", "Flow rate"); }
"""

# (translation of "%1 of %2 rows", of "Flow rate" or None to leave it out, extra message or None)
COMPLETE = ("%1 von %2 Zeilen", "Durchfluss", None)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def ts_file(rows, flow, extra):
    messages = ["<message><source>%1 of %2 rows</source><translation>" + rows + "</translation></message>"]
    if flow is not None:
        messages.append("<message><source>Flow rate</source><translation>" + flow + "</translation></message>")
    if extra is not None:
        messages.append(extra)
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">\n'
            "<context><name>Sample</name>" + "".join(messages) + "</context>\n</TS>\n")


class CheckTranslations(unittest.TestCase):
    def check(self, rows, flow, extra):
        with tempfile.TemporaryDirectory() as tree:
            os.mkdir(os.path.join(tree, "src"))
            with open(os.path.join(tree, "src", "sample.cpp"), "w") as f:
                f.write(SOURCE)
            ts = os.path.join(tree, "sample_de.ts")
            with open(ts, "w") as f:
                f.write(ts_file(rows, flow, extra))
            before = read(ts)
            run = subprocess.run([sys.executable, CHECKER, "--lupdate", LUPDATE, "--root", tree, "--ts", ts,
                                  "--sources", "src"], capture_output=True, text=True)
            self.assertEqual(read(ts), before, "the check changed the file in the tree")
            return run.returncode, run.stderr

    def test_a_complete_translation_passes(self):
        status, errors = self.check(*COMPLETE)
        self.assertEqual(status, 0, errors)

    def test_each_fault_fails_and_is_named(self):
        cases = [
            ("source text without translation", ("%1 von %2 Zeilen", None, None), "untranslated Sample: \"Flow rate\""),
            ("argument lost", ("%1 Zeilen", "Durchfluss", None), "arguments ['1'] instead of ['1', '2']"),
            ("argument added", ("%1 von %2 Zeilen %3", "Durchfluss", None), "instead of ['1', '2']"),
            ("argument doubled", ("%1 von %1 Zeilen", "Durchfluss", None), "arguments ['1', '1'] instead"),
            ("unfinished entry", ("%1 von %2 Zeilen", "Durchfluss",
                                  '<message><source>Gone</source><translation type="unfinished">x</translation>'
                                  '</message>'), "\"Gone\""),
            ("source text gone", ("%1 von %2 Zeilen", "Durchfluss",
                                  '<message><source>Old text</source><translation>Alter Text</translation></message>'),
             "Sample: \"Old text\""),
            ("empty translation", ("%1 von %2 Zeilen", "", None), "empty translation Sample: \"Flow rate\""),
        ]
        for name, ts, expected in cases:
            with self.subTest(name):
                status, errors = self.check(*ts)
                self.assertEqual(status, 1, errors)
                self.assertIn(expected, errors)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        LUPDATE = sys.argv.pop(1)
    unittest.main()
