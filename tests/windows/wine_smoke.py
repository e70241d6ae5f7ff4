#!/usr/bin/env python3
"""Smoke test of the Windows program under wine, on a private Xvfb with no window manager.

In a fresh folder beside a copy of tervalo.exe:
  first start: the "New data file !" box shows and is answered; Tervalo.DAT and Tervalo.INI
  are created beside the program, the settings holding the version resource's third number;
  a second start while the first runs ends at once (the named mutex);
  "--version" and "--upcoming" print what the Linux build prints for the same files (CR LF line
  ends aside, as Windows writes text), from a folder whose name no code page holds;
  a start with "AutoRun" on writes the Run value, read back with "wine reg query";
  check-and-exit with a reminder on today's date shows its alert box and ends once it is answered.
Usage: wine_smoke.py TERVALO_EXE LINUX_TERVALO WINEPREFIX WORK_FOLDER
Every process it starts (Xvfb, wineserver, the program) ends with it. Standard library only.
"""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
from desktop_e2e import (ALL_CATEGORY, DEFAULT_COLOUR, LOCALE, POLL_SECONDS,  # noqa: E402
                         MESSAGE_BOX_TITLE, Processes, StepFailure, date_info, ini_bytes,
                         record_bytes, start_x_server)

# Wine's first start in a new prefix takes about 15 s; later starts a second or two.
WINE_SECONDS = 60
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"


def wait_for(what, condition, seconds=WINE_SECONDS):
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise StepFailure(f"waited {seconds} s for {what}")
        time.sleep(POLL_SECONDS)


class Wine:
    def __init__(self, prefix, x_environment, processes, logs):
        self.processes = processes
        self.logs = logs
        self.environment = dict(x_environment, **{
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.environ.get("HOME", "/root"),
            "WINEPREFIX": str(prefix),
            "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "winemenubuilder.exe=d;mscoree=d;mshtml=d",
            "LC_ALL": LOCALE,
            "LANG": LOCALE,
            "TZ": os.environ.get("TZ", "UTC"),
        })

    def run(self, *arguments, seconds=WINE_SECONDS):
        return subprocess.run(["wine", *arguments], env=self.environment, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=seconds)

    def start(self, name, *arguments):
        return self.processes.start(name, ["wine", *arguments], self.environment,
                                    self.logs / f"{name}.log")

    def windows_titled(self, title):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               env=self.environment, capture_output=True, text=True, timeout=10)
        return found.stdout.split()

    def answer_box(self, title):
        """Presses Return in the message box of this title once it shows."""
        box = wait_for(f'a box titled "{title}"', lambda: self.windows_titled(title))[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", box], env=self.environment,
                       timeout=10, check=True)
        subprocess.run(["xdotool", "key", "--window", box, "Return"], env=self.environment,
                       timeout=10, check=True)
        return box

    def end_all(self):
        subprocess.run(["wineserver", "-k"], env=self.environment, timeout=WINE_SECONDS)
        subprocess.run(["wineserver", "-w"], env=self.environment, timeout=WINE_SECONDS)


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def program_folder(work, name, exe):
    folder = work / name
    folder.mkdir()
    shutil.copy2(exe, folder / "tervalo.exe")
    return folder


def check(condition, message):
    if not condition:
        raise StepFailure(message)


def first_start_and_second_instance(wine, work, exe):
    folder = program_folder(work, "first", exe)
    first = wine.start("first-start", str(folder / "tervalo.exe"))
    wine.answer_box(MESSAGE_BOX_TITLE)
    wait_for("Tervalo.DAT and Tervalo.INI beside the program",
             lambda: (folder / "Tervalo.DAT").exists() and (folder / "Tervalo.INI").exists())
    check((folder / "Tervalo.DAT").stat().st_size == 0, "the new reminder file is not empty")
    # The version's third number comes from the program file's version resource.
    wait_for("SubVersion=3 in Tervalo.INI",
             lambda: b"SubVersion=3\r\n" in (folder / "Tervalo.INI").read_bytes())
    check(first.poll() is None, "the first start ended after the box")
    second = wine.run(str(folder / "tervalo.exe"), seconds=30)
    check(second.returncode == 0, f"the second start ended with status {second.returncode}")
    check(first.poll() is None, "the second start ended the first one")
    print("ok: first start (new data file box, files beside the program), second start ends")


def list_files(today):
    """A reminder on today's day and month, one five days on and one other (1984 is a leap
    year, so the second date exists whatever today is), and the settings of a plain list."""
    soon = today + datetime.timedelta(days=5)
    dates = [today.replace(year=1980), soon.replace(year=1984), datetime.date(1975, 1, 31)]
    names = ["Today Person", "Anna Smith", "Bob Brown"]
    if (today.month, today.day) == (1, 31):
        dates, names = dates[:2], names[:2]
    records = b"".join(record_bytes(name, date_info(date, DEFAULT_COLOUR, ALL_CATEGORY))
                       for name, date in zip(names, dates))
    return records, [("DateFormat", "dd/MM/yyyy")]


def same_output_as_linux(wine, work, exe, linux, records, settings):
    # A folder name outside any one code page: only UTF-16 names reach it.
    windows_folder = program_folder(work, "terminal Grüße Ωμέγα 日本", exe)
    linux_folder = work / "linux"
    linux_folder.mkdir()
    shutil.copy2(linux, linux_folder / "tervalo")
    for folder in (windows_folder, linux_folder):
        (folder / "Tervalo.DAT").write_bytes(records)
        (folder / "Tervalo.INI").write_bytes(ini_bytes(settings))
    linux_environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": LOCALE,
                         "LANG": LOCALE, "TZ": os.environ.get("TZ", "UTC"),
                         "HOME": str(work), "TERVALO_TEST_LOCK_FOLDER": str(work)}
    os.chmod(work, 0o700)
    for argument in ("--version", "--upcoming"):
        ours = wine.run(str(windows_folder / "tervalo.exe"), argument)
        theirs = subprocess.run([str(linux_folder / "tervalo"), argument], env=linux_environment,
                                capture_output=True, timeout=30)
        check(theirs.returncode == 0 and theirs.stdout,
              f"the Linux build's {argument} failed: {theirs.stderr!r}")
        printed = ours.stdout.replace(b"\r\n", b"\n")
        check(ours.returncode == 0 and printed == theirs.stdout,
              f"{argument} printed {ours.stdout!r} (status {ours.returncode}, errors "
              f"{ours.stderr!r}); the Linux build printed {theirs.stdout!r}")
    print("ok: --version and --upcoming print what the Linux build prints")


def autorun_writes_run_value(wine, work, exe, records, settings):
    folder = program_folder(work, "autorun", exe)
    (folder / "Tervalo.DAT").write_bytes(records[82:] if len(records) > 82 else b"")
    (folder / "Tervalo.INI").write_bytes(ini_bytes(settings + [("AutoRun", "1")]))
    wine.run("reg", "delete", RUN_KEY, "/v", "Tervalo", "/f")
    program = wine.start("autorun", str(folder / "tervalo.exe"))
    expected = f'"{windows_path(folder / "tervalo.exe")}"'

    def run_value():
        query = wine.run("reg", "query", RUN_KEY, "/v", "Tervalo")
        text = query.stdout.decode(errors="replace")
        return expected.lower() in text.lower() and text

    wait_for(f"the Run value {expected}", run_value)
    check(program.poll() is None, "the program ended after writing the Run value")
    print("ok: AutoRun writes the Run value", expected)


def check_and_exit_alerts_and_ends(wine, work, exe, records, settings):
    folder = program_folder(work, "check", exe)
    (folder / "Tervalo.DAT").write_bytes(records)
    (folder / "Tervalo.INI").write_bytes(ini_bytes(settings + [("AlertDate", "1"), ("CheckAndExit", "1")]))
    program = wine.start("check-and-exit", str(folder / "tervalo.exe"))
    wine.answer_box(MESSAGE_BOX_TITLE)
    wait_for("check-and-exit to end after its alert", lambda: program.poll() is not None)
    check(program.returncode == 0, f"check-and-exit ended with status {program.returncode}")
    print("ok: check-and-exit shows its alert and ends")


def main():
    exe, linux, prefix, work_root = (Path(argument).resolve() for argument in sys.argv[1:5])
    work_root.mkdir(parents=True, exist_ok=True)
    work = Path(tempfile.mkdtemp(prefix="wine-smoke-", dir=work_root))
    processes = Processes({"TERVALO_WINE_SMOKE": work.name})
    wine = None
    try:
        x_environment = start_x_server(processes, work)
        wine = Wine(prefix, x_environment, processes, work)
        records, settings = list_files(datetime.date.today())
        first_start_and_second_instance(wine, work, exe)
        wine.end_all()
        same_output_as_linux(wine, work, exe, linux, records, settings)
        autorun_writes_run_value(wine, work, exe, records, settings)
        wine.end_all()
        check_and_exit_alerts_and_ends(wine, work, exe, records, settings)
    except (StepFailure, subprocess.TimeoutExpired) as failure:
        print("FAILED:", failure)
        for log in sorted(work.glob("*.log")):
            print(f"--- {log.name}\n{log.read_text(errors='replace')[-2000:]}")
        return 1
    finally:
        if wine is not None:
            wine.end_all()
        processes.stop_all()
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
