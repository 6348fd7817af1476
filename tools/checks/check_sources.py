#!/usr/bin/env python3
"""Compiles every source of the tree on its own, syntax only, with the options the build gives it (read from
the build's compile_commands.json; a batch of the unity build is split into its sources, precompiled headers
are left out) and with a compiler of choice, in parallel. A source that leans on what its batch neighbours or
a precompiled header include fails here, and so does one that another compiler than the build's rejects.
The runs go through ninja in <build folder>/sources-<compiler>: a source is compiled again only when it, a
file it includes or its options change.
Usage: check_sources.py <build folder> [<source root>] [--compiler CXX] [--jobs N] [source ...]
  <source root>   the tree to check (default: the build's own; another one is read with the build's options
                  and keeps the runs' records in its folder sources-<compiler>)
  --compiler CXX  the compiler (default: the build's); one of another family gets the build's options, those
                  it does not know are ignored
  --jobs N        parallel compiler runs (default: BRANTEL_CHECK_JOBS, else every processor)
  source ...      only these sources (paths from the source root)
"""
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

from check_headers import build_source_root, sources_of

# Options of the build's command that a syntax-only run of one source drops: output, dependency files and
# precompiled headers (with the argument each takes).
DROPPED_WITH_ARGUMENT = {"-o", "-include", "-MF", "-MT", "-MQ", "-Xclang"}
DROPPED = {"-c", "-Winvalid-pch", "-MD", "-MMD"}


def usage(message):
    print(message, file=sys.stderr)
    print(__doc__.strip(), file=sys.stderr)
    return 2


def options_of(entry):
    """The command's options, without its compiler, source, output and precompiled header."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    kept = []
    skip = False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg in DROPPED_WITH_ARGUMENT:
            skip = True
        elif arg not in DROPPED and not arg.startswith("-Xclang") and arg != entry["file"]:
            kept.append(arg)
    return args[0], kept


def is_clang(compiler):
    result = subprocess.run([compiler, "--version"], capture_output=True, text=True)
    return "clang" in result.stdout


def source_commands(build, root):
    """(source relative to the root, working folder, options) of every source of the tree the build compiles,
    once per distinct set of options."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as commands:
        entries = json.load(commands)
    found = []
    seen = set()
    build_compiler = None
    for entry in entries:
        compiler, options = options_of(entry)
        build_compiler = build_compiler or compiler
        for source in sources_of(entry):
            source = os.path.normpath(os.path.join(entry["directory"], source))
            rel = os.path.relpath(source, root)
            if rel.startswith("..") or source.startswith(build + os.sep):
                continue
            key = (rel, tuple(options))
            if key not in seen:
                seen.add(key)
                found.append((rel, entry["directory"], options))
    return build_compiler, sorted(found)


def ninja_path(path):
    return path.replace("$", "$$").replace(" ", "$ ").replace(":", "$:")


def write_ninja(folder, compiler, extra, commands, root):
    lines = [
        "ninja_required_version = 1.5",
        "rule check",
        "  command = cd $dir && " + shlex.quote(compiler) + " $options " + extra
        + " -fsyntax-only -MD -MT $out -MF $out.d $in && touch $out",
        "  depfile = $out.d",
        "  deps = gcc",
        "  description = $in",
    ]
    stamps = []
    for rel, directory, options in commands:
        digest = hashlib.sha1(" ".join(options).encode()).hexdigest()[:10]
        # Absolute, as the command runs in the build's working folder of the source.
        stamp = os.path.join(folder, "stamps", f"{rel}.{digest}")
        stamps.append(stamp)
        lines += [
            f"build {ninja_path(stamp)}: check {ninja_path(os.path.join(root, rel))}",
            "  dir = " + shlex.quote(directory),
            "  options = " + " ".join(shlex.quote(o) for o in options).replace("$", "$$"),
        ]
    lines.append("build all: phony " + " ".join(ninja_path(stamp) for stamp in stamps))
    lines.append("default all")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "build.ninja")
    text = "\n".join(lines) + "\n"
    if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
    return stamps


def main(argv):
    jobs = int(os.environ.get("BRANTEL_CHECK_JOBS") or os.cpu_count() or 1)
    compiler = None
    positional = []
    i = 0
    while i < len(argv):
        if argv[i] in ("--jobs", "--compiler") and i + 1 < len(argv):
            if argv[i] == "--jobs":
                jobs = int(argv[i + 1])
            else:
                compiler = argv[i + 1]
            i += 2
            continue
        positional.append(argv[i])
        i += 1
    if not positional or not os.path.isfile(os.path.join(positional[0], "compile_commands.json")):
        return usage("check_sources: give a configured build folder (with compile_commands.json)")
    build = os.path.abspath(positional[0])
    own_root = build_source_root(build)
    if not own_root:
        return usage(f"check_sources: {build} names no source root in CMakeCache.txt")
    build_compiler, commands = source_commands(build, own_root)
    root = own_root
    if positional[1:] and os.path.isdir(positional[1]):
        root = os.path.abspath(positional.pop(1))
    if root != own_root:
        # The tree's paths are read in the checked tree; the build's own (generated files) stay.
        commands = [(rel, directory, [o if build in o else o.replace(own_root, root) for o in options])
                    for rel, directory, options in commands]
    compiler = compiler or build_compiler
    if not shutil.which(compiler):
        return usage(f"check_sources: {compiler} is not installed")
    ninja = shutil.which("ninja")
    if not ninja:
        return usage("check_sources: needs ninja")
    # Options of the build's compiler that another does not know are no fault of the source.
    extra = "-Wno-unknown-warning-option" if is_clang(compiler) else ""
    name = re.sub(r"[^A-Za-z0-9.+_-]", "_", os.path.basename(compiler))
    # Another tree keeps its stamps in itself.
    folder = os.path.join(build if root == own_root else root, f"sources-{name}")
    stamps = write_ninja(folder, compiler, extra, commands, root)
    targets = []
    if positional[1:]:
        wanted = {os.path.normpath(p) for p in positional[1:]}
        unknown = wanted - {c[0] for c in commands}
        if unknown:
            return usage(f"check_sources: the build compiles no {', '.join(sorted(unknown))}")
        targets = [stamp for (rel, _, _), stamp in zip(commands, stamps) if rel in wanted]
        commands = [c for c in commands if c[0] in wanted]
    args = [ninja, "-C", folder, "-j", str(max(jobs, 1)), "-k", "0"]
    if ninja_has_quiet(ninja):
        args.append("--quiet")
    result = subprocess.run(args + targets)
    sources = len({c[0] for c in commands})
    if result.returncode != 0:
        print(f"check_sources: with {compiler} not every one of {sources} sources compiles on its own (above)")
        return 1
    print(f"check_sources: with {compiler} each of {sources} sources compiles on its own")
    return 0


def ninja_has_quiet(ninja):
    result = subprocess.run([ninja, "--help"], capture_output=True, text=True)
    return "--quiet" in result.stdout + result.stderr


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
