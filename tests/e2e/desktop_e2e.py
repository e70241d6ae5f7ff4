#!/usr/bin/env python3
"""End-to-end run of the built program on a real X server, as a person would use it.

Starts a private Xvfb (no window manager), a trayer notification area and a copy of the program
in a temporary folder of its own, so that Tervalo.DAT and Tervalo.INI are written beside it.
Every process gets a private HOME, XDG folders and lock folder, so nothing of the user's is read
or written. xdotool types and clicks through these steps, and after each one both files are
compared byte for byte with what that step must leave:

  first start (answers the "new data file" box), add two reminders (Insert key, toolbar button),
  edit the second one (double click), delete the first one (Delete key, confirmed with Yes),
  options dialog (Ctrl+O, tick and untick "Show main menu", "done"), tray menu Hide and Show,
  exit (Ctrl+X).

Usage: desktop_e2e.py PROGRAM PROJECT_VERSION ARTEFACT_FOLDER
On failure it prints what was expected and what was found, the program's output, and saves a
screenshot of the whole screen as ARTEFACT_FOLDER/e2e-failure.png when ImageMagick is there.
Standard library only.
"""

import datetime
import os
import re
import secrets
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
from pathlib import Path

# The whole run, start-up and clean-up included, ends within a minute.
RUN_DEADLINE_SECONDS = 60
# One step: a window to appear, a file to be written, a process to end.
STEP_SECONDS = 10
# How long a file must keep its expected content after it first showed it: a late extra write
# would show up within this time.
SETTLE_SECONDS = 0.3
POLL_SECONDS = 0.05
MENU_KEY_RETRY_SECONDS = 0.5
STOP_SECONDS = 5

SCREEN = "1024x768x24"
LOCALE = "en_GB.UTF-8"
DATE_FORMAT = "dd/MM/yyyy"  # the short date format of LOCALE, pinned in the settings at start

# The record layout of Tervalo.DAT: a length byte and the name in 50 bytes, a length byte and the
# date info ("date|colour index|category") in 30 bytes, unused bytes zero.
NAME_FIELD = 50
DATE_INFO_FIELD = 30
DEFAULT_COLOUR = "18"  # the add dialog's preselected text colour: the desktop's window text
FIRST_COLOUR = "00"  # black, the first entry of the colour list
ALL_CATEGORY = "All"

# Places inside the windows, from their fixed designed layout (no window manager: a window's
# origin is its client area's origin).
TOOLBAR_ADD_BUTTON = (42, 13)
GRID_FIRST_ROW_CENTRE_Y = 26 + 1 + 15 + 7  # toolbar, grid frame, header row, half a row
GRID_ROW_HEIGHT = 14
GRID_CLICK_X = 60
SHOW_MAIN_MENU_BOX = (17, 47)
OPTIONS_DONE_BUTTON = (176, 185)
TRAY_ICON_CLICK = (11, 15)
RESTING_POINTER = (8, 760)  # a corner of the screen that no window covers

MAIN_TITLE = re.compile(r"^ Tervalo ! {3}\[(\w+) items\]$")
MESSAGE_BOX_TITLE = "Tervalo"
ADD_TITLE = "Add new date..."
EDIT_TITLE = "Edit date..."
OPTIONS_TITLE = "FormOptions"


class StepFailure(Exception):
    """A step did not do what it must; the message says what was expected and what was found."""


class RunTimeout(Exception):
    """The whole run went past its deadline."""


# ----------------------------------------------------------------------------------------------
# Expected file contents


def record_bytes(name, date_info):
    """One 82-byte reminder record, laid out by hand."""
    name_bytes = name.encode("latin-1")
    info_bytes = date_info.encode("latin-1")
    assert len(name_bytes) <= NAME_FIELD and len(info_bytes) <= DATE_INFO_FIELD
    return (bytes([len(name_bytes)]) + name_bytes.ljust(NAME_FIELD, b"\0") +
            bytes([len(info_bytes)]) + info_bytes.ljust(DATE_INFO_FIELD, b"\0"))


def date_info(date, colour, category=ALL_CATEGORY):
    return f"{date.strftime('%d/%m/%Y')}|{colour}|{category}"


def ini_bytes(preferences):
    """A settings file of one [Preferences] section, as the program writes it: CR LF lines."""
    lines = ["[Preferences]"] + [f"{key}={value}" for key, value in preferences]
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def sub_version(project_version):
    """The third number of the version, which every start stores as "SubVersion"."""
    return project_version.split(".")[2]


def reminder_dates(today):
    """The dates of the first, the second and the edited reminder: in the order of their months,
    so the grid lists them in the order they were added however it sorts, and none on today's
    day and month, so that no load of the list raises a date-match alert."""
    dates = []
    for year, month, day in ((1980, 3, 10), (1976, 7, 20), (1984, 11, 5)):
        if (today.month, today.day) == (month, day):
            day += 1
        dates.append(datetime.date(year, month, day))
    return dates


# ----------------------------------------------------------------------------------------------
# Processes


def die_with_parent():
    """Run in each child before it starts: it gets SIGKILL when this script dies, even by
    SIGKILL, so that no X server, tray or program outlives a killed run."""
    import ctypes
    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGKILL)


class Processes:
    """The processes this run started, stopped in the reverse order."""

    def __init__(self, marker):
        self.marker = marker  # a variable every child has, to find any of them left behind
        self.started = []

    def start(self, name, arguments, environment, log_path, **options):
        environment = dict(environment, **self.marker)
        log = open(log_path, "wb")
        process = subprocess.Popen(arguments, env=environment, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT,
                                   preexec_fn=die_with_parent, **options)
        log.close()
        self.started.append((name, process))
        return process

    def stop_all(self):
        for name, process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(STOP_SECONDS)
                except subprocess.TimeoutExpired:
                    print(f"{name} (pid {process.pid}) ignored SIGTERM; killing it")
                    process.kill()
                    process.wait(STOP_SECONDS)

    def left_behind(self):
        """Processes of this run still alive: started ones not reaped, and any process that
        carries the run's marker in its environment (a child of a child)."""
        alive = [f"{name} (pid {process.pid})" for name, process in self.started
                 if process.poll() is None]
        started = {str(process.pid) for _, process in self.started}
        (key, value), = self.marker.items()
        needle = f"{key}={value}".encode()
        for entry in Path("/proc").iterdir():
            if not entry.name.isdigit() or entry.name in started:
                continue
            try:
                environment = (entry / "environ").read_bytes().split(b"\0")
                command = (entry / "cmdline").read_bytes().replace(b"\0", b" ")
            except OSError:
                continue
            if needle in environment:
                alive.append(f"pid {entry.name}: {command.decode(errors='replace').strip()}")
        return alive


def start_x_server(processes, folder):
    """Xvfb on the first free display, reachable only with this run's cookie. Returns the
    environment that X clients need."""
    cookie = secrets.token_hex(16)
    server_auth = folder / "server.xauth"
    client_auth = folder / "client.xauth"
    for auth in (server_auth, client_auth):
        auth.touch(mode=0o600)
    # The server loads every cookie of its file whatever display the entry names.
    subprocess.run(["xauth", "-q", "-f", str(server_auth), "add", ":0", ".", cookie],
                   check=True, timeout=STEP_SECONDS)
    read_end, write_end = os.pipe()
    processes.start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-auth", str(server_auth),
                             "-nolisten", "tcp", "-screen", "0", SCREEN],
                    {"PATH": os.environ.get("PATH", "/usr/bin:/bin")}, folder / "xvfb.log",
                    pass_fds=(write_end,))
    os.close(write_end)
    display = read_display_number(read_end, folder / "xvfb.log")
    subprocess.run(["xauth", "-q", "-f", str(client_auth), "add", f":{display}", ".", cookie],
                   check=True, timeout=STEP_SECONDS)
    return {"DISPLAY": f":{display}", "XAUTHORITY": str(client_auth)}


def read_display_number(read_end, log_path):
    """The display number that Xvfb writes to its -displayfd once it takes connections."""
    import select
    text = b""
    deadline = time.monotonic() + STEP_SECONDS
    try:
        while not text.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not select.select([read_end], [], [], remaining)[0]:
                raise StepFailure("Xvfb did not report a display within "
                                  f"{STEP_SECONDS} s:\n{log_path.read_text(errors='replace')}")
            chunk = os.read(read_end, 64)
            if not chunk:
                raise StepFailure("Xvfb ended without a display:\n" +
                                  log_path.read_text(errors="replace"))
            text += chunk
    finally:
        os.close(read_end)
    return int(text.strip())


def private_environment(folder, x_environment):
    """The program's environment: nothing of the user's folders, sessions or buses; the
    sanitizers' options of a sanitizer build are passed on."""
    home = folder / "home"
    runtime = folder / "runtime"
    lock = folder / "lock"
    for path in (home, runtime, lock):
        path.mkdir(mode=0o700)
    sanitizer_options = {name: value for name, value in os.environ.items()
                         if name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")}
    return dict(x_environment, **sanitizer_options, **{
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": str(home),
        "XDG_CONFIG_HOME": str(home / ".config"),
        "XDG_DATA_HOME": str(home / ".local/share"),
        "XDG_STATE_HOME": str(home / ".local/state"),
        "XDG_CACHE_HOME": str(home / ".cache"),
        "XDG_RUNTIME_DIR": str(runtime),
        "TERVALO_TEST_LOCK_FOLDER": str(lock),
        # No session bus: the tray is the X one, and nothing may start a bus or reach the user's.
        "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + str(runtime / "no-bus"),
        "NO_AT_BRIDGE": "1",
        "QT_QPA_PLATFORM": "xcb",
        "LC_ALL": LOCALE,
        "LANG": LOCALE,
        "TZ": os.environ.get("TZ", "UTC"),
    })


# ----------------------------------------------------------------------------------------------
# The screen


class Screen:
    """The X display, read and driven through xdotool."""

    def __init__(self, environment):
        self.environment = environment

    def xdotool(self, *arguments, check=True):
        result = subprocess.run(["xdotool", *arguments], env=self.environment,
                                capture_output=True, text=True, timeout=STEP_SECONDS)
        if check and result.returncode != 0:
            raise StepFailure(f"xdotool {' '.join(arguments)} failed: {result.stderr.strip()}")
        return result.stdout

    def visible_windows(self, window_class):
        """Every viewable window of the class: {id: (title, x, y, width, height)}."""
        found = self.xdotool("search", "--onlyvisible", "--class", window_class, check=False)
        windows = {}
        for window in found.split():
            title = self.xdotool("getwindowname", window, check=False).rstrip("\n")
            shape = dict(line.split("=", 1) for line in
                         self.xdotool("getwindowgeometry", "--shell", window,
                                      check=False).split())
            if "X" in shape:
                windows[window] = (title, int(shape["X"]), int(shape["Y"]),
                                   int(shape["WIDTH"]), int(shape["HEIGHT"]))
        return windows

    def focus(self, window):
        # No window manager gives the focus back when a dialog closes: like a person clicking the
        # window, the script gives it before typing.
        self.xdotool("windowfocus", "--sync", window)

    def keys(self, window, *keys):
        self.focus(window)
        self.xdotool("key", "--delay", "30", *keys)

    def type(self, window, text):
        self.focus(window)
        self.xdotool("type", "--delay", "20", text)

    def click(self, window, point, button=1, times=1):
        x, y = point
        self.xdotool("mousemove", "--window", window, str(x), str(y),
                     "click", "--repeat", str(times), "--delay", "80", str(button))

    def screenshot(self, path):
        if shutil.which("import") is None:
            print("No screenshot: ImageMagick's import is not installed")
            return
        result = subprocess.run(["import", "-window", "root", str(path)], env=self.environment,
                                capture_output=True, text=True, timeout=STEP_SECONDS)
        print(f"Screenshot: {path}" if result.returncode == 0 else
              f"No screenshot: {result.stderr.strip()}")


def wait_for(what, condition, seconds=STEP_SECONDS):
    """condition's first true value; StepFailure naming what was awaited after seconds."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise StepFailure(f"waited {seconds} s for {what}")
        time.sleep(POLL_SECONDS)


# ----------------------------------------------------------------------------------------------
# The program


class Tervalo:
    """The running program: its windows, its files and the files it must have written."""

    def __init__(self, screen, process, folder, processes=None, run_folder=None):
        self.screen = screen
        self.process = process
        # What a step needs to start another process of the run: the run's processes, its folder
        # for logs.
        self.processes = processes
        self.run_folder = run_folder
        self.data_file = folder / "Tervalo.DAT"
        self.settings_file = folder / "Tervalo.INI"
        self.tray_icon = None

    def windows(self):
        if self.process.poll() is not None:
            raise StepFailure(f"the program ended early with status {self.process.returncode}")
        return self.screen.visible_windows("tervalo")

    def window_titled(self, title):
        """The one visible window with exactly this title, apart from the tray icon."""
        matches = [window for window, shape in self.windows().items()
                   if shape[0] == title and window != self.tray_icon]
        return matches[0] if len(matches) == 1 else None

    def main_window(self, item_count=None):
        """The main window, when it is shown (and shows item_count in its title when given)."""
        for window, (title, *_) in self.windows().items():
            match = MAIN_TITLE.match(title)
            if match and (item_count is None or match.group(1) == item_count):
                return window
        return None

    def await_window(self, title):
        return wait_for(f'a window titled "{title}"; shown: {self.titles()}',
                        lambda: self.window_titled(title))

    def await_closed(self, window, title):
        wait_for(f'the window "{title}" to close', lambda: window not in self.windows())

    def await_main_window(self, item_count=None):
        shown = f' showing "[{item_count} items]"' if item_count else ""
        return wait_for(f"the main window{shown}; shown: {self.titles()}",
                        lambda: self.main_window(item_count))

    def titles(self):
        return sorted(shape[0] for shape in self.windows().values())

    def find_tray_icon(self, tray_panel):
        """The program's icon, embedded in the notification area (whose panel grows with it)."""
        def inside_tray():
            left, top, width, height = wait_for("trayer's panel", tray_panel)
            for window, (_, x, y, *_) in self.windows().items():
                if left <= x < left + width and top <= y < top + height:
                    return window
            return None

        self.tray_icon = wait_for("the program's icon in the notification area", inside_tray)

    def expect_files(self, step, data, settings):
        """Both files must hold exactly the expected bytes (a missing file is None) and keep
        them for a moment."""
        def matches():
            return self.read(self.data_file) == data and self.read(self.settings_file) == settings

        deadline = time.monotonic() + STEP_SECONDS
        while not matches() and time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
        if matches():
            time.sleep(SETTLE_SECONDS)
        if not matches():
            raise StepFailure(f"after {step}:\n" +
                              self.difference(self.data_file, data) +
                              self.difference(self.settings_file, settings))
        print(f"ok: {step}")

    @staticmethod
    def read(path):
        try:
            return path.read_bytes()
        except FileNotFoundError:
            return None

    @classmethod
    def difference(cls, path, expected):
        found = cls.read(path)
        if found == expected:
            return f"  {path.name}: as expected\n"
        return (f"  {path.name}:{first_difference(expected, found)}\n"
                f"    expected {describe(expected)}\n    found    {describe(found)}\n")


def describe(content):
    if content is None:
        return "no file"
    return f"{len(content)} bytes {content!r}"


def first_difference(expected, found):
    if expected is None or found is None:
        return ""
    offset = next((i for i, (a, b) in enumerate(zip(expected, found)) if a != b),
                  min(len(expected), len(found)))
    return f" first difference at byte {offset}"


# ----------------------------------------------------------------------------------------------
# The steps


def run_steps(app, project_version):
    screen = app.screen
    today = datetime.date.today()
    first_date, second_date, edited_date = reminder_dates(today)
    first = record_bytes("Anna Smith", date_info(first_date, DEFAULT_COLOUR))
    second = record_bytes("Bob Brown", date_info(second_date, DEFAULT_COLOUR))
    edited = record_bytes("Robert Brown", date_info(edited_date, FIRST_COLOUR))
    settings = [("DateFormat", DATE_FORMAT), ("SubVersion", sub_version(project_version)),
                ("LastDayChecked", today.isoformat()), ("AlertDate", "1")]

    # First start in an empty folder: a box says the reminder file is new; the file is created
    # empty, the date format, the version and the day the load checked are stored, and the
    # options dialog, built once the box is answered, stores its "Alert on Dates" default.
    box = app.await_window(MESSAGE_BOX_TITLE)
    screen.keys(box, "Return")
    main = app.await_main_window("0000")
    app.expect_files("the first start", b"", ini_bytes(settings))

    # Add by the Insert key, then by the toolbar button; each record goes to the end of the file.
    def add(open_dialog, name, date, count):
        open_dialog()
        dialog = app.await_window(ADD_TITLE)
        screen.type(dialog, name)
        screen.keys(dialog, "Tab")
        screen.type(dialog, date.strftime("%d%m%Y"))
        screen.keys(dialog, "Return")
        app.await_closed(dialog, ADD_TITLE)
        app.await_main_window(count)

    add(lambda: screen.keys(main, "Insert"), "Anna Smith", first_date, "1")
    app.expect_files("adding a reminder with the Insert key", first, ini_bytes(settings))
    add(lambda: screen.click(main, TOOLBAR_ADD_BUTTON), "Bob Brown", second_date, "2")
    app.expect_files("adding a reminder with the toolbar button", first + second,
                     ini_bytes(settings))

    # Edit the second row by a double click: new name, date and colour; only its record changes,
    # in place.
    inode = app.data_file.stat().st_ino
    screen.click(main, grid_row(2), times=2)
    dialog = app.await_window(EDIT_TITLE)
    screen.keys(dialog, "ctrl+a")
    screen.type(dialog, "Robert Brown")
    screen.keys(dialog, "Tab")
    screen.type(dialog, edited_date.strftime("%d%m%Y"))
    screen.keys(dialog, "Tab", "Home", "Return")
    app.await_closed(dialog, EDIT_TITLE)
    app.expect_files("editing the second reminder", first + edited, ini_bytes(settings))
    if app.data_file.stat().st_ino != inode:
        raise StepFailure("editing a reminder replaced Tervalo.DAT instead of rewriting the "
                          "record in place")

    # Delete the first row by the Delete key and confirm with Yes (the box's default button).
    screen.click(main, grid_row(1))
    screen.keys(main, "Delete")
    box = app.await_window(MESSAGE_BOX_TITLE)
    app.expect_files("asking whether to delete", first + edited, ini_bytes(settings))
    screen.keys(box, "Return")
    app.await_closed(box, MESSAGE_BOX_TITLE)
    app.await_main_window("1")
    app.expect_files("deleting the first reminder", edited, ini_bytes(settings))

    # The options dialog: opening it writes nothing; a box writes its key at each change, a new
    # key at the end of its section, a changed one in its place.
    screen.keys(main, "ctrl+o")
    options = app.await_window(OPTIONS_TITLE)
    app.expect_files("opening the options", edited, ini_bytes(settings))
    screen.click(options, SHOW_MAIN_MENU_BOX)
    app.expect_files('ticking "Show main menu"', edited,
                     ini_bytes(settings + [("ShowMainMenu", "1")]))
    screen.click(options, SHOW_MAIN_MENU_BOX)
    settings.append(("ShowMainMenu", "0"))
    app.expect_files('unticking "Show main menu"', edited, ini_bytes(settings))
    screen.click(options, OPTIONS_DONE_BUTTON)
    app.await_closed(options, OPTIONS_TITLE)
    app.expect_files("closing the options", edited, ini_bytes(settings))

    # The tray icon's menu hides the window and shows it again; neither touches a file.
    choose_from_tray_menu(app, button=1, key="h")
    wait_for("the main window to be hidden", lambda: app.main_window() is None)
    app.expect_files("hiding the window from the tray menu", edited, ini_bytes(settings))
    choose_from_tray_menu(app, button=3, key="s")
    main = app.await_main_window("1")
    app.expect_files("showing the window from the tray menu", edited, ini_bytes(settings))

    # Ctrl+X ends the program; with no window place or size to keep, it writes nothing.
    screen.keys(main, "ctrl+x")
    wait_for("the program to end", lambda: app.process.poll() is not None)
    if app.process.returncode != 0:
        raise StepFailure(f"the program ended with status {app.process.returncode}, not 0")
    app.expect_files("exiting", edited, ini_bytes(settings))
    check_nothing_else_written(app)


def check_nothing_else_written(app):
    """The program's folder holds the program and its two files, with no scratch file of a
    replace left over; the single-instance lock was taken in the private lock folder; nothing
    was written into the home folder (no autostart entry, no data folder)."""
    program_folder = app.data_file.parent
    found = sorted(path.name for path in program_folder.iterdir())
    if found != ["Tervalo.DAT", "Tervalo.INI", "tervalo"]:
        raise StepFailure(f"the program's folder holds {found}, expected only the program, "
                          "Tervalo.DAT and Tervalo.INI")
    lock_folder = Path(app.screen.environment["TERVALO_TEST_LOCK_FOLDER"])
    if not (lock_folder / "Tervalo.lock").exists():
        raise StepFailure(f"no Tervalo.lock in the private lock folder {lock_folder}")
    home = Path(app.screen.environment["HOME"])
    written = sorted(str(path.relative_to(home)) for path in home.rglob("*"))
    if written:
        raise StepFailure(f"the program wrote into the home folder: {written}")
    print("ok: nothing written outside the program's folder")


def grid_row(row):
    return GRID_CLICK_X, GRID_FIRST_ROW_CENTRE_Y + (row - 1) * GRID_ROW_HEIGHT


def choose_from_tray_menu(app, button, key):
    """Opens the tray icon's menu with a click and picks an item by its underlined letter."""
    before = set(app.windows())
    app.screen.click(app.tray_icon, TRAY_ICON_CLICK, button=button)
    menu = wait_for("the tray icon's menu",
                    lambda: next(iter(set(app.windows()) - before - {app.tray_icon}), None))
    # The menu takes the keyboard once it is mapped; a key sent before that is pressed again.
    deadline = time.monotonic() + STEP_SECONDS
    while True:
        app.screen.xdotool("key", key)
        retry = min(deadline, time.monotonic() + MENU_KEY_RETRY_SECONDS)
        while menu in app.windows() and time.monotonic() < retry:
            time.sleep(POLL_SECONDS)
        if menu not in app.windows():
            # Away from the icon, so that its tool tip does not come up in a later step.
            app.screen.xdotool("mousemove", *map(str, RESTING_POINTER))
            return
        if time.monotonic() >= deadline:
            raise StepFailure(f'the tray icon\'s menu did not take the key "{key}" within '
                              f"{STEP_SECONDS} s")


# ----------------------------------------------------------------------------------------------


def start_window_manager(processes, screen, folder):
    """openbox with its own settings folder; returns once it manages the screen."""
    ready = folder / "openbox.ready"
    processes.start("openbox", ["openbox", "--sm-disable", "--startup", f"touch {ready}"],
                    screen.environment, folder / "openbox.log")
    wait_for("openbox", ready.exists)


def start_tray(processes, screen, folder):
    """trayer along the top edge; returns what finds its panel's place and size."""
    environment = dict(screen.environment, LC_ALL="C", LANG="C")
    processes.start("trayer", ["trayer", "--edge", "top", "--align", "right",
                               "--widthtype", "request", "--height", "32",
                               "--SetDockType", "true", "--SetPartialStrut", "false"],
                    environment, folder / "trayer.log")

    def panel():
        for title, x, y, width, height in screen.visible_windows("trayer").values():
            if title == "panel":
                return x, y, width, height
        return None

    wait_for("trayer's panel", panel)
    return panel


def missing_tools(tools):
    """Prints which of the tools are not installed; true when any is missing."""
    missing = [tool for tool in tools if not shutil.which(tool)]
    if missing:
        print(f"Missing tools: {' '.join(missing)} (scripts/install-deps.sh installs them)")
    return bool(missing)


class PrivateRun:
    """The frame of one end-to-end run: a deadline, a private folder with a copy of the program in
    its folder "program", the processes started for the run, and the report and clean-up that end
    every run, passed or failed. Used as "with PrivateRun(...) as run:"; a failure inside is
    reported (with a screenshot of run.screen, once the run has one) and ends in run.status."""

    def __init__(self, program, deadline_seconds, screenshot, prefix="tervalo-e2e-"):
        self.deadline_seconds = deadline_seconds
        self.screenshot = screenshot
        self.started = time.monotonic()
        self.folder = Path(tempfile.mkdtemp(prefix=prefix))
        self.processes = Processes({"TERVALO_E2E_RUN": str(self.folder)})
        self.app_folder = self.folder / "program"
        self.app_folder.mkdir(mode=0o700)
        shutil.copy2(program, self.app_folder / "tervalo")
        self.screen = None
        # Called after a failure's report, to add what the run knows of it.
        self.on_failure = lambda: None
        # Logs printed also when the run passes.
        self.logs_always = ()
        # Processes that end a moment after those the run started (a bus's children) may have
        # this long to do so before they count as left behind.
        self.stop_grace_seconds = 0
        self.status = 1

    def __enter__(self):
        def on_alarm(*_):
            raise RunTimeout(f"the run took longer than {self.deadline_seconds} s")

        def on_termination(signal_number, _):
            raise SystemExit(f"stopped by signal {signal_number}")

        signal.signal(signal.SIGALRM, on_alarm)
        signal.signal(signal.SIGTERM, on_termination)
        signal.signal(signal.SIGINT, on_termination)
        signal.alarm(self.deadline_seconds)
        return self

    def __exit__(self, _kind, failure, _trace):
        signal.alarm(0)
        failed = failure is not None
        if isinstance(failure, Exception):  # every failure ends in the report and the clean-up
            self.report(failure)
        self.processes.stop_all()
        for log in sorted(self.folder.glob("*.log")):
            text = log.read_text(errors="replace").strip()
            if text and (failed or log.name in self.logs_always):
                print(f"--- {log.name}:\n{text}")
        left = self.left_behind()
        shutil.rmtree(self.folder, ignore_errors=True)
        if left:
            print("FAILED: processes left behind: " + "; ".join(left))
            failed = True
        print(f"{'FAILED' if failed else 'passed'} in {time.monotonic() - self.started:.1f} s")
        self.status = 1 if failed else 0
        return isinstance(failure, Exception)

    def report(self, failure):
        if isinstance(failure, (StepFailure, RunTimeout)):
            print(f"FAILED: {failure}")
        else:
            traceback.print_exception(failure)
        self.on_failure()
        if self.screen is not None:
            self.screenshot.parent.mkdir(parents=True, exist_ok=True)
            self.screen.screenshot(self.screenshot)

    def left_behind(self):
        deadline = time.monotonic() + self.stop_grace_seconds
        while self.processes.left_behind() and time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
        return self.processes.left_behind()


def run_on_desktop(arguments, usage, steps, window_manager=False, tray=True):
    """Runs steps(app, project_version) against the program started on a private X server with a
    notification area (unless tray is false) and openbox (when window_manager is set); returns
    the exit status."""
    if len(arguments) != 3:
        print(usage)
        return 2
    program, project_version, artefacts = Path(arguments[0]), arguments[1], Path(arguments[2])
    if missing_tools(("Xvfb", "xauth", "xdotool") + (("trayer",) if tray else ()) +
                     (("openbox",) if window_manager else ())):
        return 1
    with PrivateRun(program, RUN_DEADLINE_SECONDS, artefacts / "e2e-failure.png") as run:
        run.logs_always = ("tervalo.log",)
        processes, folder = run.processes, run.folder
        x_environment = start_x_server(processes, folder)
        environment = private_environment(folder, x_environment)
        run.screen = Screen(environment)
        if window_manager:
            start_window_manager(processes, run.screen, folder)
        tray_panel = start_tray(processes, run.screen, folder) if tray else None
        process = processes.start("tervalo", [str(run.app_folder / "tervalo")], environment,
                                  folder / "tervalo.log", cwd=str(folder / "home"))
        app = Tervalo(run.screen, process, run.app_folder, processes, folder)
        run.on_failure = lambda: (print(f"Windows shown: {app.titles()}")
                                  if app.process.poll() is None else None)
        if tray:
            app.find_tray_icon(tray_panel)
        steps(app, project_version)
    return run.status


def main(arguments):
    return run_on_desktop(arguments, __doc__, run_steps)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
