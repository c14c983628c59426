"""Starts the built programs as a player and a tester would. Usage: programs_test.py BUILD_FOLDER"""

import itertools
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1))
PATIENCE = 120


class Programs(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        # No display, sound card or session bus but the test's own.
        self.env = {"PATH": os.environ["PATH"], "HOME": str(self.home), "SDL_AUDIODRIVER": "dummy",
                    "DBUS_SESSION_BUS_ADDRESS": "unix:path=/no/such/bus"}

    def run_program(self, *command, **options):
        return subprocess.run(command, env=self.env, cwd="/", capture_output=True, text=True, timeout=PATIENCE,
                              **options)

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, cwd="/", text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *arguments):
        return self.run_program("xdotool", *map(str, arguments), check=True).stdout.strip()

    def test_a_click_in_the_resized_window_leaves_the_opening_scene(self):
        server = self.start("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()
        log = self.home / "log"
        game = self.start(BUILD / "lanternhold", stderr=self.enterContext(log.open("w")))

        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "Lanternhold")
        geometry = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        self.assertLessEqual(int(geometry["HEIGHT"]), 768)
        self.xdotool("windowmove", window, 0, 0, "windowsize", "--sync", window, 900, 640)

        deadline = time.monotonic() + PATIENCE
        for y in itertools.cycle(range(320, 640, 24)):
            if "scene MainScene" in log.read_text():
                break
            self.assertTrue(game.poll() is None and time.monotonic() < deadline, log.read_text())
            self.xdotool("mousemove", "--window", window, 450, y, "click", 1)

        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0, log.read_text())

    def test_the_game_says_why_it_cannot_start(self):
        without_assets = shutil.copy(BUILD / "lanternhold", self.home)
        for program, reason in [(BUILD / "lanternhold", "display"), (without_assets, "assets are missing")]:
            with self.subTest(reason):
                result = self.run_program(program)
                self.assertEqual(result.returncode, 1)
                self.assertIn(reason, result.stderr)

    def test_playtest_answers_every_line_with_one_line_of_json(self):
        result = self.run_program(BUILD / "playtest", "--save-dir", self.home, "--seed", "5", "--now",
                                  "2026-03-01T08:00:00", input="step 2\nview\ndance\nstate\nlog")
        self.assertEqual(result.returncode, 0, result.stderr)
        extras = [set(json.loads(line)) - {"scene", "lock", "dialogs"} for line in result.stdout.splitlines()]
        self.assertEqual(extras, [set(), {"objects"}, {"error"}, {"game"}, {"log", "sounds"}])

    def test_playtest_refuses_bad_options(self):
        for options in [[], ["--save-dir"], ["--save-dir", self.home, "--seed", "x"],
                        ["--save-dir", self.home, "--assets", self.home]]:
            with self.subTest(options):
                result = self.run_program(BUILD / "playtest", *options, input="")
                self.assertEqual((result.returncode, result.stdout), (1, ""))


if __name__ == "__main__":
    unittest.main()
