#!/usr/bin/python3
"""Quillary as a screen reader meets it, over the desktop accessibility bus.

Starts the application, waits for it on the bus and walks its accessible tree: the dashboard
frame, then the settings screen and a table, a form, a chart and the calendar page, each reached
by pressing main-menu entries found by role and name (the names come from the English
catalogue). On every page: each element a user can act on (it has an action or can take the
focus) has a name and a role other than filler, and no menu entry is exposed as a filler or
named twice. Each press must select its entry and change the page.

Exit status: 0 passed, 1 failed, 77 skipped (no accessibility bus or client library).
Run inside a session bus with a display, as run_atspi_walk.sh does.
"""

import argparse
import json
import subprocess
import sys
import time

SKIP = 77

try:
    import pyatspi
except ImportError:
    print("SKIP: the accessibility client library (python3-pyatspi) is not installed")
    sys.exit(SKIP)

# Pages to walk: a name for the report and the catalogue keys of the menu entries pressed, in
# order, to reach it from the previous page (a group first, then its entry).
PAGES = [
    ("dashboard frame", []),
    ("settings screen", ["menu.layouts", "menu.themeCustomization"]),
    ("table page", ["menu.tables", "menu.dataTable"]),
    ("form page", ["menu.forms", "menu.baseInputs"]),
    ("chart page", ["menu.charts"]),
    ("calendar page", ["menu.calendar"]),
]

# Roles a menu entry may take: something a user can press or expand.
ENTRY_ROLES = {
    pyatspi.ROLE_TREE_ITEM,
    pyatspi.ROLE_TABLE_CELL,  # how the bridge exposes a tree item
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_LIST_ITEM,
}
# What a reader calls a filler: nothing to use.
FILLER_ROLES = {pyatspi.ROLE_FILLER, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID}

# Roles a reader announces well enough without a name: a scroll bar is read as its orientation
# and position.
UNNAMED_ROLES = {pyatspi.ROLE_SCROLL_BAR}

APPEAR_SECONDS = 25
PAGE_SECONDS = 20


class Node:
    """One visible element of the tree, read once."""

    __slots__ = ("acc", "path", "index", "role", "name", "states", "actions")

    def __init__(self, acc, path, index, states):
        self.acc = acc
        self.path = path  # roles and names from the frame down, for reports
        self.index = index  # child indices from the frame down
        self.states = states
        self.role = acc.getRole()
        self.name = (acc.name or "").strip()
        try:
            action = acc.queryAction()
            self.actions = [action.getName(i) for i in range(action.nActions)]
        except NotImplementedError:
            self.actions = []

    @property
    def actionable(self):
        return bool(self.actions) or self.states.contains(pyatspi.STATE_FOCUSABLE)

    def describe(self):
        shown = " > ".join(self.path[-6:])
        more = "... > " if len(self.path) > 6 else ""
        return (f"{self.acc.getRoleName()} {self.name!r} (actions {self.actions}) "
                f"at {more}{shown}")


def label(acc):
    return f"{acc.getRoleName()} {(acc.name or '').strip()!r}"


def walk(root):
    """The visible elements under root (a node or an element), depth first, with their paths."""
    found = []

    def visit(acc, path, index):
        if acc is None or len(index) > 80:
            return
        try:
            states = acc.getState()
            if not states.contains(pyatspi.STATE_VISIBLE):
                return
            node = Node(acc, path + [label(acc)], index, states)
        except Exception:  # the element went away while it was read
            return
        found.append(node)
        for i in range(acc.childCount):
            try:
                child = acc.getChildAtIndex(i)
            except Exception:
                continue
            visit(child, node.path, index + (i,))

    if isinstance(root, Node):
        visit(root.acc, root.path[:-1], root.index)
    else:
        visit(root, [], ())
    return found


def find_application(pid, deadline):
    desktop = pyatspi.Registry.getDesktop(0)
    while time.monotonic() < deadline:
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                continue
        time.sleep(0.2)
    return None


class Walker:
    def __init__(self, app, catalogue):
        self.app = app
        self.catalogue = catalogue
        menu = catalogue.get("menu", {})
        self.menu_names = {v.strip() for v in menu.values() if isinstance(v, str)}
        self.faults = {}  # what was found -> the pages it was found on

    def fault(self, page, what):
        self.faults.setdefault(what, []).append(page)

    def text(self, key):
        value = self.catalogue
        for part in key.split("."):
            value = value[part]
        return value

    def frame(self):
        for i in range(self.app.childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and child.getRole() == pyatspi.ROLE_FRAME:
                return child
        raise RuntimeError("the application shows no frame")

    def snapshot(self):
        return walk(self.frame())

    def menu(self, nodes):
        """The smallest part of the tree that holds every main-menu entry, or None."""
        top = [n.index for n in nodes if n.role in ENTRY_ROLES and n.name in self.menu_names]
        if not top:
            return None
        prefix = top[0][:-1]
        for index in top[1:]:
            i = 0
            while i < len(prefix) and i < len(index) - 1 and prefix[i] == index[i]:
                i += 1
            prefix = prefix[:i]
        return next(n for n in nodes if n.index == prefix)

    def page_signature(self, nodes):
        """The page outside the menu, as roles and names."""
        menu = self.menu(nodes)
        cut = menu.index if menu else None
        return tuple(
            (n.role, n.name) for n in nodes if cut is None or n.index[: len(cut)] != cut
        )

    def wait_for_page(self, before, deadline):
        """Walks until the page differs from `before` and two walks in a row read the same.
        Returns the last walk."""
        last = None
        while time.monotonic() < deadline:
            nodes = self.snapshot()
            signature = self.page_signature(nodes)
            if signature != before and signature == last and self.menu(nodes):
                return nodes
            last = signature
            time.sleep(0.2)
        return None

    def check(self, page, nodes):
        menu = self.menu(nodes)
        if menu is None:
            self.fault(page, "no main-menu entry found as a tree, menu or list item")
        for n in nodes:
            if n.actionable and not n.name and n.role not in UNNAMED_ROLES:
                self.fault(page, f"no name: {n.describe()}")
            if n.actionable and n.role in FILLER_ROLES:
                self.fault(page, f"actionable filler: {n.describe()}")
            # In the menu an entry's label belongs to the entry alone: on a filler the entry
            # cannot be pressed, on what holds or is inside it a reader says it twice.
            in_menu = menu is not None and n.index[: len(menu.index)] == menu.index
            if in_menu and n.name in self.menu_names and n.role not in ENTRY_ROLES:
                what = "as filler" if n.role in FILLER_ROLES else "twice, once not as an entry"
                self.fault(page, f"menu entry exposed {what}: {n.describe()}")

    def press(self, page, key, nodes):
        """Presses the menu entry named by the catalogue key. Returns the page walked after the
        press, or None (a fault is recorded) when the entry is missing or the press does
        nothing."""
        name = self.text(key)
        menu = self.menu(nodes)
        found = [
            n
            for n in (walk(menu) if menu else nodes)
            if n.role in ENTRY_ROLES and n.name == name and n.actions
        ]
        if not found:
            named = [n.describe() for n in self.snapshot() if n.name == name]
            self.fault(
                page,
                f"no menu entry {name!r} with a tree, menu or list item role and an action;"
                f" elements of that name: {named or 'none'}",
            )
            return None
        entry = found[0]
        wanted = next(
            (a for a in ("Press", "ShowMenu", "Toggle") if a in entry.actions), entry.actions[0]
        )
        expandable = entry.states.contains(pyatspi.STATE_EXPANDABLE)
        before = self.page_signature(nodes)
        entry.acc.queryAction().doAction(entry.actions.index(wanted))
        deadline = time.monotonic() + PAGE_SECONDS
        # A group shows its entries; an entry becomes the menu's choice and opens its page.
        wanted_state = pyatspi.STATE_EXPANDED if expandable else pyatspi.STATE_SELECTED
        while time.monotonic() < deadline:
            if entry.acc.getState().contains(wanted_state):
                break
            time.sleep(0.1)
        else:
            what = "expand" if expandable else "become selected"
            self.fault(page, f"pressing {entry.describe()} did not {what} it")
            return None
        if expandable:
            if entry.acc.childCount == 0:
                self.fault(page, f"{entry.describe()} expanded shows no entries")
                return None
            return nodes
        after = self.wait_for_page(before, deadline)
        if after is None:
            self.fault(page, f"pressing {entry.describe()} did not change the page")
        return after

    def wait_for_menu(self, deadline):
        """The first page once the menu is on it and it stays the same for two walks."""
        return self.wait_for_page(None, deadline)


def dump(nodes, out):
    for n in nodes:
        flags = []
        for state, text in (
            (pyatspi.STATE_FOCUSABLE, "focusable"),
            (pyatspi.STATE_SHOWING, "showing"),
            (pyatspi.STATE_EXPANDABLE, "expandable"),
            (pyatspi.STATE_EXPANDED, "expanded"),
            (pyatspi.STATE_SELECTED, "selected"),
        ):
            if n.states.contains(state):
                flags.append(text)
        indent = "  " * (len(n.path) - 1)
        out.write(f"{indent}{n.acc.getRoleName()} {n.name!r} {n.actions} {flags}\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the application binary")
    parser.add_argument("--catalogue", required=True, help="the English text catalogue")
    parser.add_argument("--log", required=True, help="where the application's output goes")
    parser.add_argument("--dump", help="write each page's tree to this file")
    args = parser.parse_args()

    with open(args.catalogue, encoding="utf-8") as f:
        catalogue = json.load(f)

    try:
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.childCount
    except Exception as error:
        print(f"SKIP: the accessibility registry does not answer ({error})")
        return SKIP

    started = time.monotonic()
    log = open(args.log, "wb")
    app_process = subprocess.Popen([args.app], stdout=log, stderr=subprocess.STDOUT)
    try:
        app = find_application(app_process.pid, time.monotonic() + APPEAR_SECONDS)
        if app is None:
            code = app_process.poll()
            state = "is running" if code is None else f"ended with status {code}"
            print(f"FAIL: the application ({state}) did not appear on the accessibility bus "
                  f"within {APPEAR_SECONDS} s")
            return 1
        walker = Walker(app, catalogue)
        # The splash screen comes first; the frame follows with its menu.
        nodes = walker.wait_for_menu(time.monotonic() + APPEAR_SECONDS)
        if nodes is None:
            print(f"FAIL: no main-menu entry appeared within {APPEAR_SECONDS} s; the page shows:")
            for n in walker.snapshot():
                print(f"  {n.describe()}")
            return 1
        out = open(args.dump, "w", encoding="utf-8") if args.dump else None
        walked = 0
        for page, keys in PAGES:
            for key in keys:
                nodes = walker.press(page, key, nodes)
                if nodes is None:
                    break
            if nodes is None:
                break
            walked += len(nodes)
            if out:
                out.write(f"== {page}\n")
                dump(nodes, out)
            walker.check(page, nodes)
        if out:
            out.close()
        seconds = time.monotonic() - started
        if walker.faults:
            print(f"FAIL: {len(walker.faults)} fault(s) found by the accessibility walk:")
            for fault, pages in walker.faults.items():
                print(f"  [{', '.join(pages)}] {fault}")
            return 1
        print(f"Accessibility walk of {len(PAGES)} pages ({walked} visible elements) found no "
              f"fault in {seconds:.1f} s")
        return 0
    finally:
        app_process.terminate()
        try:
            app_process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            app_process.kill()
            app_process.wait()


if __name__ == "__main__":
    sys.exit(main())
