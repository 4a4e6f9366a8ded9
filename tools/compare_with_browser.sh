#!/usr/bin/env bash
# Sets what an import reads from HTML pages beside what a real browser makes
# of the same pages: Chromium (Debian's chromium package, installed by hand;
# it is no part of the build or the tests) loads each page headless, and the
# attributes of the body element in the document it builds are compared with
# those tavelin_body_colours reads. Prints one line a page, "same" or the two
# readings, and exits non-zero when any page differs.
#
# The browser runs with scripting on (its headless --dump-dom needs it), while
# an import reads a page as a browser with scripting off does: pages whose
# scripts change the body, or whose <noscript> holds a body tag, differ by
# design.
# usage: tools/compare_with_browser.sh [BUILD_DIR] PAGE...
set -euo pipefail
build=build
if [ $# -gt 0 ] && [ -d "$1" ]; then
  build=$1
  shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [BUILD_DIR] PAGE..." >&2; exit 2; }

browser=/usr/lib/chromium/chromium
[ -x "$browser" ] || { echo "needs Debian's chromium package" >&2; exit 2; }
cmake --build "$build" --target tavelin_body_colours >/dev/null
reader=$build/tools/tavelin_body_colours

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The body's colour attributes in a serialized document, as one line of JSON
# like tavelin_body_colours prints. The body's start tag is the first one
# after "</head>"; before it, the raw text of a <noscript> may look like one.
browser_attributes() {
  python3 - "$1" <<'EOF'
import html.parser, json, sys

class BodyTag(html.parser.HTMLParser):
    attributes = None
    def handle_starttag(self, tag, attrs):
        if tag == "body" and self.attributes is None:
            self.attributes = dict(attrs)

dom = open(sys.argv[1], encoding="utf-8").read()
start = dom.find("</head>")
parser = BodyTag(convert_charrefs=True)
parser.feed(dom[start:] if start >= 0 else dom)
found = parser.attributes or {}
wanted = ["alink", "bgcolor", "link", "text", "vlink"]
print(json.dumps({name: found[name] or "" for name in wanted if name in found},
                 ensure_ascii=False, separators=(",", ":"), sort_keys=True))
EOF
}

status=0
for page in "$@"; do
  # The path goes to the browser as a file URL and to the reader as an
  # argument; neither passes through a shell.
  url=$(python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).resolve().as_uri())' "$page")
  timeout 60 "$browser" --headless --no-sandbox --disable-gpu --user-data-dir="$work/profile" \
    --dump-dom "$url" > "$work/dom.html" 2>/dev/null || true
  expected=$(browser_attributes "$work/dom.html")
  actual=$("$reader" "$page" | python3 -c \
    'import json, sys; print(json.dumps(json.loads(sys.stdin.read()), ensure_ascii=False, separators=(",", ":"), sort_keys=True))')
  if [ "$expected" = "$actual" ]; then
    echo "same      $page"
  else
    echo "differs   $page"
    echo "  browser:  $expected"
    echo "  tavelin:  $actual"
    status=1
  fi
done
exit $status
