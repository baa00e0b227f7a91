#!/usr/bin/env python3
"""The drawing generator: its output is the checked-in drawings, and its layout check refuses
label cells that come closer than a blank to each other or to a text row of the page."""

import filecmp
import importlib.util
import os
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
source = importlib.util.spec_from_file_location("make_drawings", os.path.join(ROOT, "tools", "make_drawings.py"))
md = importlib.util.module_from_spec(source)
source.loader.exec_module(md)


class LayoutCheck(unittest.TestCase):
    def drawing(self, *labels):
        d = md.Drawing("test", 600, 600)
        for name, x, y, texts in labels:
            d.label(name, x, y, texts)
        return d

    def test_cells_a_blank_apart_pass(self):
        w = md.cell_width({"159.0"})
        d = self.drawing(("a", 28, 400, {"159.0"}), ("b", 28 + w + 2 + md.BLANK + 1, 400, {"79.4"}))
        self.assertEqual(md.check(d, (1200, 2000)), [])

    def test_cells_closer_than_a_blank_side_by_side_are_refused(self):
        # The plan view's head depth and hole spacing as they once stood: 65 units apart.
        d = self.drawing(("label10", 28, 460, {"159.0"}), ("label11", 93, 460, {"79.4"}))
        problems = md.check(d, (1200, 2000))
        self.assertEqual(len(problems), 1)
        self.assertIn("label10 and label11", problems[0])

    def test_cells_closer_than_a_blank_one_above_the_other_are_refused(self):
        d = self.drawing(("a", 100, 300, {"62.0"}), ("b", 100, 300 + md.CELL_H + md.BLANK - 1, {"62.0"}))
        self.assertEqual(len(md.check(d, (1200, 2000))), 1)

    def test_cell_touching_the_last_text_row_is_refused(self):
        # A cover width 16 units above a drawing placed where the rows end.
        d = self.drawing(("label1", 178, -16, {"150.0"}))
        self.assertEqual(len(md.check(d, (750, 2000))), 1)
        self.assertEqual(md.check(d, (750, 2014)), [])

    def test_cell_near_the_notes_is_refused(self):
        d = self.drawing(("a", 1175 - 1200 + 10, 2785 - 2000 - md.CELL_H, {"62.0"}))
        self.assertEqual(len(md.check(d, (1200, 2000))), 1)

    def test_line_through_a_cell_is_refused(self):
        d = self.drawing(("a", 100, 100, {"62.0"}))
        d.stroke("other", "thin", md.polyline((90, 110), (200, 110)))
        self.assertEqual(len(md.check(d, (1200, 2000))), 1)


class Output(unittest.TestCase):
    def test_generator_writes_the_checked_in_drawings(self):
        with tempfile.TemporaryDirectory() as out:
            saved = sys.argv
            sys.argv = ["make_drawings.py", out]
            try:
                md.PENDING.clear()
                self.assertEqual(md.main(), 0)
            finally:
                sys.argv = saved
            names = sorted(os.listdir(out))
            self.assertIn("top_image.svg", names)
            drawings = os.path.join(ROOT, "render", "drawings")
            match, mismatch, errors = filecmp.cmpfiles(out, drawings, names, shallow=False)
            self.assertEqual((mismatch, errors), ([], []))


if __name__ == "__main__":
    unittest.main()
