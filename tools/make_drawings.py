#!/usr/bin/env python3
# Usage: python3 tools/make_drawings.py [out_dir]   (writes the order-form drawings, default render/drawings)
"""Writes the technical drawings of the order forms as SVG files.

One SVG user unit is one picture pixel and one report unit (1/300 inch). The files keep to what
QSvgRenderer draws (SVG Tiny 1.2 without markers, clip paths, CSS or text): strokes, fills,
dash arrays and cubic curves. Arrowheads are small filled paths and section hatching is clipped
here, segment by segment, because the renderer has no clipping.

The dimension labels are drawn by the order form itself at fixed offsets from the picture's top
left corner. Every dimension line is placed so that its label's text cell sits in a gap of the
line or beside it. The script writes nothing, and ends with status 1, when another line of the
picture runs through a label's cell at the widest text the label can show, when two cells come
closer than a blank's width, or when a cell comes closer than that to a text row of the page.

The indicator pictures are drawn over the top 400 rows of the high-pressure side view. They
paint a white background and repeat everything of the side view above row 400 except the top
plug, cut off exactly at row 400, so the head outline, the dimension lines and the centre line
continue without a step into the side view below.
"""

import math
import os
import sys

# Line widths and dash patterns.
OUTLINE = 3.0
THIN = 1.5
HIDDEN_DASH = "9 5"
CENTRE_DASH = "24 5 3 5"
HATCH_STEP = 11.0
ARROW_LEN = 18.0
ARROW_HALF = 4.5
EXT_GAP = 6.0       # gap between an outline and the start of an extension line
EXT_OVER = 8.0      # extension line overshoot beyond its dimension line
LABEL_MARGIN = 5.0  # free space kept around a label's text cell

STYLES = {
    "outline": dict(width=OUTLINE),
    "thin": dict(width=THIN),
    "hidden": dict(width=THIN, dash=HIDDEN_DASH),
    "centre": dict(width=THIN, dash=CENTRE_DASH),
}

# Label text cell: Arial 6 pt at 300 dpi is 25 px; Liberation Sans (metric twin of Arial) has
# ascent 0.905 and descent 0.212 em. Advance widths in 1/1000 em.
FONT_PX = 25.0
CELL_H = 29.0
ADVANCE = {
    **{d: 556 for d in "0123456789"},
    ".": 278, " ": 278, "/": 278, "-": 333, "x": 500,
    "U": 722, "N": 722, "C": 722, "M": 833,
    "i": 222, "n": 556, "c": 500, "h": 556,
}


def text_width(text):
    # Each advance rounded up to whole pixels, as a hinted font may draw it.
    return sum(math.ceil(ADVANCE[c] * FONT_PX / 1000.0) for c in text)


# The clear gap kept between two label cells and between a label cell and a text row: a blank of
# the wider font, the labels' 6 pt or the 10 pt of the text rows (Times New Roman's blank is
# 0.25 em of 42 px).
BLANK = math.ceil(ADVANCE[" "] * FONT_PX / 1000.0)
ROW_BLANK = math.ceil(0.25 * 42)

# Text rows of the page near the drawings, as page rectangles (x0, y0, x1, y1): every row above the
# drawings across the whole page (the last row is the second "Operating (hot)" at row 31, 10 pt,
# a cell 47 units high), and the notes from row 47 on, from the value column to the page's edge.
PAGE_WIDTH = 2400
ROW_31_BOTTOM = 400 + 53 * 29 + 47
TEXT_ROWS = [(0, 0, PAGE_WIDTH, ROW_31_BOTTOM), (1175, 400 + 53 * 45, PAGE_WIDTH, 400 + 53 * 52 + 47)]


def number_texts(values_mm):
    """Every text a numeric label can show: one decimal in millimetres and in inches."""
    texts = set()
    for v in values_mm:
        texts.add(f"{v:.1f}")
        texts.add(f"{v / 25.4:.1f}")
    return texts


def cell_width(texts):
    return max(text_width(t) for t in texts)


# ---------------------------------------------------------------------------------------------
# Geometry primitives


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


class Path:
    """Subpaths of straight segments and cubic curves."""

    def __init__(self):
        self.subpaths = []  # each: [start, [(kind, points...)], closed]

    def move(self, p):
        self.subpaths.append([p, [], False])
        return self

    def line(self, *pts):
        for p in pts:
            self.subpaths[-1][1].append(("L", p))
        return self

    def curve(self, c1, c2, p):
        self.subpaths[-1][1].append(("C", c1, c2, p))
        return self

    def close(self):
        self.subpaths[-1][2] = True
        return self

    def svg(self):
        out = []
        for start, segs, closed in self.subpaths:
            out.append(f"M{fmt(start[0])} {fmt(start[1])}")
            for seg in segs:
                if seg[0] == "L":
                    out.append(f"L{fmt(seg[1][0])} {fmt(seg[1][1])}")
                else:
                    _, c1, c2, p = seg
                    out.append(
                        f"C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p[0])} {fmt(p[1])}")
            if closed:
                out.append("Z")
        return "".join(out)

    def polylines(self, n=12):
        """The subpaths flattened to point lists (closed ones end at their start)."""
        result = []
        for start, segs, closed in self.subpaths:
            pts = [start]
            cur = start
            for seg in segs:
                if seg[0] == "L":
                    cur = seg[1]
                    pts.append(cur)
                else:
                    _, c1, c2, p = seg
                    for i in range(1, n + 1):
                        t = i / n
                        u = 1 - t
                        pts.append((u ** 3 * cur[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p[0],
                                    u ** 3 * cur[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p[1]))
                    cur = p
            if closed and pts[-1] != start:
                pts.append(start)
            result.append(pts)
        return result


def steps(a, b, n=16):
    """n + 1 evenly spaced values from a to b."""
    return [a + (b - a) * i / n for i in range(n + 1)]


def polyline(*pts, closed=False):
    p = Path().move(pts[0]).line(*pts[1:])
    return p.close() if closed else p


K = 0.5522847498  # cubic Bezier handle length for a quarter circle


def arc_path(cx, cy, r, start_deg, quarters, path=None):
    """Quarter-circle arcs, counter-clockwise on screen from start_deg (0 = +x, 90 = up)."""
    def pt(deg):
        a = math.radians(deg)
        return (cx + r * math.cos(a), cy - r * math.sin(a))

    def tangent(deg):
        a = math.radians(deg)
        return (-math.sin(a), -math.cos(a))

    p = path or Path().move(pt(start_deg))
    deg = start_deg
    for _ in range(quarters):
        a0, a1 = pt(deg), pt(deg + 90)
        t0, t1 = tangent(deg), tangent(deg + 90)
        p.curve((a0[0] + K * r * t0[0], a0[1] + K * r * t0[1]),
                (a1[0] - K * r * t1[0], a1[1] - K * r * t1[1]), a1)
        deg += 90
    return p


def ellipse_quarter(path, frm, to, centre):
    """Adds a quarter ellipse from frm to to, both on the axes through centre."""
    cx, cy = centre
    if abs(frm[1] - cy) < 1e-9:  # starts on the horizontal axis: leaves vertically
        c1 = (frm[0], frm[1] + K * (to[1] - cy))
        c2 = (to[0] + K * (frm[0] - cx), to[1])
    else:
        c1 = (frm[0] + K * (to[0] - cx), frm[1])
        c2 = (to[0], to[1] + K * (frm[1] - cy))
    return path.curve(c1, c2, to)


class Drawing:
    def __init__(self, name, width, height):
        self.name = name
        self.width = width
        self.height = height
        self.items = []  # (tag, kind, shape) with kind a style name, "fill" or "white"
        self.labels = []  # (name, x, y, width)

    def add(self, tag, kind, shape):
        self.items.append((tag, kind, shape))

    def stroke(self, tag, kind, path):
        self.add(tag, kind, path)

    def fill(self, tag, path):
        self.add(tag, "fill", path)

    def circle(self, tag, kind, cx, cy, r):
        self.add(tag, kind, ("circle", cx, cy, r))

    def label(self, name, x, y, texts):
        self.labels.append((name, x, y, cell_width(texts)))

    # --- drawing helpers -----------------------------------------------------------------------

    def arrow(self, tag, tip, direction):
        dx, dy = direction
        n = math.hypot(dx, dy)
        dx, dy = dx / n, dy / n
        bx, by = tip[0] - dx * ARROW_LEN, tip[1] - dy * ARROW_LEN
        self.fill(tag, polyline(tip, (bx - dy * ARROW_HALF, by + dx * ARROW_HALF),
                                (bx + dy * ARROW_HALF, by - dx * ARROW_HALF), closed=True))

    @staticmethod
    def segments(a, b, gaps):
        """The stretches of a..b left when the gaps are taken out."""
        lo, hi = (a, b) if a < b else (b, a)
        pieces, cur = [], lo
        for g0, g1 in sorted(gaps):
            if g1 <= cur or g0 >= hi:
                continue
            if g0 > cur:
                pieces.append((cur, g0))
            cur = max(cur, g1)
        if cur < hi:
            pieces.append((cur, hi))
        return pieces

    def dim_line(self, tag, fixed, a, b, vertical, gaps=(), outside=False, extend=()):
        """A dimension line between a and b with arrowheads at both ends.

        fixed is the x of a vertical line or the y of a horizontal one. With outside=True the
        arrowheads sit outside a..b pointing inwards (for spans too short for the text and two
        arrows). extend lists extra stretches of the line (text placed on its prolongation)."""
        lo, hi = min(a, b), max(a, b)
        tail = ARROW_LEN + 14
        span = (lo - tail, hi + tail) if outside else (lo, hi)
        stretches = [span] + list(extend)
        for s0, s1 in stretches:
            for p0, p1 in self.segments(s0, s1, gaps):
                pa, pb = ((fixed, p0), (fixed, p1)) if vertical else ((p0, fixed), (p1, fixed))
                self.stroke(tag, "thin", polyline(pa, pb))
        for end, sign in ((lo, -1), (hi, 1)):
            direction = sign if not outside else -sign
            tip = (fixed, end) if vertical else (end, fixed)
            self.arrow(tag, tip, (0, direction) if vertical else (direction, 0))

    def ext_h(self, tag, y, x_from, x_to):
        self.stroke(tag, "thin", polyline((x_from, y), (x_to, y)))

    def ext_v(self, tag, x, y_from, y_to):
        self.stroke(tag, "thin", polyline((x, y_from), (x, y_to)))

    def hatch(self, tag, regions, holes=(), step=HATCH_STEP, angle_deg=45.0):
        """45-degree section lines inside the regions (closed point lists) and outside the holes.

        Each hatch line is cut at every crossing with a region or hole edge; the even-odd rule
        then keeps the stretches inside the material."""
        polys = [list(r) for r in regions] + [list(h) for h in holes]
        a = math.radians(angle_deg)
        d = (math.cos(a), -math.sin(a))  # direction along the hatch lines (screen y grows down)
        nrm = (-d[1], d[0])
        pts = [p for poly in polys for p in poly]
        offs = [p[0] * nrm[0] + p[1] * nrm[1] for p in pts]
        o = math.floor(min(offs) / step) * step
        while o <= max(offs):
            base = (nrm[0] * o, nrm[1] * o)
            ts = []
            for poly in polys:
                for i in range(len(poly)):
                    p, q = poly[i], poly[(i + 1) % len(poly)]
                    sp = (p[0] - base[0]) * nrm[0] + (p[1] - base[1]) * nrm[1]
                    sq = (q[0] - base[0]) * nrm[0] + (q[1] - base[1]) * nrm[1]
                    if (sp > 0) == (sq > 0) or sp == sq:
                        continue
                    f = sp / (sp - sq)
                    x = p[0] + f * (q[0] - p[0])
                    y = p[1] + f * (q[1] - p[1])
                    ts.append((x - base[0]) * d[0] + (y - base[1]) * d[1])
            ts.sort()
            for i in range(0, len(ts) - 1, 2):
                t0, t1 = ts[i], ts[i + 1]
                if t1 - t0 < 2.0:
                    continue
                self.stroke(tag, "thin", polyline((base[0] + d[0] * t0, base[1] + d[1] * t0),
                                                  (base[0] + d[0] * t1, base[1] + d[1] * t1)))
            o += step

    # --- output ---------------------------------------------------------------------------------

    def svg(self, background=False):
        w, h = self.width, self.height
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
               f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">',
               f"<title>{self.name}</title>"]
        if background:
            out.append(f'<rect x="0" y="0" width="{w}" height="{h}" fill="#ffffff" stroke="none"/>')
        # Coordinates name pixel centres: the half-pixel shift puts a 3-unit line exactly on
        # three pixel rows when drawn at one unit per pixel.
        out.append('<g transform="translate(0.5 0.5)">')
        # One group per part (its id names the part or the label it belongs to), inside it one
        # group per line style.
        tags = list(dict.fromkeys(tag for tag, _, _ in self.items))
        for tag in tags:
            out.append(f'<g id="{tag}">')
            mine = [(kind, shape) for t, kind, shape in self.items if t == tag]
            for kind in dict.fromkeys(kind for kind, _ in mine):
                out.append(self._group_open(kind))
                for k, shape in mine:
                    if k != kind:
                        continue
                    if isinstance(shape, tuple) and shape[0] == "circle":
                        _, cx, cy, r = shape
                        out.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"/>')
                    else:
                        out.append(f'<path d="{shape.svg()}"/>')
                out.append("</g>")
            out.append("</g>")
        out.append("</g>")
        out.append("</svg>")
        return "\n".join(out) + "\n"

    @staticmethod
    def _group_open(kind):
        attrs = []
        if kind == "fill":
            attrs += ['fill="#000000"', 'stroke="none"']
        elif kind == "white":
            attrs += ['fill="#ffffff"', 'stroke="none"']
        else:
            st = STYLES[kind]
            attrs += ['fill="none"', 'stroke="#000000"', f'stroke-width="{fmt(st["width"])}"',
                      'stroke-linecap="butt"', 'stroke-linejoin="miter"']
            if "dash" in st:
                attrs.append(f'stroke-dasharray="{st["dash"]}"')
        return "<g " + " ".join(attrs) + ">"


# ---------------------------------------------------------------------------------------------
# Checks


def seg_hits_rect(p, q, r):
    """Liang-Barsky: does segment pq touch rectangle r = (x0, y0, x1, y1)?"""
    x0, y0, x1, y1 = r
    t0, t1 = 0.0, 1.0
    dx, dy = q[0] - p[0], q[1] - p[1]
    for pp, qq in ((-dx, p[0] - x0), (dx, x1 - p[0]), (-dy, p[1] - y0), (dy, y1 - p[1])):
        if pp == 0:
            if qq < 0:
                return False
        else:
            t = qq / pp
            if pp < 0:
                t0 = max(t0, t)
            else:
                t1 = min(t1, t)
            if t0 > t1:
                return False
    return True


def point_in_poly(pt, poly):
    inside = False
    for i in range(len(poly)):
        p, q = poly[i], poly[(i + 1) % len(poly)]
        if (p[1] > pt[1]) != (q[1] > pt[1]):
            x = p[0] + (pt[1] - p[1]) * (q[0] - p[0]) / (q[1] - p[1])
            if x > pt[0]:
                inside = not inside
    return inside


def shape_hits_rect(kind, shape, rect):
    pad = (STYLES[kind]["width"] / 2 if kind in STYLES else 0.0) + 0.5
    r = (rect[0] - pad, rect[1] - pad, rect[2] + pad, rect[3] + pad)
    if isinstance(shape, tuple):
        _, cx, cy, rad = shape
        lines = [[(cx + rad * math.cos(2 * math.pi * i / 72), cy + rad * math.sin(2 * math.pi * i / 72))
                  for i in range(73)]]
    else:
        lines = shape.polylines()
    for pts in lines:
        for i in range(len(pts) - 1):
            if seg_hits_rect(pts[i], pts[i + 1], r):
                return True
        if kind in ("fill", "white") and point_in_poly((r[0], r[1]), pts):
            return True
    return False


def check(drawing, page_pos):
    """Fails when a line not belonging to a label runs through that label's text cell, when two
    label cells are closer than a blank, or when a label cell (the picture drawn at page_pos) is
    closer than a blank to a text row of the page."""
    problems = []
    cells = {}
    for name, x, y, w in drawing.labels:
        cells[name] = (x - 1, y, x + w + 1, y + CELL_H)
    for name, rect in cells.items():
        for tag, kind, shape in drawing.items:
            if kind == "white" or tag == name:
                continue
            if shape_hits_rect(kind, shape, rect):
                problems.append(f"{drawing.name}: {tag}/{kind} runs through the cell of {name}")
    names = list(cells)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            ra, rb = cells[a], cells[b]
            if (ra[0] - BLANK < rb[2] and rb[0] - BLANK < ra[2] and ra[1] - BLANK < rb[3]
                    and rb[1] - BLANK < ra[3]):
                problems.append(f"{drawing.name}: cells of {a} and {b} are closer than a blank")
    px, py = page_pos
    for name, (x0, y0, x1, y1) in cells.items():
        for r in TEXT_ROWS:
            if (px + x0 - ROW_BLANK < r[2] and r[0] - ROW_BLANK < px + x1 and py + y0 - ROW_BLANK < r[3]
                    and r[1] - ROW_BLANK < py + y1):
                problems.append(f"{drawing.name}: the cell of {name} comes closer than a blank to a text row")
    return problems


# ---------------------------------------------------------------------------------------------
# High-pressure side view (690 x 1100) and the indicator pictures drawn over its top 400 rows

SEAM = 399.5  # bottom edge of pixel row 399 in drawing coordinates

HP_SIZES = {  # label: values of sizes 1..6 in millimetres
    1: [62, 62, 80, 80, 96, 96],
    2: [68, 68, 95, 95, 130, 130],
    3: [12.5] * 6,
    4: [188, 254, 240, 298, 323, 494],
    5: [78, 144, 103, 161, 148, 319],
    6: [48, 48, 49.5, 49.5, 72, 72],
    8: [104, 104, 140, 140, 178, 178],
    9: [23.8, 23.8, 31.6, 31.6, 36.7, 36.7],
    10: [83, 83, 116, 116, 159, 159],
    11: [50.8, 50.8, 66.7, 66.7, 79.4, 79.4],
}
HP_PORT_TEXTS = {"3/4 inch", "1 1/4 inch", "1 1/2 inch",
                 "1 1/16 - 12 UN", "1 5/8 - 12 UN", "1 7/8 - 12 UN"}
HP_HOLE_TEXTS = {"3/8 UNC x 15", "1/2 UNC x 20", "5/8 UNC x 20", "M10 x 14", "M14 x 20", "M16 x 20"}
# Page positions of the pictures. The return-line drawing sits 14 units below the row of the
# drawings, so that the cover widths above its top edge keep a blank from the last text row.
SIDE_POS = (300, 2000)
PLAN_POS = (1200, 2000)
FILTER_POS = (750, 2014)

HP_LABELS = {1: (220, 212), 2: (400, 1083), 3: (28, 293), 4: (100, 623), 5: (170, 840),
             6: (170, 393), 7: (688, 460), 8: (323, 188), 9: (323, 263), 10: (28, 400),
             11: (93, 460), 12: (607, 368)}
HP_INDICATOR_LABEL = {"v": ((480, 255), 27), "e": ((590, 175), 75), "p": ((650, 170), 80)}


def hp_texts(n):
    if n == 7:
        return HP_PORT_TEXTS
    if n == 12:
        return HP_HOLE_TEXTS
    return number_texts(HP_SIZES[n])


def gap_for(x, y, texts, vertical):
    """The stretch of a dimension line that a label at (x, y) covers, with some free space."""
    if vertical:
        return (y - LABEL_MARGIN, y + CELL_H + LABEL_MARGIN)
    return (x - LABEL_MARGIN - 1, x + cell_width(texts) + LABEL_MARGIN + 1)


# Side view layout (drawing coordinates of pixel centres).
X0 = 440           # filter axis
TOP = 340          # head top face
TOP_HALF = 100     # half width of the top face
BLOCK_TOP = 385    # top of the port block
BLOCK_HALF = 175   # half width of the port block
BLOCK_BOTTOM = 570
SEAT_HALF = 145    # round bowl seat under the port block
HEAD_BOTTOM = 610
PORT_Y = 474       # port centre line
PORT_MINOR = 44
PORT_MAJOR = 51
BOWL_RING_HALF = 127
BOWL_RING_BOTTOM = 645
BOWL_HALF = 119
BOWL_BOTTOM = 1010
BOWL_CORNER = 30
PLUG_HALF = 32     # hexagon across corners / 2
PLUG_TOP = 285
DIM2_Y = 1094


def hex_side(d, tag, cx, half, y_top, y_bottom, chamfer_top=True, chamfer_bottom=False):
    """A hexagon seen across its corners: three faces with the chamfer arcs of a nut."""
    xs = [cx - half, cx - half / 2, cx + half / 2, cx + half]
    ch = 5
    p = Path().move((xs[0], y_bottom - (ch if chamfer_bottom else 0)))
    p.line((xs[0], y_top + (ch if chamfer_top else 0)))
    if chamfer_top:
        for i in range(3):
            a, b = xs[i], xs[i + 1]
            m = (a + b) / 2
            p.curve((a, y_top + ch * 0.4), (m - (b - a) * 0.25, y_top), (m, y_top))
            p.curve((m + (b - a) * 0.25, y_top), (b, y_top + ch * 0.4), (b, y_top + ch))
    else:
        p.line((xs[3], y_top))
    p.line((xs[3], y_bottom - (ch if chamfer_bottom else 0)))
    if chamfer_bottom:
        for i in range(3, 0, -1):
            a, b = xs[i], xs[i - 1]
            m = (a + b) / 2
            p.curve((a, y_bottom - ch * 0.4), (m - (b - a) * 0.25, y_bottom), (m, y_bottom))
            p.curve((m + (b - a) * 0.25, y_bottom), (b, y_bottom - ch * 0.4), (b, y_bottom - ch))
    else:
        p.line((xs[0], y_bottom))
    p.close()
    d.stroke(tag, "outline", p)
    for x in xs[1:3]:
        d.stroke(tag, "outline", polyline((x, y_top + (ch if chamfer_top else 0)),
                                          (x, y_bottom - (ch if chamfer_bottom else 0))))


def screw_in_base(d, tag):
    """The hexagon and collar by which the top plug and every indicator sit in the head."""
    hex_side(d, tag, X0, PLUG_HALF, PLUG_TOP, 332)
    d.stroke(tag, "outline", polyline((X0 - 27, 332), (X0 - 27, TOP), (X0 + 27, TOP), (X0 + 27, 332)))


def side_view(d, indicator=None, obstacles=()):
    """The high-pressure side view. With an indicator, the plug is left out (the indicator
    picture draws its own) and the top dimension line leaves room for the indicator body."""
    # Head outline, open where the sectioned right port meets the face.
    c = 4
    d.stroke("head", "outline", polyline(
        (X0 + BLOCK_HALF, PORT_Y + PORT_MINOR), (X0 + BLOCK_HALF, BLOCK_BOTTOM),
        (X0 + SEAT_HALF, BLOCK_BOTTOM), (X0 + SEAT_HALF, HEAD_BOTTOM), (X0 - SEAT_HALF, HEAD_BOTTOM),
        (X0 - SEAT_HALF, BLOCK_BOTTOM), (X0 - BLOCK_HALF, BLOCK_BOTTOM), (X0 - BLOCK_HALF, BLOCK_TOP),
        (X0 - TOP_HALF, BLOCK_TOP), (X0 - TOP_HALF, TOP + c), (X0 - TOP_HALF + c, TOP),
        (X0 + TOP_HALF - c, TOP), (X0 + TOP_HALF, TOP + c), (X0 + TOP_HALF, BLOCK_TOP),
        (X0 + BLOCK_HALF, BLOCK_TOP), (X0 + BLOCK_HALF, PORT_Y - PORT_MINOR)))

    # Left port: hidden bore; its centre line carries the port height out to label 6.
    left = X0 - BLOCK_HALF
    depth = 62
    for y in (PORT_Y - PORT_MINOR, PORT_Y + PORT_MINOR):
        d.stroke("head", "hidden", polyline((left, y), (left + depth, y)))
    d.stroke("head", "hidden", polyline((left + depth, PORT_Y - PORT_MINOR), (left + depth + 20, PORT_Y),
                                        (left + depth, PORT_Y + PORT_MINOR)))

    # Right port in a broken-out section.
    right = X0 + BLOCK_HALF
    bore_end = right - 55
    thread_end = right - 49
    cone_end = bore_end - 24
    passage = 20
    brk = []  # break line, from the right face above the port round to the right face below
    top_y, bottom_y, left_x = 407.0, 548.0, right - 98
    for i in range(13):
        t = i / 12
        brk.append((right - t * (right - left_x), top_y + 3 * math.sin(t * math.pi * 2)))
    for i in range(1, 13):
        t = i / 12
        brk.append((left_x + 4 * math.sin(t * math.pi * 3), top_y + t * (bottom_y - top_y)))
    for i in range(1, 13):
        t = i / 12
        brk.append((left_x + t * (right - left_x), bottom_y - 3 * math.sin(t * math.pi * 2)))
    d.stroke("section", "thin", polyline(*brk))
    region = brk + [(right, bottom_y), (right, top_y)]
    y0, y1 = PORT_Y - PORT_MINOR, PORT_Y + PORT_MINOR
    def x_brk(y):
        return left_x + 4 * math.sin(((y - top_y) / (bottom_y - top_y)) * math.pi * 3)

    hole = [(right, y0), (bore_end, y0), (cone_end, PORT_Y - passage)]
    hole += [(x_brk(y), y) for y in steps(PORT_Y - passage, PORT_Y + passage)]
    hole += [(cone_end, PORT_Y + passage), (bore_end, y1), (right, y1)]
    d.hatch("section", [region], [hole])
    for y in (y0, y1):
        d.stroke("section", "outline", polyline((right, y), (bore_end, y)))
    d.stroke("section", "outline", polyline((bore_end, y0), (cone_end, PORT_Y - passage)))
    d.stroke("section", "outline", polyline((bore_end, y1), (cone_end, PORT_Y + passage)))
    for y in (PORT_Y - passage, PORT_Y + passage):
        d.stroke("section", "outline", polyline((cone_end, y), (x_brk(y), y)))
    for y in (PORT_Y - PORT_MAJOR, PORT_Y + PORT_MAJOR):
        d.stroke("section", "thin", polyline((right, y), (thread_end, y)))
    d.stroke("section", "outline", polyline((thread_end, PORT_Y - PORT_MAJOR), (thread_end, y0)))
    d.stroke("section", "outline", polyline((thread_end, y1), (thread_end, PORT_Y + PORT_MAJOR)))
    d.stroke("section", "centre", polyline((left_x - 14, PORT_Y), (right + 18, PORT_Y)))

    # Label 7: port thread, leader from the thread's major diameter out to the label.
    lx, ly = HP_LABELS[7]
    tip = (right - 14, PORT_Y - PORT_MAJOR)
    knee = (lx - 22, ly + CELL_H / 2)
    d.stroke("label7", "thin", polyline(tip, knee, (lx - 4, knee[1])))
    d.arrow("label7", tip, (tip[0] - knee[0], tip[1] - knee[1]))

    # Bowl with its ring, drain plug and the element inside (hidden).
    d.stroke("bowl", "outline", polyline((X0 - BOWL_RING_HALF, HEAD_BOTTOM), (X0 - BOWL_RING_HALF, BOWL_RING_BOTTOM),
                                         (X0 + BOWL_RING_HALF, BOWL_RING_BOTTOM), (X0 + BOWL_RING_HALF, HEAD_BOTTOM)))
    r = BOWL_CORNER
    p = Path().move((X0 - BOWL_HALF, BOWL_RING_BOTTOM)).line((X0 - BOWL_HALF, BOWL_BOTTOM - r))
    p.curve((X0 - BOWL_HALF, BOWL_BOTTOM - r + K * r), (X0 - BOWL_HALF + r - K * r, BOWL_BOTTOM),
            (X0 - BOWL_HALF + r, BOWL_BOTTOM))
    p.line((X0 + BOWL_HALF - r, BOWL_BOTTOM))
    p.curve((X0 + BOWL_HALF - r + K * r, BOWL_BOTTOM), (X0 + BOWL_HALF, BOWL_BOTTOM - r + K * r),
            (X0 + BOWL_HALF, BOWL_BOTTOM - r))
    p.line((X0 + BOWL_HALF, BOWL_RING_BOTTOM))
    d.stroke("bowl", "outline", p)
    hex_side(d, "bowl", X0, 30, BOWL_BOTTOM + 4, BOWL_BOTTOM + 32, chamfer_top=False, chamfer_bottom=True)
    d.stroke("bowl", "outline", polyline((X0 - 22, BOWL_BOTTOM), (X0 - 22, BOWL_BOTTOM + 4),
                                         (X0 + 22, BOWL_BOTTOM + 4), (X0 + 22, BOWL_BOTTOM)))
    d.stroke("bowl", "hidden", polyline((X0 - 92, 628), (X0 - 92, 985), (X0 + 92, 985), (X0 + 92, 628),
                                        closed=True))
    d.stroke("bowl", "hidden", polyline((X0 - 40, 628), (X0 - 40, 985)))
    d.stroke("bowl", "hidden", polyline((X0 + 40, 628), (X0 + 40, 985)))

    # Filter axis, drawn from the seam outwards so its dash pattern is the same in the
    # indicator pictures.
    top_end = indicator["axis_top"] if indicator else PLUG_TOP - 20
    d.stroke("axis", "centre", polyline((X0, SEAM), (X0, top_end)))
    d.stroke("axis", "centre", polyline((X0, SEAM), (X0, BOWL_BOTTOM + 46)))

    if indicator is None:
        screw_in_base(d, "plug")

    # Label 1: width of the head's top face; the value sits on the line's prolongation.
    lx, ly = HP_LABELS[1]
    y = ly + CELL_H / 2
    xl, xr = X0 - TOP_HALF, X0 + TOP_HALF
    for x in (xl, xr):
        d.ext_v("label1", x, TOP - EXT_GAP, y - EXT_OVER)
    d.dim_line("label1", y, xl, xr, vertical=False, gaps=obstacles,
               extend=[(lx + cell_width(hp_texts(1)) + LABEL_MARGIN, xl)])

    # Label 3: height of the top plug (or of an indicator's screw-in hexagon).
    lx, ly = HP_LABELS[3]
    x3 = lx + 25
    d.ext_h("label3", PLUG_TOP, X0 - PLUG_HALF - EXT_GAP, x3 - EXT_OVER)
    d.dim_line("label3", x3, PLUG_TOP, TOP, vertical=True, outside=True,
               gaps=[gap_for(lx, ly, hp_texts(3), True)])
    # Head top face: one extension line for labels 3, 4 and 6.
    d.ext_h("label3", TOP, X0 - TOP_HALF - EXT_GAP, x3 - EXT_OVER)

    # Label 4: overall height, head top face to bowl bottom.
    lx, ly = HP_LABELS[4]
    x4 = lx + 25
    d.dim_line("label4", x4, TOP, BOWL_BOTTOM, vertical=True, gaps=[gap_for(lx, ly, hp_texts(4), True)])
    d.ext_h("label4", BOWL_BOTTOM, X0 - BOWL_HALF + BOWL_CORNER - EXT_GAP, x4 - EXT_OVER)

    # Labels 6 and 5 on one line: head top face to port centre, bowl length.
    lx, ly = HP_LABELS[6]
    x56 = lx + 25
    d.dim_line("label6", x56, TOP, PORT_Y, vertical=True, gaps=[gap_for(lx, ly, hp_texts(6), True)])
    d.stroke("label6", "centre", polyline((left + depth + 34, PORT_Y), (left - 12, PORT_Y)))
    d.ext_h("label6", PORT_Y, left - 12, x56 - EXT_OVER)
    lx, ly = HP_LABELS[5]
    d.dim_line("label5", x56, HEAD_BOTTOM, BOWL_BOTTOM, vertical=True,
               gaps=[gap_for(lx, ly, hp_texts(5), True)])
    d.ext_h("label5", HEAD_BOTTOM, X0 - SEAT_HALF - EXT_GAP, x56 - EXT_OVER)

    # Label 2: bowl diameter under the bowl.
    lx, ly = HP_LABELS[2]
    for x in (X0 - BOWL_HALF, X0 + BOWL_HALF):
        d.ext_v("label2", x, BOWL_BOTTOM - r + 12, d.height - 1.0)
    d.dim_line("label2", DIM2_Y, X0 - BOWL_HALF, X0 + BOWL_HALF, vertical=False,
               gaps=[gap_for(lx, ly, hp_texts(2), False)])

    for n in (1, 2, 3, 4, 5, 6, 7):
        d.label(f"label{n}", *HP_LABELS[n], hp_texts(n))


def cut_at_seam(drawing):
    """Keeps what lies above the seam, cutting straight lines that cross it."""
    kept = []
    for tag, kind, shape in drawing.items:
        if isinstance(shape, tuple):
            _, cx, cy, r = shape
            if cy + r <= SEAM:
                kept.append((tag, kind, shape))
            elif cy - r < SEAM:
                raise ValueError(f"circle of {tag} crosses the seam")
            continue
        out = Path()
        for start, segs, closed in shape.subpaths:
            if any(s[0] == "C" for s in segs):
                ys = [p[1] for p in polyline_points(start, segs)]
                if max(ys) <= SEAM:
                    out.subpaths.append([start, segs, closed])
                elif min(ys) < SEAM:
                    raise ValueError(f"curve of {tag} crosses the seam")
                continue
            pts = [start] + [s[1] for s in segs] + ([start] if closed else [])
            if kind == "fill":
                if max(p[1] for p in pts) <= SEAM:
                    out.subpaths.append([start, segs, closed])
                elif min(p[1] for p in pts) < SEAM:
                    raise ValueError(f"filled shape of {tag} crosses the seam")
                continue
            run = []
            for i in range(len(pts)):
                p = pts[i]
                if i > 0:
                    q = pts[i - 1]
                    if (q[1] <= SEAM) != (p[1] <= SEAM):
                        f = (SEAM - q[1]) / (p[1] - q[1])
                        cut = (q[0] + f * (p[0] - q[0]), SEAM)
                        run.append(cut)
                        if p[1] > SEAM:
                            if len(run) > 1:
                                out.move(run[0]).line(*run[1:])
                            run = []
                if p[1] <= SEAM:
                    run.append(p)
            if len(run) > 1:
                out.move(run[0]).line(*run[1:])
        if out.subpaths:
            kept.append((tag, kind, out))
    return kept


def polyline_points(start, segs):
    p = Path()
    p.subpaths.append([start, segs, False])
    return p.polylines()[0]


def indicator_v(d):
    """Visual indicator: a round transparent cap on the screw-in hexagon."""
    screw_in_base(d, "indicator")
    top = 205
    body_bottom, body_top, half = PLUG_TOP, 245, 30
    d.stroke("indicator", "outline", polyline((X0 - 22, body_bottom), (X0 - 22, 280), (X0 + 22, 280),
                                              (X0 + 22, body_bottom)))
    p = Path().move((X0 - half, 280)).line((X0 - half, body_top))
    ellipse_quarter(p, (X0 - half, body_top), (X0, top), (X0, body_top))
    ellipse_quarter(p, (X0, top), (X0 + half, body_top), (X0, body_top))
    p.line((X0 + half, 280)).close()
    d.stroke("indicator", "outline", p)
    d.stroke("indicator", "thin", polyline((X0 - half, 262), (X0 + half, 262)))
    return dict(top=top, axis_top=top - 16, ext_from=X0 + half + EXT_GAP,
                obstacles=[(X0 - half - 5, X0 + half + 5)])


def indicator_e(d):
    """Electrical indicator: a tall body with a small square plug connector at its side."""
    screw_in_base(d, "indicator")
    top, half = 70, 26
    d.stroke("indicator", "outline", polyline((X0 - half, PLUG_TOP), (X0 - half, top + 12), (X0 - half + 8, top + 4),
                                              (X0 - half + 8, top), (X0 + half - 8, top), (X0 + half - 8, top + 4),
                                              (X0 + half, top + 12), (X0 + half, PLUG_TOP)))
    d.stroke("indicator", "thin", polyline((X0 - half, top + 12), (X0 + half, top + 12)))
    d.stroke("indicator", "thin", polyline((X0 - half, 240), (X0 + half, 240)))
    # Connector: a square plug on a short neck, with its fixing screw.
    d.stroke("indicator", "outline", polyline((X0 + half, 132), (X0 + half + 8, 132), (X0 + half + 8, 162),
                                              (X0 + half, 162)))
    d.stroke("indicator", "outline", polyline((X0 + half + 8, 117), (X0 + half + 66, 117), (X0 + half + 66, 177),
                                              (X0 + half + 8, 177), closed=True))
    d.stroke("indicator", "outline", polyline((X0 + half + 66, 139), (X0 + half + 74, 139), (X0 + half + 74, 155),
                                              (X0 + half + 66, 155)))
    d.stroke("indicator", "thin", polyline((X0 + half + 14, 117), (X0 + half + 14, 177)))
    return dict(top=top, axis_top=top - 16, ext_from=X0 + half - 8 + EXT_GAP,
                obstacles=[(X0 - half - 5, X0 + half + 5)])


def indicator_p(d):
    """Indicator with a large right-angled connector housing on top and a cable gland."""
    screw_in_base(d, "indicator")
    half = 26
    d.stroke("indicator", "outline", polyline((X0 - half, PLUG_TOP), (X0 - half, 140), (X0 + half, 140),
                                              (X0 + half, PLUG_TOP)))
    d.stroke("indicator", "thin", polyline((X0 - half, 240), (X0 + half, 240)))
    top = 30
    hx0, hx1, hy1 = X0 - 32, X0 + 118, 140
    d.stroke("indicator", "outline", polyline((hx0, hy1), (hx0, top + 8), (hx0 + 8, top), (hx1 - 22, top),
                                              (hx1, top + 22), (hx1, hy1), closed=True))
    d.stroke("indicator", "thin", polyline((hx0, 118), (hx1, 118)))
    d.circle("indicator", "outline", X0 + 42, 74, 9)
    # Cable gland: hexagon nut and the cable leaving to the right.
    gy0, gy1 = 60, 98
    d.stroke("indicator", "outline", polyline((hx1, gy0 + 4), (hx1 + 14, gy0 + 4), (hx1 + 14, gy1 - 4),
                                              (hx1, gy1 - 4)))
    d.stroke("indicator", "outline", polyline((hx1 + 14, gy0), (hx1 + 38, gy0), (hx1 + 38, gy1),
                                              (hx1 + 14, gy1), closed=True))
    d.stroke("indicator", "outline", polyline((hx1 + 14, (gy0 + gy1) / 2 - 9), (hx1 + 38, (gy0 + gy1) / 2 - 9)))
    d.stroke("indicator", "outline", polyline((hx1 + 14, (gy0 + gy1) / 2 + 9), (hx1 + 38, (gy0 + gy1) / 2 + 9)))
    d.stroke("indicator", "outline", polyline((hx1 + 38, gy0 + 8), (hx1 + 58, gy0 + 8)))
    d.stroke("indicator", "outline", polyline((hx1 + 38, gy1 - 8), (hx1 + 58, gy1 - 8)))
    d.stroke("indicator", "thin", polyline((hx1 + 58, gy0 + 8), (hx1 + 54, (gy0 + gy1) / 2), (hx1 + 58, gy1 - 8)))
    return dict(top=top, axis_top=top - 12, ext_from=hx1 - 22 + EXT_GAP,
                obstacles=[(X0 - half - 5, X0 + half + 5)])


def indicator_dimension(d, code, info):
    (lx, ly), value = HP_INDICATOR_LABEL[code]
    texts = number_texts([value])
    top = info["top"]
    if code == "e":
        x = lx + 25  # through the label
        gaps = [gap_for(lx, ly, texts, True)]
    elif code == "v":
        x = lx + cell_width(texts) + 21  # label at the line's left
        gaps = []
    else:
        x = lx - 10  # label at the line's right
        gaps = []
    d.ext_h("label13", top, info["ext_from"], x + EXT_OVER)
    d.ext_h("label13", TOP, X0 + TOP_HALF + EXT_GAP, x + EXT_OVER)
    d.dim_line("label13", x, top, TOP, vertical=True, gaps=gaps)
    d.label("label13", lx, ly, texts)


def make_side_views(out_dir):
    problems = []
    side = Drawing("High-pressure filter, side view", 690, 1100)
    side_view(side)
    problems += check(side, SIDE_POS)
    write(out_dir, "side_solo.svg", side.svg())

    for code, builder in (("v", indicator_v), ("e", indicator_e), ("p", indicator_p)):
        ind = Drawing(f"High-pressure indicator {code.upper()}, top of the side view", 690, 400)
        info = builder(Drawing("", 0, 0))  # the indicator's size, for the side view under it
        full = Drawing(ind.name, 690, 1100)
        side_view(full, indicator=info, obstacles=info["obstacles"])
        ind.items = cut_at_seam(full)
        builder(ind)
        indicator_dimension(ind, code, info)
        ind.labels = [lab for lab in full.labels if lab[2] < 400] + ind.labels
        problems += check(ind, SIDE_POS)
        write(out_dir, f"side_ind_{code}.svg", ind.svg(background=True))
    return problems


# ---------------------------------------------------------------------------------------------
# High-pressure plan view (630 x 650)

PX, PY = 350, 474    # axis
P_HALF_W = 196       # half head width (ports left and right)
P_HALF_D = 98        # half depth of the port block
P_SEAT_R = 162       # round middle part
P_FLAT = 112         # raised top face between two flats
HOLE_DX, HOLE_DY = 44, 93
HOLE_MAJOR, HOLE_MINOR = 18, 14


def plan_view(out_dir):
    d = Drawing("High-pressure filter head, plan view", 630, 650)
    # Outline: port block united with the round seat.
    a = math.degrees(math.asin(P_HALF_D / P_SEAT_R))
    xj = math.sqrt(P_SEAT_R ** 2 - P_HALF_D ** 2)
    p = Path().move((PX + xj, PY - P_HALF_D)).line((PX + P_HALF_W, PY - P_HALF_D), (PX + P_HALF_W, PY + P_HALF_D),
                                                   (PX + xj, PY + P_HALF_D))
    circle_arc(p, PX, PY, P_SEAT_R, -a, -180 + a)
    p.line((PX - P_HALF_W, PY + P_HALF_D), (PX - P_HALF_W, PY - P_HALF_D), (PX - xj, PY - P_HALF_D))
    circle_arc(p, PX, PY, P_SEAT_R, 180 - a, a)
    p.close()
    d.stroke("head", "outline", p)
    # Flats of the raised top face.
    yf = math.sqrt(P_SEAT_R ** 2 - P_FLAT ** 2)
    for x in (PX - P_FLAT, PX + P_FLAT):
        d.stroke("head", "outline", polyline((x, PY - yf), (x, PY + yf)))
    # Ports in the side faces (hidden).
    for sx in (-1, 1):
        x_face = PX + sx * P_HALF_W
        x_end = x_face - sx * 62
        for y in (PY - 44, PY + 44):
            d.stroke("head", "hidden", polyline((x_face, y), (x_end, y)))
        d.stroke("head", "hidden", polyline((x_end, PY - 44), (x_end - sx * 20, PY), (x_end, PY + 44)))
    # Top plug: hexagon with its chamfer circle.
    hr = 44
    d.stroke("head", "outline", polyline(*[(PX + hr * math.cos(math.radians(60 * i)),
                                            PY + hr * math.sin(math.radians(60 * i))) for i in range(6)],
                                         closed=True))
    d.circle("head", "thin", PX, PY, hr * math.sqrt(3) / 2 - 1)
    # Mounting holes: tapped, thread shown by a three-quarter circle.
    for sx in (-1, 1):
        for sy in (-1, 1):
            hx, hy = PX + sx * HOLE_DX, PY + sy * HOLE_DY
            d.circle("holes", "outline", hx, hy, HOLE_MINOR)
            d.stroke("holes", "thin", arc_path(hx, hy, HOLE_MAJOR, 0, 3))
            d.stroke("holes", "centre", polyline((hx - 24, hy), (hx + 24, hy)))
            d.stroke("holes", "centre", polyline((hx, hy - 24), (hx, hy + 24)))
    # Axes.
    d.stroke("axis", "centre", polyline((PX, PY), (PX, PY - P_SEAT_R - 12)))
    d.stroke("axis", "centre", polyline((PX, PY), (PX, PY + P_SEAT_R + 12)))
    d.stroke("axis", "centre", polyline((PX, PY), (PX - P_HALF_W - 6, PY)))
    d.stroke("axis", "centre", polyline((PX, PY), (PX + P_HALF_W + 6, PY)))
    # Flow direction: in at the left port, out at the right.
    ax0, ax1 = PX + P_HALF_W + 20, 618
    d.stroke("flow", "outline", polyline((ax0, PY), (ax1 - 20, PY)))
    d.fill("flow", polyline((ax1, PY), (ax1 - 24, PY - 9), (ax1 - 24, PY + 9), closed=True))

    # Label 8: head width.
    lx, ly = HP_LABELS[8]
    y8 = ly + CELL_H / 2
    for x in (PX - P_HALF_W, PX + P_HALF_W):
        d.ext_v("label8", x, PY - P_HALF_D - EXT_GAP, y8 - EXT_OVER)
    d.dim_line("label8", y8, PX - P_HALF_W, PX + P_HALF_W, vertical=False,
               gaps=[gap_for(lx, ly, hp_texts(8), False)])
    # Label 9: hole spacing across (short: arrows outside).
    lx, ly = HP_LABELS[9]
    y9 = ly + CELL_H / 2
    for x in (PX - HOLE_DX, PX + HOLE_DX):
        d.ext_v("label9", x, PY - HOLE_DY - 26, y9 - EXT_OVER)
    d.dim_line("label9", y9, PX - HOLE_DX, PX + HOLE_DX, vertical=False, outside=True,
               gaps=[gap_for(lx, ly, hp_texts(9), False)])
    # Label 10: depth across the round middle part.
    lx, ly = HP_LABELS[10]
    x10 = lx + 25
    for y in (PY - P_SEAT_R, PY + P_SEAT_R):
        d.ext_h("label10", y, PX - EXT_GAP - 4, x10 - EXT_OVER)
    d.dim_line("label10", x10, PY - P_SEAT_R, PY + P_SEAT_R, vertical=True,
               gaps=[gap_for(lx, ly, hp_texts(10), True)])
    # Label 11: hole spacing along.
    lx, ly = HP_LABELS[11]
    x11 = lx + 25
    for y in (PY - HOLE_DY, PY + HOLE_DY):
        d.ext_h("label11", y, PX - HOLE_DX - 26, x11 - EXT_OVER)
    d.dim_line("label11", x11, PY - HOLE_DY, PY + HOLE_DY, vertical=True,
               gaps=[gap_for(lx, ly, hp_texts(11), True)])
    # Label 12: mounting hole thread, leader from the lower right hole.
    lx, ly = HP_LABELS[12]
    knee = (lx - 24, ly + CELL_H / 2)
    hx, hy = PX + HOLE_DX, PY + HOLE_DY
    ang = math.atan2(knee[1] - hy, knee[0] - hx)
    tip = (hx + HOLE_MAJOR * math.cos(ang), hy + HOLE_MAJOR * math.sin(ang))
    d.stroke("label12", "thin", polyline(tip, knee, (lx - 4, knee[1])))
    d.arrow("label12", tip, (tip[0] - knee[0], tip[1] - knee[1]))

    for n in range(8, 13):
        d.label(f"label{n}", *HP_LABELS[n], hp_texts(n))
    write(out_dir, "top_image.svg", d.svg())
    return check(d, PLAN_POS)


def circle_arc(path, cx, cy, r, deg_from, deg_to):
    """Adds an arc (screen-counter-clockwise when deg_to > deg_from) split into short cubics."""
    n = max(1, int(math.ceil(abs(deg_to - deg_from) / 45)))
    step = (deg_to - deg_from) / n
    for i in range(n):
        a0 = math.radians(deg_from + i * step)
        a1 = math.radians(deg_from + (i + 1) * step)
        k = 4 / 3 * math.tan((a1 - a0) / 4)
        p0 = (cx + r * math.cos(a0), cy - r * math.sin(a0))
        p1 = (cx + r * math.cos(a1), cy - r * math.sin(a1))
        c1 = (p0[0] - k * r * math.sin(a0), p0[1] - k * r * math.cos(a0))
        c2 = (p1[0] + k * r * math.sin(a1), p1[1] + k * r * math.cos(a1))
        path.curve(c1, c2, p1)
    return path


# ---------------------------------------------------------------------------------------------
# Return-line filter, two views (880 x 720)

RL_SIZES = {
    1: [89, 89, 120, 120, 150, 150],
    2: [89, 89, 120, 120, 150, 150],
    3: [158, 225, 207, 265, 271, 353],
    4: [66, 66, 86, 86, 98, 98],
    5: [92, 159, 121, 179, 173, 255],
    6: [33, 33, 41, 41, 47, 47],
    7: [29] * 6,
    8: [22, 22, 34, 34, 48.3, 48.3],
    9: [60, 60, 87, 87, 113, 113],
    10: [73, 73, 100, 100, 126, 126],
}
RL_LABELS = {1: (178, -16), 2: (698, -16), 3: (442, 300), 4: (380, 140), 5: (380, 400), 6: (480, 200),
             7: (547, 550), 8: (178, 615), 9: (178, 661), 10: (178, 710)}

XL, XR = 209, 729
COVER_TOP, COVER_BOTTOM, COVER_HALF = 40, 58, 144
HEAD_HALF = 100
FLANGE_TOP, FLANGE_BOTTOM, FLANGE_HALF = 240, 264, 120
RL_BOWL_HALF, RL_BOWL_BOTTOM, RL_CORNER = 104, 515, 24
SPIGOT_HALF, OUTLET = 41, 610
RL_PORT_Y = 166
BOSS_HALF, BOSS_OUT = 66, 36
BOLT_X = 80
RL_MINOR, RL_MAJOR = 38, 43


def rl_texts(n):
    return number_texts(RL_SIZES[n] + [0])


def rl_common(d, X, tag):
    """Cover with bolts and centre plug, head body, flange, bowl and outlet spigot."""
    d.stroke(tag, "outline", polyline((X - COVER_HALF, COVER_BOTTOM), (X - COVER_HALF, COVER_TOP + 3),
                                      (X - COVER_HALF + 3, COVER_TOP), (X + COVER_HALF - 3, COVER_TOP),
                                      (X + COVER_HALF, COVER_TOP + 3), (X + COVER_HALF, COVER_BOTTOM), closed=True))
    for sx in (-1, 1):
        bx = X + sx * BOLT_X
        hex_side(d, tag, bx, 14, COVER_TOP - 13, COVER_TOP - 2)
        d.stroke(tag, "outline", polyline((bx - 16, COVER_TOP), (bx - 16, COVER_TOP - 2),
                                          (bx + 16, COVER_TOP - 2), (bx + 16, COVER_TOP)))
        d.stroke(tag, "hidden", polyline((bx - 7, COVER_BOTTOM), (bx - 7, 92)))
        d.stroke(tag, "hidden", polyline((bx + 7, COVER_BOTTOM), (bx + 7, 92)))
    # Centre plug: a knurled knob.
    d.stroke(tag, "outline", polyline((X - 24, COVER_TOP), (X - 24, COVER_TOP - 14), (X - 20, COVER_TOP - 18),
                                      (X + 20, COVER_TOP - 18), (X + 24, COVER_TOP - 14), (X + 24, COVER_TOP)))
    for dx in (-12, -4, 4, 12):
        d.stroke(tag, "thin", polyline((X + dx, COVER_TOP - 15), (X + dx, COVER_TOP - 3)))
    # Flange.
    d.stroke(tag, "outline", polyline((X - FLANGE_HALF, FLANGE_TOP), (X + FLANGE_HALF, FLANGE_TOP),
                                      (X + FLANGE_HALF, FLANGE_BOTTOM), (X - FLANGE_HALF, FLANGE_BOTTOM), closed=True))
    # Bowl with rounded bottom, then the spigot.
    r = RL_CORNER
    p = Path().move((X - RL_BOWL_HALF, FLANGE_BOTTOM)).line((X - RL_BOWL_HALF, RL_BOWL_BOTTOM - r))
    p.curve((X - RL_BOWL_HALF, RL_BOWL_BOTTOM - r + K * r), (X - RL_BOWL_HALF + r - K * r, RL_BOWL_BOTTOM),
            (X - RL_BOWL_HALF + r, RL_BOWL_BOTTOM))
    p.line((X + RL_BOWL_HALF - r, RL_BOWL_BOTTOM))
    p.curve((X + RL_BOWL_HALF - r + K * r, RL_BOWL_BOTTOM), (X + RL_BOWL_HALF, RL_BOWL_BOTTOM - r + K * r),
            (X + RL_BOWL_HALF, RL_BOWL_BOTTOM - r))
    p.line((X + RL_BOWL_HALF, FLANGE_BOTTOM))
    d.stroke(tag, "outline", p)
    d.stroke(tag, "outline", polyline((X - SPIGOT_HALF, RL_BOWL_BOTTOM), (X - SPIGOT_HALF, OUTLET - 4),
                                      (X - SPIGOT_HALF + 4, OUTLET), (X + SPIGOT_HALF - 4, OUTLET),
                                      (X + SPIGOT_HALF, OUTLET - 4), (X + SPIGOT_HALF, RL_BOWL_BOTTOM)))
    d.stroke(tag, "thin", polyline((X - SPIGOT_HALF, OUTLET - 4), (X + SPIGOT_HALF, OUTLET - 4)))
    # Element inside the bowl (hidden).
    d.stroke(tag, "hidden", polyline((X - 82, 280), (X - 82, 492), (X + 82, 492), (X + 82, 280), closed=True))
    # Axis.
    d.stroke(tag, "centre", polyline((X, 300), (X, COVER_TOP - 24)))
    d.stroke(tag, "centre", polyline((X, 300), (X, OUTLET + 2)))


def rl_head(d, X, tag, left_boss, right_boss, open_right=False):
    """Head body between cover and flange; boss widths give the side bosses (0 for none).
    open_right leaves the right boss face open where a sectioned port meets it."""
    y0, y1 = RL_PORT_Y - BOSS_HALF, RL_PORT_Y + BOSS_HALF
    pts = [(X - HEAD_HALF, COVER_BOTTOM)]
    if left_boss:
        pts += [(X - HEAD_HALF, y0), (X - HEAD_HALF - left_boss, y0), (X - HEAD_HALF - left_boss, y1),
                (X - HEAD_HALF, y1)]
    pts += [(X - HEAD_HALF, FLANGE_TOP), (X + HEAD_HALF, FLANGE_TOP)]
    if right_boss:
        pts += [(X + HEAD_HALF, y1), (X + HEAD_HALF + right_boss, y1)]
        if open_right:
            pts.append((X + HEAD_HALF + right_boss, RL_PORT_Y + RL_MINOR))
            d.stroke(tag, "outline", polyline(*pts))
            pts = [(X + HEAD_HALF + right_boss, RL_PORT_Y - RL_MINOR)]
        pts += [(X + HEAD_HALF + right_boss, y0), (X + HEAD_HALF, y0)]
    pts += [(X + HEAD_HALF, COVER_BOTTOM)]
    d.stroke(tag, "outline", polyline(*pts))


def port_face(d, tag, X, Y, square):
    """A port seen from the front: boss, tapped bore and its centre lines."""
    if square:
        b, rr = BOSS_HALF, 10
        p = Path().move((X - b + rr, Y - b)).line((X + b - rr, Y - b))
        p.curve((X + b - rr + K * rr, Y - b), (X + b, Y - b + rr - K * rr), (X + b, Y - b + rr))
        p.line((X + b, Y + b - rr))
        p.curve((X + b, Y + b - rr + K * rr), (X + b - rr + K * rr, Y + b), (X + b - rr, Y + b))
        p.line((X - b + rr, Y + b))
        p.curve((X - b + rr - K * rr, Y + b), (X - b, Y + b - rr + K * rr), (X - b, Y + b - rr))
        p.line((X - b, Y - b + rr))
        p.curve((X - b, Y - b + rr - K * rr), (X - b + rr - K * rr, Y - b), (X - b + rr, Y - b))
        p.close()
        d.stroke(tag, "outline", p)
    else:
        d.circle(tag, "outline", X, Y, BOSS_HALF)
    d.circle(tag, "outline", X, Y, RL_MINOR)
    d.stroke(tag, "thin", arc_path(X, Y, RL_MAJOR, 0, 3))
    d.stroke(tag, "centre", polyline((X - BOSS_HALF - 12, Y), (X + BOSS_HALF + 12, Y)))


def rl_section_port(d, tag, X):
    """The side port of the left view in a broken-out section."""
    right = X + HEAD_HALF + BOSS_OUT
    left_x = X + 84
    top_y, bottom_y = RL_PORT_Y - BOSS_HALF, RL_PORT_Y + BOSS_HALF
    brk = []
    for i in range(9):
        t = i / 8
        brk.append((X + HEAD_HALF - t * (X + HEAD_HALF - left_x), top_y + 2.5 * math.sin(t * math.pi * 2)))
    for i in range(1, 13):
        t = i / 12
        brk.append((left_x + 3.5 * math.sin(t * math.pi * 3), top_y + t * (bottom_y - top_y)))
    for i in range(1, 9):
        t = i / 8
        brk.append((left_x + t * (X + HEAD_HALF - left_x), bottom_y - 2.5 * math.sin(t * math.pi * 2)))
    d.stroke(tag, "thin", polyline(*brk))
    y0, y1 = RL_PORT_Y - BOSS_HALF, RL_PORT_Y + BOSS_HALF
    region = brk + [(X + HEAD_HALF, y1), (right, y1), (right, y0), (X + HEAD_HALF, y0)]
    m0, m1 = RL_PORT_Y - RL_MINOR, RL_PORT_Y + RL_MINOR

    def x_brk(y):
        return left_x + 3.5 * math.sin(((y - top_y) / (bottom_y - top_y)) * math.pi * 3)

    hole = [(right, m0)] + [(x_brk(y), y) for y in steps(m0, m1)] + [(right, m1)]
    d.hatch(tag, [region], [hole])
    for y in (m0, m1):
        d.stroke(tag, "outline", polyline((right, y), (x_brk(y), y)))
    thread_end = X + HEAD_HALF - 6
    for y in (RL_PORT_Y - RL_MAJOR, RL_PORT_Y + RL_MAJOR):
        d.stroke(tag, "thin", polyline((right, y), (thread_end, y)))
    d.stroke(tag, "outline", polyline((thread_end, RL_PORT_Y - RL_MAJOR), (thread_end, m0)))
    d.stroke(tag, "outline", polyline((thread_end, m1), (thread_end, RL_PORT_Y + RL_MAJOR)))
    d.stroke(tag, "centre", polyline((left_x - 12, RL_PORT_Y), (right + 16, RL_PORT_Y)))


def return_line(out_dir):
    d = Drawing("Return-line filter, two views", 880, 720)
    # Left view: round inlet port on the face, side port in section.
    rl_common(d, XL, "left")
    rl_head(d, XL, "left", 0, BOSS_OUT, open_right=True)
    port_face(d, "left", XL, RL_PORT_Y, square=False)
    rl_section_port(d, "left", XL)
    # Right view, turned by 90 degrees: large port on a square boss, two side bosses.
    rl_common(d, XR, "right")
    rl_head(d, XR, "right", BOSS_OUT, BOSS_OUT)
    port_face(d, "right", XR, RL_PORT_Y, square=True)
    for y in (RL_PORT_Y - RL_MINOR, RL_PORT_Y + RL_MINOR):
        d.stroke("right", "hidden", polyline((XR + HEAD_HALF + BOSS_OUT, y), (XR + HEAD_HALF - 20, y)))

    # Labels 1 and 2: cover widths along the top edge.
    for n, X in ((1, XL), (2, XR)):
        lx, ly = RL_LABELS[n]
        y = 6
        for x in (X - COVER_HALF, X + COVER_HALF):
            d.ext_v(f"label{n}", x, COVER_TOP - EXT_GAP, 0)
        d.dim_line(f"label{n}", y, X - COVER_HALF, X + COVER_HALF, vertical=False,
                   gaps=[gap_for(lx, ly, rl_texts(n), False)])

    # Shared extension lines between the views.
    x45 = RL_LABELS[4][0] + 25
    x3 = RL_LABELS[3][0] + 25
    x6 = RL_LABELS[6][0] + 25
    x7 = RL_LABELS[7][0] + 25
    d.ext_h("label3", COVER_TOP, XL + COVER_HALF + EXT_GAP, x3 + EXT_OVER)
    d.ext_h("label4", FLANGE_BOTTOM, XL + FLANGE_HALF + EXT_GAP, x45 + EXT_OVER)
    d.ext_h("label3", OUTLET, XR - SPIGOT_HALF - EXT_GAP, x45 - EXT_OVER)
    # Label 4: cover top to flange underside; label 5: flange underside to outlet end.
    for n, a, b in ((4, COVER_TOP, FLANGE_BOTTOM), (5, FLANGE_BOTTOM, OUTLET)):
        lx, ly = RL_LABELS[n]
        d.dim_line(f"label{n}", x45, a, b, vertical=True, gaps=[gap_for(lx, ly, rl_texts(n), True)])
    # Label 3: overall height.
    lx, ly = RL_LABELS[3]
    d.dim_line("label3", x3, COVER_TOP, OUTLET, vertical=True, gaps=[gap_for(lx, ly, rl_texts(3), True)])
    # Label 6: port centre (right view) above the flange underside.
    lx, ly = RL_LABELS[6]
    boss_face = XR - HEAD_HALF - BOSS_OUT
    d.stroke("label6", "centre", polyline((XR - BOSS_HALF - 12, RL_PORT_Y), (boss_face - EXT_GAP, RL_PORT_Y)))
    d.ext_h("label6", RL_PORT_Y, boss_face - EXT_GAP, x6 - EXT_OVER)
    d.ext_h("label6", FLANGE_BOTTOM, XR - FLANGE_HALF - EXT_GAP, x6 - EXT_OVER)
    d.dim_line("label6", x6, RL_PORT_Y, FLANGE_BOTTOM, vertical=True, gaps=[gap_for(lx, ly, rl_texts(6), True)])
    # Label 7: spigot length (right view).
    lx, ly = RL_LABELS[7]
    d.ext_h("label7", RL_BOWL_BOTTOM, XR - RL_BOWL_HALF + RL_CORNER - EXT_GAP, x7 - EXT_OVER)
    d.dim_line("label7", x7, RL_BOWL_BOTTOM, OUTLET, vertical=True, gaps=[gap_for(lx, ly, rl_texts(7), True)])
    # Labels 8, 9, 10 under the left view: spigot, bowl and flange diameters.
    for n, half, y_from, outside in ((8, SPIGOT_HALF, OUTLET + EXT_GAP, True),
                                     (9, RL_BOWL_HALF, RL_BOWL_BOTTOM - RL_CORNER + 6, False),
                                     (10, FLANGE_HALF, FLANGE_BOTTOM + EXT_GAP, False)):
        lx, ly = RL_LABELS[n]
        y = ly + CELL_H / 2 if n != 10 else 714
        for x in (XL - half, XL + half):
            d.ext_v(f"label{n}", x, y_from, min(y + EXT_OVER, d.height - 1.0))
        d.dim_line(f"label{n}", y, XL - half, XL + half, vertical=False, outside=outside,
                   gaps=[gap_for(lx, ly, rl_texts(n), False)])

    for n in range(1, 11):
        d.label(f"label{n}", *RL_LABELS[n], rl_texts(n))
    write(out_dir, "filter_image.svg", d.svg())
    return check(d, FILTER_POS)


# ---------------------------------------------------------------------------------------------
# Logo (275 x 65): the maker's name as filled shapes, beside the room for the maker's mark


def logo(out_dir):
    d = Drawing("TRAVEK", 275, 65)
    items = []

    def fill(path):
        items.append(path)

    # The left end (pixels 1 to 64) stays white: the order form draws the maker's mark there, from
    # the one drawing of it (packaging/brennmoor.svg).

    # Letters TRAVEK: cap height 40 (y 12..52), stroke 8.
    top, base, s = 12, 52, 8

    def rect(x, y, w, h):
        fill(polyline((x, y), (x + w, y), (x + w, y + h), (x, y + h), closed=True))

    x = 68
    # T
    rect(x, top, 30, s)
    rect(x + 11, top, s, base - top)
    x += 34
    # R: stem, bowl with rounded right side, leg.
    rect(x, top, s, base - top)
    bowl = Path().move((x + s, top)).line((x + 16, top))
    bowl.curve((x + 24, top), (x + 28, top + 5), (x + 28, top + 12))
    bowl.curve((x + 28, top + 19), (x + 24, top + 24), (x + 16, top + 24))
    bowl.line((x + s, top + 24), (x + s, top + 17), (x + 16, top + 17))
    bowl.curve((x + 19, top + 17), (x + 20, top + 15), (x + 20, top + 12))
    bowl.curve((x + 20, top + 9), (x + 19, top + 7), (x + 16, top + 7))
    bowl.line((x + s, top + 7)).close()
    fill(bowl)
    fill(polyline((x + 13, top + 22), (x + 21.5, top + 22), (x + 30, base), (x + 21, base), closed=True))
    x += 36
    # A
    fill(polyline((x, base), (x + 12, top), (x + 21, top), (x + 33, base), (x + 24.5, base),
                  (x + 16.5, top + 11), (x + 8.5, base), closed=True))
    rect(x + 8, top + 26, 17, 6.5)
    x += 37
    # V
    fill(polyline((x, top), (x + 8.5, top), (x + 16.5, base - 11), (x + 24.5, top), (x + 33, top),
                  (x + 21, base), (x + 12, base), closed=True))
    x += 37
    # E
    rect(x, top, s, base - top)
    rect(x, top, 26, 7.5)
    rect(x, top + 16.25, 22, 7.5)
    rect(x, base - 7.5, 26, 7.5)
    x += 30
    # K
    rect(x, top, s, base - top)
    fill(polyline((x + s, top + 21), (x + 20, top), (x + 29.5, top), (x + 13, top + 27), (x + s, top + 27),
                  closed=True))
    fill(polyline((x + 11.5, top + 20), (x + 30, base), (x + 20.5, base), (x + 6, top + 26), closed=True))

    for path in items:
        d.fill("logo", path)
    write(out_dir, "logo.svg", d.svg(background=True))
    return x + 30  # right edge of the lettering


PENDING = []  # (path, text): written only when every check has passed


def write(out_dir, name, text):
    PENDING.append((os.path.join(out_dir, name), text))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "render", "drawings")
    os.makedirs(out_dir, exist_ok=True)
    problems = []
    problems += make_side_views(out_dir)
    problems += plan_view(out_dir)
    problems += return_line(out_dir)
    right = logo(out_dir)
    if right > 273:
        problems.append(f"logo lettering runs to {right}, past the picture")
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    for path, text in PENDING:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
