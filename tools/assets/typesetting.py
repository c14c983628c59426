"""Breaks Chinese and English text into lines, which SVG cannot do by itself."""

import re

from jobs import AssetError

# Widths of Noto Sans CJK in ems, rounded up by kind of letter. Other Latin letters are LATIN wide, the rest one em.
WIDTHS = {" ": 0.23, "ijlI.,:;'!": 0.29, "frt-()": 0.39, "cksvxyz": 0.53, "ae0123456789": 0.57, "mwMW%": 0.93}
LATIN, CAPITAL, BOLD = 0.62, 0.72, 1.08

# What no break may divide: a Latin word or one other character, with its quotes, punctuation and trailing blanks.
UNBREAKABLE = re.compile(r"[“「（]*(?:[!-~]+|.)[，。、；：！？”」）…]* *")


def _letter_width(letter: str) -> float:
    if not letter.isascii():
        return 1
    usual = CAPITAL if letter.isupper() else LATIN
    return next((width for letters, width in WIDTHS.items() if letter in letters), usual)


def wrap(text: str, size: int, width: int, most_lines: int, bold: bool = False) -> list[str]:
    """Text is never cut: one that does not fit is an error."""

    def fits(line: str) -> bool:
        return sum(map(_letter_width, line.rstrip())) * size * (BOLD if bold else 1) <= width

    lines: list[str] = []
    for piece in UNBREAKABLE.findall(text):
        if lines and fits(lines[-1] + piece):
            lines[-1] += piece
        else:
            lines.append(piece)
    if len(lines) > most_lines or not all(map(fits, lines)):
        raise AssetError(f"too long for its place: '{text}'")
    return [line.rstrip() for line in lines]
