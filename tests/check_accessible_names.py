#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The table of the names a screen reader hears agrees with the program.

    check_accessible_names.py SOURCE_DIR

tests/accessible-names.tsv lists, for every named button of the portal and the about window,
the name in English and in each translation; the Linux package check (AT-SPI) and the Windows
check (UI Automation) compare what they hear with it. Here each row is compared with the
program: its English name with the one the code gives the control (portal/accessible_names.cpp,
about/accessible_names.cpp), the control with the window's table, and each language's column
with the finished translation in i18n/kelora_<language>.ts. A button named in the code and
missing from the table fails too.
"""
import csv
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

TABLE = "tests/accessible-names.tsv"
# Each window: where its names are made, its translation context, and its controls' table.
WINDOWS = {
    "portal": ("portal/accessible_names.cpp", "PortalNames", "portal/portal_spec.cpp"),
    "about": ("about/accessible_names.cpp", "AboutNames", "about/about_spec.cpp"),
}
# A C string literal's body.
LITERAL = r'"((?:[^"\\]|\\.)*)"'
NAME_PATTERNS = (
    # {.control = "Command1"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Rivira newspaper")
    re.compile(r'\.control = "(\w+)"_L1, \.name = QT_TRANSLATE_NOOP\("\w+", ' + LITERAL + r"\)"),
    # if (control.name == QLatin1StringView("Command1"))
    #     return {QCoreApplication::translate("AboutNames", "Back to Kelora"),
    re.compile(r'control\.name == QLatin1StringView\("(\w+)"\)\)\s*return \{'
               r'QCoreApplication::translate\("\w+", ' + LITERAL + r"\)"),
)


def unescape(text):
    return re.sub(r"\\(.)", r"\1", text)


def code_names(path):
    """control -> English name, as the code names it."""
    source = path.read_text(encoding="utf-8")
    return {control: unescape(name) for pattern in NAME_PATTERNS
            for control, name in pattern.findall(source)}


def translations(ts_path):
    """(context, source) -> the finished translation, or None."""
    result = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation.get("type") is None and translation.text
            result[(context.findtext("name"), message.findtext("source"))] = (
                translation.text if finished else None)
    return result


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check_accessible_names.py SOURCE_DIR")
    root = Path(sys.argv[1])
    with open(root / TABLE, encoding="utf-8", newline="") as table:
        rows = list(csv.DictReader(table, delimiter="\t", quoting=csv.QUOTE_NONE))
    languages = [column for column in rows[0] if column not in ("window", "control", "en")]
    ts = {language: translations(root / f"i18n/kelora_{language}.ts") for language in languages}
    failures = []
    for window, (names_file, context, spec_file) in WINDOWS.items():
        named = code_names(root / names_file)
        if not named:
            failures.append(f"{names_file}: no names found; has the way they are written changed?")
        spec = (root / spec_file).read_text(encoding="utf-8")
        listed = {row["control"]: row for row in rows if row["window"] == window}
        for control in named.keys() - listed.keys():
            failures.append(f"{TABLE}: {window} {control} ({named[control]!r}) is missing")
        for control, row in listed.items():
            where = f"{TABLE}: {window} {control}"
            if f'{{.name = L("{control}")' not in spec:
                failures.append(f"{where}: no such control in {spec_file}")
            if control not in named:
                failures.append(f"{where}: {names_file} gives it no name")
                continue
            if row["en"] != named[control]:
                failures.append(f"{where}: {row['en']!r}, the code says {named[control]!r}")
            for language in languages:
                translated = ts[language].get((context, named[control]))
                if row[language] != translated:
                    failures.append(f"{where}: {language} {row[language]!r}, kelora_{language}.ts "
                                    f"says {translated!r}")
        print(f"{window}: {len(listed)} names in {', '.join(['en', *languages])}")
    unknown = {row["window"] for row in rows} - WINDOWS.keys()
    if unknown:
        failures.append(f"{TABLE}: unknown windows {sorted(unknown)}")
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
