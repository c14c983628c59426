"""What the builders share: the description of one output file, the error they raise, and a way to run a program."""

import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterator


class AssetError(Exception):
    """A fault in a source, worded for whoever edits it."""


@dataclass(frozen=True)
class Job:
    output: str  # Relative to the built assets folder: "ui/close.png".
    origin: str  # Where it is described, for messages: "assets/icons/ui.txt:12".
    fingerprint: str  # Changes whenever the output would.
    make: Callable[[Path], None]  # Writes the output to the given file, whose folder is free for scratch files.


def fingerprint(*inputs: object) -> str:
    return hashlib.sha256(repr(inputs).encode()).hexdigest()[:20]


def run(*command: object, stdin: str = "") -> str:
    """Runs a program and returns all that it printed."""
    words = [str(word) for word in command]
    try:
        done = subprocess.run(words, input=stdin.encode(), stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    except FileNotFoundError:
        raise AssetError(f"{words[0]} is not installed; run scripts/setup") from None
    printed = done.stdout.decode(errors="replace").strip()
    if done.returncode:
        raise AssetError(f"{words[0]} failed: {printed}")
    return printed


def recipe_lines(root: Path, pattern: str) -> Iterator[tuple[str, str]]:
    """Yields the origin and the text of each line of the matching files, comments and blank lines left out."""
    for file in sorted(root.glob(pattern)):
        name = file.relative_to(root)
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            if text := line.partition("#")[0].rstrip():
                yield f"{name}:{number}", text
