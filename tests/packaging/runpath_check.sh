#!/usr/bin/env bash
# Every program and shared library the build makes has a RUNPATH (or RPATH) without an empty entry: the loader reads
# an empty entry as the current folder, so a program started from a folder holding a planted library would load it.
# The check first proves it sees such an entry, on a library linked here with one.
#
#   runpath_check.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
command -v readelf >/dev/null || { echo "FAIL: readelf is not installed (binutils)" >&2; exit 1; }
command -v cc >/dev/null || { echo "FAIL: no C compiler for the check's own sample" >&2; exit 1; }

# The search path of one ELF file, as readelf prints it ("Library runpath: [a:b]"); nothing when it has none.
search_path() {
    readelf -d "$1" 2>/dev/null | sed -n 's/.*Library r\(un\)\?path: \[\(.*\)\]$/\2/p'
}
# Succeeds when the path has an empty entry: empty as a whole, or a colon at either end or beside another.
has_empty_entry() {
    local p=$1
    [[ -z "$p" || "$p" == :* || "$p" == *: || "$p" == *::* ]]
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo 'int sample(void) { return 1; }' >"$scratch/sample.c"
cc -shared -fPIC -o "$scratch/libsample.so" "$scratch/sample.c" -Wl,-rpath,/opt/sample: -Wl,--enable-new-dtags
sample=$(search_path "$scratch/libsample.so")
has_empty_entry "$sample" || { echo "FAIL: the check missed the empty entry of '$sample'" >&2; exit 1; }

# What the build links: with Ninja, exactly the outputs of its link rules (a file an older layout of the build left
# behind is not looked at); otherwise every ELF program and shared library in the folder.
linked_files() {
    if [ -f "$build/build.ninja" ] && command -v ninja >/dev/null; then
        ninja -C "$build" -t targets all |
            sed -n 's/^\(.*\): C\(XX\)\?_\(EXECUTABLE\|SHARED_LIBRARY\|MODULE_LIBRARY\)_LINKER_.*/\1/p' |
            while IFS= read -r out; do
                [[ "$out" == /* ]] || out="$build/$out"
                [ -f "$out" ] && printf '%s\0' "$out"
            done
    else
        find "$build" -path "$build/CMakeFiles" -prune -o -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) \
            -print0
    fi
}

checked=0
bad=()
while IFS= read -r -d '' file; do
    # ELF files only (scripts and data may be executable too); object files have no search path.
    [[ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" == 177ELF ]] || continue
    readelf -h "$file" 2>/dev/null | grep -Eq 'Type:[[:space:]]+(EXEC|DYN)' || continue
    checked=$((checked + 1))
    [ -n "$(readelf -d "$file" 2>/dev/null | grep -E '\((RUNPATH|RPATH)\)')" ] || continue
    path=$(search_path "$file")
    if has_empty_entry "$path"; then
        bad+=("${file#"$build"/}: [$path]")
    fi
done < <(linked_files)

[ "$checked" -gt 0 ] || { echo "FAIL: no program or library found under $build" >&2; exit 1; }
if [ ${#bad[@]} -gt 0 ]; then
    echo "FAIL: a search path with an empty entry (the current folder):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "checked $checked programs and libraries: no empty search path entry"
