#!/usr/bin/env python3
"""Fails when a file in src/ includes a header of an area listed below its own in src/layers.txt.

Usage: check_include_layers.py SRC_DIR [LAYERS_FILE]
Prints one line per offending include ("file:line: includes <area>/... from a lower area <area>") and exits 1;
exits 0 when every include follows the list. A folder of SRC_DIR that the list does not name is an error too.
"""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/[^"]+"')


def read_layers(path):
    order = {}
    allowed = set()
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        if line.startswith("allow "):
            match = re.fullmatch(r"allow\s+(\S+)\s*->\s*(\S+)", line)
            if not match:
                sys.exit(f"{path}:{number}: cannot read '{raw}'")
            allowed.add((match.group(1), match.group(2)))
            continue
        if line in order:
            sys.exit(f"{path}:{number}: area '{line}' listed twice")
        order[line] = len(order)
    return order, allowed


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    src = pathlib.Path(argv[1]).resolve()
    layers = pathlib.Path(argv[2]) if len(argv) == 3 else src / "layers.txt"
    order, allowed = read_layers(layers)
    areas = sorted(p.name for p in src.iterdir() if p.is_dir())
    problems = [f"{src.name}/{area}/: area not listed in {layers.name}" for area in areas if area not in order]

    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp") or not file.is_file():
            continue
        relative = file.relative_to(src)
        if len(relative.parts) < 2 or relative.parts[0] not in order:
            continue
        area = relative.parts[0]
        shown = f"{src.name}/{relative.as_posix()}"
        for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if target == area or target not in areas:
                continue
            if target not in order:
                continue  # reported above as an unlisted area
            if order[target] > order[area] and (shown, target) not in allowed:
                problems.append(f"{shown}:{number}: includes {target}/, an area above {area}/")

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) against {layers}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
