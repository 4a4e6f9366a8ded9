#!/usr/bin/env python3
"""Sets the five colours an import takes from pages beside those a browser
shows for them, and counts the pages on which the two agree.

usage: compare_page_colours.py BROWSER.jsonl TAVELIN.jsonl [--list]

BROWSER.jsonl is what ../shared/tools/browser-colours prints for the pages
(run with --any-local, since an import reads any local style sheet), and
TAVELIN.jsonl what tavelin_page_colours prints for the same pages. A colour
agrees when both leave it unset or both give the same [r, g, b]. --list
prints every page that differs, with both readings.
"""
import json
import os
import sys

NAMES = ["bgcolor", "text", "link", "alink", "vlink"]


def read(path, key):
    rows = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            row = json.loads(line)
            rows[os.path.realpath(row["file"])] = row.get(key)
    return rows


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 2:
        sys.exit(__doc__)
    browser = read(args[0], "browser")
    tavelin = read(args[1], "rgb")
    pages = agreeing = colours = colours_agreeing = 0
    for page, want in sorted(browser.items()):
        if want is None or page not in tavelin:
            continue  # the browser could not load it, or it was not read
        got = tavelin[page]
        pages += 1
        same = [w == g for w, g in zip(want, got)]
        colours += len(same)
        colours_agreeing += sum(same)
        if all(same):
            agreeing += 1
        elif "--list" in sys.argv:
            print(page)
            for name, w, g, s in zip(NAMES, want, got, same):
                if not s:
                    print(f"  {name:8} browser {w}  tavelin {g}")
    print(f"{agreeing} of {pages} pages agree on all five colours; "
          f"{colours_agreeing} of {colours} colours agree")


if __name__ == "__main__":
    main()
