#!/usr/bin/env python3
"""Write the game's sprites: resource path P becomes sprites/P.svg."""

import argparse
import importlib
import pkgutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True

import studio
from studio.svg import GOLD, NIGHT

SPRITES = Path(__file__).resolve().parent / "sprites"


def drawings():
    """The text of every sprite by its file, gathered from all catalogues."""
    files = {}
    for module in pkgutil.walk_packages(studio.__path__, "studio."):
        catalogue = getattr(importlib.import_module(module.name), "sprites", dict)
        for resource, text in catalogue().items():
            file = SPRITES / f"{resource}.svg"
            if file in files:
                sys.exit(f"{resource} is drawn twice, the second time in {module.name}")
            files[file] = text
    return files


def outdated(files):
    """The files that are missing or differ from their drawing."""
    return [file for file, text in files.items() if not file.exists() or file.read_text("utf-8") != text]


def stale(files):
    """The files on disk that no catalogue draws."""
    return sorted(set(SPRITES.rglob("*.svg")) - set(files))


def write(files):
    """Bring the sprite folder up to date."""
    for file in outdated(files):
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(files[file], "utf-8")
    for file in stale(files):
        file.unlink()


def check(files):
    """Exit with a list of the faults unless the sprite folder is up to date."""
    faults = [f"out of date: {file}" for file in outdated(files)]
    faults += [f"stale: {file}" for file in stale(files)]
    if faults:
        sys.exit("\n".join(faults + ["Run art/draw.py."]))


def sheet(files, folder, picture):
    """Render the sprites of one resource folder side by side, with their names."""
    chosen = [file for file in files if file.is_relative_to(SPRITES / folder)]
    if not chosen:
        sys.exit(f"no sprites in {folder}")
    with tempfile.TemporaryDirectory() as scratch:
        tiles = []
        for index, file in enumerate(chosen):
            tile = f"{scratch}/{index}.png"
            subprocess.run(["rsvg-convert", "-a", "-w", "160", "-h", "160", "-o", tile],
                           input=files[file].encode(), check=True)
            tiles += ["-label", file.stem, tile]
        subprocess.run(["montage", "-background", NIGHT, "-fill", GOLD, "-font", "LXGW-WenKai", "-pointsize",
                        "15", *tiles, "-tile", "10x", "-geometry", "+4+4", picture], check=True)


def main():
    """Do what the command line asks."""
    parser = argparse.ArgumentParser(description=__doc__)
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true", help="fail if a sprite is out of date or stale")
    mode.add_argument("--sheet", nargs=2, metavar=("FOLDER", "OUT.png"), help="make a contact sheet")
    arguments = parser.parse_args()
    if arguments.check:
        check(drawings())
    elif arguments.sheet:
        sheet(drawings(), *arguments.sheet)
    else:
        write(drawings())


if __name__ == "__main__":
    main()
