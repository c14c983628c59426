"""Runs the asset build, with the real converters, on a project of a few files."""

import struct
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/assets"))

from build import build
from jobs import AssetError
from typesetting import wrap

SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">{}</svg>'
PARTS = """
  <linearGradient id="gold"><stop stop-color="#fc0"/></linearGradient>
  <g id="house"><use href="#door"/></g>
  <rect id="door" width="{}" height="9"/>
"""
SOURCES = {
    "data/lang.csv": "id,en\n",
    "assets/parts/all.svg": SVG.format(PARTS.format(5)),
    "assets/pictures/town/inn.svg": SVG.format('<use href="#house"/>'),
    "assets/icons/ui.txt": "# Icons\nui/gear cog gold\n",
    "assets/sounds/ui.txt": "audio/sound/tap 0.2 0\n  0 0 synth 0.1 sine 440\n  0.05 -3 12 c2\n",
}
OUTPUTS = ["audio/sound/tap.ogg", "data/lang.csv", "town/inn.png", "ui/gear.png"]


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.built = self.root / "build/assets"
        for name, text in SOURCES.items():
            self.write(name, text)

    def write(self, name, text):
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        (self.root / name).write_text(text)

    def build(self):
        return sorted(build(self.root, self.root / "build"))

    def png_size(self, name):
        return struct.unpack(">II", (self.built / name).read_bytes()[16:24])

    def test_makes_every_output_and_nothing_else(self):
        self.build()
        files = [path.relative_to(self.built).as_posix() for path in self.built.rglob("*") if path.is_file()]
        self.assertEqual(sorted(files), OUTPUTS)
        self.assertEqual(self.png_size("ui/gear.png"), (128, 128))
        self.assertEqual(self.png_size("town/inn.png"), (40, 20))
        self.assertTrue((self.built / "audio/sound/tap.ogg").read_bytes().startswith(b"OggS"))

    def test_redoes_only_what_changed_and_removes_what_is_gone(self):
        self.build()
        self.assertEqual(self.build(), [])

        before = (self.built / "town/inn.png").read_bytes()
        self.write("assets/parts/all.svg", SVG.format(PARTS.format(6)))
        self.assertEqual(self.build(), ["town/inn.png"])
        self.assertNotEqual((self.built / "town/inn.png").read_bytes(), before)

        (self.built / "data/lang.csv").unlink()
        self.write("assets/icons/ui.txt", "")
        self.assertEqual(self.build(), ["data/lang.csv"])
        self.assertFalse((self.built / "ui").exists())

    def test_cuts_a_tall_drawing_into_strips_from_the_top(self):
        tall = '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="60" data-strips="3">{}</svg>'
        self.write("assets/pictures/town/ground.svg", tall.format('<rect y="20" width="40" height="20" fill="#f00"/>'))
        strips = ["town/ground_0.png", "town/ground_1.png", "town/ground_2.png"]
        self.assertEqual(self.build(), sorted(OUTPUTS + strips))
        self.assertFalse((self.built / "town/ground.png").exists())
        self.assertEqual({self.png_size(strip) for strip in strips}, {(40, 20)})
        # Only the middle strip holds the red band, so the first and the last are alike and it differs.
        first, middle, last = ((self.built / strip).read_bytes() for strip in strips)
        self.assertEqual(first, last)
        self.assertNotEqual(first, middle)

    def test_sets_a_guide_page_in_each_language_and_follows_its_pictures(self):
        self.write("assets/guides/texts.csv", "序号,简中,繁中,英文\nhome.title,旅店,旅館,Inn\nhome.text,你好,您好,Hello\n")
        self.write("assets/guides/diagrams.txt", "guide/home\n  picture town/inn 99 99 80; tile ui/gear 200 99 80\n")
        pages = ["guide/home.png", "guide/home_en.png", "guide/home_zht.png"]
        self.assertEqual(self.build(), sorted(OUTPUTS + pages))
        self.assertEqual(self.png_size("guide/home_en.png"), (624, 720))
        before = {(self.built / page).read_bytes() for page in pages}

        self.write("assets/parts/all.svg", SVG.format(PARTS.format(30)))
        self.build()
        self.assertEqual(len(before | {(self.built / page).read_bytes() for page in pages}), 6)

    def test_names_the_place_of_each_fault_until_it_is_mended(self):
        self.write("assets/guides/texts.csv", "序号,简中,繁中,英文\n")
        self.build()
        faults = [
            ("icons/bad.txt", "\nx no-such gold", "bad.txt:2: unknown glyph 'no-such'"),
            ("icons/bad.txt", "x cog door", "bad.txt:1: unknown gradient 'door'"),
            ("icons/bad.txt", "x cog", "bad.txt:1: expected"),
            ("icons/bad.txt", "town/inn cog gold", "bad.txt:1: duplicate path 'town/inn.png', also made by .*inn.svg"),
            ("icons/bad.txt", "../x cog gold", "bad.txt:1: '../x.png' is not a plain path"),
            ("pictures/bad.svg", SVG.format('<use href="#roof"/>'), "bad.svg: unknown part 'roof'"),
            ("pictures/bad.svg", SVG.format("<g>"), "bad.svg: rsvg-convert failed"),
            ("pictures/bad.svg", SVG.replace('height="20"', 'height="20" data-strips="3"'), "bad.svg: a height of 20"),
            ("guides/bad.txt", "x\n picture town/mill 1 1 9", "bad.txt:2: unknown picture 'town/mill'"),
            ("guides/bad.txt", "x\n box 1 1 9 9; arrow 1 1", "bad.txt:2: expected 'arrow x1 y1"),
            ("guides/bad.txt", "x\n box 1 1 9 9", "bad.txt:1: unknown text 'x.title'"),
            ("sounds/bad.txt", "x 0.2", "bad.txt:1: expected"),
            ("music/bad.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|GAB|cdef|\n", "bad.abc: .*Bar 1 has 3"),
        ]
        for name, text, message in faults:
            with self.subTest(message):
                self.write(f"assets/{name}", text)
                self.assertRaisesRegex(AssetError, message, self.build)
                self.assertRaisesRegex(AssetError, message, self.build)
            (self.root / "assets" / name).unlink()


class WrapTest(unittest.TestCase):
    def test_keeps_words_whole_and_punctuation_off_the_start_of_a_line(self):
        self.assertEqual(wrap("open the chest", 10, 50, 2), ["open the", "chest"])
        self.assertEqual(wrap("打开宝箱。好", 10, 40, 2), ["打开宝", "箱。好"])

    def test_refuses_text_that_does_not_fit(self):
        for text in ("one two three four five", "Lanternholders"):
            self.assertRaisesRegex(AssetError, "too long", wrap, text, 10, 50, 2)


if __name__ == "__main__":
    unittest.main()
