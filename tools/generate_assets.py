#!/usr/bin/env python3
"""Regenerates the pictures and sounds under assets/.

Pictures are written as SVG and rasterised with rsvg-convert (Debian: librsvg2-bin);
sounds are synthesised into 16-bit mono WAV. Only the Python standard library is used.
The outputs are committed, so the build never runs this.

    tools/generate_assets.py                 # everything
    tools/generate_assets.py --only sounds   # cards | ui | loading | sounds
    tools/generate_assets.py --sheet /tmp/sheet.png   # also a contact sheet for checking
"""

import argparse
import base64
import json
import math
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT = "DejaVu Sans"

RANKS = "23456789TJQKA"
SUITS = "schd"
RED = "#c8102e"
BLACK = "#161616"
GOLD = "#d9a520"
GOLD_DARK = "#8a6410"

# Cards are drawn at twice the size they take on a 720-wide portrait screen.
CARD_W, CARD_H = 260, 360
MINI_W, MINI_H = 120, 166


def suit_colour(suit):
    return RED if suit in "hd" else BLACK


def rank_label(rank):
    return "10" if rank == "T" else rank


# --- suit shapes, each in a 100 x 100 box centred on (50, 50) -------------------------------

SUIT_SHAPES = {
    "h": '<path d="M50 93 C30 76 3 56 3 31 C3 13 16 3 30 3 C40 3 47 9 50 18 '
         'C53 9 60 3 70 3 C84 3 97 13 97 31 C97 56 70 76 50 93 Z"/>',
    "d": '<path d="M50 1 Q68 28 90 50 Q68 72 50 99 Q32 72 10 50 Q32 28 50 1 Z"/>',
    "s": '<path d="M50 2 C34 24 4 40 4 61 C4 76 15 85 28 85 C37 85 44 80 47 74 '
         'C46 85 41 93 31 98 L69 98 C59 93 54 85 53 74 C56 80 63 85 72 85 '
         'C85 85 96 76 96 61 C96 40 66 24 50 2 Z"/>',
    "c": '<circle cx="50" cy="26" r="22"/><circle cx="25" cy="59" r="22"/>'
         '<circle cx="75" cy="59" r="22"/><circle cx="50" cy="52" r="12"/>'
         '<path d="M46 54 C46 74 42 88 31 98 L69 98 C58 88 54 74 54 54 Z"/>',
}


def suit_defs():
    return "".join(f'<g id="suit-{s}">{shape}</g>' for s, shape in SUIT_SHAPES.items())


def pip(suit, cx, cy, size, flip=False, colour=None):
    """A suit shape of the given size centred on (cx, cy); flipped pips face the lower edge."""
    k = size / 100.0
    rot = f" rotate(180 {cx} {cy})" if flip else ""
    fill = colour or suit_colour(suit)
    return (f'<use href="#suit-{suit}" fill="{fill}" '
            f'transform="{rot} translate({cx - 50 * k:.2f} {cy - 50 * k:.2f}) scale({k:.4f})"/>')


def svg_doc(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>')


def text(x, y, s, size, fill, weight="bold", anchor="middle", extra=""):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'text-anchor="{anchor}" fill="{fill}" {extra}>{s}</text>')


# --- card faces -----------------------------------------------------------------------------

def card_blank(w, h, radius, wild):
    edge = GOLD if wild else "#9a9a9a"
    stroke = 8 if wild else 2
    inset = stroke / 2
    body = (f'<rect x="{inset}" y="{inset}" width="{w - stroke}" height="{h - stroke}" '
            f'rx="{radius}" fill="#ffffff" stroke="{edge}" stroke-width="{stroke}"/>')
    if wild:
        body += (f'<rect x="11" y="11" width="{w - 22}" height="{h - 22}" rx="{radius - 6}" '
                 f'fill="none" stroke="{GOLD_DARK}" stroke-width="2"/>')
    return body


def narrow(label):
    # "10" is set condensed so that it fits the corner that one letter fits.
    return 'font-stretch="condensed" letter-spacing="-4"' if label == "10" else ""


def corner_index(rank, suit, w, h):
    """Rank above a small suit in the top-left corner, and the same turned in the bottom-right."""
    colour = suit_colour(suit)
    label = rank_label(rank)
    x = 38 if label == "10" else 36
    one = text(x, 64, label, 58, colour, extra=narrow(label)) + pip(suit, 36, 94, 38)
    return one + f'<g transform="rotate(180 {w / 2} {h / 2})">{one}</g>'


# Pip positions as (column, row) in the pip field; rows run 0 (top) to 1 (bottom).
PIP_LAYOUT = {
    "A": [],
    "2": [(1, 0), (1, 1)],
    "3": [(1, 0), (1, 0.5), (1, 1)],
    "4": [(0, 0), (2, 0), (0, 1), (2, 1)],
    "5": [(0, 0), (2, 0), (1, 0.5), (0, 1), (2, 1)],
    "6": [(0, 0), (2, 0), (0, 0.5), (2, 0.5), (0, 1), (2, 1)],
    "7": [(0, 0), (2, 0), (1, 0.25), (0, 0.5), (2, 0.5), (0, 1), (2, 1)],
    "8": [(0, 0), (2, 0), (1, 0.25), (0, 0.5), (2, 0.5), (1, 0.75), (0, 1), (2, 1)],
    "9": [(0, 0), (2, 0), (0, 1 / 3), (2, 1 / 3), (1, 0.5), (0, 2 / 3), (2, 2 / 3), (0, 1), (2, 1)],
    "T": [(0, 0), (2, 0), (1, 1 / 6), (0, 1 / 3), (2, 1 / 3), (0, 2 / 3), (2, 2 / 3), (1, 5 / 6),
          (0, 1), (2, 1)],
}
PIP_COLS = (88, 130, 172)
PIP_TOP, PIP_BOTTOM = 74, 286
PIP_SIZE = 46


def pips_body(rank, suit):
    out = []
    crowded = len(PIP_LAYOUT[rank]) >= 9  # nine and ten need the room
    size = PIP_SIZE - 6 if crowded else PIP_SIZE
    inset = 4 if crowded else 0
    cols = (PIP_COLS[0] + inset, PIP_COLS[1], PIP_COLS[2] - inset)
    for col, row in PIP_LAYOUT[rank]:
        cy = PIP_TOP + row * (PIP_BOTTOM - PIP_TOP)
        out.append(pip(suit, cols[col], cy, size, flip=row > 0.5))
    return "".join(out)


def crown(cx, cy, kind, colour):
    """Small head-dress emblems that tell the three court cards apart at a glance."""
    if kind == "K":
        d = (f"M{cx - 38} {cy + 18} L{cx - 42} {cy - 22} L{cx - 20} {cy - 2} L{cx} {cy - 30} "
             f"L{cx + 20} {cy - 2} L{cx + 42} {cy - 22} L{cx + 38} {cy + 18} Z")
        jewels = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{colour}"/>'
                         for x, y in ((cx - 42, cy - 24), (cx, cy - 32), (cx + 42, cy - 24)))
        band = f'<rect x="{cx - 38}" y="{cy + 12}" width="76" height="10" fill="{GOLD_DARK}"/>'
    elif kind == "Q":
        d = (f"M{cx - 34} {cy + 18} Q{cx - 40} {cy - 10} {cx - 30} {cy - 18} Q{cx - 16} {cy} {cx} {cy - 26} "
             f"Q{cx + 16} {cy} {cx + 30} {cy - 18} Q{cx + 40} {cy - 10} {cx + 34} {cy + 18} Z")
        jewels = f'<circle cx="{cx}" cy="{cy - 28}" r="6" fill="{colour}"/>'
        band = f'<rect x="{cx - 34}" y="{cy + 12}" width="68" height="8" fill="{GOLD_DARK}"/>'
    else:  # J: a cap with a feather
        d = (f"M{cx - 36} {cy + 18} Q{cx - 36} {cy - 18} {cx} {cy - 18} Q{cx + 36} {cy - 18} "
             f"{cx + 36} {cy + 18} Z")
        jewels = (f'<path d="M{cx + 10} {cy - 16} Q{cx + 40} {cy - 50} {cx + 52} {cy - 30} '
                  f'Q{cx + 36} {cy - 30} {cx + 16} {cy - 12} Z" fill="{colour}"/>')
        band = f'<rect x="{cx - 36}" y="{cy + 10}" width="72" height="10" fill="{GOLD_DARK}"/>'
    return f'<path d="{d}" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="3"/>{jewels}{band}'


def court_body(rank, suit):
    colour = suit_colour(suit)
    tint = "#fde8ea" if suit in "hd" else "#e8ecf4"
    x0, y0, x1, y1 = 62, 44, 198, 316
    frame = (f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="10" fill="{tint}" '
             f'stroke="{colour}" stroke-width="3"/>'
             f'<rect x="{x0 + 6}" y="{y0 + 6}" width="{x1 - x0 - 12}" height="{y1 - y0 - 12}" rx="6" '
             f'fill="none" stroke="{GOLD}" stroke-width="2"/>')
    return (frame + crown(130, 100, rank, colour)
            + text(130, 222, rank, 110, colour)
            + pip(suit, 130, 270, 44))


def ace_body(suit):
    return pip(suit, 130, 180, 120)


def wild_band(w, h):
    """A gold band across the middle; on a deuce that space is free of pips."""
    y = h / 2 - 24
    return (f'<rect x="6" y="{y}" width="{w - 12}" height="48" fill="{GOLD}" '
            f'stroke="{GOLD_DARK}" stroke-width="2"/>'
            + text(w / 2, y + 38, "WILD", 38, "#3a2a00", extra='letter-spacing="4"'))


def card_svg(rank, suit, wild=False):
    if rank == "A":
        middle = ace_body(suit)
    elif rank in "JQK":
        middle = court_body(rank, suit)
    else:
        middle = pips_body(rank, suit)
    body = card_blank(CARD_W, CARD_H, 16, wild) + middle + corner_index(rank, suit, CARD_W, CARD_H)
    if wild:
        body += wild_band(CARD_W, CARD_H)
    return svg_doc(CARD_W, CARD_H, body, suit_defs())


def jester_hat(cx, cy, k):
    def p(x, y):
        return f"{cx + x * k:.1f} {cy + y * k:.1f}"
    hat = (f'<path d="M{p(-60, 40)} Q{p(-70, -10)} {p(-88, -40)} Q{p(-40, -30)} {p(-18, 10)} '
           f'Q{p(-10, -40)} {p(0, -70)} Q{p(10, -40)} {p(18, 10)} Q{p(40, -30)} {p(88, -40)} '
           f'Q{p(70, -10)} {p(60, 40)} Z" fill="{RED}" stroke="{BLACK}" stroke-width="{3 * k:.1f}"/>'
           f'<path d="M{p(-18, 10)} Q{p(-10, -40)} {p(0, -70)} Q{p(10, -40)} {p(18, 10)} Z" '
           f'fill="#1f4fa8" stroke="{BLACK}" stroke-width="{3 * k:.1f}"/>')
    band = (f'<rect x="{cx - 64 * k:.1f}" y="{cy + 34 * k:.1f}" width="{128 * k:.1f}" '
            f'height="{18 * k:.1f}" rx="{6 * k:.1f}" fill="{GOLD}" stroke="{BLACK}" '
            f'stroke-width="{2 * k:.1f}"/>')
    bells = "".join(f'<circle cx="{cx + x * k:.1f}" cy="{cy + y * k:.1f}" r="{9 * k:.1f}" '
                    f'fill="{GOLD}" stroke="{BLACK}" stroke-width="{2 * k:.1f}"/>'
                    for x, y in ((-88, -40), (0, -70), (88, -40)))
    return hat + band + bells


def joker_svg(mini=False):
    w, h = (MINI_W, MINI_H) if mini else (CARD_W, CARD_H)
    body = card_blank(w, h, 10 if mini else 16, False)
    if mini:
        body += text(w / 2, 40, "JOKER", 22, RED, extra='letter-spacing="1"')
        body += jester_hat(w / 2, 104, 0.55)
    else:
        letters = "".join(text(30, 50 + i * 30, ch, 28, RED) for i, ch in enumerate("JOKER"))
        body += letters + f'<g transform="rotate(180 {w / 2} {h / 2})">{letters}</g>'
        body += jester_hat(w / 2, 170, 1.0)
        body += text(w / 2, 262, "JOKER", 34, BLACK, extra='letter-spacing="3"')
    return svg_doc(w, h, body)


def back_svg(mini=False):
    w, h = (MINI_W, MINI_H) if mini else (CARD_W, CARD_H)
    r = 10 if mini else 16
    m = 8 if mini else 14
    cell = 14 if mini else 22
    defs = (f'<pattern id="lattice" width="{cell}" height="{cell}" patternUnits="userSpaceOnUse">'
            f'<rect width="{cell}" height="{cell}" fill="#1d3f8f"/>'
            f'<path d="M0 {cell / 2} L{cell / 2} 0 L{cell} {cell / 2} L{cell / 2} {cell} Z" '
            f'fill="#2a56b8"/></pattern>')
    body = (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{r}" fill="#ffffff" '
            f'stroke="#9a9a9a" stroke-width="2"/>'
            f'<rect x="{m}" y="{m}" width="{w - 2 * m}" height="{h - 2 * m}" rx="{r / 2}" '
            f'fill="url(#lattice)" stroke="#12306e" stroke-width="3"/>')
    c = w / 2, h / 2
    s = w * 0.22
    body += (f'<path d="M{c[0]} {c[1] - s * 1.3} L{c[0] + s} {c[1]} L{c[0]} {c[1] + s * 1.3} '
             f'L{c[0] - s} {c[1]} Z" fill="{GOLD}" stroke="#12306e" stroke-width="3"/>')
    return svg_doc(w, h, body, defs)


def mini_card_svg(rank, suit, wild=False):
    """Mini cards (many small hands) drop the pips: a big index and one big suit read better."""
    colour = suit_colour(suit)
    label = rank_label(rank)
    body = card_blank(MINI_W, MINI_H, 10, wild)
    body += text(MINI_W / 2, 66, label, 62, colour, extra=narrow(label))
    if wild:
        body += pip(suit, MINI_W / 2, 102, 50)
        body += (f'<rect x="5" y="{MINI_H - 36}" width="{MINI_W - 10}" height="26" fill="{GOLD}"/>'
                 + text(MINI_W / 2, MINI_H - 16, "WILD", 20, "#3a2a00", extra='letter-spacing="2"'))
    else:
        body += pip(suit, MINI_W / 2, 116, 64)
    return svg_doc(MINI_W, MINI_H, body, suit_defs())


def card_jobs():
    jobs = []
    for suit in SUITS:
        for rank in RANKS:
            name = rank + suit
            jobs.append((f"cards/{name}", card_svg(rank, suit)))
            jobs.append((f"cards/mini/{name}", mini_card_svg(rank, suit)))
        jobs.append((f"cards/2{suit}_wild", card_svg("2", suit, wild=True)))
        jobs.append((f"cards/mini/2{suit}_wild", mini_card_svg("2", suit, wild=True)))
    jobs += [("cards/joker", joker_svg()), ("cards/mini/joker", joker_svg(mini=True)),
             ("cards/back", back_svg()), ("cards/mini/back", back_svg(mini=True))]
    return jobs


# --- interface pictures ---------------------------------------------------------------------

BUTTON_SIZE = 96
BUTTON_BORDER = 30  # the corner radius plus the bevel; the middle stretches


def gradient(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient>')


def button_svg(top, bottom, edge, pressed=False):
    s = BUTTON_SIZE
    shift = 4 if pressed else 0
    defs = gradient("face", bottom if pressed else top, top if pressed else bottom)
    body = (f'<rect x="2" y="6" width="{s - 4}" height="{s - 8}" rx="22" fill="#000000" '
            f'fill-opacity="0.35"/>' if not pressed else "")
    body += (f'<rect x="2" y="{2 + shift}" width="{s - 4}" height="{s - 8}" rx="22" fill="url(#face)" '
             f'stroke="{edge}" stroke-width="3"/>'
             f'<rect x="10" y="{8 + shift}" width="{s - 20}" height="{(s - 8) * 0.38:.1f}" rx="14" '
             f'fill="#ffffff" fill-opacity="{0.10 if pressed else 0.22}"/>')
    return svg_doc(s, s, body, defs)


BUTTON_STYLES = {
    # name: (top, bottom, edge) for the normal and pressed faces
    "button": ("#3f7be0", "#1c4aa3", "#0f2c66"),
    "button_deal": ("#ffd54a", "#e59a12", "#8a5a00"),
}
BUTTON_DISABLED = ("#8c8f96", "#5f6269", "#3d3f44")


def held_svg():
    w, h = 240, 60
    body = (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="12" fill="{GOLD}" '
            f'stroke="#3a2a00" stroke-width="3"/>'
            + text(w / 2, 44, "HELD", 38, "#2a1d00", extra='letter-spacing="6"'))
    return svg_doc(w, h, body)


PANEL = 64
PANEL_BORDER = 20


def panel_svg(fill, edge, inner_edge=None, fill_opacity=1.0):
    s = PANEL
    body = (f'<rect x="2" y="2" width="{s - 4}" height="{s - 4}" rx="12" fill="{fill}" '
            f'fill-opacity="{fill_opacity}" stroke="{edge}" stroke-width="3"/>')
    if inner_edge:
        body += (f'<rect x="7" y="7" width="{s - 14}" height="{s - 14}" rx="8" fill="none" '
                 f'stroke="{inner_edge}" stroke-width="1.5"/>')
    return svg_doc(s, s, body)


# A card's row strip on the four-card pay lists: a thin frame that suits a row two lines high.
ROW_STRIP_W, ROW_STRIP_H = 64, 44
ROW_STRIP_BORDER = 12
ROW_STRIP_PADDING = 4


def row_strip_svg(top, bottom, edge):
    w, h = ROW_STRIP_W, ROW_STRIP_H
    defs = gradient("strip", top, bottom)
    body = (f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="8" fill="url(#strip)" '
            f'stroke="{edge}" stroke-width="2"/>')
    return svg_doc(w, h, body, defs)


def table_svg():
    w, h = 720, 1280
    defs = (f'<radialGradient id="felt" cx="0.5" cy="0.42" r="0.75">'
            f'<stop offset="0" stop-color="#1f7a45"/><stop offset="1" stop-color="#0b3a22"/>'
            f'</radialGradient>')
    return svg_doc(w, h, f'<rect width="{w}" height="{h}" fill="url(#felt)"/>', defs)


# Denomination chips: coins per credit, body colour, edge-stripe colour, label colour.
DENOMS = [
    (1, "#f2f2f2", "#2a56b8", BLACK),
    (5, "#c8102e", "#ffffff", "#ffffff"),
    (10, "#1f4fa8", "#ffffff", "#ffffff"),
    (25, "#1f7a45", "#ffffff", "#ffffff"),
    (50, "#e07a10", "#ffffff", "#ffffff"),
    (100, "#e8e8e8", "#161616", BLACK),
    (500, "#b0102a", GOLD, "#ffffff"),
    (1000, "#5b2a91", "#ffffff", "#ffffff"),
    (2500, "#0f5a34", GOLD, "#ffffff"),
    (10000, "#161616", GOLD, GOLD),
]


def denom_name(d):
    """The picture name the denomination button looks for: "25c", "$1"."""
    return f"{d}c" if d < 100 else f"${d // 100}"


def denom_file(d):
    # '$' is kept out of file names (shells, build files); the manifest maps "$1" to "1dollar".
    return f"{d}c" if d < 100 else f"{d // 100}dollar"


def chip_svg(d, body_colour, stripe, label_colour):
    s = 160
    c = s / 2
    stripes = "".join(
        f'<rect x="{c - 9}" y="4" width="18" height="24" fill="{stripe}" '
        f'transform="rotate({a} {c} {c})"/>' for a in range(0, 360, 45))
    label = denom_name(d).replace("c", "\u00a2") if d < 100 else denom_name(d)
    size = {1: 60, 2: 54, 3: 44}.get(len(label), 31)  # keeps the label inside the inner ring
    body = (f'<circle cx="{c}" cy="{c}" r="{c - 2}" fill="{body_colour}" stroke="#000000" '
            f'stroke-opacity="0.5" stroke-width="3"/>{stripes}'
            f'<circle cx="{c}" cy="{c}" r="{c - 34}" fill="{body_colour}" stroke="{stripe}" '
            f'stroke-width="4" stroke-dasharray="8 6"/>'
            + text(c, c + size * 0.36, label, size, label_colour))
    return svg_doc(s, s, body)


def ui_jobs():
    jobs = []
    for name, (top, bottom, edge) in BUTTON_STYLES.items():
        jobs.append((f"ui/{name}_normal", button_svg(top, bottom, edge)))
        jobs.append((f"ui/{name}_pressed", button_svg(top, bottom, edge, pressed=True)))
        jobs.append((f"ui/{name}_disabled", button_svg(*BUTTON_DISABLED)))
    jobs += [
        ("ui/held", held_svg()),
        ("ui/meter", panel_svg("#0a1630", "#c9a227", "#4a5f8f")),
        ("ui/meter_win", panel_svg("#3a0a10", GOLD, "#8f4a4a")),
        ("ui/paygrid_bg", panel_svg("#0b1d5c", "#e0c040", "#2f4aa0", 0.92)),
        ("ui/paygrid_column_highlight", panel_svg("#b0102a", "#ff6a6a")),
        ("ui/paygrid_row_highlight", panel_svg("#ffffff", "#ffffff", None, 0.35)),
        # A big win's strip is dark gold, so the row's light texts stay readable on it.
        ("ui/keno_card_row", row_strip_svg("#16307a", "#0b1d5c", "#e0c040")),
        ("ui/keno_card_row_gold", row_strip_svg("#7a5208", "#4a3004", "#ffd54a")),
        ("ui/table_bg", table_svg()),
    ]
    for d, body_colour, stripe, label_colour in DENOMS:
        jobs.append((f"ui/denom/{denom_file(d)}", chip_svg(d, body_colour, stripe, label_colour)))
    return jobs


def volume_svg(level, levels=4):
    """The volume button's stage: a speaker with one bar per level, or crossed out at 0 (muted)."""
    w, h = 128, 80
    body = (f'<path d="M10,28 L28,28 L50,10 L50,70 L28,52 L10,52 Z" fill="#ffffff" '
            f'stroke="#0f2c66" stroke-width="3" stroke-linejoin="round"/>')
    if level == 0:
        body += (f'<path d="M66,22 L102,58 M102,22 L66,58" stroke="#e0283c" stroke-width="9" '
                 f'stroke-linecap="round"/>')
        return svg_doc(w, h, body)
    for k in range(levels):
        x = 62 + k * 16
        bar = 14 + k * 14
        lit = k < level
        body += (f'<rect x="{x}" y="{66 - bar}" width="11" height="{bar}" rx="2" '
                 f'fill="{GOLD if lit else "#0f2c66"}" stroke="{GOLD_DARK if lit else "#6a7fb0"}" '
                 f'stroke-width="2"/>')
    return svg_doc(w, h, body)


def volume_jobs():
    return [(f"ui/volume_{level}", volume_svg(level)) for level in range(5)]


def profile_placeholder_jobs():
    """The player's picture placeholder: a head and shoulders on a round plate."""
    s = 96
    body = ('<circle cx="48" cy="48" r="46" fill="#20305a" stroke="#c9a227" stroke-width="3"/>'
            '<circle cx="48" cy="38" r="17" fill="#9aa4bf"/>'
            '<path d="M18 82 C22 62 34 58 48 58 C62 58 74 62 78 82 Z" fill="#9aa4bf"/>')
    return [("ui/profile_placeholder", svg_doc(s, s, body))]


def scroll_hint_svg(right):
    """The game menu's sign that its grid scrolls on: a chevron on a dark round plate."""
    s = 96
    tip, back = (62, 36) if right else (34, 60)
    body = ('<circle cx="48" cy="48" r="44" fill="#0b1630" fill-opacity="0.85" stroke="#c9a227" stroke-width="3"/>'
            f'<path d="M{back} 24 L{tip} 48 L{back} 72" fill="none" stroke="#ffffff" stroke-width="10" '
            'stroke-linecap="round" stroke-linejoin="round"/>')
    return svg_doc(s, s, body)


def bellquist_menu_svg():
    """The poker menu's picture of the bingo game: its thirteen rank squares, a few marked."""
    w, h, square, gap = 920, 192, 56, 8
    body = (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="24" fill="#10245a" stroke="{GOLD}" '
            'stroke-width="6"/>' + text(w / 2, 58, "BELLQUIST BINGO", 42, GOLD))
    left = (w - 13 * square - 12 * gap) / 2
    for i, rank in enumerate("AKQJT98765432"):
        x = left + i * (square + gap)
        body += f'<rect x="{x}" y="82" width="{square}" height="{square}" rx="8" fill="#f4f4f4" stroke="#4a6fbf" stroke-width="3"/>'
        if rank in "A73":
            body += f'<circle cx="{x + square / 2}" cy="110" r="24" fill="{RED}" fill-opacity="0.55"/>'
        body += text(x + square / 2, 121, rank_label(rank), 28 if rank != "T" else 24, BLACK)
    body += text(w / 2, 174, "FOUR OF A KIND MARKS ITS SQUARE", 24, "#ffffff")
    return svg_doc(w, h, body)


def menu_hint_jobs():
    return [("ui/scroll_hint_right", scroll_hint_svg(True)), ("ui/scroll_hint_left", scroll_hint_svg(False)),
            ("ui/bellquist_menu", bellquist_menu_svg())]


def tutorial_arrow_svg(direction):
    """The tutorials' pointer: a gold arrow with a dark edge, drawn pointing down, or turned right or up."""
    w, h = 72, 88
    body = ('<path d="M22 4 L50 4 L50 44 L68 44 L36 84 L4 44 L22 44 Z" fill="url(#arrow)" '
            f'stroke="{GOLD_DARK}" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M28 10 L36 10 L36 48 L28 48 Z" fill="#fff6c8" fill-opacity="0.6"/>')
    if direction == "right":
        body = f'<g transform="translate(0 {w}) rotate(-90)">{body}</g>'
        w, h = h, w
    elif direction == "up":
        body = f'<g transform="rotate(180 {w / 2} {h / 2})">{body}</g>'
    return svg_doc(w, h, body, gradient("arrow", "#ffe680", "#e59a12"))


def tutorial_guide_svg():
    """The tutorials' guide: a smiling queen of cards, head and shoulders, on a round plate."""
    skin, hair, gown = "#f6d2b0", "#6a2a12", "#b0102a"
    body = (
        f'<circle cx="120" cy="120" r="114" fill="#1f4fa8" stroke="{GOLD}" stroke-width="8"/>'
        '<clipPath id="plate"><circle cx="120" cy="120" r="110"/></clipPath>'
        '<g clip-path="url(#plate)">'
        f'<path d="M52 150 C40 90 70 52 120 52 C170 52 200 90 188 150 C190 186 176 206 160 214 '
        f'L80 214 C64 206 50 186 52 150 Z" fill="{hair}"/>'
        f'<path d="M28 250 C34 200 70 184 120 184 C170 184 206 200 212 250 Z" fill="{gown}"/>'
        '<path d="M72 192 L120 232 L168 192 C154 186 138 184 120 184 C102 184 86 186 72 192 Z" fill="#ffffff"/>'
        f'<rect x="106" y="160" width="28" height="34" fill="{skin}"/>'
        f'<ellipse cx="120" cy="122" rx="46" ry="54" fill="{skin}"/>'
        f'<path d="M74 112 C78 76 100 66 120 66 C142 66 164 78 166 112 C150 92 132 86 120 86 '
        f'C104 86 88 94 74 112 Z" fill="{hair}"/>'
        '<ellipse cx="102" cy="122" rx="6" ry="8" fill="#2a1a10"/>'
        '<ellipse cx="138" cy="122" rx="6" ry="8" fill="#2a1a10"/>'
        '<circle cx="104" cy="119" r="2" fill="#ffffff"/><circle cx="140" cy="119" r="2" fill="#ffffff"/>'
        '<ellipse cx="92" cy="142" rx="9" ry="5" fill="#f08a8a" fill-opacity="0.6"/>'
        '<ellipse cx="148" cy="142" rx="9" ry="5" fill="#f08a8a" fill-opacity="0.6"/>'
        '<path d="M104 148 Q120 162 136 148" fill="none" stroke="#a0303a" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M76 72 L70 28 L94 50 L120 16 L146 50 L170 28 L164 72 Z" fill="{GOLD}" '
        f'stroke="{GOLD_DARK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<rect x="76" y="62" width="88" height="12" rx="3" fill="{GOLD_DARK}"/>'
        '<circle cx="120" cy="16" r="7" fill="#c8102e" stroke="#5a0a14" stroke-width="2"/>'
        '<circle cx="70" cy="28" r="6" fill="#3f7be0" stroke="#0f2c66" stroke-width="2"/>'
        '<circle cx="170" cy="28" r="6" fill="#3f7be0" stroke="#0f2c66" stroke-width="2"/>'
        '<circle cx="120" cy="50" r="6" fill="#c8102e"/>'
        '</g>')
    return svg_doc(240, 240, body)


def tutorial_jobs():
    return [("tutorial/arrow_down", tutorial_arrow_svg("down")), ("tutorial/arrow_right", tutorial_arrow_svg("right")),
            ("tutorial/arrow_up", tutorial_arrow_svg("up")), ("tutorial/guide", tutorial_guide_svg())]


def keno_ball_svg(fill, edge):
    s = 64
    defs = (f'<radialGradient id="shine" cx="0.35" cy="0.3" r="0.75">'
            f'<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="{fill}"/>'
            f'</radialGradient>')
    body = (f'<circle cx="32" cy="32" r="29" fill="url(#shine)" stroke="{edge}" stroke-width="3"/>'
            f'<circle cx="32" cy="32" r="17" fill="#ffffff" fill-opacity="0.85"/>')
    return svg_doc(s, s, body, defs)


def keno_badge_svg(fill=GOLD, edge="#3a2a00", ring="#fff2b0"):
    s = 64
    body = (f'<circle cx="32" cy="32" r="28" fill="{fill}" stroke="{edge}" stroke-width="3"/>'
            f'<circle cx="32" cy="32" r="21" fill="none" stroke="{ring}" stroke-width="2"/>')
    return svg_doc(s, s, body)


# One badge colour per card of the multi-card screens, and the badge of a spot on several cards.
KENO_CARD_BADGES = [
    ("a", "#f2c230"), ("b", "#4fc3f7"), ("c", "#81c784"), ("d", "#f48fb1"),
    ("e", "#ffb74d"), ("f", "#b39ddb"), ("g", "#4db6ac"), ("h", "#e57373"),
]


def keno_jobs():
    """The keno screen: board cells, the mark badge, the drawn balls and the start button."""
    return [
        ("ui/keno_cell", panel_svg("#ffffff", "#9aa4bf")),
        ("ui/keno_badge", keno_badge_svg()),
        ("ui/keno_ball", keno_ball_svg("#3f7be0", "#0f2c66")),
        ("ui/keno_ball_hit", keno_ball_svg("#e0403f", "#661010")),
        ("ui/keno_start", button_svg("#4fd16a", "#1f8a3a", "#0b4a1c")),
        ("ui/keno_stop", button_svg("#f05a4a", "#b01a1a", "#5a0a0a")),
        ("ui/keno_start_disabled", button_svg(*BUTTON_DISABLED)),
    ] + [(f"ui/keno_badge_{card}", keno_badge_svg(fill)) for card, fill in KENO_CARD_BADGES] + [
        ("ui/keno_badge_shared", keno_badge_svg("#ffffff", "#202020", "#909090")),
    ]


def eight_card_logo_svg(lit):
    """The eight-card logo: "8" on a plate; its bonus frames light the ring from one side round."""
    w, h = 192, 80
    ring = "".join(
        f'<circle cx="{24 + 24 * i}" cy="70" r="5" fill="{GOLD if lit is not None and i % 3 == lit else "#5a4a20"}"/>'
        for i in range(7))
    plate = "#8a1020" if lit is not None else "#3a2a40"
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="16" fill="{plate}" stroke="{GOLD}" stroke-width="4"/>'
            f'<text x="{w / 2}" y="56" font-family="{FONT}" font-size="38" font-weight="bold" '
            f'text-anchor="middle" fill="{GOLD}">8 CARD</text>' + ring)
    return svg_doc(w, h, body)


def eight_card_jobs():
    """The eight-card logo: its still picture and the frames it cycles while every card has a bet."""
    return [("ui/eight_card_logo", eight_card_logo_svg(None))] + [
        (f"ui/eight_card_logo_bonus_{f}", eight_card_logo_svg(f)) for f in range(3)]


def loading_art_svg(title, subtitle, top, bottom, accent):
    """A portrait loading artwork: the game's colours, its name and a fan of card backs."""
    w, h = 720, 1280
    defs = (f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient>')
    fan = "".join(
        f'<rect x="{w / 2 - 70}" y="520" width="140" height="200" rx="14" fill="{accent}" '
        f'stroke="#ffffff" stroke-width="5" transform="rotate({a} {w / 2} 820)"/>'
        for a in (-24, -12, 0, 12, 24))
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
            f'<circle cx="{w / 2}" cy="640" r="300" fill="#ffffff" fill-opacity="0.07"/>' + fan
            + text(w / 2, 330, title, 76, "#ffffff")
            + text(w / 2, 410, subtitle, 40, GOLD))
    return svg_doc(w, h, body, defs)


def startup_logo_svg():
    w, h = 560, 220
    body = (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="36" fill="#0b1d5c" '
            f'stroke="{GOLD}" stroke-width="8"/>'
            + text(w / 2, 132, "TRESMONTE", 68, GOLD)
            + text(w / 2, 185, "VIDEO POKER · KENO", 28, "#ffffff"))
    return svg_doc(w, h, body)


# The loading screen: one artwork per poker screen (named by the game), a fallback and the logo.
LOADING_ART = [
    ("SinglePlay", "SINGLE PLAY", "one hand", "#1f4fa8", "#0a1630", "#c8102e"),
    ("Trevane", "TREVANE", "three hands", "#1f7a45", "#0b3a22", "#1f4fa8"),
    ("Fenmore", "FENMORE", "five hands", "#8a2a91", "#2a0a30", "#1f7a45"),
    ("Tamberly", "TAMBERLY", "ten hands", "#b0102a", "#3a0a10", "#5b2a91"),
    ("GLM", "GLINTMARK", "round multiplier", "#c07a10", "#3a2205", "#8a2a91"),
    ("DGLM", "GLINTMARK", "double multiplier", "#0f7f8a", "#05282c", "#c07a10"),
]


def loading_jobs():
    jobs = [(f"loading/{game}", loading_art_svg(title, sub, top, bottom, accent))
            for game, title, sub, top, bottom, accent in LOADING_ART]
    jobs.append(("loading/fallback", loading_art_svg("TRESMONTE", "loading", "#3d3f44", "#161616", GOLD_DARK)))
    jobs.append(("loading/startup_logo", startup_logo_svg()))
    return jobs


# How far inside a panel's edges its frame ends: a text on the panel keeps inside that.
PANEL_PADDING = 5       # the edge line
PANEL_INNER_PADDING = 9  # inside the second, inner line


def padding(width):
    return {"left": width, "top": width, "right": width, "bottom": width}


def slices():
    """Border widths (left, top, right, bottom) of the pictures meant to be nine-sliced, and the
    padding of the framed ones."""
    out = {}
    for name in BUTTON_STYLES:
        for state in ("normal", "pressed", "disabled"):
            out[f"{name}_{state}.png"] = {"left": BUTTON_BORDER, "top": BUTTON_BORDER,
                                          "right": BUTTON_BORDER, "bottom": BUTTON_BORDER}
    for name in ("keno_start", "keno_stop", "keno_start_disabled"):
        out[f"{name}.png"] = {"left": BUTTON_BORDER, "top": BUTTON_BORDER,
                              "right": BUTTON_BORDER, "bottom": BUTTON_BORDER}
    for name in ("meter", "meter_win", "paygrid_bg", "paygrid_column_highlight",
                 "paygrid_row_highlight", "keno_cell"):
        out[f"{name}.png"] = {"left": PANEL_BORDER, "top": PANEL_BORDER,
                              "right": PANEL_BORDER, "bottom": PANEL_BORDER}
    for name in ("keno_card_row", "keno_card_row_gold", "gorrow_row", "gorrow_row_big_win"):
        out[f"{name}.png"] = {"left": ROW_STRIP_BORDER, "top": ROW_STRIP_BORDER, "right": ROW_STRIP_BORDER,
                              "bottom": ROW_STRIP_BORDER, "padding": padding(ROW_STRIP_PADDING)}
    for name in ("paygrid_row_highlight", "keno_cell"):
        out[f"{name}.png"]["padding"] = padding(PANEL_PADDING)
    for name in ("meter", "meter_win", "paygrid_bg", "paygrid_column_highlight"):
        out[f"{name}.png"]["padding"] = padding(PANEL_INNER_PADDING)
    return out


# --- shell widgets: sheen, sparkle, spinner, a frame animation, coins and per-app badges ---

APP_BADGES = {  # application type: (colour, edge, caption)
    "Poker": ("#1f4fa8", "#0b2456", "VP"),
    "Spin": ("#7a1fa8", "#3a0b56", "SP"),
    "VL": ("#1f7a45", "#0b3a1c", "VL"),
    "GLM": ("#c8102e", "#5a0a0a", "GL"),
    "Keno": ("#e07a10", "#6a3a05", "KN"),
    "Ombrisk": ("#0f6a7a", "#05343a", "OM"),
    "Corlith": ("#5b2a91", "#2a0f4a", "CO"),
    "Brasswell": ("#8a6410", "#3a2a00", "BW"),
}


def sheen_svg():
    w, h = 60, 160
    defs = ('<linearGradient id="band" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="0"/>'
            '<stop offset="0.5" stop-color="#ffffff" stop-opacity="0.75"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>')
    body = f'<polygon points="20,0 60,0 40,{h} 0,{h}" fill="url(#band)"/>'
    return svg_doc(w, h, body, defs)


def sparkle_svg():
    s = 64
    c = s / 2
    points = []
    for i in range(8):
        r = 30 if i % 2 == 0 else 7
        a = math.pi / 4 * i - math.pi / 2
        points.append(f"{c + r * math.cos(a):.2f},{c + r * math.sin(a):.2f}")
    defs = ('<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#ffe680"/></radialGradient>')
    body = f'<polygon points="{" ".join(points)}" fill="url(#glow)"/>'
    return svg_doc(s, s, body, defs)


def spinner_svg():
    s = 96
    body = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        x1, y1 = 48 + 22 * math.cos(a), 48 + 22 * math.sin(a)
        x2, y2 = 48 + 40 * math.cos(a), 48 + 40 * math.sin(a)
        opacity = 0.15 + 0.85 * i / 11
        body.append(f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}" stroke="#ffffff" '
                    f'stroke-width="8" stroke-linecap="round" stroke-opacity="{opacity:.2f}"/>')
    return svg_doc(s, s, "".join(body))


def coin_svg(size, rim=GOLD_DARK, face=GOLD, mark="$"):
    r = size / 2 - 2
    c = size / 2
    body = (f'<circle cx="{c}" cy="{c}" r="{r}" fill="{face}" stroke="{rim}" stroke-width="{max(2, size // 16)}"/>'
            f'<circle cx="{c}" cy="{c}" r="{r * 0.72:.2f}" fill="none" stroke="#fff2b0" stroke-width="2"/>'
            + text(c, c + size * 0.17, mark, size * 0.45, rim))
    return svg_doc(size, size, body)


def coin_stack_svg():
    w, h = 72, 72
    body = ""
    for i in range(4):
        y = 56 - i * 10
        body += (f'<ellipse cx="36" cy="{y}" rx="30" ry="10" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="3"/>')
    return svg_doc(w, h, body)


def coin_frame_svg(index, count):
    """One picture of a coin turning about its vertical axis."""
    s = 96
    squeeze = abs(math.cos(math.pi * index / count))
    rx = max(3.0, 42 * squeeze)
    face = GOLD if math.cos(math.pi * index / count) >= 0 else "#c9901a"
    body = (f'<ellipse cx="48" cy="48" rx="{rx:.2f}" ry="42" fill="{face}" stroke="{GOLD_DARK}" stroke-width="4"/>'
            f'<ellipse cx="48" cy="48" rx="{rx * 0.7:.2f}" ry="30" fill="none" stroke="#fff2b0" stroke-width="2"/>')
    return svg_doc(s, s, body)


def app_badge_svg(colour, edge, caption):
    s = 96
    body = (f'<rect x="4" y="4" width="88" height="88" rx="18" fill="{colour}" stroke="{edge}" stroke-width="4"/>'
            + text(48, 60, caption, 36, "#ffffff"))
    return svg_doc(s, s, body)


def widget_jobs():
    jobs = [
        ("ui/widgets/sheen", sheen_svg()),
        ("ui/widgets/sparkle", sparkle_svg()),
        ("ui/widgets/spinner", spinner_svg()),
        ("ui/widgets/coins/coin", coin_svg(64)),
        ("ui/widgets/coins/coin_small", coin_svg(32)),
        ("ui/widgets/coins/coin_stack", coin_stack_svg()),
    ]
    frames = 12
    jobs += [(f"ui/widgets/frames/frame_{i:02d}", coin_frame_svg(i, frames)) for i in range(frames)]
    jobs += [(f"ui/widgets/apps/{app}", app_badge_svg(*look)) for app, look in APP_BADGES.items()]
    return jobs


# --- rasterising ----------------------------------------------------------------------------

def daily_wheel_svg(segments=11):
    """The daily bonus wheel: equal segments, segment 0 centred under the pointer at the top."""
    s = 512
    c = s / 2
    r = c - 8
    colours = ("#b0102a", "#0b1d5c", "#1f6b2a", "#6b1f8f", "#c9661a")
    body = f'<circle cx="{c}" cy="{c}" r="{r + 4}" fill="{GOLD_DARK}"/>'
    for k in range(segments):
        a0 = math.radians(-90 - 180 / segments + 360 * k / segments)
        a1 = math.radians(-90 + 180 / segments + 360 * k / segments)
        x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
        fill = colours[k % len(colours)] if k != segments - 1 else "#2a7f9f"
        body += (f'<path d="M{c},{c} L{x0:.2f},{y0:.2f} A{r},{r} 0 0,1 {x1:.2f},{y1:.2f} Z" '
                 f'fill="{fill}" stroke="{GOLD}" stroke-width="3"/>')
    body += f'<circle cx="{c}" cy="{c}" r="40" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="6"/>'
    return svg_doc(s, s, body)


def wheel_pointer_svg():
    w, h = 64, 96
    body = (f'<path d="M6,6 L58,6 L32,90 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="5" '
            f'stroke-linejoin="round"/>')
    return svg_doc(w, h, body)


def wheel_jobs():
    return [("ui/wheel/daily_wheel", daily_wheel_svg()), ("ui/wheel/pointer", wheel_pointer_svg())]


def rasterise(jobs, sprites_dir, svg_dir):
    if not jobs:
        return
    converter = shutil.which("rsvg-convert")
    if not converter:
        sys.exit("rsvg-convert not found (Debian package librsvg2-bin)")
    for name, svg in jobs:
        svg_path = os.path.join(svg_dir, name + ".svg")
        png_path = os.path.join(sprites_dir, name + ".png")
        os.makedirs(os.path.dirname(svg_path), exist_ok=True)
        os.makedirs(os.path.dirname(png_path), exist_ok=True)
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(svg)
        subprocess.run([converter, "-o", png_path, svg_path], check=True)


def contact_sheet(sprites_dir, out_png, svg_dir):
    """Cards at phone size (130 x 180) in hands of five, plus the interface pictures."""
    names = [["As", "Kh", "Qd", "Jc", "Ts"], ["9h", "8d", "7c", "6s", "5h"],
             ["4d", "3c", "2s_wild", "joker", "back"], ["2h", "2d_wild", "Ah", "Ks", "Qc"]]
    cw, ch, gap = 130, 180, 10
    parts = []
    y = gap
    for row in names:
        for i, n in enumerate(row):
            href = f"cards/{n}.png"
            parts.append(f'<image href="{href}" x="{gap + i * (cw + gap)}" y="{y}" '
                         f'width="{cw}" height="{ch}"/>')
        y += ch + gap
    for i, n in enumerate(["As", "Th", "Qd", "2c_wild", "joker", "back"]):
        href = f"cards/mini/{n}.png"
        parts.append(f'<image href="{href}" x="{gap + i * 70}" y="{y}" width="60" height="83"/>')
    y += 83 + gap
    ui = [("ui/button_deal_normal", 160, 56), ("ui/button_deal_pressed", 160, 56),
          ("ui/button_normal", 120, 56), ("ui/button_disabled", 120, 56), ("ui/held", 120, 30)]
    x = gap
    for n, w, h in ui:
        parts.append(f'<image href="{n}.png" x="{x}" y="{y}" '
                     f'width="{w}" height="{h}" preserveAspectRatio="none"/>')
        x += w + gap
    y += 56 + gap
    for i, (d, *_rest) in enumerate(DENOMS):
        href = f"ui/denom/{denom_file(d)}.png"
        parts.append(f'<image href="{href}" x="{gap + i * 68}" y="{y}" width="60" height="60"/>')
    y += 60 + gap
    w = gap + 5 * (cw + gap) + 60
    body = (f'<image href="ui/table_bg.png" x="0" y="0" '
            f'width="{w}" height="{y}" preserveAspectRatio="none"/>' + "".join(parts))
    # rsvg-convert refuses images outside the SVG's own folder, so the pictures go in inline.
    def inline(m):
        with open(os.path.join(sprites_dir, m.group(1)), "rb") as f:
            return 'href="data:image/png;base64,' + base64.b64encode(f.read()).decode("ascii") + '"'
    body = re.sub(r'href="([^"#]+\.png)"', inline, body)
    path = os.path.join(svg_dir, "sheet.svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg_doc(w, y, body))
    subprocess.run(["rsvg-convert", "-o", out_png, path], check=True)


# --- sounds ---------------------------------------------------------------------------------

RATE = 22050


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = bytearray()
    for s in samples:
        v = int(round(max(-1.0, min(1.0, s)) * 32767))
        frames += struct.pack("<h", v)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(dst, src, at=0.0, gain=1.0):
    start = int(at * RATE)
    need = start + len(src) - len(dst)
    if need > 0:
        dst.extend([0.0] * need)
    for i, s in enumerate(src):
        dst[start + i] += s * gain
    return dst


def normalise(samples, peak=0.85):
    top = max((abs(s) for s in samples), default=0.0)
    if top == 0.0:
        return samples
    return [s * peak / top for s in samples]


def fade_edges(samples, seconds=0.003):
    """Short ramps at both ends so no clip starts or stops with a click."""
    n = min(int(seconds * RATE), len(samples) // 2)
    for i in range(n):
        k = i / n
        samples[i] *= k
        samples[-1 - i] *= k
    return samples


def noise_burst(rng, seconds, decay, low=0.0, high=1.0):
    """White noise through a one-pole low-pass (high) and high-pass (low), exponentially decaying.

    low and high are filter coefficients in 0..1, not frequencies."""
    out = []
    lp = hp_in = hp_out = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        x = rng.uniform(-1.0, 1.0)
        lp += high * (x - lp)
        hp_out = (1 - low) * (hp_out + lp - hp_in)
        hp_in = lp
        out.append(hp_out * math.exp(-t / decay))
    return out


def tone(freq, seconds, decay, partials=((1.0, 1.0),), attack=0.002):
    """A decaying tone; partials are (frequency ratio, amplitude)."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t / decay)
        s = sum(a * math.sin(2 * math.pi * freq * r * t) for r, a in partials)
        out.append(s * env)
    return out


BELL = ((1.0, 1.0), (2.0, 0.35), (3.0, 0.12), (4.2, 0.06))
COIN = ((1.0, 1.0), (1.48, 0.6), (2.31, 0.35), (3.1, 0.15))


def snd_deal(rng):
    flick = noise_burst(rng, 0.12, 0.02, low=0.15, high=0.6)
    thump = tone(180, 0.06, 0.015)
    return fade_edges(normalise(mix(flick, thump, 0.0, 0.3), 0.7))


def snd_draw(rng):
    slide = noise_burst(rng, 0.22, 0.06, low=0.05, high=0.35)
    snap = noise_burst(rng, 0.05, 0.008, low=0.3, high=0.9)
    return fade_edges(normalise(mix(slide, snap, 0.16, 0.6), 0.7))


def snd_click(_rng, freq=1800.0):
    return fade_edges(normalise(tone(freq, 0.05, 0.008, ((1.0, 1.0), (2.7, 0.3)), attack=0.0005), 0.6))


def snd_hold(rng):
    body = tone(900, 0.08, 0.02, ((1.0, 1.0), (2.0, 0.25)), attack=0.0005)
    tick = noise_burst(rng, 0.02, 0.003, low=0.4, high=0.9)
    return fade_edges(normalise(mix(body, tick, 0.0, 0.5), 0.65))


def snd_coin(rng, freq=2100.0, seconds=0.35):
    ring = tone(freq, seconds, seconds / 4, COIN, attack=0.0008)
    clink = noise_burst(rng, 0.02, 0.004, low=0.5, high=1.0)
    return fade_edges(normalise(mix(ring, clink, 0.0, 0.4), 0.7))


def snd_bet_max(rng):
    out = silence(0.0)
    for i in range(5):
        mix(out, snd_coin(rng, 1900.0 + 160.0 * i, 0.3), 0.07 * i, 0.8)
    return fade_edges(normalise(out, 0.8))


def arpeggio(notes, step, length, decay):
    out = silence(0.0)
    for i, f in enumerate(notes):
        mix(out, tone(f, length - step * i, decay, BELL), step * i)
    return fade_edges(normalise(out, 0.8))


def snd_win(_rng):
    return arpeggio([1046.5, 1318.5, 1568.0], 0.09, 0.75, 0.18)


def snd_dealt_win(_rng):
    return arpeggio([1318.5, 1568.0], 0.08, 0.5, 0.12)


def snd_top_award(_rng):
    return arpeggio([1046.5, 1318.5, 1568.0, 2093.0, 1568.0, 2093.0], 0.1, 0.95, 0.2)


def snd_rollup_complete(_rng):
    return arpeggio([1568.0, 2093.0], 0.06, 0.6, 0.15)


def snd_lose(_rng):
    out = mix(tone(392.0, 0.35, 0.12), tone(311.1, 0.3, 0.12), 0.12)
    return fade_edges(normalise(out, 0.45))


def snd_rollup(_rng):
    """A one-second loop of counter ticks. Every tick dies out before the next one and the loop
    length is a whole number of tick periods, so it repeats without a seam."""
    ticks, period = 12, RATE // 12
    out = [0.0] * (ticks * period)
    for k in range(ticks):
        freq = 2600.0 if k % 2 == 0 else 2300.0
        t = tone(freq, period / RATE, 0.006, ((1.0, 1.0), (1.5, 0.3)), attack=0.0004)
        fade_edges(t, 0.001)
        mix(out, t, k * period / RATE)
    return normalise(out, 0.5)


def snd_fast_draw(rng, cards):
    """A riffle of one flick per card still to draw."""
    out = silence(0.0)
    for i in range(cards):
        mix(out, snd_deal(rng), 0.045 * i, 0.8)
    return fade_edges(normalise(out, 0.7))


def snd_keno_hit(_rng):
    return arpeggio([1568.0, 2093.0], 0.05, 0.35, 0.08)


def snd_keno_miss(rng):
    thud = tone(240.0, 0.12, 0.04)
    tick = noise_burst(rng, 0.03, 0.006, low=0.2, high=0.5)
    return fade_edges(normalise(mix(thud, tick, 0.0, 0.4), 0.45))


def snd_keno_quick_pick(rng):
    out = silence(0.0)
    for i in range(4):
        mix(out, snd_click(rng, 1500.0 + 200.0 * i), 0.05 * i, 0.8)
    return fade_edges(normalise(out, 0.6))


def snd_keno_paytable_change(rng):
    """The eight-card switch to the bonus table: a rising run of bells."""
    return fade_edges(normalise(arpeggio((784.0, 988.0, 1175.0, 1568.0), 0.08, 0.7, 0.15), 0.7))


def snd_keno_erase(rng):
    return fade_edges(normalise(noise_burst(rng, 0.18, 0.05, low=0.1, high=0.5), 0.55))


def sound_jobs():
    jobs = [
        ("deal", snd_deal), ("draw", snd_draw), ("hold", snd_hold), ("click", snd_click),
        ("bet", snd_coin), ("bet_max", snd_bet_max), ("win", snd_win), ("dealt_win", snd_dealt_win),
        ("top_award", snd_top_award), ("rollup", snd_rollup), ("rollup_complete", snd_rollup_complete),
        ("lose", snd_lose),
        ("keno_pick", lambda rng: snd_click(rng, 1200.0)), ("keno_hit", snd_keno_hit),
        ("keno_miss", snd_keno_miss), ("keno_quick_pick", snd_keno_quick_pick),
        ("keno_erase", snd_keno_erase), ("keno_paytable_change", snd_keno_paytable_change),
    ]
    # Rising coins for bets of 1 to 5 credits.
    for bet in range(1, 6):
        jobs.append((f"bet_{bet}", lambda rng, b=bet: snd_coin(rng, 1700.0 * (1.0 + 0.09 * (b - 1)))))
    for cards in range(1, 6):
        jobs.append((f"fast_draw_{cards}", lambda rng, c=cards: snd_fast_draw(rng, c)))
    jobs += [("glm_multiplier_rollup", snd_glm_multiplier_rollup), ("glm_multiplier_land", snd_glm_multiplier_land)]
    jobs += corlith_sound_jobs()
    jobs += ambrel_sound_jobs()
    jobs += gorrow_sound_jobs()
    return jobs


# --- Gorrow keno ----------------------------------------------------------------------------

GORROW_EGGS = {"gorrow_egg": ("#f3ead2", "#8c7a52"), "gorrow_egg_golden": ("#ffd23f", "#8a6410"),
               "gorrow_egg_grey": ("#b8b8b8", "#5a5a5a"), "gorrow_egg_blue": ("#d2e4ff", "#1f4a9a"),
               "gorrow_egg_red": ("#ffd8d2", "#b01a10"), "gorrow_egg_gold": ("#ffd23f", "#8a6410")}
# The row icons' numbers are blue on the blue egg and red on the red one: those shells are pale.


def gorrow_egg_svg(fill, edge, cracked=False):
    body = (f'<ellipse cx="32" cy="36" rx="22" ry="27" fill="{fill}" stroke="{edge}" stroke-width="3"/>'
            f'<ellipse cx="24" cy="24" rx="6" ry="9" fill="#ffffff" fill-opacity="0.45"/>')
    if cracked:
        body += f'<polyline points="10,34 18,28 24,36 32,27 40,36 46,29 54,35" fill="none" stroke="{edge}" stroke-width="3"/>'
    return svg_doc(64, 64, body)


def gorrow_number_svg(n):
    """A board number in the title's stone letters."""
    return svg_doc(64, 64, text(32, 43, str(n), 30, "#ffe9b0", extra='stroke="#5a3a10" stroke-width="1.5"'))


def gorrow_figure_svg(colour, shape):
    shapes = {
        "volcano": f'<polygon points="4,60 26,12 38,12 60,60" fill="{colour}"/><path d="M26 12 Q32 0 38 12" fill="#ff7a1a"/>',
        "dinosaur": f'<ellipse cx="30" cy="40" rx="20" ry="13" fill="{colour}"/><rect x="44" y="16" width="8" height="26" fill="{colour}"/>'
                    f'<ellipse cx="52" cy="16" rx="9" ry="6" fill="{colour}"/>',
        "caveman": f'<circle cx="32" cy="18" r="11" fill="{colour}"/><rect x="20" y="30" width="24" height="26" rx="6" fill="#8a5a2a"/>',
        "pterodactyl": f'<polygon points="2,30 32,22 62,30 32,38" fill="{colour}"/><polygon points="30,24 44,16 40,28" fill="{colour}"/>',
    }
    return svg_doc(64, 64, shapes[shape])


def gorrow_multiplier_svg(value):
    return svg_doc(96, 64, '<rect x="2" y="2" width="92" height="60" rx="14" fill="#3a1a08" stroke="#ffd23f" stroke-width="4"/>'
                   + text(48, 45, f"X{value}", 34, "#ffd23f"))


def gorrow_jobs():
    """The Gorrow screens: board numbers, eggs, scenery, multipliers and the pay rows' backgrounds."""
    jobs = [(f"ui/gorrow_number_{n}", gorrow_number_svg(n)) for n in range(1, 81)]
    jobs += [(f"ui/{name}", gorrow_egg_svg(fill, edge)) for name, (fill, edge) in GORROW_EGGS.items()]
    jobs += [("ui/gorrow_egg_hatched", gorrow_egg_svg("#f3ead2", "#8c7a52", cracked=True)),
             ("ui/gorrow_egg_burst", gorrow_egg_svg("#fff6c0", "#c08a20", cracked=True)),
             ("ui/gorrow_wheel_badge", keno_badge_svg("#ff8a3a", "#5a2a00", "#ffe0b0")),
             ("ui/gorrow_volcano", gorrow_figure_svg("#6a4a3a", "volcano")),
             ("ui/gorrow_dinosaur", gorrow_figure_svg("#4a9a4a", "dinosaur")),
             ("ui/gorrow_dinosaur_roar", gorrow_figure_svg("#6abf4a", "dinosaur")),
             ("ui/gorrow", gorrow_figure_svg("#e0b080", "caveman")),
             ("ui/gorrow_look", gorrow_figure_svg("#f0c090", "caveman")),
             ("ui/gorrow_pterodactyl", gorrow_figure_svg("#8a5aa0", "pterodactyl")),
             ("ui/gorrow_row", row_strip_svg("#3a2414", "#2a1a10", "#7a5a30")),
             ("ui/gorrow_row_big_win", row_strip_svg("#6a3a10", "#4a2808", "#ffd23f"))]
    jobs += [(f"ui/gorrow_x{value}", gorrow_multiplier_svg(value)) for value in (2, 6, 12)]
    return jobs


def snd_gorrow_pterodactyl(rng, eggs=1):
    screech = arpeggio([1900.0 - 120.0 * i for i in range(3 + eggs)], 0.06, 0.5, 0.1)
    return fade_edges(normalise(mix(screech, noise_burst(rng, 0.2, 0.05, low=0.3, high=0.8), 0.0, 0.3), 0.6))


def gorrow_sound_jobs():
    return [
        ("gorrow_pterodactyl", snd_gorrow_pterodactyl),
        ("gorrow_volcano", lambda rng: fade_edges(normalise(mix(tone(70.0, 0.8, 0.3), noise_burst(rng, 0.8, 0.3, low=0.02, high=0.2), 0.0, 0.8), 0.7))),
        ("gorrow_egg", lambda rng: snd_click(rng, 700.0)),
        ("gorrow_egg_hatch", lambda rng: fade_edges(normalise(noise_burst(rng, 0.12, 0.02, low=0.4, high=0.9), 0.6))),
        ("gorrow_dinosaur_roar", lambda rng: fade_edges(normalise(mix(tone(110.0, 0.9, 0.4, ((1.0, 1.0), (1.5, 0.6))), noise_burst(rng, 0.9, 0.4, low=0.05, high=0.3), 0.0, 0.6), 0.7))),
    ] + [(f"gorrow_pterodactyl_{eggs}", lambda rng, e=eggs: snd_gorrow_pterodactyl(rng, e)) for eggs in range(1, 5)]


def write_sounds(sounds_dir):
    for name, make in sound_jobs():
        rng = random.Random(name)  # same noise every run, so regenerating changes nothing
        write_wav(os.path.join(sounds_dir, name + ".wav"), make(rng))


# --- round-multiplier faces and sounds ------------------------------------------------------

GLM_FACES = (2, 3, 4, 5, 8, 10)
GLM_X_COLOURS = {"green": "#2fd36b", "pink": "#ff5fb4"}


def glm_face_svg(value, x_colour=None):
    label = f"{value}X" if x_colour else str(value)
    w = 128 if x_colour else 96
    body = (f'<circle cx="{w / 2}" cy="48" r="44" fill="#3a0a4a" stroke="{GOLD}" stroke-width="6"/>'
            + text(w / 2, 64, label, 44 if len(label) < 3 else 36, x_colour or GOLD))
    return svg_doc(w, 96, body)


def glm_logo_svg():
    body = (f'<rect x="3" y="3" width="314" height="106" rx="20" fill="#2a0636" stroke="{GOLD}" stroke-width="6"/>'
            + text(160, 72, "GLINTMARK", 48, GOLD))
    return svg_doc(320, 112, body)


def glm_jobs():
    jobs = [("glm/logo", glm_logo_svg()),
            ("glm/multiplication_symbol", svg_doc(96, 96, text(48, 66, "X", 56, GOLD)))]
    for value in GLM_FACES:
        jobs.append((f"glm/multiplier_{value}", glm_face_svg(value)))
        for name, colour in GLM_X_COLOURS.items():
            jobs.append((f"glm/multiplier_{value}_x_{name}", glm_face_svg(value, colour)))
    jobs.append(("glm/multiplier_20", glm_face_svg(20)))
    # The double game's faces of every total, and of totals with the sign.
    for value in range(1, 21):
        jobs.append((f"glm/static_{value}", glm_face_svg(value)))
        if value >= 2:
            jobs.append((f"glm/total_{value}_x", glm_face_svg(value, GLM_X_COLOURS["green"])))
    return jobs


def snd_glm_multiplier_rollup(_rng):
    """Rising ticks over 2.4 seconds: the faces roll for all of it but the last second."""
    seconds, ticks = 2.4, 36
    out = silence(seconds)
    for k in range(ticks):
        t = tone(1800.0 + 30.0 * k, 0.05, 0.01, ((1.0, 1.0), (1.5, 0.3)), attack=0.0004)
        mix(out, fade_edges(t, 0.001), k * (seconds - 0.1) / ticks)
    return fade_edges(normalise(out, 0.5))


def snd_glm_multiplier_land(_rng):
    out = mix(tone(523.3, 0.5, 0.15, BELL), tone(784.0, 0.45, 0.15, BELL), 0.05)
    return fade_edges(normalise(out, 0.6))


# --- next-hand multiplier pictures ----------------------------------------------------------

VL_LOOKS = {"active": ("#5a0f0f", GOLD, "#ffd34d"), "next": ("#0f2f5a", "#9fd3ff", "#ffffff"),
            "inactive": ("#2a2a2a", "#777777", "#9a9a9a")}


def vl_face_svg(value, look):
    fill, stroke, ink = VL_LOOKS[look]
    body = (f'<rect x="4" y="4" width="88" height="88" rx="18" fill="{fill}" stroke="{stroke}" stroke-width="6"/>'
            + text(48, 62, f"{value}X", 36 if value < 10 else 30, ink))
    return svg_doc(96, 96, body)


def vl_jobs():
    jobs = [("varnel/next_hand", svg_doc(120, 48, f'<rect x="2" y="2" width="116" height="44" rx="12" fill="#0f2f5a" '
                                                  f'stroke="#9fd3ff" stroke-width="4"/>' + text(60, 32, "NEXT", 24, "#ffffff")))]
    for value in range(2, 13):
        for look in VL_LOOKS:
            jobs.append((f"varnel/multiplier_{value}_{look}", vl_face_svg(value, look)))
    return jobs + vl_spin_jobs()


def vl_banner_svg(w, h, caption, size, fill, edge, ink):
    return svg_doc(w, h, f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{h // 3}" fill="{fill}" '
                         f'stroke="{edge}" stroke-width="4"/>' + text(w // 2, h // 2 + size * 0.36, caption, size, ink))


def vl_fire_frame_svg():
    """A ring of flame colours round a hand's reels, open in the middle."""
    w, h = 460, 360
    body = (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="14" fill="none" stroke="url(#fire)" '
            f'stroke-width="10"/><rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="10" fill="none" '
            f'stroke="#ffd34d" stroke-width="3" stroke-opacity="0.8"/>')
    return svg_doc(w, h, body, gradient("fire", "#ffb020", "#d8261a"))


def vl_spin_jobs():
    """The reel game's line glow, fire, status pictures, bet reminder and big-win banner."""
    glow = svg_doc(96, 96, '<rect x="4" y="4" width="88" height="88" rx="20" fill="none" stroke="#ffd34d" '
                           'stroke-width="8"/>')
    return [("varnel/line_glow", glow), ("varnel/fire_frame", vl_fire_frame_svg()),
            ("varnel/bonus_active", vl_banner_svg(400, 44, "LINE MULTIPLIERS ON", 24, "#5a0f0f", GOLD, "#ffd34d")),
            ("varnel/bonus_inactive", vl_banner_svg(400, 44, "BET MAX FOR LINE MULTIPLIERS", 19, "#2a2a2a", "#777777",
                                                    "#cfcfcf")),
            ("varnel/bet_nag", vl_banner_svg(480, 44, "WINNING LINES EARN MULTIPLIERS", 20, "#0f2f5a", "#9fd3ff",
                                             "#ffffff")),
            ("varnel/big_win", vl_banner_svg(420, 120, "BIG WIN", 72, "#5a0f0f", GOLD, "#ffd34d"))]


# --- hundred-hand result clips ---------------------------------------------------------------

# One clip per result kind, from a loss (0) up to a royal flush (12): longer and higher as the
# result grows rarer.
def snd_corlith_eval(index):
    if index == 0:
        return snd_lose(None)
    base = 523.3 * (2.0 ** (index / 12.0))
    notes = [base * r for r in (1.0, 1.25, 1.5, 2.0)][: 2 + index // 4]
    return arpeggio(notes, 0.07 + 0.005 * index, 0.5 + 0.035 * index, 0.12 + 0.01 * index)


def snd_lumbreck(_rng):
    """The completed four: a rising run that lands on a held chord."""
    return arpeggio([784.0, 987.8, 1174.7, 1568.0, 1975.5, 2349.3], 0.08, 0.9, 0.35)


def corlith_sound_jobs():
    jobs = [(f"corlith_eval_{i}", lambda rng, i=i: snd_corlith_eval(i)) for i in range(13)]
    jobs.append(("lumbreck", snd_lumbreck))
    return jobs


# --- wheel bonus digits, boosts and row badges ----------------------------------------------

WHEEL_DIGIT_COLOURS = {"black": ("#ffffff", "#000000"), "red": ("#ff5050", "#3a0000"), "yellow": (GOLD, "#3a2a00")}


def wheel_digit_svg(digit, fill, edge):
    return svg_doc(48, 64, text(24, 54, str(digit), 56, fill, extra=f'stroke="{edge}" stroke-width="3"'))


def wheel_badge_svg(count, active):
    fill, edge, label = ("#3a0a4a", GOLD, GOLD) if active else ("#3a3a3a", "#8a8a8a", "#b0b0b0")
    body = (f'<circle cx="48" cy="48" r="42" fill="{fill}" stroke="{edge}" stroke-width="6"/>'
            + text(48, 62, f"{count}X", 36 if count < 10 else 30, label))
    return svg_doc(96, 96, body)


def wheel_bonus_jobs():
    jobs = []
    for name, (fill, edge) in WHEEL_DIGIT_COLOURS.items():
        for digit in range(10):
            jobs.append((f"wheel_bonus/digit_{name}_{digit}", wheel_digit_svg(digit, fill, edge)))
    for value in range(2, 11):
        body = (f'<rect x="4" y="4" width="312" height="152" rx="24" fill="#2a0636" stroke="{GOLD}" stroke-width="6"/>'
                + text(160, 108, f"{value}X BOOST", 60, GOLD))
        jobs.append((f"wheel_bonus/boost_{value}", svg_doc(320, 160, body)))
    for count in range(1, 11):
        jobs.append((f"wheel_bonus/badge_active_{count}", wheel_badge_svg(count, True)))
        jobs.append((f"wheel_bonus/badge_inactive_{count}", wheel_badge_svg(count, False)))
    return jobs


# --- main -----------------------------------------------------------------------------------

def store_package_svg(level):
    # A pile of coins that grows with the pack.
    w, h = 200, 200
    coins = ""
    for i in range(level + 2):
        x = 100 + (i % 3 - 1) * 46
        y = 150 - (i // 3) * 34 - (i % 2) * 8
        coins += (f'<ellipse cx="{x}" cy="{y}" rx="40" ry="22" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="4"/>'
                  f'<ellipse cx="{x}" cy="{y}" rx="24" ry="12" fill="none" stroke="#fff2b0" stroke-width="3"/>')
    return svg_doc(w, h, coins)


def store_badge_svg(label, fill):
    body = (f'<rect x="2" y="2" width="216" height="68" rx="16" fill="{fill}" stroke="#ffffff" stroke-width="4"/>'
            + text(110, 48, label, 30, "#ffffff"))
    return svg_doc(220, 72, body)


def vip_tier_svg(tier, colour):
    body = (f'<polygon points="40,4 76,30 62,76 18,76 4,30" fill="{colour}" stroke="#ffffff" stroke-width="4"/>'
            + text(40, 54, str(tier), 30, "#161616"))
    return svg_doc(80, 80, body)


VIP_TIER_COLOURS = ["#d9a520", "#e5e4e2", "#9ad7f0", "#50c878", "#e0115f", "#0f52ba", "#3a3a3a"]


def store_jobs():
    jobs = [(f"ui/store_package_{i}", store_package_svg(i)) for i in range(6)]
    jobs += [
        ("ui/store_cell", panel_svg("#10245a", "#4a6fbf")),
        ("ui/store_cell_featured", panel_svg("#3a2a00", GOLD, "#8a6410")),
        ("ui/store_popular", store_badge_svg("POPULAR", "#c8102e")),
        ("ui/store_value", store_badge_svg("BEST VALUE", "#1f8a3a")),
    ]
    jobs += [(f"ui/vip_tier_{i + 1}", vip_tier_svg(i + 1, c)) for i, c in enumerate(VIP_TIER_COLOURS)]
    return jobs


# --- the scarab keno screen -----------------------------------------------------------------

AMBREL_DOORS = {
    # kind: (top, bottom, left word, right word)
    "start": ("#281460", "#0a0528", "FREE", "GAMES"),
    "win": ("#784e0a", "#321400", "BONUS", "WIN"),
    "nowin": ("#3c3c46", "#14141e", "NO", "WIN"),
}


def ambrel_door_svg(top, bottom, word, right):
    """One half of the doors, its seam edge in gold on the side that meets the other half."""
    w, h = 360, 1280
    seam = 0 if right else w - 14
    lines = "".join(f'<rect x="40" y="{200 + 150 * k}" width="{w - 80}" height="4" fill="#be963c"/>'
                    for k in range(6) if k != 2)
    body = (f'<rect width="{w}" height="{h}" fill="url(#door)"/>'
            f'<rect width="{w}" height="14" fill="{GOLD}"/><rect y="{h - 14}" width="{w}" height="14" fill="{GOLD}"/>'
            f'<rect x="{seam}" width="14" height="{h}" fill="{GOLD}"/>{lines}'
            + text(w / 2, 600, word, 76, GOLD, extra='stroke="#3a2a00" stroke-width="2"'))
    return svg_doc(w, h, body, gradient("door", top, bottom))


def ambrel_digit_svg(digit):
    body = text(36, 96, str(digit), 112, "#ffd650", extra='stroke="#3a2a00" stroke-width="4"')
    return svg_doc(72, 110, body)


def ambrel_scarab_svg(step=0):
    """The scarab; step moves its legs for the frames it walks through."""
    legs = "".join(f'<line x1="{31 - 24 * side}" y1="{y - 4 + step * side * (1 if k % 2 else -1)}" '
                   f'x2="{31 + 24 * side}" y2="{y + 4 - step * side * (1 if k % 2 else -1)}" '
                   f'stroke="#0a3c3c" stroke-width="3"/>' for k, y in enumerate((28, 38, 48)) for side in (-1, 1))
    body = (legs + '<ellipse cx="31" cy="37" rx="17" ry="20" fill="#148c82" stroke="#0a3c3c" stroke-width="2"/>'
            '<line x1="31" y1="20" x2="31" y2="56" stroke="#0a3c3c" stroke-width="2"/>'
            '<ellipse cx="31" cy="14" rx="9" ry="7" fill="#0f645f"/>')
    return svg_doc(62, 62, body)


def ambrel_jobs():
    """The scarab screen: its cell looks, the scarab, the two doors in three pictures each, the
    ten digits of the bonus win and the bonus background."""
    jobs = [
        ("ambrel/cell_picked", panel_svg("#ffc83c", "#8c5a00")),
        ("ambrel/cell_drawn", panel_svg("#aa1e28", "#5a0a14")),
        ("ambrel/cell_hit", panel_svg("#5adc78", "#146e32")),
        ("ambrel/cell_bonus", panel_svg("#3c2896", "#9678ff")),
        ("ambrel/cell_bonus_picked", panel_svg("#ffa0e6", "#963c8c")),
        ("ambrel/scarab", ambrel_scarab_svg()),
        ("ambrel/background_bonus", svg_doc(360, 640, '<rect width="360" height="640" fill="url(#bg)"/>',
                                            gradient("bg", "#32145a", "#0f0528"))),
    ]
    for kind, (top, bottom, left, right) in AMBREL_DOORS.items():
        jobs.append((f"ambrel/door_{kind}_left", ambrel_door_svg(top, bottom, left, False)))
        jobs.append((f"ambrel/door_{kind}_right", ambrel_door_svg(top, bottom, right, True)))
    jobs += [(f"ambrel/digit_{d}", ambrel_digit_svg(d)) for d in range(10)]
    return jobs


def ambrel_multiplier_svg(multiplier, glow):
    """The bonus multiplier, gold on a dark plate; the glowing one has a soft halo behind it."""
    halo = ('<circle cx="80" cy="80" r="76" fill="url(#halo)"/>' if glow else "")
    body = (halo + '<rect x="22" y="36" width="116" height="88" rx="18" fill="#1e0f3c" stroke="#d9a520" stroke-width="5"/>'
            + text(80, 106, f"{multiplier}X", 64, "#ffd650", extra='stroke="#3a2a00" stroke-width="2"'))
    defs = ('<radialGradient id="halo"><stop offset="0.4" stop-color="#fff0a0" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#ffb000" stop-opacity="0"/></radialGradient>') if glow else ""
    return svg_doc(160, 160, body, defs)


def ambrel_border_svg(edge, width):
    body = (f'<rect x="{width / 2}" y="{width / 2}" width="{400 - width}" height="{440 - width}" rx="18" '
            f'fill="#140a28" stroke="{edge}" stroke-width="{width}"/>')
    return svg_doc(400, 440, body)


def ambrel_ball_svg(fill, edge):
    body = (f'<circle cx="20" cy="20" r="18" fill="{fill}" stroke="{edge}" stroke-width="2.5"/>'
            '<ellipse cx="14" cy="12" rx="6" ry="4" fill="#ffffff" fill-opacity="0.55"/>')
    return svg_doc(40, 40, body)


def four_card_ambrel_jobs():
    """The four-card scarab screen: the bonus multipliers plain and glowing, the scarab's walking
    frames, the board's frame for the paid and the bonus board, and the pay rows' balls."""
    jobs = []
    for m in (3, 4, 5):
        jobs.append((f"ambrel/multiplier_{m}", ambrel_multiplier_svg(m, False)))
        jobs.append((f"ambrel/multiplier_{m}_glow", ambrel_multiplier_svg(m, True)))
    jobs += [
        ("ambrel/scarab_1", ambrel_scarab_svg(3)),
        ("ambrel/scarab_2", ambrel_scarab_svg(-3)),
        ("ambrel/border_small", ambrel_border_svg("#8c5a00", 6)),
        ("ambrel/border_large", ambrel_border_svg("#ffd650", 14)),
        ("ambrel/ball", ambrel_ball_svg("#f0f0f0", "#808080")),
        ("ambrel/ball_hit", ambrel_ball_svg("#5adc78", "#146e32")),
        ("ambrel/ball_gold", ambrel_ball_svg("#ffd650", "#8a6410")),
    ]
    return jobs


def snd_ambrel_scarab(_rng):
    return arpeggio([784.0, 1046.5, 1318.5, 1568.0], 0.07, 0.8, 0.2)


def snd_ambrel_door(rng, closing):
    """A low rumble, falling as the doors close and rising as they open."""
    rumble = tone(90.0 if closing else 70.0, 0.9, 0.35, ((1.0, 1.0), (2.0, 0.4)))
    grind = noise_burst(rng, 0.8, 0.3, low=0.05, high=0.25)
    return fade_edges(normalise(mix(rumble, grind, 0.0, 0.5), 0.6))


def ambrel_sound_jobs():
    return [
        ("ambrel_scarab", snd_ambrel_scarab),
        ("ambrel_bonus_hit", lambda rng: arpeggio([2093.0, 2637.0], 0.05, 0.35, 0.08)),
        ("ambrel_bonus_miss", lambda rng: fade_edges(normalise(tone(180.0, 0.14, 0.05), 0.4))),
        ("ambrel_door_close", lambda rng: snd_ambrel_door(rng, True)),
        ("ambrel_door_open", lambda rng: snd_ambrel_door(rng, False)),
    ]


def mirevale_bonus_card_svg():
    """The bonus card's face while it stands for a card still to be chosen."""
    w, h = CARD_W, CARD_H
    body = card_blank(w, h, 16, True)
    cx, cy, outer, inner = w / 2, h / 2 - 16, 88, 36
    points = " ".join(f"{cx + (outer if i % 2 == 0 else inner) * math.sin(i * math.pi / 5):.1f},"
                      f"{cy - (outer if i % 2 == 0 else inner) * math.cos(i * math.pi / 5):.1f}" for i in range(10))
    body += f'<polygon points="{points}" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="4"/>'
    body += text(w / 2, h - 62, "BONUS", 44, GOLD_DARK, extra='letter-spacing="3"')
    body += text(w / 2, h - 28, "CARD", 28, BLACK, extra='letter-spacing="4"')
    return svg_doc(w, h, body)


def mirevale_jobs():
    return [("mirevale/bonus_card", mirevale_bonus_card_svg())]


# Profile tab bars: "{i}of{N}" is the bar of N tabs with tab i lit. The cells sit where the
# profile dialog's tab spacer puts its tabs (start 4, step 680 / N, width step - 8).
PROFILE_TAB_BAR_W, PROFILE_TAB_BAR_H = 680, 100


def profile_tab_bar_svg(lit, count):
    step = PROFILE_TAB_BAR_W / count
    body = f'<rect width="{PROFILE_TAB_BAR_W}" height="{PROFILE_TAB_BAR_H}" rx="14" fill="#0b1836"/>'
    for k in range(count):
        on = k + 1 == lit
        fill, edge = ("url(#lit)", GOLD) if on else ("#1c2f5e", "#2f4a86")
        body += (f'<rect x="{k * step + 4:.1f}" y="{8 if on else 14}" width="{step - 8:.1f}" '
                 f'height="{PROFILE_TAB_BAR_H - (12 if on else 24)}" rx="12" fill="{fill}" stroke="{edge}" '
                 f'stroke-width="{4 if on else 2}"/>')
    defs = ('<linearGradient id="lit" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f6d36b"/>'
            f'<stop offset="1" stop-color="{GOLD_DARK}"/></linearGradient>')
    return svg_doc(PROFILE_TAB_BAR_W, PROFILE_TAB_BAR_H, body, defs)


def selected_app_badge_svg(colour, edge, caption):
    body = (f'<rect x="2" y="2" width="92" height="92" rx="20" fill="{GOLD}"/>'
            f'<rect x="8" y="8" width="80" height="80" rx="16" fill="{colour}" stroke="{edge}" stroke-width="3"/>'
            + text(48, 60, caption, 34, "#ffffff"))
    return svg_doc(96, 96, body)


def profile_jobs():
    jobs = [(f"ui/profile_tabs/{n}/{i}of{n}", profile_tab_bar_svg(i, n)) for n in range(2, 6) for i in range(1, n + 1)]
    jobs += [(f"ui/widgets/apps_selected/{app}", selected_app_badge_svg(*look)) for app, look in APP_BADGES.items()]
    return jobs


# --- seasonal sets and announcement icons ---------------------------------------------------

# season: (lattice, lattice light, edge, accent, button top, button bottom, button edge, header top, header bottom)
SEASONS = {
    "Halloween": ("#2a0f3d", "#3f1a5a", "#120520", "#ff7a10", "#ff9a2a", "#c24a00", "#4a1a00", "#3a1050", "#120520"),
    "Christmas": ("#0f5a2a", "#15783a", "#062a12", "#e8c040", "#e83a3a", "#9a0f1a", "#4a0508", "#9a0f1a", "#3a0508"),
}


def season_emblem(season, cx, cy, s, accent):
    """A pumpkin for Halloween, a tree under a star for Christmas."""
    if season == "Halloween":
        return (f'<ellipse cx="{cx}" cy="{cy + s * 0.1}" rx="{s}" ry="{s * 0.8}" fill="{accent}" stroke="#3a1500" '
                f'stroke-width="3"/><rect x="{cx - s * 0.1}" y="{cy - s * 0.95}" width="{s * 0.2}" '
                f'height="{s * 0.3}" fill="#3a5a10"/>'
                f'<path d="M{cx - s * 0.5} {cy - s * 0.1} l{s * 0.2} {-s * 0.25} l{s * 0.2} {s * 0.25} Z '
                f'M{cx + s * 0.1} {cy - s * 0.1} l{s * 0.2} {-s * 0.25} l{s * 0.2} {s * 0.25} Z '
                f'M{cx - s * 0.55} {cy + s * 0.25} Q{cx} {cy + s * 0.7} {cx + s * 0.55} {cy + s * 0.25} Z" '
                f'fill="#1a0a00"/>')
    return (f'<path d="M{cx} {cy - s} L{cx + s * 0.8} {cy + s * 0.7} L{cx - s * 0.8} {cy + s * 0.7} Z" '
            f'fill="#1f8a3a" stroke="#062a12" stroke-width="3"/>'
            f'<rect x="{cx - s * 0.12}" y="{cy + s * 0.7}" width="{s * 0.24}" height="{s * 0.3}" fill="#5a3a10"/>'
            f'<circle cx="{cx}" cy="{cy - s}" r="{s * 0.18}" fill="{accent}"/>')


def season_back_svg(season, w, h, dark=False):
    lattice, light, edge, accent = SEASONS[season][:4]
    if dark:
        lattice, light = edge, lattice
    r = 10 if w < 200 else 16
    m = 8 if w < 200 else 14
    cell = 14 if w < 200 else 22
    defs = (f'<pattern id="lattice" width="{cell}" height="{cell}" patternUnits="userSpaceOnUse">'
            f'<rect width="{cell}" height="{cell}" fill="{lattice}"/>'
            f'<circle cx="{cell / 2}" cy="{cell / 2}" r="{cell / 4}" fill="{light}"/></pattern>')
    body = (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{r}" fill="#ffffff" '
            f'stroke="#9a9a9a" stroke-width="2"/>'
            f'<rect x="{m}" y="{m}" width="{w - 2 * m}" height="{h - 2 * m}" rx="{r / 2}" '
            f'fill="url(#lattice)" stroke="{edge}" stroke-width="3"/>')
    body += season_emblem(season, w / 2, h / 2, w * 0.24, accent)
    return svg_doc(w, h, body, defs)


def season_header_svg(season):
    w, h = 720, 64
    top, bottom = SEASONS[season][7:9]
    accent = SEASONS[season][3]
    body = f'<rect width="{w}" height="{h}" fill="url(#header)"/>'
    for i in range(9):
        body += season_emblem(season, 40 + i * 80, h / 2, 16, accent)
    return svg_doc(w, h, body, gradient("header", top, bottom))


def season_jobs():
    jobs = []
    for season, colours in SEASONS.items():
        folder = f"seasonal/{season.lower()}"
        jobs += [
            (f"{folder}/CardBack", season_back_svg(season, CARD_W, CARD_H)),
            (f"{folder}/CardBackDark", season_back_svg(season, CARD_W, CARD_H, dark=True)),
            (f"{folder}/SpinCardBack", season_back_svg(season, CARD_W, CARD_H)),
            (f"{folder}/MiniCardBack", season_back_svg(season, MINI_W, MINI_H)),
            (f"{folder}/Button", button_svg(*colours[4:7])),
            (f"{folder}/LobbyHeader", season_header_svg(season)),
        ]
    return jobs


ANNOUNCEMENT_ICONS = {
    # id: (fill, edge, mark)
    "info": ("#3f7be0", "#0f2c66", "i"),
    "coins": (GOLD, GOLD_DARK, "$"),
    "bonus": ("#1f8a3a", "#0b3a22", "+"),
    "newgame": ("#c8102e", "#5a0a14", "NEW"),
    "event": ("#8a2a91", "#2a0a30", "!"),
}


def announcement_icon_svg(fill, edge, mark):
    size = 96
    body = (f'<circle cx="48" cy="48" r="44" fill="{fill}" stroke="{edge}" stroke-width="4"/>'
            + text(48, 62 if len(mark) == 1 else 58, mark, 44 if len(mark) == 1 else 28, "#ffffff"))
    return svg_doc(size, size, body)


def announcement_jobs():
    return [(f"announcements/announcement_{name}", announcement_icon_svg(*look))
            for name, look in ANNOUNCEMENT_ICONS.items()]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--root", default=ROOT, help="repository root (default: this script's parent)")
    ap.add_argument("--only", choices=("cards", "ui", "loading", "sounds"), action="append")
    ap.add_argument("--svg-dir", help="keep the SVG sources here instead of a temporary folder")
    ap.add_argument("--sheet", help="also write a contact sheet PNG to this path")
    args = ap.parse_args()
    parts = set(args.only or ("cards", "ui", "loading", "sounds"))
    sprites = os.path.join(args.root, "assets", "sprites")
    with tempfile.TemporaryDirectory() as tmp:
        svg_dir = args.svg_dir or tmp
        jobs = []
        if "cards" in parts:
            jobs += card_jobs()
        if "ui" in parts:
            jobs += ui_jobs() + keno_jobs() + eight_card_jobs() + widget_jobs() + wheel_jobs()
            jobs += glm_jobs()
            jobs += store_jobs()
            jobs += vl_jobs()
            jobs += wheel_bonus_jobs()
            jobs += ambrel_jobs()
            jobs += gorrow_jobs()
            jobs += mirevale_jobs()
            jobs += four_card_ambrel_jobs()
            jobs += profile_jobs()
            jobs += season_jobs() + announcement_jobs()
            jobs += profile_placeholder_jobs()
            jobs += volume_jobs()
            jobs += menu_hint_jobs() + tutorial_jobs()
            os.makedirs(os.path.join(sprites, "ui"), exist_ok=True)
            with open(os.path.join(sprites, "ui", "slices.json"), "w", encoding="utf-8") as f:
                json.dump(slices(), f, indent=2, sort_keys=True)
                f.write("\n")
        if "loading" in parts:
            jobs += loading_jobs()
        rasterise(jobs, sprites, svg_dir)
        if "sounds" in parts:
            write_sounds(os.path.join(args.root, "assets", "sounds"))
        if args.sheet:
            contact_sheet(sprites, os.path.abspath(args.sheet), svg_dir)


if __name__ == "__main__":
    main()
