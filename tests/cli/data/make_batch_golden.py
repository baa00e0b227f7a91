#!/usr/bin/env python3
"""Writes batch_golden_input.csv: a few hundred varied tarnwick-size batch rows.

The rows come from a fixed linear congruential generator, so that the same file comes out on
every machine and Python version. batch_golden_output.csv is what tarnwick-size --batch wrote for
it under LC_ALL=C (metric by default); the batch test compares the tool's output with it byte
for byte.

    python3 make_batch_golden.py > batch_golden_input.csv
    LC_ALL=C build/tarnwick-size --batch batch_golden_input.csv > batch_golden_output.csv
"""

import sys


class Lcg:
    def __init__(self, state):
        self.state = state

    def next(self):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % 2**64
        return self.state >> 33

    def below(self, n):
        return self.next() % n

    def chance(self, percent):
        return self.below(100) < percent

    def pick(self, items):
        return items[self.below(len(items))]


R = Lcg(20240917)

# Every column, in an order other than the help's, with case and blanks the header allows.
COLUMNS = ["Series", "flow", " media ", "micron", "units", "oil", "grade", "hot-temp", "cold-temp",
           "hot-viscosity", "cold-viscosity", "seal", "CONNECTION", "valve", "indicator", "voltage",
           "thermostop", "indicator-pos", "leakage", "threaded-outlet", "connection-size",
           "hot-limit", "cold-limit", "size"]

OILS = ["Shell Tellus T  46", "shell  tellus t 46", "ISO  46", "iso 68", "ISO 320", "Mobil DTE 15M",
        "Mobil DTE 27", "Castrol Hyspin VSH 3000", "castrol hyspin awh 100", "BP Bartran  68",
        "BP HZ 32", "Ampol Tecomma Special 100", "Shell Tellus 22", "Olive oil", " ", "",
        "Öl 46"]
def number(low, high):
    return str(low + R.below(high - low + 1))


HK_MICRONS = {"A": "3 5 10 20", "B": "25 40 60", "C": "3 5 10 20", "D": "10 20", "E": "3 5 10 20",
              "F": "3 5 10 20", "G": "3 5 10 20", "H": "3 5 10 20"}
LK_MICRONS = {"A": "3 5 10 20", "B": "25 40 60 100", "D": "10 20", "E": "3 5 10 20",
              "G": "3 5 10 20", "N": "10 20", "S": "25 40 60 100"}


def clean_application():
    """An application the checks and option rules accept; the search may still find no size."""
    cells = {}
    hk = R.chance(50)
    cells["Series"] = ("HK" if hk else "LK") if not R.chance(5) else R.pick(["hk", " LK ", "Hk"])
    if R.chance(40):
        cells["units"] = R.pick(["metric", "us", "US", "Metric", ""])
    us = cells.get("units", "").strip().lower() == "us"

    mode = R.below(10)
    low, high = (-50, 200) if not us else (-60, 400)
    if mode < 5:
        if mode < 3:
            cells["oil"] = R.pick(OILS[:13])
        else:
            cells["grade"] = R.pick(["22", "32", "46", "68", "100", "150", "220", "320", "460", "1500", "7"])
        hot = low + R.below(high - low + 1)
        # Mostly a cold start not far below the operating temperature.
        floor = low if R.chance(20) else max(low, hot - 40)
        cold = floor + R.below(hot - floor + 1)
        if not R.chance(10):
            cells["hot-temp"] = str(hot)
        if not R.chance(10) and ("hot-temp" in cells or cold <= 0):
            cells["cold-temp"] = str(cold)
    else:
        least = 1 if hk else 30
        hot = least + R.below(200)
        cold = hot + R.below(3001 - hot if R.chance(20) else 300)
        if not R.chance(8):
            cells["hot-viscosity"] = str(hot)
        if not R.chance(8):
            cells["cold-viscosity"] = str(cold if "hot-viscosity" in cells else max(cold, 30))
    # Mostly flows a size suits; now and then one that none does.
    top = 160 if us else 600
    cells["flow"] = number(1, top if R.chance(25) else top // 3)
    media = R.pick(sorted((HK_MICRONS if hk else LK_MICRONS).keys()))
    cells[" media "] = media if not R.chance(5) else media.lower()
    cells["micron"] = R.pick((HK_MICRONS if hk else LK_MICRONS)[media].split())

    if R.chance(30):
        cells["seal"] = R.pick(["B", "E", "V", "EPDM", "nbr", "FPM"])
    if hk:
        if R.chance(30):
            cells["CONNECTION"] = R.pick(["B", "N", "U", "F", "G", "bsp"])
        if R.chance(30):
            cells["valve"] = R.pick(["O", "B", "R", "N", "M", "Bypass"])
        if R.chance(35):
            indicator = R.pick(["V", "A", "E", "P", "p", "none", "Visual Indicator"])
            cells["indicator"] = indicator
            if indicator.upper() == "P":
                cells["voltage"] = R.pick(["024", "110", "220", "24", "220/240 V AC"])
            if indicator != "none" and R.chance(35):
                cells["thermostop"] = R.pick(["1", "true", "yes", "Yes", "0", "no"])
    else:
        connection = R.pick(["B", "N", "U", "F", "B", "B"]) if R.chance(40) else ""
        if connection:
            cells["CONNECTION"] = connection
        position = None
        if R.chance(35):
            cells["indicator"] = R.pick(["M", "G 42", "g110", "G 220", "Pressure Gauge"])
            position = R.pick(["1", "cover", "2", "COVER", "Filter Cover"])
            cells["indicator-pos"] = position
        if R.chance(25):
            leakage = R.pick(["1", "cover", "2", "none", "Position 2"])
            if position is None or leakage.lower()[-1:] != position.lower()[-1:]:
                cells["leakage"] = leakage
        if R.chance(20):
            cells["threaded-outlet"] = R.pick(["1", "0", "true", "false", "yes", "no"])
        if connection != "F" and R.chance(20):
            cells["connection-size"] = R.pick(["0", "1"])
    if R.chance(20):
        cells["hot-limit"] = R.pick(["0.5", "1", "1.5", "2", "0.25", "0.8", "14.5", "7.25"][: 8 if us else 6])
        if R.chance(60):
            cells["cold-limit"] = R.pick(["4", "6", "3.75", "8", "58", "87"][: 6 if us else 4])
    if R.chance(10):
        cells["size"] = R.pick(["1", "2", "3", "4", "5", "6"])
    return cells


# One fault put into an accepted application: a rejection by the option rules or by the checks.
MUTATIONS = [
    ("Series", ["XK", "", "H K"]),
    ("units", ["imperial", "SI"]),
    ("oil", ["Olive oil", " ", "", "Öl 46"]),
    ("grade", ["0", "1501", "x", "-46"]),
    ("hot-temp", ["250", "-70", "12a", "", "-", "+5", "007", "2147483648", " 40"]),
    ("cold-temp", ["300", "-90", "x", "-0", "60"]),
    ("hot-viscosity", ["0", "20", "3001", "3a", "", "-5"]),
    ("cold-viscosity", ["5", "4000", "", "1e3", "10"]),
    ("flow", ["0", "", "601", "161", "-20", "45.5", " 45", "x", "2147483648"]),
    (" media ", ["Z", "", "C", "S"]),
    ("micron", ["100", "7", "", "25", "03", " 10 "]),
    ("seal", ["X", " ", "NBR ", "Viton"]),
    ("CONNECTION", ["Q", " ", "G", "flange"]),
    ("valve", ["Z", " ", "B"]),
    ("indicator", ["P", "M", "V", "G 42", "Pressure Gauge", "q"]),
    ("voltage", ["12", "024", ""]),
    ("thermostop", ["maybe", "1", "2"]),
    ("indicator-pos", ["3", "1", "middle"]),
    ("leakage", ["4", "1", "cover"]),
    ("threaded-outlet", ["perhaps", "yes"]),
    ("connection-size", ["3", "2", "x", "-1"]),
    ("hot-limit", ["0", "12", "1.2.3", "", ",5", "1e1", "150", "3", "0.0"]),
    ("cold-limit", ["0", "11", "x", "1.5", "0.5", "600"]),
    ("size", ["7", "x", "0", "1", "6", "3"]),
]


def application():
    cells = clean_application()
    if R.chance(25):
        name, values = R.pick(MUTATIONS)
        cells[name] = R.pick(values)
    return cells


def quoted(text):
    return '"' + text.replace('"', '""') + '"'


def field(text):
    if any(c in text for c in ',"\r\n') or (text and R.chance(8)):
        return quoted(text)
    return text


def main():
    out = sys.stdout.buffer
    out.write(b"\xef\xbb\xbf")  # a byte order mark, which the reader skips
    out.write((",".join(COLUMNS) + "\r\n").encode())
    for n in range(1, 401):
        ending = "\r\n" if R.chance(60) else "\n"
        shape = R.below(100)
        if shape < 2:
            out.write(ending.encode())  # a blank line, skipped
            continue
        cells = application()
        texts = [cells.get(name, "") for name in COLUMNS]
        if shape < 4:
            texts = texts[:R.below(len(texts))]  # a short row
        elif shape < 5:
            texts.append("extra")  # a long row
        elif shape < 8:
            # Texts that need quoting: commas, quotes and a line end inside a field.
            at = R.below(len(texts))
            texts[at] = R.pick(['4"5', "HK,LK", "Shell \"Tellus\"", "line\nbreak", "a,b\r\nc"])
        out.write((",".join(field(t) for t in texts) + ending).encode())
    # Invalid UTF-8 in a cell, then a quoted field left open to the end of the input.
    out.write(b"HK,45,A,10,,\xff\xfe oil,,40,40" + b"," * 15 + b"\r\n")
    out.write(b"LK,45,D,10,,,,,,,,,,,,,,,,,,,,\"1\n")


if __name__ == "__main__":
    main()
