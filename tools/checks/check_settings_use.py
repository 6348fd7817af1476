#!/usr/bin/env python3
"""Fails when program code reads or writes a declared setting around its declaration: a store call that names a
key of common/SettingKeys.h by its literal text, a store read of a setting the settings record (CAppSettings)
holds (the record clamps what it reads), or an assignment to a member of the record, which changes the value
without telling the record's listeners. Settings go through the
declaration (Setting::Name with the store's Read/Write of a declaration, CAppSettings::Change, ChangeAndWrite).
Usage: check_settings_use.py <source root>
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_include_layers import source_folders  # noqa: E402

DECLARATIONS = "common/SettingKeys.h"
RECORD = "common/AppSettings.cpp"
DECLARED = re.compile(r'\b\w*Setting\s+\w+\s*\{\s*(\w+)\s*,\s*"([^"]+)"')
# A text constant of a file (a section name): kSection = "FlopFilter", s_pszSection[] = "EV".
CONSTANT = re.compile(r'\b(\w+)\s*(?:\[\])?\s*=\s*"([^"]*)"')
BOUND = re.compile(r"\{\s*&Setting::(\w+)\s*,\s*&CAppSettings::(m_\w+)\s*\}")
# A store read of a declaration: Read(Setting::ColorTheme).
DECLARATION_READ = re.compile(r"\bRead\s*\(\s*Setting::(\w+)\s*[,)]")
# A store call with its section (a text or a constant) and a key text.
STORE_CALL = re.compile(r'\b(?:Write|Get|Read)\w*\s*\(\s*("[^"]*"|[\w:]+)\s*,\s*"([^"]+)"')


def declared_keys(root):
    """(section, key) of every declared setting."""
    with open(os.path.join(root, DECLARATIONS), encoding="utf-8") as source:
        text = source.read()
    sections = dict(CONSTANT.findall(text))
    return {(sections.get(section, section), key) for section, key in DECLARED.findall(text)}


def section_of(argument, constants):
    """The section a store call names, or None where the code computes it."""
    if argument.startswith('"'):
        return argument.strip('"')
    name = argument.split("::")[-1]
    return constants.get(name)


def record_fields(root):
    """{declaration name: member} of the settings the record holds."""
    with open(os.path.join(root, RECORD), encoding="utf-8") as source:
        return dict(BOUND.findall(source.read()))


def main(root):
    keys, fields = declared_keys(root), record_fields(root)
    names = "|".join(sorted(fields.values()))
    member_write = re.compile(rf"(?:\.|->)\s*({names})\s*(?:[-+*/|&]?=(?!=)|\+\+|--)|(?:\+\+|--)\s*[\w.>-]*"
                          rf"(?:\.|->)({names})\b")
    faults = []
    for top in source_folders(root):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                rel = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                if rel in (DECLARATIONS, RECORD):
                    continue
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as source:
                    lines = source.readlines()
                constants = dict(CONSTANT.findall("".join(lines)))
                constants.update(kGlobal="Global", kFlopFilter="FlopFilter", kEV="EV")
                for number, line in enumerate(lines, 1):
                    code = line.split("//", 1)[0]
                    for section, key in STORE_CALL.findall(code):
                        if (section_of(section, constants), key) in keys:
                            faults.append(f'{rel}:{number}: names the declared setting "{key}" by its text '
                                          "instead of its declaration")
                    for setting in DECLARATION_READ.findall(code):
                        if setting in fields:
                            faults.append(f"{rel}:{number}: reads {setting} from the file beside the settings record, "
                                          "which holds it")
                    match = member_write.search(code)
                    if match:
                        faults.append(f"{rel}:{number}: sets the settings record's {match.group(1) or match.group(2)} "
                                      "directly; its listeners are not told (use Change)")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} settings read or written around their declaration")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
