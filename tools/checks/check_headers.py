#!/usr/bin/env python3
"""Compiles headers of the tree on their own, each in a translation unit of its own that includes only it,
syntax only, in parallel. The build does so for every header (the target brantel_headers,
cmake/BrantelHeaders.cmake); this runs the build's own command of each header on another tree (a scratch
copy) or on some headers without building. A header the build has no command for gets the include paths,
definitions and options of the target that builds the sources beside it (read from the build's
compile_commands.json, precompiled headers left out). A header that leans on what its neighbours in a batch
include fails here.
Usage: check_headers.py <build folder> [<source root>] [--jobs N] [header ...]
  <source root>  the tree to check (default: the build's own); the build's paths are read as this tree's
  header ...     only these headers (paths from the source root)
  --jobs N       parallel compiler runs (default: BRANTEL_CHECK_JOBS, else every processor)
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

# The answer for a header whose folder no target of this build compiles (the fuzz targets of a build without
# BRANTEL_FUZZ): it is named, not checked.
SKIPPED_HEADER = "skipped"

# Folders of the tree that hold no header of the program.
SKIPPED = {".git", "build", "data", "resources"}


def usage(message):
    print(message, file=sys.stderr)
    print(__doc__.strip(), file=sys.stderr)
    return 2


def build_source_root(build):
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                return line.split("=", 1)[1].strip()
    return None


def sources_of(entry):
    """The sources a compile command builds: the file itself, or the sources a batch file includes."""
    path = entry["file"]
    if not path.endswith(".cxx"):
        return [path]
    with open(path, encoding="utf-8") as batch:
        return re.findall(r'^#include "([^"]+\.cpp)"', batch.read(), re.M)


def header_arguments(entry):
    """The command's compiler and options, without its source, output and precompiled header."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    kept = [args[0]]
    skip = False
    for arg in args[1:]:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-c", "-include", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-Winvalid-pch", "-MD", "-MMD") or arg.startswith("-Xclang"):
            continue
        kept.append(arg)
    return kept


def folder_commands(build, own_root):
    """Per source folder (relative to the source root) the options of each target that compiles a source of
    it (a folder of test helpers serves window-free and window tests), and per header the build's own
    command for it."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as commands:
        entries = json.load(commands)
    own_headers = os.path.join(build, "headers")
    folders = {}
    headers = {}
    for entry in entries:
        command = (entry["directory"], header_arguments(entry))
        if entry["file"].startswith(own_headers + os.sep):
            headers[os.path.relpath(entry["file"], own_headers)[: -len(".cpp")]] = [command]
            continue
        for source in sources_of(entry):
            rel = os.path.relpath(source, own_root)
            if rel.startswith(".."):
                continue
            found = folders.setdefault(os.path.dirname(rel), [])
            if command not in found:
                found.append(command)
    return folders, headers


def find_headers(root):
    headers = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED and not d.startswith("build-"))
        headers += [os.path.relpath(os.path.join(folder, f), root) for f in sorted(files) if f.endswith(".h")]
    return headers


def command_for(folders, rel):
    """The options of the nearest folder at or above the header's that a target compiles."""
    folder = os.path.dirname(rel)
    while True:
        if folder in folders:
            return folders[folder]
        if not folder:
            return None
        folder = os.path.dirname(folder)


def compile_header(root, own_root, build, commands_of, rel):
    """None when the header compiles on its own with the build's command for it or the options of one of its
    folder's targets; else the fault, with the compiler's words for the target whose failure is not a header
    that target cannot see."""
    folders, headers = commands_of
    commands = headers.get(rel) or command_for(folders, rel)
    if not commands:
        return rel, SKIPPED_HEADER
    failures = []
    for directory, args in commands:
        if root != own_root:
            # The tree's paths are read in the checked tree; the build's own (generated headers) stay.
            args = [arg if build in arg else arg.replace(own_root, root) for arg in args]
        result = subprocess.run(args + ["-fsyntax-only", "-x", "c++", "-"], cwd=directory, capture_output=True,
                                text=True, input=f'#include "{os.path.join(root, rel)}"\n')
        if result.returncode == 0 and not result.stderr.strip():
            return rel, None
        failures.append(result.stderr.rstrip())
    unseen = re.compile(r"fatal error: \S+: No such file or directory")
    words = next((f for f in failures if not unseen.search(f)), failures[0])
    return rel, f"{rel}: does not compile on its own\n{words}"


def main(argv):
    jobs = int(os.environ.get("BRANTEL_CHECK_JOBS") or os.cpu_count() or 1)
    positional = []
    i = 0
    while i < len(argv):
        if argv[i] == "--jobs" and i + 1 < len(argv):
            jobs = int(argv[i + 1])
            i += 2
            continue
        positional.append(argv[i])
        i += 1
    if not positional or not os.path.isfile(os.path.join(positional[0], "compile_commands.json")):
        return usage("check_headers: give a configured build folder (with compile_commands.json)")
    build = os.path.abspath(positional[0])
    own_root = build_source_root(build)
    if not own_root:
        return usage(f"check_headers: {build} names no source root in CMakeCache.txt")
    root = os.path.abspath(positional[1]) if len(positional) > 1 else own_root
    headers = positional[2:] or find_headers(root)
    commands_of = folder_commands(build, own_root)
    faults = []
    skipped = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(jobs, 1)) as pool:
        for rel, fault in pool.map(lambda h: compile_header(root, own_root, build, commands_of, h), headers):
            if fault == SKIPPED_HEADER:
                skipped.append(rel)
            elif fault:
                faults.append(fault)
    for fault in faults:
        print(fault)
    if skipped:
        print(f"check_headers: not checked, no target of this build compiles their folder: {', '.join(skipped)}")
    checked = len(headers) - len(skipped)
    print(f"check_headers: {checked - len(faults)} of {checked} headers compile on their own")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
