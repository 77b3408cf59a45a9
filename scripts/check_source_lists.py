#!/usr/bin/env python3
"""Fails when a source file of the project is in no target's source list.

Usage: check_source_lists.py SOURCE_DIR LISTED_FILE
LISTED_FILE holds the absolute path of every file that some target builds, one a line (CMake writes it at configure
time as <build>/listed-sources.txt). Every .cpp, .c, .h and .ui file under src/, platform/, tests/, bench/ and
tools/ of SOURCE_DIR must be among them. Prints one line per file that is not ("<path>: in no source list") and
exits 1; exits 0 when every file is listed.
"""

import pathlib
import sys

FOLDERS = ("src", "platform", "tests", "bench", "tools")
SUFFIXES = (".cpp", ".c", ".h", ".ui")


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    root = pathlib.Path(argv[1]).resolve()
    listed = {
        pathlib.Path(line).resolve()
        for line in pathlib.Path(argv[2]).read_text(encoding="utf-8").splitlines()
        if line.strip()
    }
    missing = []
    for folder in FOLDERS:
        for file in sorted((root / folder).rglob("*")):
            if file.suffix in SUFFIXES and file.is_file() and file.resolve() not in listed:
                missing.append(file.relative_to(root).as_posix())
    for path in missing:
        print(f"{path}: in no source list (add it to the CMakeLists.txt of its folder)")
    if missing:
        return 1
    print(f"source lists: all {len(listed)} files listed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
