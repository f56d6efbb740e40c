#!/usr/bin/env bash
# Builds the Debian packages from a Release build, unpacks them into a scratch
# root (dpkg -x: no container, no root needed), runs the installed programs
# from another directory, and validates the desktop entry, the AppStream
# metadata and the systemd unit. Run by test.sh after the Release tests.
#   scripts/package-check.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package-check: $*" >&2; exit 1; }

# The packages, made in the scratch folder so the build folder stays clean.
(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
game=$(ls "$scratch"/out/puzzles_*.deb) server=$(ls "$scratch"/out/puzzle-server_*.deb)
for deb in "$game" "$server"; do
  echo "$(basename "$deb"): $(($(stat -c %s "$deb") / 1024)) KiB, installs $(dpkg-deb -f "$deb" Installed-Size) KiB"
  echo "  Depends: $(dpkg-deb -f "$deb" Depends)"
done

root=$scratch/root
dpkg -x "$game" "$root"
dpkg -x "$server" "$root"
for file in usr/bin/puzzles usr/bin/puzzle-server usr/share/puzzles/info.txt usr/share/puzzle-server/info.txt \
  usr/share/applications/puzzles.desktop usr/share/icons/hicolor/scalable/apps/puzzles.svg \
  usr/share/icons/hicolor/48x48/apps/puzzles.png usr/share/man/man6/puzzles.6 usr/share/man/man8/puzzle-server.8 \
  usr/lib/systemd/system/puzzle-server.service usr/share/doc/puzzle-server/puzzle-server.env.example; do
  [ -e "$root/$file" ] || fail "the packages do not install /$file"
done

desktop-file-validate "$root/usr/share/applications/puzzles.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
# The unit as systemd reads it, with ExecStart pointed at the unpacked server
# (verify checks that the program exists); any remark fails the check.
if command -v systemd-analyze >/dev/null; then
  sed "s#/usr/bin/puzzle-server#$root/usr/bin/puzzle-server#" "$root/usr/lib/systemd/system/puzzle-server.service" \
    >"$scratch/puzzle-server.service"
  remarks=$(systemd-analyze verify --man=no "$scratch/puzzle-server.service" 2>&1) || true
  [ -z "$remarks" ] || fail "systemd-analyze verify: $remarks"
fi

# The installed programs, started away from the tree with no data flags.
PUZZLES_INSTALLED_PREFIX=$root/usr "$build/tests/app_tests" --gtest_filter='InstalledProgram.*' --gtest_brief=1

# Their dependencies resolve on this system (what `apt-get install ./file.deb` needs).
if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  apt-get install --simulate -q "$game" "$server" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log" >&2; fail "apt-get cannot install the packages"; }
fi
echo "package-check: both packages install and run"
