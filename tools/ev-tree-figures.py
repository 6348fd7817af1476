#!/usr/bin/env python3
"""Writes the figures brantel-bench ev-tree computes for every decision tree of the source tree.

Every tree file below data/, bench/ and tests/ (a ".bev" file, or any file whose text starts as a tree
file does, in UTF-8 or UTF-16) is run through the bench with a fixed seed and thread count; its output
(standard output and error, the exit status, without the line of the calculation's time) goes to one
file per tree in the output folder, named after the tree's path. Two such folders, written by two builds,
compare with `diff -r`: the same figures give no difference.

Usage: ev-tree-figures.py <brantel-bench> <output folder> [--source DIR] [--seed N] [--threads N]
"""
import argparse
import os
import subprocess
import sys

FOLDERS = ("data", "bench", "tests")
TREE_START = "BrantelEV:"


def is_tree_file(path):
    if path.endswith(".bev"):
        return True
    try:
        with open(path, "rb") as f:
            head = f.read(64)
    except OSError:
        return False
    for encoding, bom in (("utf-16-le", b"\xff\xfe"), ("utf-8", b"\xef\xbb\xbf"), ("utf-8", b"")):
        if head.startswith(bom):
            try:
                text = head[len(bom):].decode(encoding, errors="ignore")
            except LookupError:
                continue
            if text.startswith(TREE_START):
                return True
    return False


def find_trees(source):
    trees = []
    for folder in FOLDERS:
        for root, dirs, files in os.walk(os.path.join(source, folder)):
            dirs.sort()
            for name in sorted(files):
                path = os.path.join(root, name)
                if is_tree_file(path):
                    trees.append(os.path.relpath(path, source))
    return trees


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("bench")
    parser.add_argument("output")
    parser.add_argument("--source", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--seed", default="12345")
    parser.add_argument("--threads", default="2")
    args = parser.parse_args()

    bench = os.path.abspath(args.bench)
    os.makedirs(args.output, exist_ok=True)
    trees = find_trees(args.source)
    for tree in trees:
        run = subprocess.run([bench, "ev-tree", tree, "--seed", args.seed, "--threads", args.threads],
                             cwd=args.source, capture_output=True, text=True, errors="replace")
        lines = [line for line in run.stdout.splitlines() if not line.startswith("calculation: ")]
        text = "\n".join(lines) + "\n"
        if run.stderr:
            text += "stderr:\n" + run.stderr
        text += "exit status %d\n" % run.returncode
        with open(os.path.join(args.output, tree.replace(os.sep, "__") + ".txt"), "w") as f:
            f.write(text)
    print("%d trees written to %s" % (len(trees), args.output))
    return 0 if trees else 1


if __name__ == "__main__":
    sys.exit(main())
