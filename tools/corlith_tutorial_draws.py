#!/usr/bin/env python3
"""Writes the hundred-hand tutorial's second-draw table, src/tutorials/corlith_tutorial_draws.cpp.

With 7D and 7S held at positions 0 and 4, row i is the three cards hand i draws into positions 1
to 3. The rows listed below are fixed; every other row gets cards of its class, chosen by a seeded
generator so the file comes out the same each run:
  four   - four sevens; full - a full house; three - three sevens; two - the sevens and another
  pair; pair - nothing beyond the sevens.
No row repeats a card or holds one of the second deal (7D 2C 5H 9D 7S): the held sevens are in the
hand, and the three discarded cards are out of the hand's pack.

  corlith_tutorial_draws.py          rewrites the file
  corlith_tutorial_draws.py --check  fails unless the file is what the tool writes
"""
import os
import random
import sys

ROWS = 102
RANKS = "23456789TJQKA"
SUITS = "SCHD"
RANK_NAMES = ["Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King", "Ace"]
SUIT_NAMES = {"S": "Spades", "C": "Clubs", "H": "Hearts", "D": "Diamonds"}
HELD = {"7D", "7S"}
DEALT = HELD | {"2C", "5H", "9D"}

FIXED = {
    0: ("AD", "3H", "7H"),
    9: ("7C", "7H", "3S"),
    32: ("3S", "3C", "7C"),
    68: ("AD", "AH", "AC"),
    92: ("AD", "AC", "AH"),
}
THREES = [0, 8, 23, 40, 43, 47, 49, 56, 57, 59, 62, 63, 74, 76, 78, 85, 86, 99]
TWO_PAIRS = [1, 5, 6, 20, 27, 30, 36, 46, 48, 54, 58, 65, 82, 93]
FOURS = [9]
FULL_HOUSES = [32, 68, 92]

OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "tutorials", "corlith_tutorial_draws.cpp")


def deck():
    return [rank + suit for rank in RANKS for suit in SUITS if rank + suit not in DEALT]


def row_class(index):
    if index in FOURS:
        return "four"
    if index in FULL_HOUSES:
        return "full"
    if index in THREES:
        return "three"
    if index in TWO_PAIRS:
        return "two"
    return "pair"


def classify(row):
    """The class of 7D 7S held with the three cards of row."""
    counts = {}
    for card in list(HELD) + list(row):
        counts[card[0]] = counts.get(card[0], 0) + 1
    shape = sorted(counts.values(), reverse=True)
    if shape[0] == 4:
        return "four"
    if shape[:2] == [3, 2]:
        return "full"
    if shape[0] == 3:
        return "three"
    if shape[:2] == [2, 2]:
        return "two"
    return "pair"


def draw_row(kind, rng):
    cards = deck()
    sevens = [card for card in cards if card[0] == "7"]
    others = [card for card in cards if card[0] != "7"]
    while True:
        if kind == "three":
            row = [rng.choice(sevens)] + rng.sample(others, 2)
        elif kind == "two":
            rank = rng.choice([rank for rank in RANKS if rank != "7"])
            pair = rng.sample([card for card in others if card[0] == rank], 2)
            row = pair + [rng.choice(others)]
        else:
            row = rng.sample(others, 3)
        rng.shuffle(row)
        if classify(row) == kind:
            return tuple(row)


def build_rows():
    rng = random.Random(120)
    rows = []
    for index in range(ROWS):
        row = FIXED.get(index) or draw_row(row_class(index), rng)
        if classify(row) != row_class(index) or len(set(row)) != 3 or DEALT & set(row):
            sys.exit(f"row {index} {row} is not a {row_class(index)}")
        rows.append(row)
    return rows


def cpp_card(card):
    return "{Card::%s, Card::%s}" % (RANK_NAMES[RANKS.index(card[0])], SUIT_NAMES[card[1]])


def source(rows):
    lines = [
        "// Written by tools/corlith_tutorial_draws.py; change the tool, not this file.",
        '#include "tutorials/corlith_tutorial_draws.h"',
        "",
        "const std::array<CorlithTutorialDrawRow, CorlithTutorialDrawRows>& CorlithTutorialDraws() {",
        "  static const std::array<CorlithTutorialDrawRow, CorlithTutorialDrawRows> rows{{",
    ]
    for index, row in enumerate(rows):
        lines.append("      {{%s}},  // %d %s" % (", ".join(cpp_card(card) for card in row), index, row_class(index)))
    lines += ["  }};", "  return rows;", "}", ""]
    return "\n".join(lines)


def main():
    text = source(build_rows())
    if sys.argv[1:] == ["--check"]:
        with open(OUTPUT) as existing:
            if existing.read() != text:
                sys.exit(f"{OUTPUT} differs from what tools/corlith_tutorial_draws.py writes")
        return
    if sys.argv[1:]:
        sys.exit(__doc__)
    with open(OUTPUT, "w") as out:
        out.write(text)


if __name__ == "__main__":
    main()
