#!/usr/bin/env python3
"""Writes the play scenes from their map descriptions (tools/maps/<map>.py).

    tools/maps/generate.py           write every generated file
    tools/maps/generate.py --check   write nothing; exit 1 naming each committed file that
                                     differs from what the maps give (the test runs this)

Each map writes content/scenes/<Map>.json and moves the objects of its hand-made templates
content/templates/<Map>Events.json and <Map>Npcs.json to the places its layout gives them. The
level objects every play scene shares (level flow, HUD, screens, pop-ups, waves, the player ...)
come verbatim from tools/maps/common.json, so the scenes cannot drift apart.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # leave no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kit  # noqa: E402
import cafeteria  # noqa: E402
import gallery  # noqa: E402
import house  # noqa: E402
import office  # noqa: E402
import supermarket  # noqa: E402

MAPS = [house, office, supermarket, cafeteria, gallery]


def outputs():
    """(path, text) of every file the maps generate, in a fixed order."""
    common = kit.load_json(os.path.join(os.path.dirname(os.path.abspath(__file__)), "common.json"))
    files = []
    for module in MAPS:
        m = module.build()
        kit.check_reachable_score(m)
        files.append((os.path.join("content", "scenes", f"{m.name}.json"), kit.dumps(m.scene(common))))
        for kind in ("Npcs", "Events"):
            name = f"{m.name}{kind}"
            path = os.path.join("content", "templates", f"{name}.json")
            template = kit.load_json(os.path.join(kit.ROOT, path))
            files.append((path, kit.dumps(m.placed(kind, template))))
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    args = parser.parse_args()
    try:
        files = outputs()
    except (ValueError, OSError, KeyError) as e:
        print(f"generate.py: {e}", file=sys.stderr)
        return 2
    stale = []
    for path, text in files:
        full = os.path.join(kit.ROOT, path)
        try:
            with open(full, encoding="utf-8") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current == text:
            continue
        if args.check:
            stale.append(path)
        else:
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
            print(f"wrote {path}")
    for path in stale:
        print(f"{path} differs from what tools/maps/generate.py writes: run it and commit the result",
              file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
