#!/usr/bin/env python3
"""Fails when a file includes a header of a layer above its own.

The layers, lowest first: platform/base; common; core/cards; the rest of core; the window-free models (<subsystem>/model);
platform/ui; common/ui; controls; the window subsystems and app.
Usage: check_include_layers.py <source root>
"""
import os
import re
import sys

MODELS = r"[a-z]+/model/"
WINDOWS = r"(app|rangetools|rangeeditor|analysis|trainers|ev|evranges)/"

# (pattern of the including file, patterns of the headers it may include), first match wins.
RULES = [
    (r"platform/base/", [r"platform/base/"]),
    (r"common/ui/", [r"platform/base/", r"common/(?!ui/)", r"platform/ui/", r"common/ui/"]),
    (r"common/", [r"platform/base/", r"common/(?!ui/)"]),
    (r"core/cards/", [r"platform/base/", r"common/(?!ui/)", r"core/cards/"]),
    (r"core/", [r"platform/base/", r"common/(?!ui/)", r"core/"]),
    (MODELS, [r"platform/base/", r"common/(?!ui/)", r"core/", MODELS]),
    (r"platform/ui/", [r"platform/base/", r"common/(?!ui/)", r"platform/ui/"]),
    (r"controls/", [r"platform/base/", r"common/", r"core/", MODELS, r"platform/ui/", r"controls/"]),
    (WINDOWS, [r".*"]),
]
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def allowed(rel, header):
    for pattern, headers in RULES:
        if re.match(pattern, rel):
            return any(re.match(h, header) for h in headers)
    return True


def main(root):
    faults = []
    for top in ["platform", "common", "core", "controls", "app", "rangetools", "rangeeditor", "analysis",
                "trainers", "ev", "evranges"]:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        # Only project headers (a path with a folder); generated and system ones pass.
                        if match and "/" in match.group(1) and not allowed(rel, match.group(1)):
                            faults.append(f"{rel}:{number}: includes {match.group(1)} from a higher layer")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} includes from a lower layer to a higher one")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
