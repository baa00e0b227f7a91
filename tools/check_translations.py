#!/usr/bin/env python3
"""Checks the translations (translations/*.ts) against the sources.

  check_translations.py --lupdate LUPDATE --root TREE --ts FILE.ts --sources FOLDER|FILE ...

lupdate is run over the sources into a copy of each .ts file (the file in the tree is left as it
is). The check fails, naming each message, when
  - a source text has no translation (lupdate brings a new text in unfinished),
  - an entry is unfinished, or obsolete or vanished (its source text is gone),
  - a translation does not keep the %1-style arguments of its source (each of %1..%99 and %n as
    often as in the source, %L1 counted as %1), or is empty.
"""

import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ARGUMENT = re.compile(r"%L?(\d{1,2}|n)")


def arguments(text):
    return collections.Counter(ARGUMENT.findall(text or ""))


def messages(ts_file):
    """(context, source, translation element, numerus) for every message of the file."""
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source"), message.find("translation"), message.get("numerus") == "yes"


def translations(element, numerus):
    if element is None:
        return []
    if numerus:
        return [form.text or "" for form in element.iter("numerusform")]
    return [element.text or ""]


def problems(ts_file):
    found = []
    for context, source, translation, numerus in messages(ts_file):
        where = "%s: \"%s\"" % (context, source)
        kind = translation.get("type") if translation is not None else "unfinished"
        if kind == "unfinished":
            found.append("untranslated " + where)
            continue
        if kind in ("obsolete", "vanished"):
            found.append("%s (the source text is gone) %s" % (kind, where))
            continue
        texts = translations(translation, numerus)
        if not texts or any(not text for text in texts):
            found.append("empty translation " + where)
            continue
        wanted = arguments(source)
        for text in texts:
            have = arguments(text)
            if have != wanted:
                found.append("arguments %s instead of %s in \"%s\" for %s" % (
                    sorted(have.elements()), sorted(wanted.elements()), text, where))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--root", required=True, help="the folder the sources are named from")
    parser.add_argument("--ts", required=True, action="append")
    parser.add_argument("--sources", required=True, nargs="+")
    options = parser.parse_args()

    failed = False
    with tempfile.TemporaryDirectory() as work:
        for ts_file in options.ts:
            found = ["in the file: " + p for p in problems(ts_file)]
            copy = os.path.join(work, os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            # -I: includes are written from the tree's root; lupdate follows them to know the classes.
            run = subprocess.run([options.lupdate, "-locations", "none", "-silent", "-I", options.root,
                                  *options.sources, "-ts", copy],
                                 cwd=options.root, capture_output=True, text=True)
            if run.returncode != 0:
                print("%s: lupdate failed:\n%s%s" % (ts_file, run.stdout, run.stderr), file=sys.stderr)
                failed = True
                continue
            if run.stderr.strip():
                # lupdate's warnings: a text it cannot take (tr() without a context, ...).
                found += ["lupdate: " + line for line in run.stderr.strip().splitlines()]
            found += ["after lupdate: " + p for p in problems(copy) if ("in the file: " + p) not in found]
            if found:
                failed = True
                print("%s: %d problem(s); run the target update_translations, translate, see "
                      "docs/translating.md" % (ts_file, len(found)), file=sys.stderr)
                for line in found:
                    print("  " + line, file=sys.stderr)
            else:
                count = sum(1 for _ in messages(ts_file))
                print("%s: %d messages, every one translated with its arguments" % (os.path.basename(ts_file), count))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
