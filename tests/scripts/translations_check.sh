#!/bin/sh
# The translation check catches each kind of fault in a small set of files made to hold one of each.
# Usage: translations_check.sh CHECK_SCRIPT FIXTURE_DIR
set -eu
check=$1
fixture=$2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
fail() { cat "$out"; echo "FAIL: $*"; exit 1; }

if python3 "$check" check "$fixture" > "$out"; then
    fail "files with faults passed"
fi
expect() { grep -q -F -e "$1" "$out" || fail "not reported: $1"; }
expect "de.ts [Sample] \"%1 Tasks\": placeholders ['%2'] != source ['%1']"
expect "de.ts [Sample] \"<p>Learn More &gt;</p>\": tags ['<p>'] != source ['</p>', '<p>']"
expect "de.ts [Sample] \"<p>Learn More &gt;</p>\": entities [] != source ['&gt;']"
expect "de.ts [Sample] \" Retry\": leading or trailing white space differs"
expect "de.ts [Sample] \"Close\": empty translation"
expect "fr.ts [Sample] \"Pause\": unfinished"
expect "de.ts: missing message [Sample] \"Pause\""
# The French file alone is sound but for its unfinished message.
[ "$(grep -c '^fr.ts' "$out")" = 1 ] || fail "a sound French message was reported"
echo "translation check: ok"
