#!/usr/bin/env python3
"""Lists the fixed waits longer than 50 ms in the tests and fails on any the allow-list does not name.

A fixed wait sleeps or runs the event loop for a set time instead of waiting for the event it means:
RunEventsFor(n), HandlePendingEvents(n), wxMilliSleep, wxMicroSleep, wxSleep, usleep, sleep_for, loops
that sleep a fixed number of times, and xdotool's "mousemove --sync" (15 s where the pointer already rests). A wait whose length is not a literal counts as long. HandlePendingEvents()
and WaitFor(...) wait for events and are not listed.

The allow-list (fixed_waits_allowed.txt beside this script) names each wait that stays, one a line:
    <path below the source root> | <the wait's code line, trimmed> | <why it cannot wait for an event>
It also fails on a WaitFor(..., n) whose literal limit is under the event limit (kEventLimit, 20 s) unless its
result is asserted false: a wait for something that must happen may take that long on a busy machine, and a
wait that ends when the condition holds costs nothing for the longer limit. A short limit is for a watch that
nothing happens (EXPECT_FALSE / ASSERT_FALSE) or a line on the allow-list.

Usage: check_fixed_waits.py <source root> [--all]   (--all lists the shorter fixed waits too)
"""
import os
import re
import sys

LIMIT_MS = 50
SOURCES = (".cpp", ".h")

# (pattern, milliseconds from the match); a pattern's first group is the length as written.
CALLS = [
    (re.compile(r"\b(?:RunEventsFor|HandlePendingEvents)\(\s*([^()]+?)\s*\)"), 1),
    (re.compile(r"\bwxMilliSleep\(\s*([^()]+?)\s*\)"), 1),
    (re.compile(r"\bwxMicroSleep\(\s*([^()]+?)\s*\)"), 0.001),
    (re.compile(r"\busleep\(\s*(.+?)\s*\)\s*;"), 0.001),
    (re.compile(r"\bwxSleep\(\s*([^()]+?)\s*\)"), 1000),
    (re.compile(r"(?<![\w:.])sleep\(\s*([^()]+?)\s*\)"), 1000),
    (re.compile(r"\bsleep_for\(\s*std::chrono::milliseconds\(\s*([^()]+?)\s*\)\s*\)"), 1),
    (re.compile(r"\bsleep_for\(\s*std::chrono::seconds\(\s*([^()]+?)\s*\)\s*\)"), 1000),
    (re.compile(r"\bsleep_for\(\s*(\d+)ms\s*\)"), 1),
]
# xdotool's "mousemove --sync" waits until the pointer has left where it was: 500 tries 30 ms apart (15 s, far
# longer on a busy machine) when the pointer already rests at the place.
POINTER_SYNC = re.compile(r"mousemove\s+--sync\b")
POINTER_SYNC_MS = 15000
# A loop that runs a fixed number of times (for (...; i < N; ...) with no other condition) and does nothing but
# sleep and handle events.
FIXED_LOOP = re.compile(r"\bfor\s*\([^;]*;\s*\w+\s*<\s*([^;&|]+?)\s*;[^;]*\)")
IDLE_STATEMENT = re.compile(r"^(wxYield\(\)|\w*Pending\w*\(\)|wx(The)?App->(Yield|ProcessIdle|ProcessPendingEvents)\([^;]*\)|.*[sS]leep.*\))$")
EVENT_LIMIT_MS = 20000
WAIT_FOR = re.compile(r"\bWaitFor\(")
ASSERTED_FALSE = re.compile(r"\b(?:EXPECT|ASSERT)_FALSE\(\s*$")
DEFINITION = re.compile(r"^\s*(?:inline\s+)?(?:void|bool)\s+\w+\s*\(")


def length(text, scale):
    """Milliseconds of a literal length, None when the length is not a literal."""
    text = text.strip().rstrip("uUlL")
    for cast in ("useconds_t(", "static_cast<useconds_t>("):
        if text.startswith(cast) and text.endswith(")"):
            text = text[len(cast):-1]
    return int(text) * scale if re.fullmatch(r"\d+", text) else None


def strip_comment(line):
    return re.sub(r"//.*", "", line)


def waits_in_line(line):
    """(milliseconds or None, code) of each fixed wait on the line."""
    found = []
    code = strip_comment(line)
    for pattern, scale in CALLS:
        for match in pattern.finditer(code):
            found.append(length(match.group(1), scale))
    found.extend(POINTER_SYNC_MS for _ in POINTER_SYNC.finditer(code))
    return found


def loop_body(lines, start):
    """Line numbers (0-based) of the body of the loop whose header is on lines[start]."""
    depth = 0
    opened = False
    body = []
    for number in range(start, min(len(lines), start + 40)):
        code = strip_comment(lines[number])
        if number > start or "{" in code:
            body.append(number)
        depth += code.count("{") - code.count("}")
        opened = opened or "{" in code
        if opened and depth <= 0:
            break
        if not opened and number > start and code.strip().endswith(";"):
            break
    return body


def scan(path):
    """(line, milliseconds or None, code) of each fixed wait in the file; a fixed loop counts as one wait."""
    with open(path, encoding="utf-8", errors="replace") as source:
        lines = source.read().split("\n")
    found = []
    inside_loop = set()
    for number, line in enumerate(lines):
        if number in inside_loop:
            continue
        loop = FIXED_LOOP.search(strip_comment(line))
        if loop:
            body = loop_body(lines, number)
            sleeps = [ms for n in body for ms in waits_in_line(lines[n] if n != number else "")]
            statements = [st.strip() for n in body
                          for st in strip_comment(lines[n] if n != number else "").replace("{", ";").replace("}", ";").split(";")]
            if sleeps and all(IDLE_STATEMENT.match(st) for st in statements if st):
                count = length(loop.group(1), 1)
                total = None if count is None or None in sleeps else count * sum(sleeps)
                found.append((number + 1, total, line.strip()))
                inside_loop.update(body)
                continue
        if DEFINITION.match(line):
            continue
        for ms in waits_in_line(line):
            found.append((number + 1, ms, line.strip()))
    return found


def short_limits(path):
    """(line, milliseconds, code) of each WaitFor whose literal limit is under the event limit and whose result
    is not asserted false."""
    with open(path, encoding="utf-8", errors="replace") as source:
        lines = source.read().split("\n")
    text = "\n".join(strip_comment(line) for line in lines)
    found = []
    for match in WAIT_FOR.finditer(text):
        depth, last_comma, end = 0, None, None
        for index in range(match.end() - 1, len(text)):
            char = text[index]
            if char in "([{":
                depth += 1
            elif char in ")]}":
                depth -= 1
                if depth == 0:
                    end = index
                    break
            elif char == "," and depth == 1:
                last_comma = index
        if end is None or last_comma is None:
            continue
        ms = length(text[last_comma + 1:end], 1)
        if ms is None or ms >= EVENT_LIMIT_MS or ASSERTED_FALSE.search(text[:match.start()]):
            continue
        line = text.count("\n", 0, match.start())
        found.append((line + 1, ms, lines[line].strip()))
    return found


def load_allowed(path):
    allowed = {}
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            if not line.strip() or line.startswith("#"):
                continue
            parts = [part.strip() for part in line.split(" | ")]
            if len(parts) != 3 or not all(parts):
                sys.exit(f"{path}:{number}: want '<path> | <code> | <reason>'")
            allowed[(parts[0], parts[1])] = parts[2]
    return allowed


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    show_all = "--all" in sys.argv[2:]
    allowed = load_allowed(os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixed_waits_allowed.txt"))
    used = set()
    long_waits = short_waits = 0
    long_ms = 0
    failures = 0
    for folder, _, files in sorted(os.walk(os.path.join(root, "tests"))):
        for name in sorted(files):
            if not name.endswith(SOURCES):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root)
            for line, ms, code in scan(path):
                shown = "?" if ms is None else f"{ms:g}"
                if ms is not None and ms <= LIMIT_MS:
                    short_waits += 1
                    if show_all:
                        print(f"{rel}:{line}: {shown} ms: {code}")
                    continue
                long_waits += 1
                long_ms += ms or 0
                reason = allowed.get((rel, code))
                if reason:
                    used.add((rel, code))
                    print(f"{rel}:{line}: {shown} ms, allowed ({reason}): {code}")
                else:
                    failures += 1
                    print(f"{rel}:{line}: {shown} ms, waits a fixed time instead of for an event: {code}")
            for line, ms, code in short_limits(path):
                reason = allowed.get((rel, code))
                if reason:
                    used.add((rel, code))
                    continue
                failures += 1
                print(f"{rel}:{line}: waits at most {ms:g} ms for what must happen; a busy machine needs the "
                      f"event limit: {code}")
    for rel, code in sorted(set(allowed) - used):
        print(f"allow-list entry matches no wait (remove it): {rel} | {code}")
    print(f"{long_waits} fixed waits over {LIMIT_MS} ms ({long_ms / 1000:g} s with literal lengths), "
          f"{short_waits} shorter; {failures} not on the allow-list")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
