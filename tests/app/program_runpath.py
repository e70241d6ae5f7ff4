#!/usr/bin/python3
"""The library search path of the program file, as the loader reads it from its dynamic section.

The build's program file (and so every copy that scripts/run.sh makes of it) may search only
absolute folders and its own: an empty entry, or one relative to the working folder, would load
a library that another user left in the folder the program was started from. The installed
program file searches exactly the folder where the install put the window library.
Usage: program_runpath.py PROGRAM_FILE BUILD_DIR
"""
import os
import re
import subprocess
import sys
import tempfile

LIBRARY = "libtervalo-window.so"


def search_paths(program):
    """The entries of the file's RUNPATH and RPATH, in the loader's order."""
    dynamic = subprocess.run(["readelf", "-d", program], capture_output=True, text=True,
                             check=True, timeout=30).stdout
    paths = re.findall(r"\((?:RUNPATH|RPATH)\)\s+Library r(?:un)?path: \[(.*)\]", dynamic)
    return [entry for path in paths for entry in path.split(":")]


def unsafe_entries(entries):
    """Entries that name the working folder or a folder relative to it."""
    return [entry for entry in entries
            if not (entry.startswith("/") or entry == "$ORIGIN" or entry.startswith("$ORIGIN/"))]


def main():
    program, build = sys.argv[1:3]
    failures = []
    built = search_paths(program)
    if not built or built[0] != "$ORIGIN":
        failures.append(f"the build's program file does not search its own folder first: {built}")
    if unsafe_entries(built):
        failures.append(f"the build's program file searches the working folder: {built}")

    with tempfile.TemporaryDirectory() as prefix:
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL, timeout=120)
        installed = os.path.join(prefix, "bin", "tervalo")
        libraries = [folder for folder, _, files in os.walk(prefix) if LIBRARY in files]
        expected = ["$ORIGIN/" + os.path.relpath(folder, os.path.dirname(installed))
                    for folder in libraries]
        found = search_paths(installed)
        if len(expected) != 1 or found != expected:
            failures.append(f"the installed program file searches {found}, not the window "
                            f"library's folder {expected}")

    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
