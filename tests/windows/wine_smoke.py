#!/usr/bin/env python3
"""Smoke test of the Windows program under wine, on a private Xvfb with no window manager.

In a fresh folder beside a copy of tervalo.exe:
  first start: the "New data file !" box shows and is answered; Tervalo.DAT and Tervalo.INI
  are created beside the program, the settings holding the version resource's third number;
  a second start while the first runs ends at once (the named mutex), and "--add" is refused;
  a second start while the first runs with its window put away brings that window back (the
  named pipe);
  "--version" and "--upcoming" print what the Linux build prints for the same files (CR LF line
  ends aside, as Windows writes text), from a folder whose name no code page holds, and so do
  "--add" and "--delete" of a name no code page holds, which write the same list;
  a start with "AutoRun" on writes the Run value, read back with "wine reg query";
  check-and-exit with a reminder on today's date shows its alert box and ends once it is answered.
Usage: wine_smoke.py TERVALO_EXE LINUX_TERVALO WORK_FOLDER
It runs in a new wine prefix of its own, so that no other use of wine can hold the program's
mutex or change its registry meanwhile. Every process it starts (Xvfb, wineserver, the prefix's
system programs, the program) ends with it. Standard library only.
"""
import datetime
import os
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
from desktop_e2e import (ALL_CATEGORY, DEFAULT_COLOUR, LOCALE,  # noqa: E402
                         MESSAGE_BOX_TITLE, Processes, StepFailure, date_info, ini_bytes,
                         record_bytes, start_x_server)
from desktop_e2e import wait_for as wait_within  # noqa: E402

# A wine command or a window; a program's start takes a second or two once the prefix is booted.
WINE_SECONDS = 60
# Booting the prefix: setting up a new one takes about 15 s (more on a busy machine).
BOOT_SECONDS = 300
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
# The main window's title as an extended regular expression, whatever its count of items.
MAIN_WINDOW_TITLE = r" Tervalo !   \[[0-9]+ items\]"
SHOW_REQUEST_ATTEMPTS = 3
SHOW_REQUEST_SECONDS = 10


def wait_for(what, condition):
    """condition's first true value, waited for as long as a wine command may take."""
    return wait_within(what, condition, WINE_SECONDS)


class Wine:
    """The wine prefix's programs, run against a server that this test starts and ends.

    A wine command that finds no server running starts one, and that server's first client also
    starts the prefix's system programs (services, plugplay, rpcss...). They inherit that
    command's standard output and error and live as long as the server: a pipe handed to them
    never reaches its end, and two commands started together race to start the server. So each
    session starts the server itself, boots the prefix with output to a log file, and commands
    write their output to files, so that only the command's own end is waited for."""

    def __init__(self, prefix, x_environment, processes, logs):
        self.processes = processes
        self.logs = logs
        self.sessions = 0
        self.server = None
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

    def begin_session(self):
        """Starts the prefix's server, which stays until end_session, and boots the prefix (a new
        prefix is set up by this first start)."""
        self.sessions += 1
        # The server runs in the prefix's folder; wine fills an empty one.
        Path(self.environment["WINEPREFIX"]).mkdir(parents=True, exist_ok=True)
        # In the foreground, as a child of this test, so that it ends with the test; a wine
        # command started before it takes connections waits for it.
        self.server = self.processes.start(f"wineserver-{self.sessions}",
                                           ["wineserver", "--foreground", "--persistent"],
                                           self.environment,
                                           self.logs / f"wineserver-{self.sessions}.log")
        boot = self.run("wineboot", "--init", seconds=BOOT_SECONDS,
                        log=self.logs / f"wineboot-{self.sessions}.log")
        check(boot.returncode == 0, f"wineboot --init ended with status {boot.returncode}")

    def end_session(self):
        """Ends every program of the prefix, then its server."""
        if self.server is None or self.server.poll() is not None:
            return
        subprocess.run(["wineserver", "--kill"], env=self.environment, timeout=WINE_SECONDS,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        try:
            self.server.wait(WINE_SECONDS)
        except subprocess.TimeoutExpired:
            raise StepFailure(f"wineserver did not end within {WINE_SECONDS} s of --kill")

    def run(self, *arguments, seconds=WINE_SECONDS, log=None):
        """Runs a wine command to its end; returns it with its output read back from files."""
        with tempfile.TemporaryDirectory(dir=self.logs) as folder:
            out_path = log or Path(folder) / "out"
            err_path = Path(folder) / "err"
            with open(out_path, "wb") as out, open(err_path, "wb") as err:
                process = subprocess.Popen(["wine", *arguments], env=self.environment,
                                           stdin=subprocess.DEVNULL, stdout=out, stderr=err)
            try:
                process.wait(seconds)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
                raise StepFailure(f"wine {' '.join(arguments)} did not end within {seconds} s")
            return subprocess.CompletedProcess(process.args, process.returncode,
                                               out_path.read_bytes(), err_path.read_bytes())

    def start(self, name, *arguments):
        return self.processes.start(name, ["wine", *arguments], self.environment,
                                    self.logs / f"{name}.log")

    def windows_titled(self, title):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               env=self.environment, capture_output=True, text=True, timeout=10)
        return found.stdout.split()

    def answer_box(self, title, program):
        """Presses Return in the message box of this title once it shows; fails at once if the
        program ends before."""
        def shown():
            if program.poll() is not None:
                raise StepFailure(f'the program ended with status {program.returncode} before '
                                  f'its box titled "{title}" showed')
            return self.windows_titled(title)

        box = wait_for(f'a box titled "{title}"', shown)[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", box], env=self.environment,
                       timeout=10, check=True)
        subprocess.run(["xdotool", "key", "--window", box, "Return"], env=self.environment,
                       timeout=10, check=True)
        return box

    def window_tree(self):
        """The X windows with their titles and places, for a failure report."""
        tree = subprocess.run(["xwininfo", "-root", "-tree"], env=self.environment,
                              capture_output=True, text=True, timeout=10)
        return tree.stdout + tree.stderr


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


def file_holds(path, needle):
    """Whether the file holds the bytes; a file being replaced may be missing for a moment."""
    try:
        return needle in path.read_bytes()
    except FileNotFoundError:
        return False


def first_start_and_second_instance(wine, work, exe):
    folder = program_folder(work, "first", exe)
    first = wine.start("first-start", str(folder / "tervalo.exe"))
    wine.answer_box(MESSAGE_BOX_TITLE, first)
    wait_for("Tervalo.DAT and Tervalo.INI beside the program",
             lambda: (folder / "Tervalo.DAT").exists() and (folder / "Tervalo.INI").exists())
    check((folder / "Tervalo.DAT").stat().st_size == 0, "the new reminder file is not empty")
    # The version's third number comes from the program file's version resource.
    wait_for("SubVersion=3 in Tervalo.INI",
             lambda: file_holds(folder / "Tervalo.INI", b"SubVersion=3\r\n"))
    check(first.poll() is None, "the first start ended after the box")
    second = wine.run(str(folder / "tervalo.exe"), seconds=30)
    check(second.returncode == 0, f"the second start ended with status {second.returncode}")
    check(first.poll() is None, "the second start ended the first one")
    # The running window holds the list open: a script's change is refused, the list untouched.
    refused = wine.run(str(folder / "tervalo.exe"), "--add=Refused", "--date=01/01/2000")
    check(refused.returncode == 2 and b"Tervalo is running" in refused.stderr,
          f"--add while the window runs ended with status {refused.returncode} "
          f"({refused.stderr!r})")
    check((folder / "Tervalo.DAT").stat().st_size == 0, "--add wrote while the window ran")
    print("ok: first start (new data file box, files beside the program), second start ends, "
          "--add is refused meanwhile")


def second_start_shows_the_window(wine, work, exe):
    folder = program_folder(work, "shown-again", exe)
    (folder / "Tervalo.DAT").write_bytes(b"")
    (folder / "Tervalo.INI").write_bytes(ini_bytes([("WindowState", "wsMinimized")]))
    first = wine.start("put-away-start", str(folder / "tervalo.exe"))
    # Written late in the start-up, after the window was put away.
    wait_for("SubVersion in Tervalo.INI",
             lambda: file_holds(folder / "Tervalo.INI", b"SubVersion="))
    check(not wine.windows_titled(MAIN_WINDOW_TITLE), "the window started put away is shown")
    # The program listens once its windows are built: a second start a moment before that ends
    # unheard, and the next one is heard.
    for attempt in range(SHOW_REQUEST_ATTEMPTS):
        second = wine.run(str(folder / "tervalo.exe"), seconds=30)
        check(second.returncode == 0, f"the second start ended with status {second.returncode}")
        try:
            wait_within("the running program's window to show",
                        lambda: wine.windows_titled(MAIN_WINDOW_TITLE), SHOW_REQUEST_SECONDS)
            break
        except StepFailure:
            if attempt + 1 == SHOW_REQUEST_ATTEMPTS:
                raise
    check(first.poll() is None, "the second start ended the first one")
    print("ok: a second start brings the running program's window back")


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
    # A name no one code page holds reaches the list whole through the wide command line, and
    # the two builds write the same records.
    name = "Zoë Ωμέγα 日本"
    for arguments in ((f"--add={name}", "--date=24/12/1969", "--colour=9"), (f"--delete={name}",)):
        ours = wine.run(str(windows_folder / "tervalo.exe"), *arguments)
        theirs = subprocess.run([str(linux_folder / "tervalo"), *arguments],
                                env=linux_environment, capture_output=True, timeout=30)
        check(theirs.returncode == 0, f"the Linux build's {arguments[0]} failed: {theirs.stderr!r}")
        check(ours.returncode == 0 and ours.stdout.replace(b"\r\n", b"\n") == theirs.stdout,
              f"{arguments[0]} printed {ours.stdout!r} (status {ours.returncode}, errors "
              f"{ours.stderr!r}); the Linux build printed {theirs.stdout!r}")
        written = (windows_folder / "Tervalo.DAT").read_bytes()
        check(written == (linux_folder / "Tervalo.DAT").read_bytes(),
              f"after {arguments[0]} the lists differ: {written!r}")
    check((windows_folder / "Tervalo.DAT").read_bytes() == records,
          "--delete did not leave the list as it was before --add")
    print("ok: --add and --delete write what the Linux build writes")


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
    wine.answer_box(MESSAGE_BOX_TITLE, program)
    wait_for("check-and-exit to end after its alert", lambda: program.poll() is not None)
    check(program.returncode == 0, f"check-and-exit ended with status {program.returncode}")
    print("ok: check-and-exit shows its alert and ends")


def print_failure(failure, work, more=""):
    """Prints a failed step, what more there is to tell, and the last lines of each log."""
    print("FAILED:", failure)
    if more:
        print(more)
    for log in sorted(work.glob("*.log")):
        print(f"--- {log.name}\n{log.read_text(errors='replace')[-2000:]}")


def clean_up(wine, processes, work):
    """Ends the prefix's programs and server and the run's processes, and removes the prefix."""
    try:
        if wine is not None:
            wine.end_session()
    finally:
        processes.stop_all()
        # The prefix is large (about 700 MB); the logs of a failed run stay.
        shutil.rmtree(work / "wineprefix", ignore_errors=True)


def run_wine_test(name, work_root, start, steps, describe=lambda wine: ""):
    """Runs a test under wine in a work folder of its own below work_root, its processes marked
    with TERVALO_WINE_<NAME>: start(work, processes) gives the Wine, steps(wine, work) checks. A
    failed step is printed with describe(wine) and the logs. Whatever happens the prefix's
    programs end and the prefix is removed (a timeout's SIGTERM too); the work folder goes when
    all passed. Returns the exit status."""
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit("ended by SIGTERM"))
    work_root.mkdir(parents=True, exist_ok=True)
    work = Path(tempfile.mkdtemp(prefix=f"wine-{name}-", dir=work_root))
    processes = Processes({f"TERVALO_WINE_{name.upper()}": work.name})
    wine = None
    try:
        wine = start(work, processes)
        steps(wine, work)
    except (StepFailure, subprocess.TimeoutExpired) as failure:
        print_failure(failure, work, "" if wine is None else describe(wine))
        return 1
    finally:
        clean_up(wine, processes, work)
    shutil.rmtree(work, ignore_errors=True)
    return 0


def smoke_steps(wine, work, exe, linux):
    records, settings = list_files(datetime.date.today())
    # Each step starts with no program of the prefix running (the named mutex of an earlier
    # step's program would end the next start at once).
    steps = [lambda: first_start_and_second_instance(wine, work, exe),
             lambda: second_start_shows_the_window(wine, work, exe),
             lambda: same_output_as_linux(wine, work, exe, linux, records, settings),
             lambda: autorun_writes_run_value(wine, work, exe, records, settings),
             lambda: check_and_exit_alerts_and_ends(wine, work, exe, records, settings)]
    for step in steps:
        wine.begin_session()
        step()
        wine.end_session()


def main():
    exe, linux, work_root = (Path(argument).resolve() for argument in sys.argv[1:4])
    return run_wine_test(
        "smoke", work_root,
        lambda work, processes: Wine(work / "wineprefix", start_x_server(processes, work),
                                     processes, work),
        lambda wine, work: smoke_steps(wine, work, exe, linux),
        lambda wine: "--- X windows\n" + wine.window_tree())


if __name__ == "__main__":
    sys.exit(main())
