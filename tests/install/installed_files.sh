#!/usr/bin/env bash
# What `cmake --install` puts under a prefix: the program with its two data
# files in lib/tavelin, a relative link to it in bin, and the desktop entry,
# icons and AppStream description, which the desktop's own checkers accept.
# usage: installed_files.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in lib/tavelin/tavelin lib/tavelin/color.txt lib/tavelin/readme.txt; do
  [ -f "$prefix/$file" ] || fail "$file is missing"
done
[ -x "$prefix/lib/tavelin/tavelin" ] || fail "the program is not executable"
[ "$(readlink "$prefix/bin/tavelin")" = ../lib/tavelin/tavelin ] || fail "bin/tavelin is not a relative link to the program"

id=io.github.tavelin.Tavelin
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no $size px icon"
  # A PNG signature, then the header chunk's width and height.
  head=$(od -An -N24 -tx1 "$icon" | tr -d ' \n')
  [ "${head:0:16}" = 89504e470d0a1a0a ] || fail "the $size px icon is no PNG"
  [ $((16#${head:32:8})) -eq "$size" ] && [ $((16#${head:40:8})) -eq "$size" ] || fail "the $size px icon has another size"
done
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
echo "installed files: ok"
