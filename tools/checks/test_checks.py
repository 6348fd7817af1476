#!/usr/bin/env python3
"""Plants each kind of fault the source checks exist for in a scratch copy of the tree and expects the check to
name it; the unplanted copy passes. Usage: test_checks.py <source root> [<build folder>]
With a configured build folder the header and source checks are tried too, on headers and sources with and without
their faults (the source check with clang 14).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

CHECKS = os.path.dirname(os.path.abspath(__file__))
LAYERS = "check_include_layers.py"
SETTINGS = "check_settings_use.py"
WAITS = "check_fixed_waits.py"
NESTED = "check_nested_dialogs.py"
COST = "check_ev_cost.py"

# (what is planted, check, file, text added, where: "top" or "end", expected fault (a regular expression))
PLANTS = [
    ("an accessor in a window subsystem", LAYERS, "trainers/SnakeDialog.cpp",
     "static auto& s_context = GetWindowContext();", "end",
     r"trainers/SnakeDialog\.cpp:\d+: calls a program-wide accessor"),
    ("the main window reached past the context in a window subsystem", LAYERS, "trainers/SnakeDialog.cpp",
     "static wxWindow* s_pMain = GetMainWindow();", "end",
     r"trainers/SnakeDialog\.cpp:\d+: calls a program-wide accessor"),
    ("the font cache reached past the context in a window test", LAYERS, "tests/gui/ev/TreePointerTest.cpp",
     "static auto& s_fonts = GetDefaultFontContainer();", "end",
     r"tests/gui/ev/TreePointerTest\.cpp:\d+: reaches a program-wide accessor"),
    ("the font cache reached by a control", LAYERS, "controls/OwnerdrawedGraph.cpp",
     "static auto& s_fonts = GetDefaultFontContainer();", "end",
     r"controls/OwnerdrawedGraph\.cpp:\d+: calls a program-wide accessor"),
    ("the font cache reached by a drawing helper", LAYERS, "common/ui/Drawing.cpp",
     "static auto& s_fonts = GetDefaultFontContainer();", "end",
     r"common/ui/Drawing\.cpp:\d+: calls a program-wide accessor"),
    ("the matrix drawing options read by a control", LAYERS, "controls/OwnerDrawButton.cpp",
     "static int s_nMethod = GetMatrixDrawingOptions().nDrawingMethod;", "end",
     r"controls/OwnerDrawButton\.cpp:\d+: calls a program-wide accessor"),
    ("the matrix theme read by a control", LAYERS, "controls/PPHtmlDrawerMatrix.cpp",
     "static MatrixTheme s_theme = GetCurrentMatrixTheme();", "end",
     r"controls/PPHtmlDrawerMatrix\.cpp:\d+: calls a program-wide accessor"),
    ("a matrix-option source installed by the shared objects", LAYERS, "sharedobjects/WindowApp.cpp",
     "void Planted() { SetMatrixDrawingOptionsSource(nullptr); }", "end",
     r"sharedobjects/WindowApp\.cpp:\d+: calls a program-wide accessor"),
    ("the matrix theme read in a controls test", LAYERS, "tests/gui/controls/HtmlMatrixCellTest.cpp",
     "static MatrixTheme s_theme = GetCurrentMatrixTheme();", "end",
     r"tests/gui/controls/HtmlMatrixCellTest\.cpp:\d+: reaches a program-wide accessor"),
    ("an app/ include in a window subsystem", LAYERS, "trainers/SnakeDialog.cpp",
     '#include "app/BrantelApp.h"', "top",
     r"trainers/SnakeDialog\.cpp:1: includes app/BrantelApp\.h from a higher layer"),
    ("a model including app/'s model", LAYERS, "rangeeditor/model/AutoGrouping.h",
     '#include "app/model/MainDialogTooltips.h"', "end",
     r"rangeeditor/model/AutoGrouping\.h:\d+: includes app/model/MainDialogTooltips\.h from a higher layer"),
    ("a model including a higher subsystem's model", LAYERS, "rangetools/model/HeatmapBounds.h",
     '#include "analysis/model/HeatmapModel.h"', "end",
     r"rangetools/model/HeatmapBounds\.h:\d+: includes analysis/model/HeatmapModel\.h from a higher layer"),
    ("a window including a higher subsystem's model", LAYERS, "ev/MainFrameEV.cpp",
     '#include "evranges/model/RangeTextInput.h"', "top",
     r"ev/MainFrameEV\.cpp:1: includes evranges/model/RangeTextInput\.h from a higher layer"),
    ("two window folders including each other", LAYERS, "rangeeditor/HandRangeEquityPage.cpp",
     '#include "analysis/model/HeatmapSelection.h"', "top",
     r"window folders include each other in a cycle: (analysis -> rangeeditor -> analysis|"
     r"rangeeditor -> analysis -> rangeeditor)"),
    ("a process-wide rankings source in the core", LAYERS, "core/range/HandRangeBaseRankings.cpp",
     "const CHandRankingsSource* GetHandRankingsSource();", "end",
     r"core/range/HandRangeBaseRankings\.cpp:\d+: registers or reads a process-wide input of the core"),
    ("a rankings source registered by the application", LAYERS, "app/BrantelApp.cpp",
     "void Planted(CHandRankingsSource* p) { SetHandRankingsSource(p); }", "end",
     r"app/BrantelApp\.cpp:\d+: registers or reads a process-wide input of the core"),
    ("a process-wide all-hands keyword set by the application", LAYERS, "sharedobjects/WindowApp.cpp",
     'void Planted() { CHandRangeBase::SetDefaultKeyword("random"); }', "end",
     r"sharedobjects/WindowApp\.cpp:\d+: registers or reads a process-wide input of the core"),
    ("a range model reading the process-wide all-hands keyword", LAYERS, "ev/model/EVTreeEditor.cpp",
     "const std::string& Planted() { return CHandRangeBase::DefaultKeyword(); }", "end",
     r"ev/model/EVTreeEditor\.cpp:\d+: registers or reads a process-wide input of the core"),
    ("a process-wide playability-name source set by the shared objects", LAYERS,
     "sharedobjects/model/SharedObjects.cpp", "void Planted() { SetPlayabilityNameSource(nullptr); }", "end",
     r"sharedobjects/model/SharedObjects\.cpp:\d+: registers or reads a process-wide input of the core"),
    ("a folder the build adds that the check does not know", LAYERS, "CMakeLists.txt",
     "add_subdirectory(handhistories)", "end",
     r"CMakeLists\.txt: builds handhistories, a folder whose layer this check does not know"),
    ("a literal key of a declared setting", SETTINGS, "ev/SettingsDialogEV.cpp",
     'void Planted(CIniProfile& p) { p.WriteInt(s_pszSection, "EVIterations", 1); }', "end",
     r'ev/SettingsDialogEV\.cpp:\d+: names the declared setting "EVIterations" by its text'),
    ("a literal section and key of a declared setting", SETTINGS, "analysis/FlopFilterDialog.cpp",
     'int Planted(const CIniProfile& p) { return p.GetInt("Global", "Decimals", 0); }', "end",
     r'analysis/FlopFilterDialog\.cpp:\d+: names the declared setting "Decimals" by its text'),
    ("a settings member set directly", SETTINGS, "app/BrantelDlgHistory.cpp",
     "void Planted(CAppSettings& s) { s.m_nDecimals = 2; }", "end",
     r"app/BrantelDlgHistory\.cpp:\d+: sets the settings record's m_nDecimals directly"),
    ("a record setting read from the file", SETTINGS, "evranges/HandRangeDialogEVPreflop.cpp",
     "int Planted(const CIniProfile& p) { return p.Read(Setting::ColorTheme); }", "end",
     r"evranges/HandRangeDialogEVPreflop\.cpp:\d+: reads ColorTheme from the file beside the settings record"),
    ("a fixed wait in a window test", WAITS, "tests/gui/ev/TreePointerTest.cpp",
     "void Planted()\n{\n    RunEventsFor(500);\n}", "end",
     r"tests/gui/ev/TreePointerTest\.cpp:\d+: 500 ms, waits a fixed time instead of for an event"),
    ("a short limit on a wait for what must happen", WAITS, "tests/gui/ev/TreePointerTest.cpp",
     "void Planted(wxWindow* p) {\n    EXPECT_TRUE(WaitFor([&] { return p->IsShown(); },\n                        3000));\n}",
     "end", r"tests/gui/ev/TreePointerTest\.cpp:\d+: waits at most 3000 ms for what must happen"),
    ("a pointer move that waits for the pointer to leave", WAITS, "tests/gui/ev/TreePointerTest.cpp",
     "void Planted()\n{\n    CWindowManager::Run(\"xdotool mousemove --sync 10 10 click 1\");\n}", "end",
     r"tests/gui/ev/TreePointerTest\.cpp:\d+: 15000 ms, waits a fixed time instead of for an event"),
    ("a pop-up menu the program-end test neither reaches nor lists", NESTED, "analysis/FlopFilterDialogCommands.cpp",
     "void CFlopFilterDialog::PlantedMenu()\n{\n    wxMenu menu;\n    PopupMenu(&menu);\n}", "end",
     r"pop-up menu not ended from in \S+ and not listed: CFlopFilterDialog::PlantedMenu"),
    ("a menu window of the program's own the program-end test neither reaches nor lists", NESTED,
     "ev/ChildFormViewEVEdit.cpp",
     "void CChildFormViewEV::PlantedMenu()\n{\n    m_pPopup = new CEVPopupMenu(this, {}, {});\n}", "end",
     r"pop-up menu not ended from in \S+ and not listed: CChildFormViewEV::PlantedMenu"),
    ("a dialog over a dialog the program-end test neither reaches nor lists", NESTED,
     "analysis/FlopFilterDialogCommands.cpp",
     "void CFlopFilterDialog::PlantedBox()\n{\n    ShowMessageBox(this, \"planted\");\n}", "end",
     r"nested dialog not ended from in \S+ and not listed: CFlopFilterDialog::PlantedBox"),
    ("a pop-up menu the main window's menu helper opens", NESTED, "app/HistoryDialog.cpp",
     "void CHistoryDialog::PlantedMenu()\n{\n    wxMenu menu;\n    ChoosePopupMenuCommand(this, menu, wxPoint());\n}",
     "end", r"pop-up menu not ended from in \S+ and not listed: CHistoryDialog::PlantedMenu"),
    ("a pop-up menu whose choice is awaited", NESTED, "analysis/FlopFilterDialogCommands.cpp",
     "void CFlopFilterDialog::PlantedMenu()\n{\n    wxMenu menu;\n    GetPopupMenuSelectionFromUser(menu);\n}", "end",
     r"pop-up menu not ended from in \S+ and not listed: CFlopFilterDialog::PlantedMenu"),
]

HEADERS = "check_headers.py"
# (what is planted, header, old text, new text, expected fault): each header compiled on its own in a scratch
# copy of the tree, with the options of a configured build (the second argument).
HEADER_PLANTS = [
    ("a header that names std::string without <string>", "common/PlantedHeader.h", None,
     "#pragma once\n\nstd::string PlantedName();\n",
     r"common/PlantedHeader\.h: does not compile on its own\n.*string"),
    ("a model header that uses size_t without <cstddef>", "ev/model/EVShowdownDeals.h", "#include <cstddef>\n", "",
     r"ev/model/EVShowdownDeals\.h: does not compile on its own\n.*size_t"),
    ("a window header that uses a class it only declares", "controls/PPToolTip.h", "#include <wx/window.h>\n",
     "class wxWindow;\n", r"controls/PPToolTip\.h: does not compile on its own\n.*wxWindow"),
]

SOURCES = "check_sources.py"
# (what is planted, source, text added at its end, expected fault): each source compiled on its own with clang 14,
# syntax only, in a scratch copy of the tree with the options of a configured build (the second argument).
SOURCE_PLANTS = [
    ("a source that uses a standard container it does not include", "core/cards/Deck.cpp",
     "static std::deque<int> s_planted;", r"core/cards/Deck\.cpp:\d+:\d+: error: .*deque"),
    ("a structured binding captured by a lambda, which clang 14 rejects", "core/cards/Deck.cpp",
     "#include <utility>\nint PlantedSum()\n{\n    auto [a, b] = std::pair<int, int>(1, 2);\n"
     "    return [&] { return a + b; }();\n}",
     r"core/cards/Deck\.cpp:\d+:\d+: error: reference to local binding 'a'"),
]

# The checks run without a source root: each says how it is used and ends without a traceback.
WITHOUT_ROOT = [NESTED]


def run(check, *args, cwd=None):
    result = subprocess.run([sys.executable, os.path.join(CHECKS, check), *args], capture_output=True, text=True,
                            cwd=cwd)
    return result.returncode, result.stdout + result.stderr


def plant(root, rel, text, where):
    """Adds the text to the file; returns the file's old content."""
    path = os.path.join(root, rel)
    with open(path, encoding="utf-8") as source:
        old = source.read()
    content = text + "\n" + old if where == "top" else old.rstrip("\n") + "\n" + text + "\n"
    with open(path, "w", encoding="utf-8") as source:
        source.write(content)
    return old


def plant_header(root, rel, old_text, new_text):
    """Writes the planted header, or replaces a text in one; returns the file's old content (None: new)."""
    path = os.path.join(root, rel)
    if old_text is None:
        with open(path, "w", encoding="utf-8") as header:
            header.write(new_text)
        return None
    with open(path, encoding="utf-8") as header:
        old = header.read()
    if old_text not in old:
        raise ValueError(f"{rel} does not hold {old_text!r}")
    with open(path, "w", encoding="utf-8") as header:
        header.write(old.replace(old_text, new_text, 1))
    return old


def check_header_plants(copy, build, failures):
    """Each header of HEADER_PLANTS passes as it is and fails with its plant."""
    headers = [rel for _, rel, old_text, _, _ in HEADER_PLANTS if old_text is not None]
    code, output = run(HEADERS, build, copy, "--jobs", "2", *headers)
    if code != 0:
        failures.append(f"{HEADERS} fails on the unplanted headers:\n{output}")
    for name, rel, old_text, new_text, expected in HEADER_PLANTS:
        old = plant_header(copy, rel, old_text, new_text)
        code, output = run(HEADERS, build, copy, rel)
        if old is None:
            os.remove(os.path.join(copy, rel))
        else:
            with open(os.path.join(copy, rel), "w", encoding="utf-8") as header:
                header.write(old)
        if code == 0 or not re.search(expected, output, re.S):
            failures.append(f"{HEADERS} does not find {name} (exit {code}, expected /{expected}/):\n{output}")
        else:
            print(f"found: {name}")


def check_cost_plants(root, build, failures):
    """The cost check passes at the figure it stored and names a tree that costs more than 3 % over its figure."""
    bench = os.path.join(build, "bin", "brantel-bench")
    if not os.path.exists(bench):
        return
    with tempfile.TemporaryDirectory() as scratch:
        stored = os.path.join(scratch, "figures.txt")
        tree = "tests/ev/model/data/heads-up-known-flop.bev"
        with open(stored, "w") as f:
            f.write("0 %s --iterations 1\n" % tree)
        base = ["--source", root, "--stored", stored]
        code, output = run(COST, bench, "--store", *base)
        if code != 0:
            failures.append(f"{COST} cannot store the figure of {tree}:\n{output}")
            return
        code, output = run(COST, bench, *base)
        if code != 0:
            failures.append(f"{COST} fails at the figure it stored:\n{output}")
        with open(stored) as f:
            text = f.read()
        figure = int(re.search(r"^(\d+) ", text, re.M).group(1))
        with open(stored, "w") as f:
            f.write(text.replace(str(figure), str(int(figure / 1.05))))
        code, output = run(COST, bench, *base)
        if code == 0 or not re.search(re.escape(tree) + r".*more than 3 % over the stored figure", output):
            failures.append(f"{COST} does not find a tree 5 % over its figure (exit {code}):\n{output}")
        else:
            print("found: a tree 5 % over its stored cost")


def check_source_plants(copy, build, failures):
    """Each source of SOURCE_PLANTS passes as it is and fails with its plant."""
    options = ["--compiler", "clang++-14", "--jobs", "2"]
    sources = sorted({rel for _, rel, _, _ in SOURCE_PLANTS})
    code, output = run(SOURCES, build, copy, *options, *sources)
    if code != 0:
        failures.append(f"{SOURCES} fails on the unplanted sources:\n{output}")
    for name, rel, text, expected in SOURCE_PLANTS:
        old = plant(copy, rel, text, "end")
        code, output = run(SOURCES, build, copy, *options, rel)
        with open(os.path.join(copy, rel), "w", encoding="utf-8") as source:
            source.write(old)
        if code == 0 or not re.search(expected, output):
            failures.append(f"{SOURCES} does not find {name} (exit {code}, expected /{expected}/):\n{output}")
        else:
            print(f"found: {name}")


def main(root, build=None):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, "tree")
        # Only what the checks read: the build's folder list and the sources.
        ignore = shutil.ignore_patterns(".git", "build", "build-*", "data", "resources", "*.png", "*.bin")
        shutil.copytree(root, copy, ignore=ignore)
        for check in (LAYERS, SETTINGS, WAITS, NESTED):
            code, output = run(check, copy)
            if code != 0:
                failures.append(f"{check} fails on the unplanted tree:\n{output}")
        for name, check, rel, text, where, expected in PLANTS:
            old = plant(copy, rel, text, where)
            code, output = run(check, copy)
            with open(os.path.join(copy, rel), "w", encoding="utf-8") as source:
                source.write(old)
            if code == 0 or not re.search(expected, output):
                failures.append(f"{check} does not find {name} (exit {code}, expected /{expected}/):\n{output}")
            else:
                print(f"found: {name}")
        if build:
            check_header_plants(copy, build, failures)
            check_cost_plants(os.path.abspath(root), build, failures)
            check_source_plants(copy, build, failures)
        for check in WITHOUT_ROOT:
            code, output = run(check, cwd=scratch)
            if code == 0 or "Usage:" not in output or "Traceback" in output:
                failures.append(f"{check} without a source root does not say its usage (exit {code}):\n{output}")
    for failure in failures:
        print(failure)
    planted = len(PLANTS) + (len(HEADER_PLANTS) + len(SOURCE_PLANTS) if build else 0)
    print(f"{planted - len([f for f in failures if 'does not find' in f])} of {planted} planted faults found")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else ".", sys.argv[2] if len(sys.argv) > 2 else None))
