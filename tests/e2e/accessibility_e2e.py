#!/usr/bin/python3
"""The program as a screen reader finds it: the AT-SPI tree of the running program.

Starts a private Xvfb, a private session bus with the accessibility bus of at-spi2-core on it,
and a copy of the program in a temporary folder of its own, in German. Reads the main window, the
add/edit dialog (Insert key) and the options dialog (Ctrl+O) through pyatspi and fails unless
every button, check box, box and list there has a name, in German where the program gives one.

Usage: accessibility_e2e.py PROGRAM ARTEFACT_FOLDER
Runs with Debian's /usr/bin/python3, which has python3-pyatspi; when ImageMagick is there, a
failure leaves a screenshot as ARTEFACT_FOLDER/accessibility-failure.png.
"""

import os
import shutil
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import desktop_e2e as e2e  # noqa: E402  (the private X server, processes and xdotool)

RUN_DEADLINE_SECONDS = 80
LOCALE = "de_DE.UTF-8"
MAIN_TITLE_START = " Tervalo !"
ADD_TITLE = "Neue Erinnerung..."
OPTIONS_TITLE = "Einstellungen"

# Names the German program must give, by window ("role:name" where the role matters): a few that
# only the accessibility naming sets.
EXPECTED_NAMES = {
    "main": {"Neue Erinnerung hinzufügen", "Datum bearbeiten", "Datum entfernen", "Einstellungen",
             "Beenden", "Minimieren", "Kategorie", "Erinnerungen"},
    "add": {"Name", "Datum", "Kategorie", "Textfarbe", "OK", "Abbrechen",
            "Kategorie hinzufügen...", "list item:Schwarz", "combo box:Standardfarbe"},
    "options": {"Im Vordergrund", "Tage im Voraus", "Kategorien", "Kategorie hinzufügen",
                "Kategorie löschen", "Standard-Sortierung", "Alarmton", "Alarmtext", "Fertig"},
}


def start_session_bus(processes, folder, environment):
    """A private session bus, and the accessibility bus launcher on it. Returns its address."""
    read_end, write_end = os.pipe()
    processes.start("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                    f"--print-address={write_end}"],
                    environment, folder / "dbus.log", pass_fds=(write_end,))
    os.close(write_end)
    address = b""
    deadline = time.monotonic() + e2e.STEP_SECONDS
    while not address.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read_end, 256)
        if not chunk:
            break
        address += chunk
    os.close(read_end)
    if not address.strip():
        raise e2e.StepFailure("dbus-daemon gave no address:\n" +
                              (folder / "dbus.log").read_text(errors="replace"))
    address = address.decode().strip()
    launcher = shutil.which("at-spi-bus-launcher") or "/usr/libexec/at-spi-bus-launcher"
    processes.start("at-spi-bus-launcher", [launcher, "--launch-immediately"],
                    dict(environment, DBUS_SESSION_BUS_ADDRESS=address),
                    folder / "at-spi.log")
    return address


def controls(accessible, found=None):
    """Every control below accessible that a screen reader announces: (role name, name)."""
    import pyatspi
    named_roles = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
                   pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
                   pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM,
                   pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_COLUMN_HEADER,
                   pyatspi.ROLE_COLUMN_HEADER}
    found = [] if found is None else found
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        if child.getRole() in named_roles:
            found.append((child.getRoleName(), child.name))
        controls(child, found)
    return found


def program_window(title_start, seconds=e2e.STEP_SECONDS):
    """The program's top-level accessible whose name starts with title_start."""
    import pyatspi

    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is None or application.name.lower() != "tervalo":
                continue
            for window_index in range(application.childCount):
                window = application.getChildAtIndex(window_index)
                if window is not None and window.name.startswith(title_start):
                    return window
        return None
    return e2e.wait_for(f'an accessible window "{title_start}"', find, seconds)


def check_window(label, window):
    """Fails unless every control has a name and the window holds the names it must give."""
    found = controls(window)
    unnamed = [role for role, name in found if not name.strip()]
    names = {name for _, name in found} | {f"{role}:{name}" for role, name in found}
    missing = EXPECTED_NAMES[label] - names
    print(f"{label}: {len(found)} controls: " + "; ".join(f"{role} '{name}'" for role, name in found))
    if unnamed or missing:
        raise e2e.StepFailure(f"{label}: unnamed: {unnamed}; names not found: {sorted(missing)}")


def x_window(screen, title_start):
    return e2e.wait_for(f'an X window "{title_start}"', lambda: next(
        (window for window, (title, *_) in screen.visible_windows("tervalo").items()
         if title.startswith(title_start)), None))


def run_steps(screen):
    main = program_window(MAIN_TITLE_START, 30)
    check_window("main", main)
    main_x = x_window(screen, MAIN_TITLE_START)
    screen.keys(main_x, "Insert")
    add = program_window(ADD_TITLE)
    check_window("add", add)
    screen.keys(x_window(screen, ADD_TITLE), "Escape")
    e2e.wait_for("the add dialog to close",
                 lambda: not any(title.startswith(ADD_TITLE) for title, *_ in
                                 screen.visible_windows("tervalo").values()))
    screen.keys(main_x, "ctrl+o")
    check_window("options", program_window(OPTIONS_TITLE))


def main(arguments):
    if len(arguments) != 2:
        print(__doc__)
        return 2
    program, artefacts = Path(arguments[0]), Path(arguments[1])
    if e2e.missing_tools(("Xvfb", "xauth", "xdotool", "dbus-daemon")):
        return 1
    with e2e.PrivateRun(program, RUN_DEADLINE_SECONDS, artefacts / "accessibility-failure.png",
                        prefix="tervalo-a11y-") as run:
        # The accessibility bus and its registry end a moment after the launcher.
        run.stop_grace_seconds = e2e.STOP_SECONDS
        processes, folder = run.processes, run.folder
        # An existing empty list: no "new data file" box in the way.
        (run.app_folder / "Tervalo.DAT").touch(mode=0o600)
        x_environment = e2e.start_x_server(processes, folder)
        environment = e2e.private_environment(folder, x_environment)
        environment.pop("NO_AT_BRIDGE")
        environment.update(LC_ALL=LOCALE, LANG=LOCALE, LANGUAGE="")
        address = start_session_bus(processes, folder, environment)
        environment.update(DBUS_SESSION_BUS_ADDRESS=address, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # pyatspi reads the buses of this process's environment when it is first imported.
        os.environ.update(DBUS_SESSION_BUS_ADDRESS=address, DISPLAY=x_environment["DISPLAY"],
                          XAUTHORITY=x_environment["XAUTHORITY"])
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        run.screen = e2e.Screen(environment)
        processes.start("tervalo", [str(run.app_folder / "tervalo")], environment,
                        folder / "tervalo.log", cwd=str(folder / "home"))
        run_steps(run.screen)
    return run.status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
