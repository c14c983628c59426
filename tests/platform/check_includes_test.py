"""The include check must refuse every wrong-way include, and nothing else."""

import subprocess
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "scripts" / "check-includes"


class CheckIncludes(unittest.TestCase):
    def test_direction(self):
        cases = [
            ("town", '"economy/shop.h"', True),
            ("platform", "<SDL.h>", True),
            ("economy", '"combat/fight.h"', False),
            ("town", '"expedition/turn.h"', False),
            ("engine", "<SDL_ttf.h>", False),
            ("tables", '"../shell/dialog.h"', False),
        ]
        for folder, included, allowed in cases:
            with self.subTest(folder=folder, included=included), tempfile.TemporaryDirectory() as source:
                file = Path(source, folder, "a.cpp")
                file.parent.mkdir()
                file.write_text(f"#include {included}\n")
                result = subprocess.run([CHECK, source], capture_output=True, text=True)
                self.assertEqual(result.returncode == 0, allowed)
                self.assertEqual(f"src/{folder}/a.cpp:1:" in result.stderr, not allowed)


if __name__ == "__main__":
    unittest.main()
