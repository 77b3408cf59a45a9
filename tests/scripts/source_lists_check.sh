#!/bin/sh
# The source-list check: passes on the tree as it is, and fails, naming the file, when a file is in no list.
# Usage: source_lists_check.sh CHECK_SCRIPT SOURCE_DIR LISTED_FILE
set -eu
check=$1
root=$2
listed=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

python3 "$check" "$root" "$listed" > "$work/out" || { cat "$work/out"; fail "a source file is in no list"; }

# The same list without one header of src/ and one test.
header=$(grep '/src/common/.*\.h$' "$listed" | head -n 1)
test_file=$(grep '/tests/common/Test.*\.cpp$' "$listed" | head -n 1)
grep -v -x -F -e "$header" -e "$test_file" "$listed" > "$work/listed"
if python3 "$check" "$root" "$work/listed" > "$work/out"; then
    fail "a header and a test left out of every list passed"
fi
grep -q "^src/common/$(basename "$header"): in no source list" "$work/out" || { cat "$work/out"; fail "the header is not named"; }
grep -q "^tests/common/$(basename "$test_file"): in no source list" "$work/out" || { cat "$work/out"; fail "the test is not named"; }
echo "source lists: ok"
