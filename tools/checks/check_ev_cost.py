#!/usr/bin/env python3
"""Counts the instructions of the EV calculation of a few decision trees and fails when one costs more than
3 % over the figure stored for it.

Each tree is run through `brantel-bench ev-tree` under valgrind's callgrind (one thread, seed 7), which counts
the instructions the whole process executes: a figure that does not depend on the machine's load. The stored
figures are in ev_cost_instructions.txt beside this script, one tree a line:
    <instructions> <tree file below the source root> [bench options]
A change that must cost more stores the new figures in the same commit (--store) and says why in its message.

Usage: check_ev_cost.py <brantel-bench> [--source DIR] [--store] [--jobs N] [--stored FILE]
  --store   runs every tree and writes the figures it counted into the stored file instead of comparing
  --stored  another file of figures (the check's own test)
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

TOLERANCE = 0.03
STORED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ev_cost_instructions.txt")
HEADER = """\
# Instructions of brantel-bench ev-tree FILE --threads 1 --seed 7 [options] under callgrind, per tree, in the
# test command's build (gcc, Release, batches). Written by tools/checks/check_ev_cost.py --store; the check
# (ctest ev_cost) fails when a tree costs over 3 % more.
"""
COLLECTED = re.compile(r"^==\d+== Collected : (\d+)\s*$", re.MULTILINE)


def read_stored(path):
    """[(instructions, tree, [options])] in the file's order."""
    entries = []
    with open(path) as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split()
            if len(fields) < 2 or not fields[0].isdigit():
                raise ValueError("%s:%d: expected '<instructions> <tree> [options]'" % (path, number))
            entries.append((int(fields[0]), fields[1], fields[2:]))
    return entries


def count(bench, source, tree, options):
    """The instructions of one run, or an error text."""
    with tempfile.TemporaryDirectory() as scratch:
        command = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + os.path.join(scratch, "out"),
                   bench, "ev-tree", tree, "--threads", "1", "--seed", "7"] + options
        run = subprocess.run(command, cwd=source, capture_output=True, text=True, errors="replace")
    found = COLLECTED.findall(run.stderr)
    if run.returncode != 0 or not found:
        return None, "exit status %d\n%s%s" % (run.returncode, run.stdout[-2000:], run.stderr[-2000:])
    return int(found[-1]), ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("bench")
    parser.add_argument("--source", default=os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__)))))
    parser.add_argument("--store", action="store_true")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--stored", default=STORED)
    args = parser.parse_args()
    if not shutil.which("valgrind"):
        print("valgrind is not installed (build.sh installs it): the instructions cannot be counted")
        return 1
    bench = os.path.abspath(args.bench)
    entries = read_stored(args.stored)
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        counted = list(pool.map(lambda e: count(bench, args.source, e[1], e[2]), entries))
    failed = False
    lines = []
    for (stored, tree, options), (instructions, error) in zip(entries, counted):
        name = " ".join([tree] + options)
        if instructions is None:
            print("%s: not counted: %s" % (name, error))
            failed = True
            continue
        lines.append("%d %s\n" % (instructions, name))
        change = (instructions - stored) / stored if stored else float("inf")
        verdict = "ok"
        if not args.store and change > TOLERANCE:
            verdict = "more than %d %% over the stored figure" % round(TOLERANCE * 100)
            failed = True
        print("%-70s %14s  stored %14s  %+6.2f %%  %s" % (name, format(instructions, ","), format(stored, ","),
                                                          100.0 * change, verdict))
    if args.store:
        if failed:
            print("nothing stored: a tree was not counted")
            return 1
        with open(args.stored, "w") as f:
            f.write(HEADER + "".join(lines))
        print("stored in %s" % args.stored)
        return 0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
