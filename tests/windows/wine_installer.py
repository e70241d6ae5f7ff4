#!/usr/bin/env python3
"""Test of the Windows installer under wine, in a new prefix of its own, without a display.

  a silent install (/S) puts the program into %LOCALAPPDATA%\\Programs\\Tervalo, a Start-menu
  shortcut to it and the uninstaller's key under HKEY_CURRENT_USER;
  the shortcut's target starts ("--version");
  that folder is the program's own: the list it writes ("--import-vcard") lies beside it;
  a second install over it (an upgrade) keeps Tervalo.DAT and Tervalo.INI byte for byte;
  a silent uninstall removes the program, the shortcut, the key and the Run value, and leaves
  the list and the settings;
  a program installed below %ProgramFiles% keeps its list in %APPDATA%\\Tervalo.
Usage: wine_installer.py SETUP_EXE VERSION WORK_FOLDER
Every process it starts ends with it; the prefix is removed.
"""
import struct
import sys
from pathlib import Path

from wine_smoke import RUN_KEY, Wine, check, run_wine_test, wait_for, windows_path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
from desktop_e2e import ini_bytes  # noqa: E402

UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tervalo"
INSTALL_SECONDS = 180
RECORD_SIZE = 82
CONTACTS = ("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Smith\r\nBDAY:1969-12-16\r\n"
            "END:VCARD\r\n").encode("ascii")
SETTINGS = ini_bytes([("DateFormat", "dd/MM/yyyy"), ("AlertDate", "1"), ("SortColumn", "2")])


class Prefix:
    """The prefix's folders and registry, as the installer and the program see them."""

    def __init__(self, wine):
        self.wine = wine

    def variable(self, name):
        echoed = self.wine.run("cmd", "/c", f"echo %{name}%")
        value = echoed.stdout.decode().strip()
        check(echoed.returncode == 0 and value and "%" not in value,
              f"%{name}% is not set in the prefix ({echoed.stdout!r})")
        return value

    def unix(self, path):
        converted = self.wine.run("winepath", "-u", path)
        check(converted.returncode == 0, f"winepath -u {path} failed")
        return Path(converted.stdout.decode().strip())

    def values(self, key):
        """The key's values by name; none when the key is missing."""
        query = self.wine.run("reg", "query", key)
        values = {}
        for line in query.stdout.decode(errors="replace").splitlines():
            parts = line.strip().split("    ")
            if query.returncode == 0 and len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
        return values


def shortcut_target(data):
    """The local path a shell link (.lnk) points to: its LinkInfo's base path and suffix."""
    check(data[:4] == b"L\0\0\0", "the shortcut is no shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    offset = 0x4C
    if flags & 0x1:  # HasLinkTargetIDList
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    check(flags & 0x2, "the shortcut has no LinkInfo")  # HasLinkInfo
    info = data[offset:]
    header_size = struct.unpack_from("<I", info, 4)[0]
    base, suffix = struct.unpack_from("<I", info, 16)[0], struct.unpack_from("<I", info, 24)[0]

    def ansi(at):
        return info[at:info.index(b"\0", at)].decode("cp1252")

    if header_size >= 0x24:  # the Unicode forms follow the header
        unicode_base = struct.unpack_from("<I", info, 28)[0]
        end = info.index(b"\0\0", unicode_base)
        end += (end - unicode_base) % 2
        return info[unicode_base:end].decode("utf-16-le") + ansi(suffix)
    return ansi(base) + ansi(suffix)


def same_path(one, other):
    return one.casefold().rstrip("\\") == other.casefold().rstrip("\\")


def install(wine, setup, *arguments):
    installed = wine.run(str(setup), "/S", *arguments, seconds=INSTALL_SECONDS)
    check(installed.returncode == 0,
          f"the silent install ended with status {installed.returncode}")


def program_starts(wine, target, version):
    started = wine.run(target, "--version")
    printed = started.stdout.decode(errors="replace").strip()
    check(started.returncode == 0 and printed.startswith(f"tervalo {version}"),
          f"{target} --version printed {printed!r} (status {started.returncode})")


def import_contacts(wine, program, work):
    contacts = work / "contacts.vcf"
    contacts.write_bytes(CONTACTS)
    imported = wine.run(program, f"--import-vcard={windows_path(contacts)}")
    check(imported.returncode == 0,
          f"the import ended with status {imported.returncode}: {imported.stderr!r}")


def installs_for_the_user(wine, prefix, setup, version):
    """The first install: folder, uninstaller's key, shortcut; returns the folder's paths."""
    install(wine, setup)
    folder = prefix.variable("LOCALAPPDATA") + r"\Programs\Tervalo"
    unix_folder = prefix.unix(folder)
    for name in ("tervalo.exe", "uninstall.exe", "README.md", "LICENSE"):
        check((unix_folder / name).is_file(), f"no {name} in {folder}")
    key = prefix.values(UNINSTALL_KEY)
    check(key.get("DisplayName") == "Tervalo" and key.get("DisplayVersion") == version,
          f"the uninstaller's key holds {key}")
    check(same_path(key.get("InstallLocation", ""), folder),
          f"the key's InstallLocation is {key.get('InstallLocation')!r}, not {folder!r}")
    check(key.get("QuietUninstallString", "").lower() ==
          f'"{folder}\\uninstall.exe" /s'.lower(),
          f"the key's QuietUninstallString is {key.get('QuietUninstallString')!r}")
    shortcut = prefix.unix(prefix.variable("APPDATA") +
                           r"\Microsoft\Windows\Start Menu\Programs\Tervalo.lnk")
    check(shortcut.is_file(), f"no Start-menu shortcut at {shortcut}")
    target = shortcut_target(shortcut.read_bytes())
    check(same_path(target, folder + r"\tervalo.exe"),
          f"the shortcut points to {target!r}, not into {folder!r}")
    program_starts(wine, target, version)
    print("ok: silent install into", folder, "with its shortcut and uninstaller's key;",
          "the shortcut's target starts")
    return folder, unix_folder, shortcut, target


def keeps_the_list_beside_itself(wine, prefix, folder, unix_folder, target, work):
    (unix_folder / "Tervalo.INI").write_bytes(SETTINGS)
    import_contacts(wine, target, work)
    reminders = unix_folder / "Tervalo.DAT"
    check(reminders.is_file() and reminders.stat().st_size == RECORD_SIZE,
          f"the imported reminder is not in {folder}\\Tervalo.DAT")
    elsewhere = prefix.unix(prefix.variable("APPDATA") + r"\Tervalo") / "Tervalo.DAT"
    check(not elsewhere.exists(), f"a list was written to {elsewhere} as well")
    print("ok: under %LOCALAPPDATA%\\Programs the list lies beside the program")
    return {name: (unix_folder / name).read_bytes() for name in ("Tervalo.DAT", "Tervalo.INI")}


def upgrade_keeps_the_list(wine, setup, unix_folder, target, version, kept):
    wine.run("reg", "add", RUN_KEY, "/v", "Tervalo", "/d", f'"{target}"', "/f")
    install(wine, setup)
    for name, content in kept.items():
        check((unix_folder / name).read_bytes() == content, f"the upgrade changed {name}")
    program_starts(wine, target, version)
    print("ok: installing over the installed program keeps Tervalo.DAT and Tervalo.INI")


def uninstall_keeps_the_list(wine, prefix, folder, unix_folder, shortcut, kept):
    check(prefix.values(RUN_KEY).get("Tervalo"), "the Run value was not there to remove")
    uninstalled = wine.run(folder + r"\uninstall.exe", "/S")
    check(uninstalled.returncode == 0,
          f"the silent uninstall ended with status {uninstalled.returncode}")

    # The uninstaller runs on from a copy of itself, after the command has ended.
    def removed():
        return (not (unix_folder / "tervalo.exe").exists() and
                not (unix_folder / "uninstall.exe").exists() and not shortcut.exists() and
                not prefix.values(UNINSTALL_KEY) and "Tervalo" not in prefix.values(RUN_KEY))

    wait_for("the program, its shortcut, its key and its Run value to be removed", removed)
    left = sorted(path.name for path in unix_folder.iterdir())
    check(left == sorted(kept), f"the uninstall left {left} in {folder}")
    for name, content in kept.items():
        check((unix_folder / name).read_bytes() == content, f"the uninstall changed {name}")
    print("ok: silent uninstall removes the program, its shortcut, key and Run value;",
          "the list and the settings stay")


def program_files_keeps_the_list_in_appdata(wine, prefix, setup, version, work):
    folder = prefix.variable("ProgramFiles") + r"\Tervalo"
    # The installer goes where an earlier installation's key says. ("/D=" takes no quotes, and a
    # command line passed through wine quotes an argument with a space.)
    wine.run("reg", "add", UNINSTALL_KEY, "/v", "InstallLocation", "/d", folder, "/f")
    install(wine, setup)
    unix_folder = prefix.unix(folder)
    program_starts(wine, folder + r"\tervalo.exe", version)
    import_contacts(wine, folder + r"\tervalo.exe", work)
    data = prefix.unix(prefix.variable("APPDATA") + r"\Tervalo")
    check((data / "Tervalo.DAT").is_file() and
          (data / "Tervalo.DAT").stat().st_size == RECORD_SIZE,
          f"the imported reminder is not in {data}")
    check(not (unix_folder / "Tervalo.DAT").exists(), f"a list was written into {folder}")
    uninstalled = wine.run(folder + r"\uninstall.exe", "/S")
    check(uninstalled.returncode == 0, "the second uninstall failed")
    wait_for(f"{folder} to be removed", lambda: not unix_folder.exists())
    print("ok: below %ProgramFiles% the list lies in %APPDATA%\\Tervalo")


def installer_steps(wine, work, setup, version):
    wine.begin_session()
    prefix = Prefix(wine)
    folder, unix_folder, shortcut, target = installs_for_the_user(wine, prefix, setup, version)
    kept = keeps_the_list_beside_itself(wine, prefix, folder, unix_folder, target, work)
    upgrade_keeps_the_list(wine, setup, unix_folder, target, version, kept)
    uninstall_keeps_the_list(wine, prefix, folder, unix_folder, shortcut, kept)
    program_files_keeps_the_list_in_appdata(wine, prefix, setup, version, work)


def main():
    setup, version = Path(sys.argv[1]).resolve(), sys.argv[2]
    work_root = Path(sys.argv[3]).resolve()
    return run_wine_test(
        "installer", work_root,
        lambda work, processes: Wine(work / "wineprefix", {}, processes, work),
        lambda wine, work: installer_steps(wine, work, setup, version))


if __name__ == "__main__":
    sys.exit(main())
