#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The documentation says only what the tree holds.

    check_docs.py SOURCE_DIR

Reads README.md, every page under docs/ and tools/artwork/README.md. Every relative link must
name a file or folder of the tree, and a `#heading` after it a heading of that page, by the
anchor GitHub makes of it (Sinhala and Tamil headings too). Every fenced code block names its
language; in the shell ones, each command is checked against the tree: a path of the
repository exists, a script run is executable, the options given to a script appear in it and
the groups given to tools/deps.sh are its groups, `--preset` names a preset of
CMakePresets.json, `--target` a target the CMake files define, `ctest -R`/`-E` match a test, and
a test program's options, functions and rows appear in its source. Every KELORA_ variable
named anywhere must be used somewhere in the tree.
"""
import json
import os
import re
import shlex
import sys
import unicodedata
from pathlib import Path

SHELL_LANGUAGES = {"sh", "bash", "shell"}
# Blocks of other languages are shown, not run here: Windows' command prompt and PowerShell,
# file contents and program output.
OTHER_LANGUAGES = {"bat", "cmd", "powershell", "text", "xml", "json", "cmake", "cpp", "ini"}
# The folders of the repository a command may name a path in.
TREE_FOLDERS = ("tools", "tests", "bench", "cmake", "packaging", "debian", "docs", "i18n", "app",
                "model", "portal", "splash", "about", "assets", ".ci")
# Words a command starts with that run the command after them.
PREFIXES = {"sudo", "env", "exec", "time", "nice", "eval"}
SEPARATORS = {"&&", "||", ";", "|", "&", "(", ")", ";;"}
CMAKE_BUILTIN_TARGETS = {"all", "clean", "install", "install/strip", "package", "test", "help"}

failures = []


def fail(where, message):
    failures.append(f"{where}: {message}")


def slug(heading):
    """The anchor GitHub gives a heading: its text lowercased, without punctuation or symbols,
    spaces turned into hyphens."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)
    text = text.lower()
    kept = "".join(c for c in text
                   if c in " -" or unicodedata.category(c)[0] in "LMN"
                   or unicodedata.category(c) == "Pc")
    return kept.replace(" ", "-")


class Page:
    """A Markdown page: its headings' anchors, its links and its code blocks, with line
    numbers."""

    def __init__(self, path, root):
        self.path = path
        self.name = path.relative_to(root).as_posix()
        self.anchors = set()
        self.links = []   # (line, target)
        self.blocks = []  # (line, language, [lines])
        counts = {}
        fence = None
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            opening = re.match(r"^ {0,3}(```+|~~~+)\s*([\w+-]*)", line)
            if fence:
                if re.match(r"^ {0,3}" + re.escape(fence) + r"\s*$", line):
                    fence = None
                else:
                    self.blocks[-1][2].append((number, line))
                continue
            if opening:
                fence = opening.group(1)
                self.blocks.append((number, opening.group(2), []))
                continue
            heading = re.match(r"^ {0,3}#{1,6}\s+(.*?)\s*#*\s*$", line)
            if heading:
                anchor = slug(heading.group(1))
                seen = counts.get(anchor, 0)
                counts[anchor] = seen + 1
                self.anchors.add(anchor if seen == 0 else f"{anchor}-{seen}")
            prose = re.sub(r"(`+).*?\1", "", line)
            for target in re.findall(r"\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)", prose):
                self.links.append((number, target))
            for target in re.findall(r"<(?:img|a)\b[^>]*?\b(?:src|href)=\"([^\"]+)\"", prose):
                self.links.append((number, target))


def check_links(pages, root):
    by_path = {page.path.resolve(): page for page in pages}
    for page in pages:
        for number, target in page.links:
            where = f"{page.name}:{number}"
            if re.match(r"^[a-zA-Z][a-zA-Z0-9+.-]*:", target):
                continue  # a web address or mail
            path, _, anchor = target.partition("#")
            if path.startswith("/"):
                fail(where, f"{target}: links are relative to the page")
                continue
            file = (page.path.parent / path).resolve() if path else page.path.resolve()
            if not file.is_relative_to(root) or not file.exists():
                fail(where, f"{target}: no such file in the tree")
                continue
            if not anchor:
                continue
            linked = by_path.get(file)
            if linked is None:
                if file.suffix == ".md":
                    linked = Page(file, root)
                else:
                    fail(where, f"{target}: only a Markdown page has headings")
                    continue
            if anchor not in linked.anchors:
                fail(where, f"{target}: {linked.name} has no heading with the anchor #{anchor}")


def cmake_files(root):
    # Build folders are not walked into: one may hold a whole system, mounts and all.
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [name for name in subfolders if not name.startswith(("build", "."))]
        found += [Path(folder) / name for name in files
                  if name == "CMakeLists.txt" or name.endswith(".cmake")]
    return found


def name_pattern(name):
    """A CMake name, its ${variables} matching any text."""
    return "".join(".+" if part.startswith("${") else re.escape(part)
                   for part in re.split(r"(\$\{[^}]*\})", name) if part)


def known_names(root):
    """The targets and the tests the CMake files define: exact names and patterns."""
    targets = set(CMAKE_BUILTIN_TARGETS)
    target_patterns = []
    tests = set()
    test_patterns = []
    programs = {p.stem for p in (root / "tests").glob("tst_*.cpp")}
    targets |= programs
    tests |= programs
    for file in cmake_files(root):
        text = re.sub(r"#[^\n]*", "", file.read_text(encoding="utf-8"))
        for name in re.findall(r"\badd_(?:executable|library|custom_target)\(\s*([^\s)]+)", text):
            if re.fullmatch(r"\$\{[^}]*\}", name):
                continue  # the test programs, one per tst_*.cpp
            if "${" in name:
                target_patterns.append(name_pattern(name))
            else:
                targets.add(name)
        for folder in re.findall(r"\bkelora_library\(\s*(\w+)", text):
            targets.add(f"kelora_{folder}")
        for target in re.findall(r"\bqt_add_translations\(\s*(\w+)", text):
            targets |= {f"{target}_lupdate", f"{target}_lrelease"}
        for name in re.findall(r"\badd_test\(\s*NAME\s+([^\s)]+)", text):
            if re.fullmatch(r"\$\{[^}]*\}", name):
                continue  # the test programs again
            if "${" in name:
                test_patterns.append(name_pattern(name))
            else:
                tests.add(name)
    return targets, target_patterns, tests, test_patterns


def split_commands(text):
    """The simple commands of a shell line: lists of words, without the separators."""
    lexer = shlex.shlex(text, posix=True, punctuation_chars=True)
    lexer.whitespace_split = True
    lexer.commenters = "#"
    commands, current = [], []
    for token in lexer:
        if token in SEPARATORS or set(token) <= set("();&|<>"):
            if current:
                commands.append(current)
            current = []
        else:
            current.append(token)
    if current:
        commands.append(current)
    return commands


class CommandChecker:
    def __init__(self, root):
        self.root = root
        presets = json.loads((root / "CMakePresets.json").read_text(encoding="utf-8"))
        self.presets = {kind: {p["name"] for p in presets.get(kind, [])}
                        for kind in ("configurePresets", "buildPresets", "testPresets")}
        self.targets, self.target_patterns, self.tests, self.test_patterns = known_names(root)
        self.groups = set(re.findall(r"^\s*\[([\w-]+)\]=",
                                     (root / "tools/deps.sh").read_text(encoding="utf-8"),
                                     re.MULTILINE))

    def tree_path(self, word):
        """The repository path a word names, or None."""
        word = word.removeprefix("./")
        if word.split("/", 1)[0] in TREE_FOLDERS and "/" in word:
            return word.rstrip(",")
        return None

    def check(self, where, words):
        while words and (re.match(r"^[A-Za-z_][A-Za-z0-9_]*=", words[0]) or words[0] in PREFIXES):
            words = words[1:]
        if not words:
            return
        program, arguments = words[0], words[1:]
        for word in words:
            path = self.tree_path(word)
            if path and not (self.root / path).exists():
                fail(where, f"{path}: no such file in the tree")
        if program in (".", "source"):
            return
        if self.tree_path(program):
            self.check_script(where, self.tree_path(program), arguments)
        elif program == "cmake":
            self.check_cmake(where, arguments)
        elif program == "ctest":
            self.check_ctest(where, arguments)
        elif program == "kelora":
            self.check_options(where, program, arguments, self.root / "app/command_line.cpp")
        elif re.match(r"^build[^/]*/", program):
            self.check_built(where, program, arguments)

    def check_script(self, where, path, arguments):
        script = self.root / path
        if not script.is_file():
            return
        if not script.stat().st_mode & 0o111:
            fail(where, f"{path} is run but is not executable")
        self.check_options(where, path, arguments, script)
        if path == "tools/deps.sh" and arguments[:1] != ["--deb"]:
            for group in arguments:
                if group not in self.groups:
                    fail(where, f"tools/deps.sh has no group {group!r}")

    def check_options(self, where, program, arguments, source):
        text = source.read_text(encoding="utf-8")
        for argument in arguments:
            option = argument.split("=", 1)[0]
            if re.fullmatch(r"--?[A-Za-z][\w-]*", option) and not re.search(
                    r"(?<![\w-])" + re.escape(option) + r"(?![\w-])", text):
                fail(where, f"{program} takes no option {option} ({source.name} does not name it)")

    def value_of(self, arguments, *options):
        values = []
        for i, argument in enumerate(arguments):
            for option in options:
                if argument == option and i + 1 < len(arguments):
                    values.append(arguments[i + 1])
                elif argument.startswith(option + "="):
                    values.append(argument.split("=", 1)[1])
        return values

    def check_cmake(self, where, arguments):
        kind = "buildPresets" if "--build" in arguments else "configurePresets"
        for preset in self.value_of(arguments, "--preset"):
            if preset not in self.presets[kind]:
                fail(where, f"CMakePresets.json has no {kind[:-7]} preset {preset!r}")
        for target in self.value_of(arguments, "--target", "-t"):
            if target not in self.targets and not any(
                    re.fullmatch(p, target) for p in self.target_patterns):
                fail(where, f"no CMake file defines the target {target!r}")

    def check_ctest(self, where, arguments):
        for preset in self.value_of(arguments, "--preset"):
            if preset not in self.presets["testPresets"]:
                fail(where, f"CMakePresets.json has no test preset {preset!r}")
        for regex in self.value_of(arguments, "-R", "--tests-regex", "-E", "--exclude-regex"):
            try:
                matches = any(re.search(regex, test) for test in self.tests)
            except re.error as error:
                fail(where, f"{regex!r} is no regular expression: {error}")
                continue
            if not matches and not any(re.fullmatch(p, regex) for p in self.test_patterns):
                fail(where, f"{regex!r} matches no test")

    def check_built(self, where, program, arguments):
        """A program of a build tree: a test program's options, functions and rows."""
        name = Path(program).name
        source = self.root / "tests" / f"{name}.cpp"
        if name.startswith("tst_"):
            if not source.is_file():
                fail(where, f"{program}: no tests/{name}.cpp")
                return
            self.check_options(where, program, arguments, source)
            text = source.read_text(encoding="utf-8")
            for argument in arguments:
                if argument.startswith("-") or not re.match(r"^[A-Za-z_]\w*", argument):
                    continue
                function, _, row = argument.partition(":")
                if not re.search(r"\b" + re.escape(function) + r"\(\)", text):
                    fail(where, f"{name} has no test function {function}")
                elif row and f'"{row}"' not in text:
                    fail(where, f"{name} has no row {row!r}")
        elif not (self.root / "CMakeLists.txt").read_text(encoding="utf-8").count(name):
            fail(where, f"{program}: no CMake file makes {name}")


def check_blocks(pages, checker):
    for page in pages:
        for start, language, lines in page.blocks:
            where = f"{page.name}:{start}"
            if not language:
                fail(where, "a code block without a language (sh, bat, powershell, text, ...)")
                continue
            if language not in SHELL_LANGUAGES:
                if language not in OTHER_LANGUAGES:
                    fail(where, f"a code block of unknown language {language!r}")
                continue
            # Continued lines make one command, numbered by its first line.
            command, first = "", None
            for number, line in lines:
                first = first or number
                command += line.rstrip()
                if command.endswith("\\"):
                    command = command[:-1] + " "
                    continue
                try:
                    for words in split_commands(command):
                        checker.check(f"{page.name}:{first}", words)
                except ValueError as error:
                    fail(f"{page.name}:{first}", f"cannot read the command: {error}")
                command, first = "", None


def check_variables(pages, root):
    """Every KELORA_ variable the pages name is used by the tree."""
    used = set()
    for folder, subfolders, files in os.walk(root):
        here = Path(folder)
        subfolders[:] = [name for name in subfolders
                         if not (here == root and name.startswith(("build", ".git", "docs")))]
        for name in files:
            path = here / name
            if (path == root / "README.md"
                    or path.suffix in {".png", ".jpg", ".gif", ".bmp", ".ico", ".qm"}):
                continue
            try:
                used |= set(re.findall(r"KELORA_[A-Z0-9_]+", path.read_text(encoding="utf-8")))
            except UnicodeDecodeError:
                continue
    for page in pages:
        for number, line in enumerate(page.path.read_text(encoding="utf-8").splitlines(), 1):
            for name in re.findall(r"KELORA_[A-Z0-9_]+", line):
                if name not in used:
                    fail(f"{page.name}:{number}", f"{name} is used nowhere in the tree")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check_docs.py SOURCE_DIR")
    root = Path(sys.argv[1]).resolve()
    paths = [root / "README.md", *sorted((root / "docs").rglob("*.md")),
             root / "tools/artwork/README.md"]
    pages = [Page(path, root) for path in paths]
    check_links(pages, root)
    check_blocks(pages, CommandChecker(root))
    check_variables(pages, root)
    links = sum(len(page.links) for page in pages)
    blocks = sum(len(page.blocks) for page in pages)
    print(f"{len(pages)} pages, {links} links, {blocks} code blocks")
    for message in failures:
        print(message, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
