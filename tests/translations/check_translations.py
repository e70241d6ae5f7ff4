#!/usr/bin/python3
"""Fails unless every text of the sources has a finished translation in each language.

lupdate scans the sources into copies of the .ts files, exactly as the update_translations target
does; the copies then must hold no new (unfinished) text, no text that has left the sources
(vanished or obsolete), no empty translation, the same %1..%9 arguments as the source, where
the source has a keyboard mnemonic, exactly one mnemonic and, in a usage text, at least two blanks
between an option and its description.
Usage: check_translations.py LUPDATE SOURCE_DIR TS_FILE... -- LUPDATE_OPTION...
"""
import html
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

MESSAGE = re.compile(r"<context>\s*<name>(.*?)</name>|<message>(.*?)</message>", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
TRANSLATION = re.compile(r"<translation(?P<attributes>[^>]*?)(?:/>|>(?P<text>.*?)</translation>)", re.S)
ARGUMENT = re.compile(r"%[1-9]")
# A line of a usage text that names an option ("  --help, -h"), with what follows it.
OPTION_LINE = re.compile(r"  (-\S+(?:,? -\S+)*)( *)(.*)")


def text_of(raw):
    return html.unescape(raw.replace('<byte value="xd"/>', "\r"))


def mnemonics(text):
    return len(re.findall(r"&[^&\s]", text.replace("&&", "")))


def options_run_into_text(text):
    """The lines of a usage text whose option and description are one blank apart."""
    found = []
    for line in text.split("\n"):
        option = OPTION_LINE.fullmatch(line)
        if option and option.group(3) and len(option.group(2)) < 2:
            found.append(line)
    return found


def problems(ts_file):
    found = []
    context = ""
    for match in MESSAGE.finditer(Path(ts_file).read_text(encoding="utf-8")):
        if match.group(1) is not None:
            context = match.group(1)
            continue
        body = match.group(2)
        source = text_of(SOURCE.search(body).group(1))
        translation = TRANSLATION.search(body)
        attributes = translation.group("attributes")
        text = text_of(translation.group("text") or "")
        where = f"{Path(ts_file).name}: {context}: {source!r}"
        kind = re.search(r'type="(\w+)"', attributes)
        if kind:
            found.append(f"{where} is {kind.group(1)}")
        elif not text:
            found.append(f"{where} has an empty translation")
        elif sorted(ARGUMENT.findall(source)) != sorted(ARGUMENT.findall(text)):
            found.append(f"{where} has other arguments: {text!r}")
        elif mnemonics(source) and mnemonics(text) != 1:
            found.append(f"{where} needs one mnemonic: {text!r}")
        elif "\n  -" in source and options_run_into_text(text):
            found.append(f"{where} runs options into their text: {options_run_into_text(text)!r}")
    return found


def main():
    separator = sys.argv.index("--")
    lupdate, source_dir, *ts_files = sys.argv[1:separator]
    options = sys.argv[separator + 1:]
    with tempfile.TemporaryDirectory() as scratch:
        copies = [shutil.copy(ts, scratch) for ts in ts_files]
        subprocess.run([lupdate, *options, source_dir, "-ts", *copies], check=True,
                       stdout=subprocess.DEVNULL, timeout=120)
        found = [problem for copy in copies for problem in problems(copy)]
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
