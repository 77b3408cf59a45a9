#!/bin/sh
# The include-direction check: passes on the tree as it is, and fails, naming the file, on a deliberate include
# from a lower area to a higher one, on an area the list does not name, and when an allowed exception is gone.
# Usage: include_layers_check.sh CHECK_SCRIPT SRC_DIR
set -eu
check=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

python3 "$check" "$src" > "$work/out" || { cat "$work/out"; fail "the tree itself breaks its layers"; }

# A copy of the tree where a low-level helper includes the start-up code.
cp -R "$src" "$work/src"
victim=$(ls "$work"/src/common/*.h | head -n 1)
printf '#include "app/Startup.h"\n' >> "$victim"
if python3 "$check" "$work/src" > "$work/out"; then
    fail "an include from common/ to app/ passed"
fi
grep -q "src/common/$(basename "$victim"):.*includes app/" "$work/out" || { cat "$work/out"; fail "the offending file is not named"; }

# A folder the list does not name.
rm -rf "$work/src" && cp -R "$src" "$work/src"
mkdir "$work/src/newarea" && printf '#pragma once\n' > "$work/src/newarea/A.h"
if python3 "$check" "$work/src" > "$work/out"; then
    fail "an unlisted area passed"
fi
grep -q "newarea/: area not listed" "$work/out" || { cat "$work/out"; fail "the unlisted area is not named"; }

# Without its exceptions the list is broken by the includes they allow (so an exception that is no longer needed
# shows as a passing run here, and can be dropped).
rm -rf "$work/src" && cp -R "$src" "$work/src"
grep -v '^allow ' "$src/layers.txt" > "$work/src/layers.txt"
if grep -q '^allow ' "$src/layers.txt" && python3 "$check" "$work/src" > "$work/out"; then
    fail "an exception in layers.txt allows nothing any more; remove it"
fi
echo "include layers: ok"
