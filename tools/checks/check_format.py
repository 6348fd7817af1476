#!/usr/bin/env python3
"""Fails when a C or C++ source of the tree differs from what clang-format makes of it with the root
.clang-format, and names the files. Usage: check_format.py <source root> [clang-format]
"""
import os
import subprocess
import sys

SKIP = {".git", "build"}
EXTENSIONS = (".cpp", ".h", ".c", ".cc")


def sources(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIP and not d.startswith("build"))
        for name in sorted(files):
            if name.endswith(EXTENSIONS):
                yield os.path.join(folder, name)


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip())
        return 2
    root = sys.argv[1]
    tool = sys.argv[2] if len(sys.argv) > 2 else "clang-format"
    files = list(sources(root))
    unformatted = []
    for start in range(0, len(files), 200):
        batch = files[start:start + 200]
        out = subprocess.run([tool, "--dry-run", "--style=file"] + batch, capture_output=True, text=True)
        if out.returncode != 0 and not out.stderr:
            print(f"{tool} failed")
            return 2
        for line in out.stderr.splitlines():
            if ": warning:" in line:
                path = os.path.relpath(line.split(":", 1)[0], root)
                if path not in unformatted:
                    unformatted.append(path)
    if unformatted:
        print(f"{len(unformatted)} files are not formatted; run clang-format -i on them:")
        for path in unformatted:
            print("  " + path)
        return 1
    print(f"{len(files)} files formatted")
    return 0


if __name__ == "__main__":
    sys.exit(main())
