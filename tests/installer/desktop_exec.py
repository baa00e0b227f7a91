#!/usr/bin/env python3
"""Reads a desktop entry the way the Desktop Entry format prescribes and prints, as one JSON
object, the command line its Exec key starts ("argv") and its working folder ("path").

The Exec value is read in the format's order: the escapes of string values first, then the
splitting into arguments with the double-quote rules, then the field codes. Anything the format
does not allow (an unknown escape inside quotes, a reserved character outside quotes, a quote
that does not enclose a whole argument, a field code other than %% or a whole-argument %f) ends
the script with an error, so that a test sees a malformed entry as a failure.

Usage: desktop_exec.py ENTRY [FILE]  (FILE: the file %f stands for; without it %f is dropped)"""

import json
import sys

STRING_ESCAPES = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
QUOTED_ESCAPES = '"`$\\'
RESERVED = " \t\n\"'\\><~|&;$*?#()`"


def fail(message):
    sys.exit(f"desktop_exec.py: {message}")


def read_keys(text):
    keys = {}
    group = None
    for line in text.split("\n"):
        if not line or line.startswith("#"):
            continue
        if line.startswith("["):
            group = line.strip("[]")
            continue
        if group != "Desktop Entry":
            continue
        key, _, value = line.partition("=")
        keys[key.strip()] = value.lstrip(" ")
    return keys


def string_value(raw):
    out = []
    i = 0
    while i < len(raw):
        if raw[i] == "\\":
            if i + 1 >= len(raw) or raw[i + 1] not in STRING_ESCAPES:
                fail(f"bad string escape in {raw!r}")
            out.append(STRING_ESCAPES[raw[i + 1]])
            i += 2
        else:
            out.append(raw[i])
            i += 1
    return "".join(out)


def split_arguments(command):
    arguments = []
    i = 0
    while i < len(command):
        if command[i] == " ":
            i += 1
            continue
        argument = []
        if command[i] == '"':
            i += 1
            while True:
                if i >= len(command):
                    fail("unterminated quote")
                c = command[i]
                if c == '"':
                    i += 1
                    break
                if c == "\\":
                    if i + 1 >= len(command) or command[i + 1] not in QUOTED_ESCAPES:
                        fail(f"bad escape inside quotes in {command!r}")
                    argument.append(command[i + 1])
                    i += 2
                    continue
                argument.append(c)
                i += 1
            if i < len(command) and command[i] != " ":
                fail("a quote must enclose a whole argument")
        else:
            while i < len(command) and command[i] != " ":
                if command[i] in RESERVED:
                    fail(f"reserved character {command[i]!r} outside quotes")
                argument.append(command[i])
                i += 1
        arguments.append("".join(argument))
    return arguments


def expand_field_codes(argument, file):
    """The argument with %% made %, or for the whole argument %f the file given, none without one
    (the list it returns is spliced in)."""
    if argument == "%f":
        return [file] if file is not None else []
    out = []
    i = 0
    while i < len(argument):
        if argument[i] == "%":
            if i + 1 < len(argument) and argument[i + 1] == "%":
                out.append("%")
                i += 2
                continue
            fail(f"field code in {argument!r}")
        out.append(argument[i])
        i += 1
    return ["".join(out)]


def main():
    with open(sys.argv[1], encoding="utf-8") as entry:
        keys = read_keys(entry.read())
    if "Exec" not in keys:
        fail("no Exec key")
    file = sys.argv[2] if len(sys.argv) > 2 else None
    argv = [e for a in split_arguments(string_value(keys["Exec"])) for e in expand_field_codes(a, file)]
    path = string_value(keys["Path"]) if "Path" in keys else None
    json.dump({"argv": argv, "path": path}, sys.stdout)


if __name__ == "__main__":
    main()
