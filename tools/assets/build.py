#!/usr/bin/env python3
"""Builds the game's assets folder from data/ and assets/, redoing only what changed. See assets/README.md."""

import argparse
import json
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from functools import partial
from pathlib import Path, PurePosixPath
from typing import Iterator

import guides
import pictures
import sounds
from jobs import AssetError, Job, fingerprint

PROJECT = Path(__file__).resolve().parents[2]
ICON_SET = PROJECT / "node_modules/@iconify-json/game-icons/icons.json"


def table_jobs(root: Path) -> Iterator[Job]:
    for file in sorted(root.glob("data/*.csv")):
        name = file.relative_to(root).as_posix()
        yield Job(name, name, fingerprint(file.read_bytes()), partial(shutil.copyfile, file))


def all_jobs(root: Path) -> Iterator[Job]:
    """The slowest kinds come first, so that no worker is left alone with one at the end."""
    parts = pictures.Library(root, ICON_SET)
    art = [*pictures.drawing_jobs(root, parts), *pictures.icon_jobs(root, parts)]
    yield from sounds.music_jobs(root)
    yield from sounds.effect_jobs(root)
    yield from guides.guide_jobs(root, parts, art)
    yield from art
    yield from table_jobs(root)


def jobs_by_output(root: Path) -> dict[str, Job]:
    jobs: dict[str, Job] = {}
    for job in all_jobs(root):
        path = PurePosixPath(job.output)
        if path.is_absolute() or ".." in path.parts or str(path) != job.output:
            raise AssetError(f"{job.origin}: '{job.output}' is not a plain path inside the assets folder")
        if job.output in jobs:
            raise AssetError(f"{job.origin}: duplicate path '{job.output}', also made by {jobs[job.output].origin}")
        jobs[job.output] = job
    return jobs


def remove_stale(folder: Path, jobs: dict[str, Job]) -> None:
    for path in sorted(folder.rglob("*"), reverse=True):  # A folder's contents come before it.
        if path.is_dir():
            if not any(path.iterdir()):
                path.rmdir()
        elif path.relative_to(folder).as_posix() not in jobs:
            path.unlink()


def read_stamps(file: Path) -> dict[str, str]:
    try:
        return json.loads(file.read_bytes())
    except (OSError, ValueError):
        return {}


def make(job: Job, folder: Path) -> str | None:
    """Runs a job and returns its error, if any. An interrupted job leaves no half-written output."""
    target = folder / job.output
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="assets-", dir=folder.parent) as scratch:
        file = Path(scratch, "output" + target.suffix)
        try:
            job.make(file)
        except AssetError as error:
            return f"{job.origin}: {error}"
        file.replace(target)
    return None


def build(root: Path, build_folder: Path) -> list[str]:
    """Brings `build_folder`/assets up to date and returns the outputs that were made anew."""
    folder, stamp_file = build_folder / "assets", build_folder / "asset-stamps.json"
    jobs = jobs_by_output(root)
    folder.mkdir(parents=True, exist_ok=True)
    remove_stale(folder, jobs)

    old_stamps = read_stamps(stamp_file)
    stamps = {
        output: job.fingerprint
        for output, job in jobs.items()
        if old_stamps.get(output) == job.fingerprint and (folder / output).exists()
    }
    due = [job for output, job in jobs.items() if output not in stamps]
    stamp_file.write_text(json.dumps(stamps))  # Should this run be cut short, what was due stays due.

    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        errors = list(pool.map(partial(make, folder=folder), due))
    stamps |= {job.output: job.fingerprint for job, error in zip(due, errors) if not error}
    stamp_file.write_text(json.dumps(stamps))
    if any(errors):
        raise AssetError("\n".join(filter(None, errors)))
    return [job.output for job in due]


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build_folder", type=Path, help="the folder that gets assets/ and asset-stamps.json")
    build_folder = parser.parse_args().build_folder.resolve()
    if build_folder == PROJECT:
        parser.error("that would replace the sources in assets/; name a build folder")
    try:
        made = build(PROJECT, build_folder)
    except AssetError as error:
        sys.exit(str(error))
    if made:
        print(f"Assets: made {len(made)} files")


if __name__ == "__main__":
    main()
