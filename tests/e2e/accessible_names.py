"""What a screen reader finds in the running program over AT-SPI: lists the
controls with their roles, names, descriptions and values, and checks them.
usage: accessible_names.py  (with the program running and registered on the
accessibility bus of the current session)"""
import sys
import time

import pyatspi


def find_application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"FAIL: no application '{name}' on the accessibility bus")


def controls(node):
    """Every accessible below node, depth first."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from controls(child)


def value_of(node):
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def main():
    app = find_application("tavelin")
    seen = []
    for node in controls(app):
        role = node.getRoleName()
        if role in ("filler", "menu bar", "popup menu", "menu item", "frame"):
            continue
        states = node.getState()
        seen.append({
            "role": role,
            "name": node.name,
            "description": node.description,
            "focusable": states.contains(pyatspi.STATE_FOCUSABLE),
            "showing": states.contains(pyatspi.STATE_SHOWING),
            "value": value_of(node),
        })

    print("What a screen reader finds:")
    for c in seen:
        value = "" if c["value"] is None else f"  value {c['value']:g}"
        marks = ("focusable " if c["focusable"] else "") + ("" if c["showing"] else "hidden")
        description = c["description"].replace("\n", " / ")
        print(f"  {c['role']:<12} {c['name']!r:<22}{value}  {marks}\n      {description}")

    failures = []
    by_name = {}
    for c in seen:
        by_name.setdefault((c["role"], c["name"]), []).append(c)

    expected = [
        ("radio button", "背景"), ("radio button", "文字"), ("radio button", "リンク前"),
        ("radio button", "リンク中"), ("radio button", "リンク後"),
        ("scroll bar", "赤"), ("scroll bar", "緑"), ("scroll bar", "青"),
        ("check box", "設定を受け継ぐ"), ("text", "タグ"), ("text", "16進数の色"),
        ("push button", "16進数の色を決定"), ("push button", "COPY"), ("push button", "HIDE"),
        ("list", "色の表"), ("push button", "色の表を閉じる"), ("label", "見本"),
    ]
    for key in expected:
        if key not in by_name:
            failures.append(f"no {key[0]} named {key[1]!r}")

    focusable = [c["name"] for c in seen if c["focusable"]]
    for name in set(focusable):
        if not name.strip() or focusable.count(name) > 1:
            failures.append(f"{focusable.count(name)} focusable controls named {name!r}")

    # The settings give the background #FF8000: the scroll bars show it.
    for name, wanted in (("赤", 255), ("緑", 128), ("青", 0)):
        bars = by_name.get(("scroll bar", name), [])
        if not bars or bars[0]["value"] != wanted:
            failures.append(f"scroll bar {name!r} reads {bars[0]['value'] if bars else None}, not {wanted}")

    preview = by_name.get(("label", "見本"), [{}])[0].get("description", "")
    if "文字／背景　" not in preview or "リンク前／文字　" not in preview:
        failures.append(f"the preview's description gives no contrast: {preview!r}")

    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print("accessible names through AT-SPI: ok")


main()
