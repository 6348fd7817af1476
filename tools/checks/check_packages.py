#!/usr/bin/python3
"""Fails when the build or the tests used a system file whose Debian package build.sh does not install.

A machine that already has a package builds and tests fine without it in build.sh's list; a fresh machine
does not. This collects the system files that were used:
  - every header the compiler opened (Ninja's deps log) and every library the link lines name;
  - the programs the tests start and the Python modules their scripts import, found as the tests find them
    (PROGRAMS, PYTHON_MODULES, EXTRA_FILES below; each program must also appear in the tests' sources, so
    a program dropped from the tests is dropped here);
then finds the package that installed each file (dpkg's file lists) and compares with what build.sh's
package list installs on a fresh machine: the listed packages, Debian's required and essential packages,
and everything they pull in through Depends and Pre-Depends.

Usage: check_packages.py BUILD_DIR BUILD_SCRIPT [SOURCE_ROOT]
Exit 0: every file is covered; 1: a package is missing (named on the output); 2: could not check.
"""
import glob
import os
import re
import shutil
import subprocess
import sys

# Programs the tests (and the program itself) start. Only the system's folders are searched, as a fresh
# machine has nothing else.
PROGRAMS = [
    "xvfb-run", "Xvfb", "xauth", "openbox", "xdotool", "import", "dbus-run-session", "dbus-daemon",
    "python3", "xdg-open", "clang++-14",
]
SYSTEM_PATH = "/usr/bin:/bin:/usr/sbin:/sbin"
# Modules the tests' Python scripts import, with the system's interpreter.
PYTHON_MODULES = ["gi", "pyftpdlib", "http.server"]
# Files loaded by name at run time: the accessibility bus and registry that the toolkit's bridge starts
# and the AT-SPI type library the reader script uses.
EXTRA_FILES = [
    "/usr/libexec/at-spi-bus-launcher",
    "/usr/libexec/at-spi2-registryd",
    "/usr/lib/x86_64-linux-gnu/girepository-1.0/Atspi-2.0.typelib",
]


def fail(message):
    print(f"check_packages: {message}")
    sys.exit(2)


def build_files(build):
    """System headers and libraries the finished Ninja build in `build` used."""
    deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True).stdout
    used = {line.split()[0] for line in deps.splitlines() if line.strip().startswith("/usr/")}
    text = open(os.path.join(build, "build.ninja"), errors="replace").read()
    used.update(re.findall(r"(/usr/lib/\S+?\.(?:so|a))\b", text))
    for name in set(re.findall(r"(?<![\w/])-l([A-Za-z0-9_+.-]+)", text)):
        for folder in ("/usr/lib/x86_64-linux-gnu", "/usr/lib", "/lib/x86_64-linux-gnu"):
            if os.path.exists(f"{folder}/lib{name}.so"):
                used.add(f"{folder}/lib{name}.so")
                break
    return used


def test_files(source_root):
    """Programs, modules and files the tests use; a problem text for each that cannot be found."""
    sources = ""
    for pattern in ("tests/**/*.cpp", "tests/**/*.h", "tests/**/*.py", "tests/**/CMakeLists.txt", "cmake/*.cmake"):
        for path in glob.glob(os.path.join(source_root, pattern), recursive=True):
            sources += open(path, errors="replace").read()
    used, problems = set(), []
    for program in PROGRAMS:
        if not re.search(r"[\"/ (]" + re.escape(program) + r"[\" )\n]", sources):
            continue
        found = shutil.which(program, path=SYSTEM_PATH)
        if found:
            used.add(found)
        else:
            problems.append(f"program {program} (not installed)")
    python = shutil.which("python3", path=SYSTEM_PATH)
    for module in PYTHON_MODULES:
        result = subprocess.run([python or "python3", "-c", f"import {module}; print({module}.__file__)"],
                                capture_output=True, text=True)
        if result.returncode == 0 and result.stdout.strip():
            used.add(result.stdout.strip())
        else:
            problems.append(f"python module {module} (the system's python3 cannot import it)")
    for path in EXTRA_FILES:
        if os.path.exists(path):
            used.add(path)
        else:
            problems.append(f"file {path} (missing)")
    return used, problems


def owners():
    owner = {}
    for listing in glob.glob("/var/lib/dpkg/info/*.list"):
        package = os.path.basename(listing)[:-5].split(":")[0]
        with open(listing, errors="replace") as f:
            for line in f:
                owner.setdefault(line.rstrip("\n"), package)
    return owner


def owner_of(owner, path):
    """The package that installed path, following symbolic links and the /usr merge (/bin = /usr/bin)."""
    candidates = [path, os.path.realpath(path)]
    for candidate in list(candidates):
        if candidate.startswith("/usr/"):
            candidates.append(candidate[4:])
        else:
            candidates.append("/usr" + candidate)
    for candidate in candidates:
        if candidate in owner:
            return owner[candidate]
    return None


def chosen_compiler(build):
    """The compiler the build folder was configured with (CXX=...), from its CMake cache."""
    with open(os.path.join(build, "CMakeCache.txt"), errors="replace") as cache:
        for line in cache:
            if line.startswith("CMAKE_CXX_COMPILER:"):
                return line.split("=", 1)[1].strip()
    return None


def installed_closure(script, chosen):
    """Packages a fresh machine has after build.sh: its list, the base system, the packages a user chose
    (another compiler) and their dependencies."""
    text = open(script).read()
    match = re.search(r"packages=\(([^)]*)\)", text)
    if not match:
        fail(f"no packages=( ... ) list in {script}")
    listed = set(re.findall(r"[a-z0-9][a-z0-9.+-]+", re.sub(r"#.*", "", match.group(1))))
    status = subprocess.run(
        ["dpkg-query", "-W", "-f=${Package}\t${Priority}\t${Essential}\t${Provides}\t${Depends}, ${Pre-Depends}\n"],
        capture_output=True, text=True).stdout
    depends, base, provided_by, installed = {}, set(), {}, set()
    for line in status.splitlines():
        package, priority, essential, provides, depend = (line.split("\t") + [""] * 5)[:5]
        installed.add(package)
        # apt takes the first alternative of a group on a fresh machine.
        depends[package] = [group.split("|")[0].split()[0].split(":")[0]
                            for group in depend.split(",") if group.strip()]
        if priority == "required" or essential == "yes":
            base.add(package)
        for provided in provides.split(","):
            if provided.strip():
                provided_by.setdefault(provided.split()[0], []).append(package)
    closure, todo = set(), list(listed | base | chosen)
    while todo:
        package = todo.pop()
        if package in closure:
            continue
        closure.add(package)
        todo.extend(depends.get(package, []))
        # A virtual package is met by whichever installed package provides it.
        todo.extend(provided_by.get(package, []))
    return closure


def main():
    if len(sys.argv) < 3:
        fail("usage: check_packages.py BUILD_DIR BUILD_SCRIPT [SOURCE_ROOT]")
    build, script = sys.argv[1], sys.argv[2]
    source_root = sys.argv[3] if len(sys.argv) > 3 else os.path.dirname(os.path.abspath(script))
    if not os.path.exists(os.path.join(build, "build.ninja")):
        fail(f"no Ninja build in {build}")
    if not os.path.isdir("/var/lib/dpkg/info"):
        fail("not a Debian system")
    used = build_files(build)
    if not used:
        fail(f"the build used no system file (is {build} a finished Ninja build?)")
    from_tests, problems = test_files(source_root)
    used |= from_tests

    owner = owners()
    needed, orphans = {}, []
    for path in sorted(used):
        package = owner_of(owner, path)
        if package:
            needed.setdefault(package, path)
        else:
            orphans.append(path)
    # A compiler other than build.sh's (CXX=clang++-19) brings its own headers; the user installed it.
    compiler = chosen_compiler(build)
    chosen = {owner_of(owner, compiler)} - {None} if compiler else set()
    closure = installed_closure(script, chosen)
    missing = {package: path for package, path in needed.items() if package not in closure}

    if missing:
        print(f"{script} does not install these packages, which the build or the tests used:")
        for package, path in sorted(missing.items()):
            print(f"  {package}  (e.g. {path})")
    if orphans:
        print("files used that no package installed (built or copied by hand on this machine):")
        for path in orphans[:10]:
            print(f"  {path}")
    if problems:
        print("not found on this machine:")
        for problem in problems:
            print(f"  {problem}")
    if missing or orphans or problems:
        sys.exit(1)
    print(f"check_packages: {script} installs every package the build and the tests use ({len(needed)} packages)")


if __name__ == "__main__":
    main()
