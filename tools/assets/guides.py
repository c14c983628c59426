"""Sets the guide pages: a heading, a diagram made of the game's own pictures and a paragraph, in each language."""

import csv
import html
from base64 import b64encode
from pathlib import Path
from typing import Iterable, Iterator

from jobs import AssetError, Job, recipe_lines
from pictures import SVG_NAMESPACE, Library, Picture, picture_job
from typesetting import wrap

TEXTS = "assets/guides/texts.csv"
LANGUAGES = [  # The ending of a page's path, its column of the texts, and its font.
    ("", "简中", "Noto Sans CJK SC"),
    ("_zht", "繁中", "Noto Sans CJK TC"),
    ("_en", "英文", "Noto Sans CJK SC"),
]

WIDTH, HEIGHT, MARGIN = 624, 720, 24
DIAGRAM_TOP, DIAGRAM_WIDTH, DIAGRAM_HEIGHT = 88, WIDTH - 2 * MARGIN, 400
PARAGRAPH_MIDDLE, PARAGRAPH_LEADING, PARAGRAPH_LINES = 602, 36, 5
CELL = 92

COLOURS = {
    "ink": "#14121c",
    "panel": "#231f30",
    "card": "#312b42",
    "line": "#4d4463",
    "text": "#f4ead5",
    "dim": "#a79fb8",
    "gold": "#f2b544",
    "green": "#58a85c",
    "red": "#e0564f",
    "blue": "#5aa9f0",
    "violet": "#b07cf0",
}

GROUND, FOG, HALF_FOG, WATCHED = "ground/ground_forest_0", "ground/fog", "ground/fog_half", "ground/watch"
CELL_LAYERS = {
    "o": [GROUND],
    "-": [GROUND, HALF_FOG],
    "?": [GROUND, FOG],
    "x": [GROUND, HALF_FOG, WATCHED],
    "X": [GROUND, FOG, WATCHED],
}


class Page:
    """One page in one language. Each `draw_` method is a shape that a diagram may name.

    A shape's docstring lists its arguments, and is shown to whoever gets them wrong. Places are centres.
    """

    def __init__(self, texts: dict[str, str], pictures: dict[str, Picture]):
        self._texts, self._pictures = texts, pictures
        self._used: dict[str, str] = {}
        self._shapes: list[str] = []

    def draw(self, shape: str, *arguments: str) -> None:
        if not (method := getattr(self, f"draw_{shape}", None)):
            raise AssetError(f"unknown shape '{shape}'")
        try:
            method(*(int(word) if word.isdecimal() else word for word in arguments))
        except TypeError:
            raise AssetError(f"expected '{shape} {method.__doc__}'") from None

    def draw_picture(self, path, x, y, size):
        """path x y size"""
        _look_up(self._pictures, path, "picture")
        name = self._used.setdefault(path, f"picture{len(self._used)}")
        self._shapes.append(f'<use href="#{name}" {_area(x, y, size, size)}/>')

    def draw_box(self, x, y, width, height, outline="line"):
        """x y width height [outline]"""
        self._rectangle(x, y, width, height, "card", outline)

    def draw_tile(self, path, x, y, size, outline="line"):
        """path x y size [outline]"""
        self._rectangle(x, y, size, size, "ink", outline)
        self.draw_picture(path, x, y, size * 0.8)

    def draw_floor(self, x, y, *rows):
        """x y row..."""
        for down, row in enumerate(rows):
            for across, cell in enumerate(row):
                centre = x + (across - (len(row) - 1) / 2) * CELL, y + (down - (len(rows) - 1) / 2) * CELL
                for layer in _look_up(CELL_LAYERS, cell, "cell"):
                    self.draw_picture(layer, *centre, CELL)

    def draw_bar(self, x, y, width, percent, colour):
        """x y width percent colour"""
        filled = (width - 8) * percent / 100
        self._rectangle(x, y, width, 28, "ink", "line")
        self._rectangle(x - (width - 8 - filled) / 2, y, filled, 20, colour, None, radius=10)

    def draw_arrow(self, x1, y1, x2, y2, colour="gold"):
        """x1 y1 x2 y2 [colour]"""
        tail, tip = complex(x1, y1), complex(x2, y2)
        back = (tail - tip) / abs(tail - tip)
        points = [tail, tip, tip + back * (11 + 11j), tip, tip + back * (11 - 11j)]
        line = " ".join(f"{point.real:.1f},{point.imag:.1f}" for point in points)
        for stroke, width in (("ink", 13), (colour, 7)):
            self._shapes.append(
                f'<polyline points="{line}" fill="none" stroke="{_colour(stroke)}" stroke-width="{width}"/>'
            )

    def draw_tap(self, x, y):
        """x y"""
        ring = f'fill="#fff" fill-opacity="0.25" stroke="{COLOURS["text"]}" stroke-width="3"'
        self._shapes.append(f'<circle cx="{x}" cy="{y}" r="18" {ring}/>')
        self._shapes.append(f'<use href="#icon.finger.bone" x="{x - 25}" y="{y - 8}" width="64" height="64"/>')

    def draw_label(self, key, x, y, width, colour="text"):
        """key x y width [colour]"""
        lines = wrap(self._text(key), 22, width, most_lines=2)
        self._shapes.append(_text_block(lines, x, y - (len(lines) - 1) * 14, 22, colour))

    def draw_figure(self, figure, x, y, colour="text"):
        """figure x y [colour]"""
        self._shapes.append(_text_block([str(figure)], x, y, 26, colour, bold=True))

    def svg(self, name: str, font: str) -> str:
        heading = wrap(self._text(f"{name}.title"), 34, DIAGRAM_WIDTH, most_lines=1, bold=True)
        paragraph = wrap(self._text(f"{name}.text"), 24, DIAGRAM_WIDTH, PARAGRAPH_LINES)
        paragraph_top = PARAGRAPH_MIDDLE - (len(paragraph) - 1) * PARAGRAPH_LEADING / 2
        return (
            f'<svg xmlns="{SVG_NAMESPACE}" width="{WIDTH}" height="{HEIGHT}" font-family="{font}"'
            ' stroke-linecap="round" stroke-linejoin="round">'
            + "".join(_embed(symbol, self._pictures[path]) for path, symbol in self._used.items())
            + f'<rect width="{WIDTH}" height="{HEIGHT}" rx="14" fill="{COLOURS["card"]}"/>'
            + _text_block(heading, WIDTH / 2, 46, 34, "gold", bold=True)
            + f'<g transform="translate({MARGIN} {DIAGRAM_TOP})">'
            + f'<rect width="{DIAGRAM_WIDTH}" height="{DIAGRAM_HEIGHT}" rx="14" fill="{COLOURS["panel"]}"/>'
            + "".join(self._shapes)
            + "</g>"
            + _text_block(paragraph, MARGIN, paragraph_top, 24, "text", anchor="start", leading=PARAGRAPH_LEADING)
            + "</svg>"
        )

    def _text(self, key: str) -> str:
        return _look_up(self._texts, key, "text")

    def _rectangle(self, x, y, width, height, fill, outline, radius=14):
        paint = f'fill="{_colour(fill)}" stroke="{_colour(outline)}" stroke-width="3"'
        self._shapes.append(f'<rect {_area(x, y, width, height)} rx="{radius}" {paint}/>')


def _look_up(table: dict, key: str, kind: str):
    if key not in table:
        raise AssetError(f"unknown {kind} '{key}'")
    return table[key]


def _colour(name: str | None) -> str:
    return _look_up(COLOURS, name, "colour") if name else "none"


def _area(x, y, width, height) -> str:
    return f'x="{x - width / 2}" y="{y - height / 2}" width="{width}" height="{height}"'


def _text_block(lines: list[str], x, y, size, colour, bold=False, anchor="middle", leading=28) -> str:
    """`y` is the middle of the first line. Bold text may stand over a picture, so it is outlined."""
    style = f'font-size="{size}" fill="{_colour(colour)}" text-anchor="{anchor}"'
    if bold:
        style += f' font-weight="bold" stroke="{COLOURS["ink"]}" stroke-width="5" paint-order="stroke"'
    return "".join(
        f'<text x="{x}" y="{y + size * 0.36 + number * leading:.0f}" {style}>{html.escape(line)}</text>'
        for number, line in enumerate(lines)
    )


def _embed(name: str, picture: Picture) -> str:
    """A picture stays a document of its own, so that the ids inside two of them cannot clash."""
    address = "data:image/svg+xml;base64," + b64encode(picture.svg.encode()).decode()
    return f'<symbol id="{name}" viewBox="0 0 100 100"><image width="100" height="100" href="{address}"/></symbol>'


def _read_diagrams(root: Path) -> list[tuple[str, str, list[tuple[str, str]]]]:
    """The origin, the resource path and the shapes of each page. Shapes are indented, and parted by semicolons."""
    diagrams = []
    for origin, line in recipe_lines(root, "assets/guides/*.txt"):
        if not line[0].isspace():
            diagrams.append((origin, line, []))
        elif not diagrams:
            raise AssetError(f"{origin}: expected the resource path of a page")
        else:
            diagrams[-1][2].extend((origin, shape) for shape in line.split(";") if shape.strip())
    return diagrams


def guide_jobs(root: Path, parts: Library, pictures: Iterable[Picture]) -> Iterator[Job]:
    if not (diagrams := _read_diagrams(root)):
        return
    by_path = {picture.output.removesuffix(".png"): picture for picture in pictures}
    rows = list(csv.DictReader((root / TEXTS).read_text(encoding="utf-8-sig").splitlines()))
    for suffix, column, font in LANGUAGES:
        texts = {row["序号"]: row[column] for row in rows if row[column]}
        for origin, path, shapes in diagrams:
            page = Page(texts, by_path)
            try:
                for place, shape in shapes:
                    page.draw(*shape.split())
                place = origin
                svg = page.svg(Path(path).name, font)
            except AssetError as error:
                raise AssetError(f"{place}: {error}") from None
            yield picture_job(path + suffix, origin, svg, parts)
