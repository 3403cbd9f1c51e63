#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes Kelora's winget manifest set for a release, and checks manifests against winget's
JSON schemas.

    winget_manifests.py write --version V --address URL --setup FILE --zip FILE OUTDIR
    winget_manifests.py check --schemas DIR MANIFEST_DIR

The texts come from the AppStream metadata (name, summary, description) and the users' release
notes, in English, Sinhala and Tamil; each InstallerSha256 is its file's own, and each
InstallerUrl the release's address followed by the file's name.
"""
import argparse
import hashlib
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

import yaml
from release_notes import release_notes

ROOT = Path(__file__).resolve().parent.parent
IDENTIFIER = "Kelora.Kelora"
MANIFEST_VERSION = "1.28.0"
LOCALES = {"en-US": None, "si-LK": "si", "ta-LK": "ta"}  # winget's tag: AppStream's xml:lang
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The setup's exit statuses (packaging/windows/kelora.nsi) as winget reads them; 0 is success.
SETUP_STATUSES = [
    (1, "cancelledByUser"),     # cancelled on its pages
    (2, "packageInUse"),        # Kelora was running: nothing changed
    (3, "fileInUse"),           # a file could not be written: everything undone
    (4, "systemNotSupported"),  # older than Windows 10
    (5, "downgrade"),           # a newer Kelora is installed
    (6, "invalidParameter"),    # the install folder cannot be used, or is the other scope's
    (7, "invalidParameter"),    # /ALLUSERS and /CURRENTUSER together
    (8, "alreadyInstalled"),    # Kelora is installed for the other scope
    (9, "blockedByPolicy"),     # could not start itself with administrator rights
]
APPS_AND_FEATURES_KEY = "Kelora"  # HKLM or HKCU\...\Uninstall\Kelora


def fail(message):
    sys.exit(f"winget_manifests: {message}")


def texts(element, tag):
    """The texts of ELEMENT's children TAG by language (None for English)."""
    found = {}
    for child in element.findall(tag):
        found.setdefault(child.get(XML_LANG), " ".join("".join(child.itertext()).split()))
    return found


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as file:
        for block in iter(lambda: file.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest().upper()


def literal_when_multiline(dumper, text):
    style = "|" if "\n" in text else None
    return dumper.represent_scalar("tag:yaml.org,2002:str", text, style=style)


yaml.SafeDumper.add_representer(str, literal_when_multiline)


def dump(path, kind, manifest):
    header = (f"# yaml-language-server: $schema=https://aka.ms/winget-manifest.{kind}."
              f"{MANIFEST_VERSION}.schema.json\n")
    body = yaml.safe_dump(manifest, allow_unicode=True, sort_keys=False, width=1000)
    path.write_text(header + "\n" + body, encoding="utf-8")


def write(args):
    out = Path(args.outdir)
    out.mkdir(parents=True, exist_ok=True)
    metainfo = ET.parse(ROOT / "packaging/lk.kelora.kelora.metainfo.xml.in").getroot()
    names, summaries = texts(metainfo, "name"), texts(metainfo, "summary")
    descriptions = texts(metainfo.find("description"), "p")
    date, lines = release_notes(args.version)
    notes = {language: "\n".join(text) for language, text in lines.items()}
    address = args.address.rstrip("/") + "/"
    common = {"PackageIdentifier": IDENTIFIER, "PackageVersion": args.version}

    dump(out / f"{IDENTIFIER}.yaml", "version", {
        **common, "DefaultLocale": "en-US", "ManifestType": "version",
        "ManifestVersion": MANIFEST_VERSION})

    for tag, language in LOCALES.items():
        locale = {**common, "PackageLocale": tag}
        if language is None:
            locale.update({
                "Publisher": "Kelora developers",
                "PublisherUrl": "https://www.kelora.lk/",
                "PublisherSupportUrl": "https://git.kelora.lk/kelora/issues",
                "Author": "Kelora developers",
                "PackageName": names[None],
                "PackageUrl": "https://www.kelora.lk/",
                "License": "GPL-3.0-or-later",
                "LicenseUrl": "https://www.gnu.org/licenses/gpl-3.0.html",
                "Copyright": "Copyright (C) 2026 Kelora developers",
                "ShortDescription": summaries[None],
                "Description": descriptions[None],
                "Moniker": "kelora",
                "Tags": ["sinhala", "sri-lanka", "newspapers", "news", "education"],
            })
        else:
            locale.update({
                "PackageName": names[language],
                "ShortDescription": summaries[language],
                "Description": descriptions[language],
            })
        locale.update({"ReleaseNotes": notes[language], "ReleaseNotesUrl": address,
                       "ManifestType": "defaultLocale" if language is None else "locale",
                       "ManifestVersion": MANIFEST_VERSION})
        kind = "defaultLocale" if language is None else "locale"
        dump(out / f"{IDENTIFIER}.locale.{tag}.yaml", kind, locale)

    setup, archive = Path(args.setup), Path(args.zip)
    dump(out / f"{IDENTIFIER}.installer.yaml", "installer", {
        **common,
        "MinimumOSVersion": "10.0.0.0",
        "InstallModes": ["interactive", "silent", "silentWithProgress"],
        "UpgradeBehavior": "install",
        "ReleaseDate": date,
        "Installers": [
            # One setup for both scopes: for every user it asks for administrator rights itself.
            {
                "Architecture": "x64",
                "InstallerType": "nullsoft",
                "Scope": scope,
                "InstallerUrl": address + setup.name,
                "InstallerSha256": sha256(setup),
                **({"ElevationRequirement": "elevatesSelf"} if scope == "machine" else {}),
                # The scope's switch with the mode's, which winget passes before the folder:
                # /D= must come last.
                "InstallerSwitches": {"Silent": f"/S {switch}", "SilentWithProgress": f"/S {switch}",
                                      "Interactive": switch, "InstallLocation": "/D=<INSTALLPATH>"},
                "ExpectedReturnCodes": [{"InstallerReturnCode": code, "ReturnResponse": response}
                                        for code, response in SETUP_STATUSES],
                "ProductCode": APPS_AND_FEATURES_KEY,
                "AppsAndFeaturesEntries": [{
                    "DisplayName": "Kelora", "Publisher": "Kelora developers",
                    "DisplayVersion": args.version, "ProductCode": APPS_AND_FEATURES_KEY}],
            }
            for scope, switch in (("machine", "/ALLUSERS"), ("user", "/CURRENTUSER"))
        ] + [
            {
                "Architecture": "x64",
                "InstallerType": "zip",
                "NestedInstallerType": "portable",
                "NestedInstallerFiles": [{"RelativeFilePath": "kelora.exe",
                                          "PortableCommandAlias": "kelora"}],
                "InstallerUrl": address + archive.name,
                "InstallerSha256": sha256(archive),
            },
        ],
        "ManifestType": "installer",
        "ManifestVersion": MANIFEST_VERSION,
    })
    for path in sorted(out.iterdir()):
        print(path)


def check(args):
    import jsonschema  # only the check needs it

    schemas = Path(args.schemas)
    kinds = {"version": "version", "defaultLocale": "defaultLocale", "locale": "locale",
             "installer": "installer"}
    manifests = sorted(Path(args.manifests).glob("*.yaml"))
    if not manifests:
        fail(f"{args.manifests}: no manifest")
    failed = False
    for path in manifests:
        manifest = yaml.safe_load(path.read_text(encoding="utf-8"))
        kind = kinds.get(manifest.get("ManifestType")) if isinstance(manifest, dict) else None
        if kind is None:
            print(f"{path}: no ManifestType winget knows", file=sys.stderr)
            failed = True
            continue
        schema = yaml.safe_load((schemas / f"manifest.{kind}.{MANIFEST_VERSION}.json").read_text())
        errors = sorted(jsonschema.Draft7Validator(schema).iter_errors(manifest),
                        key=lambda error: list(error.path))
        for error in errors:
            field = "/".join(str(part) for part in error.path) or "(the manifest)"
            print(f"{path}: {field}: {error.message}", file=sys.stderr)
        failed = failed or bool(errors)
        if not errors:
            print(f"{path.name}: valid ({kind}, {MANIFEST_VERSION})")
    if failed:
        fail("the manifests do not pass winget's schemas")


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest="command", required=True)
    writing = commands.add_parser("write")
    writing.add_argument("--version", required=True)
    writing.add_argument("--address", required=True, help="the release page's address")
    writing.add_argument("--setup", required=True)
    writing.add_argument("--zip", required=True)
    writing.add_argument("outdir")
    checking = commands.add_parser("check")
    checking.add_argument("--schemas", required=True)
    checking.add_argument("manifests")
    args = parser.parse_args()
    write(args) if args.command == "write" else check(args)


if __name__ == "__main__":
    main()
