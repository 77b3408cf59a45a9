#!/usr/bin/env bash
# Builds the Debian package from the built tree (install rules and cpack, into a scratch folder), checks what dpkg-deb reports of it,
# unpacks it into a scratch root with dpkg -x and starts the installed program there, headless: it must load its own
# libraries from the unpacked tree (RUNPATH), not from the build folder, and reach its main window.
#
#   deb_package_check.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
app_pid=
cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill -9 "$app_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The install rules into a staging folder, then cpack over that folder: what `--target package` does, without
# building anything first (the suite runs on a finished build, and a build step would race the tests around it).
cmake --install "$build" --prefix "$scratch/stage/usr" --strip >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" -D CPACK_INSTALL_CMAKE_PROJECTS= \
    -D "CPACK_INSTALLED_DIRECTORIES=$scratch/stage;/" -D CPACK_PACKAGING_INSTALL_PREFIX=/ >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
shopt -s nullglob
debs=("$scratch"/out/korvane_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one korvane_<version>_amd64.deb, found: ${debs[*]:-none}"
deb=${debs[0]}
echo "package: $(basename "$deb") ($(stat -c %s "$deb") bytes)"

info=$(dpkg-deb --info "$deb")
for field in "Package: korvane" "Architecture: amd64" "Version: " "Depends: "; do
    grep -q "^ $field" <<<"$info" || fail "dpkg-deb --info has no '$field'"
done
# The tag and merge tool is needed; the extractor program the README names is recommended.
grep -q "^ Depends: .*\bffmpeg\b" <<<"$info" || fail "the package does not depend on ffmpeg"
grep -q "^ Recommends: .*\byt-dlp\b" <<<"$info" || fail "the package does not recommend yt-dlp"

version=$(sed -n 's/^ Version: //p' <<<"$info")
[[ "$(basename "$deb")" == "korvane_${version}_amd64.deb" ]] || fail "file name does not carry version $version"

contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/korvane ./usr/lib/korvane/libkorvane_core.so ./usr/lib/korvane/libqcef.so \
    ./usr/lib/korvane/libbrelvox_x86_64.so.1 ./usr/share/applications/korvane.desktop \
    ./usr/share/icons/hicolor/128x128/apps/korvane.png ./usr/share/doc/korvane/copyright \
    ./usr/share/doc/korvane/changelog.gz; do
    grep -q " $path\( \|$\)" <<<"$contents" || fail "the package does not hold $path"
done
grep -q "$build" <<<"$contents" && fail "the package names the build folder"

# Debian's own check of the package: no error, and binaries built with the usual hardening (its tags are only
# informational, so they are shown and looked for). Under CI a missing lintian fails the test.
if command -v lintian >/dev/null 2>&1; then
    lintian_log="$scratch/lintian.log"
    lintian_status=0
    lintian --display-info --fail-on error "$deb" >"$lintian_log" 2>&1 || lintian_status=$?
    cat "$lintian_log"
    if [ "$lintian_status" -ne 0 ] || grep -q "^E: " "$lintian_log"; then
        fail "lintian reports errors (status $lintian_status)"
    fi
    if grep -q " hardening-" "$lintian_log"; then
        fail "lintian finds binaries built without hardening"
    fi
elif [ -n "${CI:-}" ]; then
    fail "lintian is not installed (scripts/setup installs it)"
else
    echo "lintian is not installed; the package was not checked with it"
fi

root=$(readlink -f "$scratch")/root
dpkg -x "$deb" "$root"
# Every shipped binary has its relocations read-only and bound at start; the libraries, where the work is done, have
# the stack protector in (the executable's one function has nothing for it to guard).
for elf in "$root/usr/bin/korvane" "$root"/usr/lib/korvane/*.so*; do
    [ -L "$elf" ] && continue
    grep -q "GNU_RELRO" <<<"$(readelf -lW "$elf")" || fail "$(basename "$elf") has no read-only relocations"
    grep -q "BIND_NOW\\|FLAGS.*\\bNOW\\b" <<<"$(readelf -dW "$elf")" || fail "$(basename "$elf") is not bound at start"
done
for lib in "$root"/usr/lib/korvane/*.so*; do
    [ -L "$lib" ] && continue
    grep -q "__stack_chk_fail" <<<"$(readelf -W --dyn-syms "$lib")" || fail "$(basename "$lib") has no stack protector"
done
# The override of lintian's fortify tag gives its reason by naming, as "name()", every fortifiable C library function
# the libraries import (those for which the C library has a checked "__name_chk" twin): an import it does not name
# means its reason no longer holds as written.
override="$root/usr/share/lintian/overrides/korvane"
[ -f "$override" ] || fail "the package holds no lintian override"
libc=$(gcc -print-file-name=libc.so.6)
[ -f "$libc" ] || libc=$(ldconfig -p | sed -n 's/^\s*libc\.so\.6 (libc6,x86-64) => //p' | head -n 1)
fortifiable=$(nm -D --defined-only "$libc" | sed -n 's/.* __\(.*\)_chk\(@.*\)\{0,1\}$/\1/p' | sort -u)
[ -n "$fortifiable" ] || fail "found no checked functions in the C library ($libc)"
for lib in "$root"/usr/lib/korvane/*.so*; do
    [ -L "$lib" ] && continue
    imported=$(nm -D --undefined-only "$lib" | awk '{print $NF}' | sed 's/@.*//' | sort -u)
    for name in $(comm -12 <(echo "$fortifiable") <(echo "$imported")); do
        grep -q "\b$name()" "$override" || fail "$(basename "$lib") imports $name, which the fortify override does not name"
    done
done
# The program is no web browser: its desktop entry claims no link scheme.
grep -q "^MimeType=.*x-scheme-handler/http" "$root/usr/share/applications/korvane.desktop" &&
    fail "the desktop entry claims web links"
exe="$root/usr/bin/korvane"
[ -x "$exe" ] || fail "no installed executable"
runpath=$(readelf -d "$exe" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]/\2/p')
[ "$runpath" = '$ORIGIN/../lib/korvane' ] || fail "executable's RUNPATH is '$runpath'"
if readelf -d "$root"/usr/lib/korvane/*.so* | grep -q "$build"; then
    fail "an installed library still names the build folder"
fi
missing=$(env -u LD_LIBRARY_PATH ldd "$exe" | grep "not found" || true)
[ -z "$missing" ] || fail "unresolved libraries: $missing"
core=$(env -u LD_LIBRARY_PATH ldd "$exe" | sed -n 's/^\s*libkorvane_core\.so => \(\S*\).*/\1/p')
[ -n "$core" ] && [ "$(readlink -f "$core")" = "$(readlink -f "$root/usr/lib/korvane/libkorvane_core.so")" ] ||
    fail "the installed executable takes its core library from '$core', not from the unpacked tree"
python3 - "$root/usr/share/icons/hicolor/128x128/apps/korvane.png" <<'PY' || fail "the icon is not a 128 x 128 PNG"
import struct, sys
data = open(sys.argv[1], "rb").read(24)
sys.exit(0 if data[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", data[16:24]) == (128, 128) else 1)
PY

# Start the installed program in a home of its own, headless, with every online service at a reserved host that
# never resolves, which the program does not ask at all (whatever origins the build was configured with).
home="$scratch/home"
mkdir -p "$home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
log="$scratch/app.log"
nowhere=https://services.korvane.invalid
env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$home/.config" \
    XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" QT_QPA_PLATFORM=offscreen \
    QT_QUICK_BACKEND=software QTWEBENGINE_DISABLE_SANDBOX=1 QT_LOGGING_RULES=app.startup.info=true \
    KORVANE_BACKEND_ORIGIN=$nowhere KORVANE_WEBAPP_ORIGIN=$nowhere KORVANE_CONFIG_SERVICE_ORIGIN=$nowhere \
    KORVANE_GEOLOCATION_ORIGIN=$nowhere KORVANE_PACKAGE_ORIGIN=$nowhere KORVANE_ANALYTICS_ORIGIN=$nowhere \
    "$exe" >"$log" 2>&1 &
app_pid=$!
for _ in $(seq 1 600); do
    grep -q "main window" "$log" && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
grep -q "main window" "$log" || { cat "$log" >&2; fail "the installed program did not reach its main window"; }
grep -q "$root/usr/lib/korvane/libbrelvox_x86_64.so" "/proc/$app_pid/maps" ||
    fail "the running program did not load the unpacked media engine"
kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || { cat "$log" >&2; fail "the installed program ended with status $status"; }
echo "installed program started and ended cleanly"
