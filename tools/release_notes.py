#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The users' release notes (packaging/release-notes.xml), read once for every place that shows
them: the release page's text, printed by this script, and the winget manifests.

    release_notes.py VERSION ADDRESS      prints the release page's text (Markdown)
"""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

NOTES = Path(__file__).resolve().parent.parent / "packaging/release-notes.xml"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
LANGUAGES = {None: "English", "si": "සිංහල", "ta": "தமிழ்"}


def release_notes(version):
    """The notes of VERSION by language (None for English): its date, and its paragraphs and
    items as lines, an item's line beginning with "- "."""
    source = NOTES.read_text(encoding="utf-8")
    source = source[source.index("<release"):]
    for release in ET.fromstring(f"<releases>{source}</releases>").iter("release"):
        if release.get("version") != version:
            continue
        notes = {}
        for element in release.find("description").iter():
            if element.tag in ("p", "li"):
                text = " ".join("".join(element.itertext()).split())
                line = f"- {text}" if element.tag == "li" else text
                notes.setdefault(element.get(XML_LANG), []).append(line)
        return release.get("date"), notes
    sys.exit(f"release_notes: {NOTES.name} has no notes of {version}")


def page(version, address):
    date, notes = release_notes(version)
    lines = [f"# Kelora {version}", "", f"Released on {date}. The files: {address}", ""]
    for language, title in LANGUAGES.items():
        lines += [f"## {title}", ""]
        for line in notes[language]:
            lines += [line] if line.startswith("- ") else [line, ""]
        lines.append("")
    return "\n".join(lines).rstrip() + "\n"


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: release_notes.py VERSION ADDRESS")
    sys.stdout.write(page(sys.argv[1], sys.argv[2]))
