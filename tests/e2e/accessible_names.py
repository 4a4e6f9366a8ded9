"""What a screen reader finds in the running program over AT-SPI: lists the
controls with their roles, names, descriptions and values, and checks them.
usage: accessible_names.py  (with the program running and registered on the
accessibility bus of the current session)"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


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


def option_contrast_failures(preview, by_name):
    """Each option button ends its description with its colour's contrast in
    the preview's numbers: the text colours against the background, the
    background against the text."""
    def line_of(category):
        found = re.search(f"^{category}／背景　(\\S+)　(.+)$", preview, re.M)
        return f"{found[1]} {found[2]}" if found else "(not in the preview)"

    wanted = {"背景": "文字とのコントラスト比 " + line_of("文字")}
    for category in ("文字", "リンク前", "リンク中", "リンク後"):
        wanted[category] = "背景とのコントラスト比 " + line_of(category)
    failures = []
    for category, ending in wanted.items():
        for button in by_name.get(("radio button", category), []):
            if not button["description"].endswith(ending):
                failures.append(f"option {category!r} describes {button['description']!r}, not ...{ending!r}")
    return failures


def named(app, role, name):
    for node in controls(app):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def sample_failures(app):
    """The page sample, kept open by the settings, is a window of its own
    whose lines and ratios a screen reader can read."""
    window = next((n for n in controls(app) if n.name == "ページの見本" and n.getRoleName() != "menu item"), None)
    if window is None:
        return ["no window named 'ページの見本'"]
    texts = [n.name for n in controls(window) if n.getRoleName() == "label"]
    failures = [f"the page sample has no text {line!r}: {texts}"
                for line in ("本文の文字です。", "未訪問のリンク", "訪問済みのリンク", "クリック中のリンク")
                if line not in texts]
    ratios = [t for t in texts if re.fullmatch(r"\d+\.\d\d:1 \S+", t)]
    if len(ratios) != 4:
        failures.append(f"the page sample reads {len(ratios)} contrast ratios, not 4: {texts}")
    return failures


def live_failures(app):
    """Right on the green bar raises it and is announced; choosing another
    category renames the bars at once and says so."""
    green = named(app, "scroll bar", "背景の緑")
    link = named(app, "radio button", "リンク前")
    window = subprocess.run(["xdotool", "search", "--name", "^Tavelin$"], capture_output=True, text=True)
    if green is None or link is None or not window.stdout.split():
        return ["the green bar, the option リンク前 or the window is missing"]

    heard = []
    failures = []
    readings = {}

    def listen(event):
        heard.append((event.type, event.source.name if event.source else None))

    steps = [
        lambda: subprocess.run(["xdotool", "windowfocus", "--sync", window.stdout.split()[0]], check=True),
        lambda: green.queryComponent().grabFocus(),
        lambda: subprocess.run(["xdotool", "key", "Right"], check=True),
        lambda: readings.update(green=green.queryValue().currentValue, heard=list(heard)),
        lambda: link.queryAction().doAction(0),
    ]

    def next_step():
        try:
            steps.pop(0)()
        except Exception as error:  # reported below; the loop must still end
            failures.append(f"step failed: {error!r}")
            steps.clear()
        if not steps:
            pyatspi.Registry.stop()
        return bool(steps)

    kinds = ("object:property-change:accessible-name", "object:property-change:accessible-value",
             "object:value-changed")
    for kind in kinds:
        pyatspi.Registry.registerEventListener(listen, kind)
    # Qt learns over the bus which events have listeners: give it a moment
    # before each step, and the last step's events a moment to arrive.
    steps.append(lambda: None)
    GLib.timeout_add(400, next_step)
    pyatspi.Registry.start()
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(listen, kind)

    print("Events heard:")
    for kind, source in heard:
        print(f"  {kind}  {source}")
    if readings.get("green") != 129:
        failures.append(f"Right took the green bar from 128 to {readings.get('green')}, not 129")
    if not any("value" in kind for kind, _ in readings.get("heard", [])):
        failures.append("the change made by Right was not announced")
    for channel in ("赤", "緑", "青"):
        name = f"リンク前の{channel}"
        # Qt's event carries the control, not its text: the name is the control's.
        if (kinds[0], name) not in heard:
            failures.append(f"no name change to {name!r} was announced")
        if named(app, "scroll bar", name) is None:
            failures.append(f"no scroll bar named {name!r} after choosing リンク前")
    return failures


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
        ("scroll bar", "背景の赤"), ("scroll bar", "背景の緑"), ("scroll bar", "背景の青"),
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
    for name, wanted in (("背景の赤", 255), ("背景の緑", 128), ("背景の青", 0)):
        bars = by_name.get(("scroll bar", name), [])
        if not bars or bars[0]["value"] != wanted:
            failures.append(f"scroll bar {name!r} reads {bars[0]['value'] if bars else None}, not {wanted}")

    preview = by_name.get(("label", "見本"), [{}])[0].get("description", "")
    if "文字／背景　" not in preview or "リンク前／文字　" not in preview:
        failures.append(f"the preview's description gives no contrast: {preview!r}")
    failures += option_contrast_failures(preview, by_name)
    failures += sample_failures(app)
    failures += live_failures(app)

    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print("accessible names through AT-SPI: ok")


main()
