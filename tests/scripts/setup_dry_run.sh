#!/usr/bin/env bash
# The set-up script's dry run must list a package that is not installed, install nothing and exit 0, even on a
# machine where dpkg-query fails for unknown names.
set -uo pipefail
setup="$1"
fake=korvane-no-such-package-for-setup-test
out=$(KORVANE_SETUP_EXTRA_PACKAGES="$fake dpkg" "$setup" --dry-run 2>&1)
status=$?
echo "$out"
if [ "$status" -ne 0 ]; then
    echo "FAIL: --dry-run exited with $status" >&2
    exit 1
fi
if ! grep -qx "missing: $fake" <<<"$out"; then
    echo "FAIL: the uninstalled package is not listed" >&2
    exit 1
fi
if grep -qx "missing: dpkg" <<<"$out"; then
    echo "FAIL: an installed package is listed as missing" >&2
    exit 1
fi
out=$("$setup" --no-such-flag 2>&1)
if [ $? -ne 2 ]; then
    echo "FAIL: an unknown argument is not refused" >&2
    exit 1
fi
echo "PASS"
