#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text the program says has a Sinhala and a Tamil translation.

    check_translations.py LUPDATE SOURCES_FILE TS_FILE... --desktop FILE --metainfo FILE

Runs lupdate over the program's sources into copies of the committed .ts files, so that a text
added to the sources and not yet translated is found as well as one left empty. Each message
must have a translation with the same %-placeholders as its source, and no committed message
may have gone from the sources. The desktop entry and the AppStream file must carry the same
languages. No translation anywhere lets an English word through: the only Latin-letter words a
Sinhala or Tamil text may hold are the names that stay as they are written (KEPT_AS_WRITTEN).
"""
import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ("si", "ta")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"

# The program's and the option's names, the package to install, the licence's name, the window
# systems and the papers' numbers, as every language writes them.
KEPT_AS_WRITTEN = {"kelora", "--help", "--version", "fonts-noto-core", "GNU", "X11", "Wayland",
                   "I", "II"}

failures = []


def fail(message):
    failures.append(message)


def messages(ts_path):
    """(context, source) -> (translation text, translation type) of every message."""
    result = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            result[(name, message.findtext("source"))] = (
                translation.text or "", translation.get("type", ""))
    return result


def placeholders(text):
    return sorted(re.findall(r"%\d", text))


def check_no_english(where, text):
    for word in re.findall(r"[-A-Za-z0-9]*[A-Za-z][-A-Za-z0-9]*", text):
        if word not in KEPT_AS_WRITTEN:
            fail(f"{where}: {word!r} is left in English in {text!r}")


def check_ts(lupdate, sources, ts_files):
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for ts in ts_files:
            copy = Path(work) / ts.name
            shutil.copy(ts, copy)
            copies.append(copy)
        run = subprocess.run(
            [lupdate, "-no-obsolete", "-locations", "none", *sources, "-ts", *map(str, copies)],
            capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"lupdate failed:\n{run.stdout}{run.stderr}")
        for ts, copy in zip(ts_files, copies):
            committed, current = messages(ts), messages(copy)
            language = ET.parse(ts).getroot().get("language")
            if language not in LANGUAGES:
                fail(f"{ts.name}: language is {language!r}")
            for key in committed.keys() - current.keys():
                fail(f"{ts.name}: [{key[0]}] {key[1]!r} is no longer in the sources")
            for (context, source), (text, kind) in sorted(current.items()):
                where = f"{ts.name}: [{context}] {source!r}"
                if not text.strip() or kind in ("unfinished", "vanished", "obsolete"):
                    fail(f"{where} has no translation"
                         + (" (new in the sources: run the lupdate target)"
                            if (context, source) not in committed else ""))
                elif placeholders(text) != placeholders(source):
                    fail(f"{where}: the translation {text!r} has other placeholders")
                else:
                    check_no_english(where, text)
            print(f"{ts.name}: {len(current)} messages")


def check_desktop(path):
    keys = {}
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            keys[key.strip()] = value.strip()
    for field in ("Name", "Comment", "Keywords"):
        for language in LANGUAGES:
            if not keys.get(f"{field}[{language}]"):
                fail(f"{path}: no {field}[{language}]")
    for key, value in keys.items():
        if key.endswith(tuple(f"[{language}]" for language in LANGUAGES)):
            check_no_english(f"{Path(path).name}: {key}", value)


def check_metainfo(path):
    root = ET.parse(path).getroot()
    for tag in ("name", "summary"):
        for language in LANGUAGES:
            if not any(e.get(XML_LANG) == language and (e.text or "").strip()
                       for e in root.findall(tag)):
                fail(f"{path}: no <{tag} xml:lang=\"{language}\">")
    # A description translates paragraph by paragraph and item by item: the program's, and each
    # release's notes for users.
    descriptions = [("the description", root.find("description"))]
    descriptions += [(f"release {r.get('version')}'s notes", r.find("description"))
                     for r in root.iter("release")]
    for name, description in descriptions:
        if description is None:
            fail(f"{path}: {name} are missing")
        for tag in ("p", "li"):
            elements = list(description.iter(tag))
            english = sum(1 for e in elements if e.get(XML_LANG) is None)
            for language in LANGUAGES:
                translated = sum(1 for e in elements
                                 if e.get(XML_LANG) == language and "".join(e.itertext()).strip())
                if translated != english:
                    fail(f"{path}: {name} have {english} <{tag}> in English and "
                         f"{translated} in {language}")
    for element in root.iter():
        if element.get(XML_LANG) in LANGUAGES:
            text = " ".join("".join(element.itertext()).split())
            check_no_english(f"{Path(path).name}: <{element.tag} xml:lang=\"{element.get(XML_LANG)}\">",
                             text)
    print(f"{Path(path).name}: name, summary, description and release notes in "
          f"{', '.join(LANGUAGES)}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("lupdate")
    parser.add_argument("sources", type=Path, help="file listing the program's sources")
    parser.add_argument("ts", nargs="+", type=Path)
    parser.add_argument("--desktop", required=True)
    parser.add_argument("--metainfo", required=True)
    args = parser.parse_args()

    # The generated sources (moc, resources) hold no texts of ours.
    source_root = Path(__file__).resolve().parent.parent
    build_root = args.sources.resolve().parent.parent
    sources = [line for line in args.sources.read_text().split()
               if line.endswith((".cpp", ".h")) and Path(line).resolve().is_relative_to(source_root)
               and not Path(line).resolve().is_relative_to(build_root)]
    if not sources:
        sys.exit("no sources to scan")
    check_ts(args.lupdate, sources, args.ts)
    check_desktop(args.desktop)
    check_metainfo(args.metainfo)
    for message in failures:
        print(message, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
