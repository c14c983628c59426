"""Turns icon recipes and SVG drawings into PNG files."""

import json
import re
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Iterator

from jobs import AssetError, Job, fingerprint, recipe_lines, run

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
ICON_PIXELS = 128
ICON_OUTLINE = 'fill="#14121c" stroke="#14121c" stroke-width="34" stroke-linejoin="round"'
FLAT_WHITE = "white"

ROOT_TAG = re.compile(r"<svg\b[^>]*>")
REFERENCE = re.compile(r'(?:href="|url\()#([^")]+)')
DEFINITION = re.compile(r'\sid="([^"]+)"')

ElementTree.register_namespace("", SVG_NAMESPACE)


@dataclass(frozen=True)
class Picture(Job):
    svg: str  # Complete in itself, so that a guide page can show it.


class Library:
    """Everything a drawing may name without defining it: shared parts, "glyph.NAME" and "icon.NAME.GRADIENT"."""

    def __init__(self, root: Path, icon_set: Path):
        if not icon_set.is_file():
            raise AssetError(f"the icon set is missing ({icon_set}); run scripts/setup")
        self._glyphs = json.loads(icon_set.read_bytes())["icons"]
        self._parts: dict[str, str] = {}
        for file in sorted(root.glob("assets/parts/*.svg")):
            self._add_parts(file, file.relative_to(root))

    def complete(self, svg: str) -> str:
        """The drawing with definitions of all it names, and of all that those name."""
        known = set(DEFINITION.findall(svg))
        wanted = REFERENCE.findall(svg)
        definitions = []
        while wanted:
            name = wanted.pop()
            if name not in known:
                known.add(name)
                definitions.append(self._define(name))
                known.update(DEFINITION.findall(definitions[-1]))
                wanted += REFERENCE.findall(definitions[-1])
        drawing, end, _ = svg.rpartition("</svg>")
        return f"{drawing}<defs>{''.join(definitions)}</defs>{end}"

    def _add_parts(self, file: Path, origin: Path) -> None:
        try:
            parts = ElementTree.parse(file).getroot()
        except ElementTree.ParseError as error:
            raise AssetError(f"{origin}: {error}") from None
        for part in parts:
            name = part.get("id")
            if not name or name in self._parts:
                raise AssetError(f"{origin}: each part needs an id of its own, not '{name}'")
            part.tail = None
            self._parts[name] = ElementTree.tostring(part, encoding="unicode")

    def _define(self, name: str) -> str:
        if name in self._parts:
            return self._parts[name]
        match name.split("."):
            case ["glyph", glyph] if glyph in self._glyphs:
                body = self._glyphs[glyph]["body"].replace(' fill="currentColor"', "")
                return f'<symbol id="{name}" viewBox="0 0 512 512" overflow="visible">{body}</symbol>'
            case ["glyph", glyph]:
                raise AssetError(f"unknown glyph '{glyph}'")
            case ["icon", glyph, gradient]:
                return f'<symbol id="{name}" viewBox="-20 -20 552 552">{self._icon(glyph, gradient)}</symbol>'
        raise AssetError(f"unknown part '{name}'")

    def _icon(self, glyph: str, gradient: str) -> str:
        use = f'<use href="#glyph.{glyph}" width="512" height="512"'
        if gradient == FLAT_WHITE:
            return f'{use} fill="#fff"/>'
        if not self._parts.get(gradient, "").startswith("<linearGradient"):
            raise AssetError(f"unknown gradient '{gradient}'")
        return f'{use} {ICON_OUTLINE}/>{use} fill="url(#{gradient})"/>'


def picture_job(path: str, origin: str, svg: str, parts: Library) -> Picture:
    """The job that renders a drawing, at the size its width and height give, to the resource path."""
    try:
        svg = parts.complete(svg)
    except AssetError as error:
        raise AssetError(f"{origin}: {error}") from None
    return Picture(f"{path}.png", origin, fingerprint(svg), partial(_render, svg), svg)


def _render(svg: str, file: Path) -> None:
    run("rsvg-convert", "--output", file, stdin=svg)


def icon_jobs(root: Path, parts: Library) -> Iterator[Picture]:
    for origin, line in recipe_lines(root, "assets/icons/*.txt"):
        if len(line.split()) != 3:
            raise AssetError(f"{origin}: expected 'resource/path glyph gradient'")
        path, glyph, gradient = line.split()
        svg = (
            f'<svg xmlns="{SVG_NAMESPACE}" width="{ICON_PIXELS}" height="{ICON_PIXELS}">'
            f'<use href="#icon.{glyph}.{gradient}"/></svg>'
        )
        yield picture_job(path, origin, svg, parts)


def drawing_jobs(root: Path, parts: Library) -> Iterator[Picture]:
    folder = root / "assets/pictures"
    for file in sorted(folder.rglob("*.svg")):
        path = file.relative_to(folder).with_suffix("").as_posix()
        origin = str(file.relative_to(root))
        svg = file.read_text(encoding="utf-8")
        tag = ROOT_TAG.search(svg)
        strips = tag and _attribute(tag[0], "data-strips")
        if strips:
            yield from _strip_jobs(path, origin, svg, tag, int(strips), parts)
        else:
            yield picture_job(path, origin, svg, parts)


def _attribute(tag: str, name: str) -> str | None:
    found = re.search(rf'\s{name}="([^"]*)"', tag)
    return found[1] if found else None


def _strip_jobs(path: str, origin: str, svg: str, tag: re.Match, count: int, parts: Library) -> Iterator[Picture]:
    """A tall drawing cut across into pictures of equal height, "<path>_0" at the top. The game keeps in memory only
    the strips on screen, and decodes one small picture at a time."""
    width, height = (int(_attribute(tag[0], name) or 0) for name in ("width", "height"))
    if count < 1 or height % count:
        raise AssetError(f"{origin}: a height of {height} does not cut into {count} equal strips")
    step = height // count
    for index in range(count):
        root = f'<svg xmlns="{SVG_NAMESPACE}" width="{width}" height="{step}" viewBox="0 {index * step} {width} {step}">'
        yield picture_job(f"{path}_{index}", origin, svg[: tag.start()] + root + svg[tag.end() :], parts)
