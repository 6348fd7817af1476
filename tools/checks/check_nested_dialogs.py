#!/usr/bin/env python3
"""Finds every place where a modal dialog opens another modal loop, and every place where a pop-up menu opens,
and fails on one the program-end test does not end the program from and the list of places not reached does not
name.

A modal dialog class is one a function shows with DoModal or ShowModal (a local of the class, or the class's
own DoModal). A place is a function of such a class (a handler written as a lambda counts as the function
that binds it) that opens a modal loop: ShowMessageBox..., DoModal, ShowModal, the toolkit's file, folder and
colour dialogs, itself or through free functions that do (a member calling another member that does is the
same place, listed once as the one that opens it).

A pop-up menu place is a function of any class that pops a menu up: a wxMenu by PopupMenu or
GetPopupMenuSelectionFromUser, or a menu window of the program's own (a class named ...PopupMenu made with new),
itself or through free functions that do (ChoosePopupMenuCommand).

The program-end test (tests/gui/mainwin/programend/ProgramEndTest.cpp) names each place it reaches as a string
"CClass::Function" ("CClass::DoModal" names the dialog open on its own). The list nested_dialogs_not_reached.txt
beside this script names the others, one a line:
    CClass::Function | why the test does not reach it yet
Usage: check_nested_dialogs.py <source root> [--list]   (--list prints every place found)
"""
import os
import re
import sys

FOLDERS = ("app", "analysis", "controls", "ev", "evranges", "rangeeditor", "rangetools", "trainers", "common",
           "sharedobjects")
TEST_FILE = "tests/gui/mainwin/programend/ProgramEndTest.cpp"
NOT_REACHED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "nested_dialogs_not_reached.txt")

OPENS_LOOP = re.compile(r"\bShowMessageBox\w*\s*\(|\bDoModal\s*\(\s*\)|\bShowModal\s*\(\s*\)|"
                        r"\bwx(?:File|Dir|Colour)Dialog\b|\bwxGetTextFromUser\b|\bwxMessageBox\b")
POPS_MENU = re.compile(r"\bPopupMenu\s*\(|\bGetPopupMenuSelectionFromUser\s*\(|\bnew\s+C\w*PopupMenu\s*\(")
SIGNATURE = re.compile(r"(?:(\w+)::)?(~?\w+)\s*\((?:[^()]|\([^()]*\))*\)\s*(?:const)?\s*(?:override)?\s*(?::.*)?$")


def functions(root):
    """(path, class or "", name, body) of each function defined at the top level of a source file."""
    found = []
    for folder in FOLDERS:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if not name.endswith(".cpp"):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as source:
                    lines = source.read().split("\n")
                signature = []
                i = 0
                while i < len(lines):
                    line = lines[i]
                    if line == "{":  # the house format puts a function's braces on lines of their own
                        end = i + 1
                        while end < len(lines) and lines[end] != "}":
                            end += 1
                        match = SIGNATURE.search(" ".join(signature))
                        if match:
                            found.append((os.path.relpath(path, root), match.group(1) or "", match.group(2),
                                          "\n".join(lines[i + 1:end])))
                        signature = []
                        i = end + 1
                        continue
                    if not line.strip() or line.startswith(("}", "#", "//", "namespace")):
                        signature = []
                    else:
                        signature.append(line.strip())
                    i += 1
    return found


def calls(body, name):
    return re.search(r"(?<![\w.>:])" + re.escape(name) + r"\s*\(", body) is not None


def doing(defined, pattern):
    """(class or "", name) of every function whose body matches the pattern, or that calls a free function that
    does."""
    found = {(cls, name) for _, cls, name, body in defined if pattern.search(body)}
    changed = True
    while changed:
        changed = False
        free = {name for cls, name in found if not cls}
        for _, cls, name, body in defined:
            if (cls, name) not in found and any(calls(body, other) for other in free):
                found.add((cls, name))
                changed = True
    return found


def modal_classes(defined):
    """Every class a function shows with DoModal or ShowModal, or that defines its own DoModal."""
    modal = set()
    for _, cls, name, body in defined:
        if name == "DoModal" and cls:
            modal.add(cls)
        for match in re.finditer(r"\b(C\w+)\s+(\w+)\s*[({;]", body):
            if re.search(r"\b" + match.group(2) + r"\s*\.\s*(?:DoModal|ShowModal)\s*\(", body):
                modal.add(match.group(1))
    return modal


def find_places(root):
    """Sorted "CClass::Function" of every place where a modal dialog opens another modal loop."""
    defined = functions(root)
    opening = doing(defined, OPENS_LOOP)
    modal = modal_classes(defined)
    return sorted({cls + "::" + name for _, cls, name, _ in defined
                   if cls in modal and name != "DoModal" and (cls, name) in opening})


def find_menu_places(root):
    """Sorted "CClass::Function" of every place where a pop-up menu opens; a free function that pops one up is no
    place of its own but makes its callers places."""
    return sorted({cls + "::" + name for cls, name in doing(functions(root), POPS_MENU) if cls})


def main():
    args = [arg for arg in sys.argv[1:] if not arg.startswith("--")]
    if len(args) != 1 or not os.path.isfile(os.path.join(args[0], TEST_FILE)):
        print(__doc__.strip())
        return 2
    root = args[0]
    dialog_places = find_places(root)
    menu_places = find_menu_places(root)
    places = sorted(set(dialog_places) | set(menu_places))
    if "--list" in sys.argv:
        print("\n".join(places))
    with open(os.path.join(root, TEST_FILE), encoding="utf-8") as test:
        reached = set(re.findall(r'"(C\w+::~?\w+)"', test.read()))
    not_reached = {}
    with open(NOT_REACHED, encoding="utf-8") as listed:
        for line in listed:
            if line.strip() and not line.startswith("#"):
                place, _, reason = line.partition("|")
                not_reached[place.strip()] = reason.strip()
    errors = []
    for place in places:
        if place not in reached and place not in not_reached:
            kind = "pop-up menu" if place in menu_places and place not in dialog_places else "nested dialog"
            errors.append("%s not ended from in %s and not listed: %s" % (kind, TEST_FILE, place))
    for place in sorted(not_reached):
        if place not in places:
            errors.append("listed but no longer a nested dialog or a pop-up menu: %s" % place)
        elif place in reached:
            errors.append("listed but reached by the test: %s" % place)
    # "CClass::DoModal" names the state where that dialog is open over the main window.
    opened = {cls + "::DoModal" for cls in modal_classes(functions(root))}
    for place in sorted(reached - set(places) - opened):
        errors.append("the test names a place that is not found: %s" % place)
    for kind, found in (("a modal dialog opens another", dialog_places), ("a pop-up menu opens", menu_places)):
        print("%d places where %s: %d reached by the program-end test, %d listed as not reached" %
              (len(found), kind, len(reached & set(found)), len(set(not_reached) & set(found))))
    for error in errors:
        print(error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
