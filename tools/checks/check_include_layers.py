#!/usr/bin/env python3
"""Fails when a file includes a header of a layer above its own, when window folders include each other in a
cycle, when a file outside app/ includes app/, or when a window, control or model outside app/ reaches the
program-wide accessors instead of the window context it is handed; the window subsystems and their window tests
also reach none of the accessors of the layers below the context (WINDOW_ACCESSORS); and when any program code,
app/ included, registers or reads hidden input of the core (HIDDEN_CORE_INPUT). In tests/, only the tests of the
application (TESTS_OF_THE_APPLICATION) include app/ or reach the application object, and only the tests of app/'s
own windows (tests/gui/app/) reach the application's window context.

The layers, lowest first: platform/base; common; core/cards; the rest of core; the window-free models (<subsystem>/model);
platform/ui; common/ui; controls; sharedobjects (the window context); the window subsystems; app. The controls use
no model but their own. The window subsystems stand in one order (SUBSYSTEMS_BELOW): each includes only the
subsystems below it and never app/; what they need from the program comes through the window context.
The window tests of a window subsystem or of the controls (tests/gui/<folder>/) include what their folder may include
and the test helpers of their own and lower folders; what a test helper includes counts as included by the test.
Usage: check_include_layers.py <source root>
"""
import os
import re
import sys

MODELS = r"[a-z]+/model/"
CONTROLS = [r"platform/base/", r"common/", r"core/", r"controls/model/", r"platform/ui/", r"controls/"]
LOWER = [r"platform/base/", r"common/", r"core/", MODELS, r"platform/ui/", r"controls/", r"sharedobjects/"]

# The window subsystems each may include, besides its own folder and the layers below the windows.
SUBSYSTEMS_BELOW = {
    "rangetools": [],
    "rangeeditor": ["rangetools"],
    "analysis": ["rangetools", "rangeeditor"],
    "trainers": ["rangetools", "rangeeditor", "analysis"],
    "ev": ["rangetools"],
    "evranges": ["rangetools", "rangeeditor", "ev"],
}
WINDOW_FOLDERS = ["app"] + list(SUBSYSTEMS_BELOW)

# The program-wide accessors: only app/ (which creates the window context) calls them; everything else is handed
# the context or the objects it needs. The controls and drawing helpers are handed the font cache and the matrix
# drawing options and theme (the context's drawing) by the window that makes them.
DRAWING_ACCESSORS = re.compile(r"\b(GetDefaultFontContainer|SetDefaultFontContainer|GetMatrixDrawingOptions|"
                               r"GetCurrentMatrixTheme|SetMatrixDrawingOptionsSource|SetMatrixThemeSource)\b")
ACCESSORS = re.compile(r"\b(GetAppModel|GetWindowServices|GetMainWindowLink|GetSettingsStore|GetAppSettings|"
                       r"GetAppContext|GetBrantelApp|GetWindowContext)\b|" + DRAWING_ACCESSORS.pattern)
# Process-wide state the core once read as hidden input: range texts read their percentage tokens with the
# rankings, default ranking and decimals their caller hands in (RankingChoice), and their all-hands keyword is
# the one their caller makes them with; condition texts name playability profiles by the function their caller
# hands them. Nothing registers them.
HIDDEN_CORE_INPUT = re.compile(r"\b(SetHandRankingsSource|GetHandRankingsSource|GetLoadedRankingCount|"
                               r"SetDefaultKeyword|DefaultKeyword|SetPlayabilityNameSource|GetPlayabilityName)\b")
# The program-wide accessors of the layers below the window context: lower layers still use them, but the window
# subsystems (and their tests) take the main window and the range-tree parse object from the window context they
# are handed.
WINDOW_ACCESSORS = re.compile(r"\b(GetMainWindow|GetSharedRangeTreeItems)\b")
# The folders whose windows do not yet receive the window context (they still reach the accessors); the list
# only shrinks.
NOT_YET_HANDED_THE_CONTEXT = []
# The test folders that test the application itself: its window-free model, its windows and the main window
# with the windows it opens. They may include app/ and reach the application object (GetBrantelApp); every other
# test makes its windows over the context its fixture made (tests/support/WindowTestContext.h).
TESTS_OF_THE_APPLICATION = ["tests/app/", "tests/gui/app/", "tests/gui/mainwin/", "tests/gui/boardentry/",
                            "tests/gui/evaluation/", "tests/gui/keyboard/", "tests/gui/windows/",
                            "tests/gui/gallery/", "tests/gui/assistive/", "tests/fuzz/"]
# The test helpers of those tests that drive the application.
APPLICATION_TEST_HELPERS = ["tests/support/ImageServerForTest.h", "tests/support/MainDialogDrivers.h"]
# Only the tests of app/'s own windows reach the application's window context through app/.
APP_ONLY_ACCESSORS = re.compile(r"\b(GetAppModel|GetWindowServices|GetMainWindowLink|GetSettingsStore|"
                                r"GetAppSettings|GetAppContext|GetWindowContext)\b")
# The folders the build holds that are not the program's own code (tests, tools and benchmarks drive it from
# outside, data holds no code). Every other folder the top-level CMakeLists.txt adds is checked.
NOT_PROGRAM_CODE = ["tools", "data", "bench", "tests"]
# The layers below the window subsystems and app/ that are not window-free (their folders and models).
WINDOW_LAYERS = ["platform/ui", "common/ui", "controls", "sharedobjects"]
ADD_SUBDIRECTORY = re.compile(r"^\s*add_subdirectory\(\s*([\w/]+)\s*\)", re.M)


def build_folders(root):
    """The folders the top-level CMakeLists.txt adds, in its (dependency) order."""
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as cmake:
        return ADD_SUBDIRECTORY.findall(cmake.read())


def source_folders(root):
    """The top folders of the program's own code, in build order."""
    tops = []
    for folder in build_folders(root):
        top = folder.split("/", 1)[0]
        if top not in NOT_PROGRAM_CODE and top not in tops:
            tops.append(top)
    return tops


def check_build_order(root, faults):
    """Every folder the build adds has a known layer, and the build adds the subsystems and their models in an
    order their include rules agree with."""
    folders = build_folders(root)
    known = {"platform/base", "common", "core", "app", "app/model"} | set(WINDOW_LAYERS) | set(SUBSYSTEMS_BELOW) | {
        f"{name}/model" for name in list(SUBSYSTEMS_BELOW) + ["controls", "sharedobjects"]}
    for folder in folders:
        if folder.split("/", 1)[0] not in NOT_PROGRAM_CODE and folder not in known:
            faults.append(f"CMakeLists.txt: builds {folder}, a folder whose layer this check does not know")
    for name, lower in SUBSYSTEMS_BELOW.items():
        for below in lower:
            for suffix in ("", "/model"):
                if name + suffix in folders and below + suffix in folders and \
                        folders.index(below + suffix) > folders.index(name + suffix):
                    faults.append(f"CMakeLists.txt: builds {name + suffix} before {below + suffix}, which it uses")

# (pattern of the including file, patterns of the headers it may include), first match wins.
RULES = [
    (r"platform/base/", [r"platform/base/"]),
    (r"common/ui/", [r"platform/base/", r"common/(?!ui/)", r"platform/ui/", r"common/ui/"]),
    (r"common/", [r"platform/base/", r"common/(?!ui/)"]),
    (r"core/cards/", [r"platform/base/", r"common/(?!ui/)", r"core/cards/"]),
    (r"core/", [r"platform/base/", r"common/(?!ui/)", r"core/"]),
    (MODELS, [r"platform/base/", r"common/(?!ui/)", r"core/", MODELS]),
    (r"platform/ui/", [r"platform/base/", r"common/(?!ui/)", r"platform/ui/"]),
    (r"controls/", CONTROLS),
    (r"sharedobjects/", LOWER),
] + [(name + "/", LOWER + [name + "/"] + [below + "/" for below in lower])
     for name, lower in SUBSYSTEMS_BELOW.items()] + [
    (r"app/", [r".*"]),
]
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def model_allowed(rel, owner):
    """Whether a file may include a header of the model of folder owner: a model uses the controls' model, its
    own subsystem's and those of the subsystems below it; a window subsystem also the shared objects' model;
    the shared objects every subsystem's model; app/ everything."""
    top = rel.split("/", 1)[0]
    if top in ("platform", "core") or (top == "common"):
        return False
    if top in (owner, "app") or owner == "controls":
        return True
    if top == "sharedobjects":
        return owner in SUBSYSTEMS_BELOW
    if top in SUBSYSTEMS_BELOW:
        return owner in SUBSYSTEMS_BELOW[top] or (owner == "sharedobjects" and not re.match(MODELS, rel))
    return False


def allowed(rel, header):
    model = re.match(r"([a-z]+)/model/", header)
    if model:
        return model_allowed(rel, model.group(1))
    for pattern, headers in RULES:
        if re.match(pattern, rel):
            return any(re.match(h, header) for h in headers)
    return True


def project_includes(path):
    """(line number, header) of each project header the file includes (a path with a folder)."""
    found = []
    with open(path, encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if match and "/" in match.group(1):
                found.append((number, match.group(1)))
    return found


def test_helpers_allowed(folder):
    """The test headers the window tests of a folder may include."""
    lower = SUBSYSTEMS_BELOW.get(folder, [])
    return [r"tests/support/", r"tests/(?!gui/)", r"tests/gui/controls/"] + [
        f"tests/gui/{name}/" for name in [folder] + lower]


def check_window_tests(root, faults):
    """Window tests of the controls and of each subsystem reach no header above their folder, also through the
    test helpers they include. The controls' tests may fill them from any model."""
    for folder in ["controls"] + list(SUBSYSTEMS_BELOW):
        top = os.path.join(root, "tests", "gui", folder)
        helpers = test_helpers_allowed(folder)
        for name in sorted(os.listdir(top)) if os.path.isdir(top) else []:
            if not name.endswith((".h", ".cpp")):
                continue
            rel = f"tests/gui/{folder}/{name}"
            pending, seen = [rel], set()
            while pending:
                current = pending.pop()
                if current in seen or not os.path.isfile(os.path.join(root, current)):
                    continue
                seen.add(current)
                for number, header in project_includes(os.path.join(root, current)):
                    where = f"{rel}:{number}" if current == rel else f"{rel} (through {current}:{number})"
                    if header.startswith("tests/"):
                        if not any(re.match(h, header) for h in helpers):
                            faults.append(f"{where}: includes {header}, a test helper of a higher layer")
                        else:
                            pending.append(header)
                    elif not allowed(f"{folder}/test.cpp", header) and not (
                            folder == "controls" and re.match(MODELS, header)):
                        faults.append(f"{where}: includes {header} from a higher layer")


def check_tests(root, faults):
    """Tests of the lower layers include no app/ header and reach no program-wide accessor; the application's
    window context is reached only by the tests of app/'s windows."""
    top = os.path.join(root, "tests")
    for folder, _, files in os.walk(top):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            rel = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            window_tests = rel.split("/")[2] if rel.startswith("tests/gui/") and rel.count("/") > 2 else None
            of_the_application = rel in APPLICATION_TEST_HELPERS or any(
                rel.startswith(prefix) for prefix in TESTS_OF_THE_APPLICATION)
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    code = line.split("//", 1)[0]
                    match = INCLUDE.match(line)
                    if match and match.group(1).startswith("app/") and not of_the_application:
                        faults.append(f"{rel}:{number}: includes {match.group(1)}, but tests only the layers below "
                                      "the application")
                    elif not rel.startswith("tests/gui/app/") and APP_ONLY_ACCESSORS.search(code):
                        faults.append(f"{rel}:{number}: reaches a program-wide accessor instead of the context "
                                      "its fixture made")
                    elif DRAWING_ACCESSORS.search(code) or (window_tests in SUBSYSTEMS_BELOW
                                                            and WINDOW_ACCESSORS.search(code)):
                        faults.append(f"{rel}:{number}: reaches a program-wide accessor instead of the context "
                                      "its fixture made")
                    elif not of_the_application and ACCESSORS.search(code):
                        faults.append(f"{rel}:{number}: reaches the application object, but tests only the "
                                      "layers below the application")


def window_folder(path):
    """The window folder a file or header belongs to, its model included; None for the other layers."""
    top = path.split("/", 1)[0]
    return top if top in WINDOW_FOLDERS else None


def find_cycle(edges):
    """A cycle of the folder graph as a list of folders (first == last), or None."""
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for target in sorted(edges.get(node, ())):
            if state.get(target) == "open":
                return trail[trail.index(target):] + [target] if target in trail else [node, target, node]
            if target not in state:
                found = visit(target, trail + [target])
                if found:
                    return found
        state[node] = "done"
        return None

    for start in sorted(edges):
        if start not in state:
            found = visit(start, [start])
            if found:
                return found
    return None


def main(root):
    faults = []
    edges = {}
    check_build_order(root, faults)
    for top in source_folders(root):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        code = line.split("//", 1)[0]
                        if (top != "app" and not any(rel.startswith(folder + "/") for folder in NOT_YET_HANDED_THE_CONTEXT)
                                and (ACCESSORS.search(code) or (top in SUBSYSTEMS_BELOW and WINDOW_ACCESSORS.search(code)))):
                            faults.append(f"{rel}:{number}: calls a program-wide accessor instead of using the "
                                          "window context it is handed")
                        if HIDDEN_CORE_INPUT.search(code):
                            faults.append(f"{rel}:{number}: registers or reads a process-wide input of the core "
                                          "instead of handing the reader a RankingChoice or a keyword")
                        match = INCLUDE.match(line)
                        # Only project headers (a path with a folder); generated and system ones pass.
                        if not match or "/" not in match.group(1):
                            continue
                        if not allowed(rel, match.group(1)):
                            faults.append(f"{rel}:{number}: includes {match.group(1)} from a higher layer")
                        source, target = window_folder(rel), window_folder(match.group(1))
                        if source and target and source != target:
                            edges.setdefault(source, set()).add(target)
    check_window_tests(root, faults)
    check_tests(root, faults)
    cycle = find_cycle(edges)
    if cycle:
        faults.append("window folders include each other in a cycle: " + " -> ".join(cycle))
    for fault in faults:
        print(fault)
    print(f"{len(faults)} includes from a lower layer to a higher one, cycles between window folders or "
          "program-wide accessors outside app/ or hidden input of the core")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
