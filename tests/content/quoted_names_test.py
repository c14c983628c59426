"""Every text key, picture, sound and table id that the source quotes exists.

Usage: quoted_names_test.py BUILD_DIR
"""

import csv
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = Path(sys.argv.pop(1)) / "assets"

LITERAL = r'"((?:[^"\\\n]|\\.)*)"'
ID_CONSTANT = rf"char k\w+(?<!Mark)\[\] = {LITERAL}"  # A mark is only a part of an id.
KEY_TAKERS = "GetString|(?:Main|Good|Quiet|Danger)Button|Title|Heading|Paragraph|Body|Caption|Figure"
KEY_TAKERS += "|Small|EmptyNote|Fact"


def code_of(path):
    """A source file without its includes and comments."""
    return re.sub(rf"(?m)^#include.*|//.*|'\"'|{LITERAL}", lambda m: "" if m[1] is None else m[0], path.read_text())


SOURCES = {path.relative_to(ROOT): code_of(path) for kind in ("h", "cpp") for path in ROOT.glob(f"src/**/*.{kind}")}


def quoted(pattern):
    return [(path, match) for path, code in SOURCES.items() for match in re.findall(pattern, code)]


def column(table, name="序号"):
    with open(ROOT / "data" / f"{table}.csv", encoding="utf-8", newline="") as file:
        return {row[name] for row in csv.DictReader(file)}


def resources(suffix):
    return {str(path.relative_to(ASSETS).with_suffix("")) for path in ASSETS.rglob(f"*{suffix}")}


def exists(name, known):
    """A name that the code goes on to complete ("b_", "tip_{}") needs only to begin a known one."""
    start = name.split("{")[0]
    if start != name or name.endswith(("_", "/")):
        return any(other.startswith(start) for other in known)
    return name in known


class QuotedNames(unittest.TestCase):
    def assert_exist(self, found, known):
        self.assertTrue(found, "the search no longer finds anything")
        self.assertEqual([f"{path}: {name}" for path, name in found if not exists(name, known)], [])

    def test_text_keys(self):
        found = quoted(r'"((?:wd|ui|b|tip|q|guide_town)_[\w?{}]*)"') + quoted(rf'\b(?:{KEY_TAKERS})\("([a-z][^"]*)"')
        self.assert_exist(found, column("lang"))

    def test_composed_text_keys(self):
        buildings = re.search(r"(?s)namespace Building \{(.*?)\n\}", SOURCES[Path("src/tables/ids.h")])[1]
        keys = [f"b_{name}" for name in re.findall(LITERAL, buildings) + ["store", "zhiye", "zuzhou", "blackmarket"]]
        keys += [f"tip_{n}" for n in range(1, 18)]
        keys += [f"{start}{n}" for start in ("q_name_a", "q_name_b", "q_desc_") for n in range(1, 9)]
        self.assert_exist([("lang.csv", key) for key in keys], column("lang"))

    def test_pictures(self):
        pictures = resources(".png")
        folders = "|".join({name.split("/")[0] for name in pictures if "/" in name})
        self.assert_exist(quoted(rf'"((?:{folders})/[\w/{{}}]*)"'), pictures)

    def test_guide_pages_come_in_three_languages(self):
        pages = [(path, page + end) for path, page in quoted(r'"(guide/\w+)"') for end in ("", "_zht", "_en")]
        self.assert_exist(pages, resources(".png"))

    def test_music(self):
        tracks = [(path, f"{name}{n}") for path, name in quoted(r'"(audio/music/[a-z]+)"') for n in (1, 2, 3)]
        self.assert_exist(tracks, resources(".ogg"))

    def test_named_ids(self):
        known_by_namespace = {
            "Sound": {name.removeprefix("audio/sound/") for name in resources(".ogg")},
            "Word": column("words"),
            "SkillId": column("skills"),
            "InteractionId": column("interactions"),
            "Slot": column("equipments", "详细类型"),
            "ResType": column("materials", "类别"),
            "Res": column("materials") | {"图纸", "图纸*"},
        }
        for namespace, known in known_by_namespace.items():
            with self.subTest(namespace):
                bodies = quoted(rf"(?s)namespace {namespace} \{{(.*?)\n\}}")
                names = [(path, name) for path, body in bodies for name in re.findall(ID_CONSTANT, body)]
                self.assert_exist(names, known)


if __name__ == "__main__":
    unittest.main()
