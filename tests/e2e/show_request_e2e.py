#!/usr/bin/env python3
"""The window is never lost: on a desktop with a window manager (openbox) and no notification
area, minimising iconifies the main window, which stays in the window manager's list of
clients; a second start of the program ends at once and brings the running one's window back.

Runs the built program as desktop_e2e.py does (a private Xvfb, private folders), without trayer.
Between the minimising and the second start, connections to the program's socket in the lock
folder that must be ignored try to bring the window back: other texts than the request, a
connection that says nothing (which the program drops), and (when this runs as root) the
request from a process of another user that can reach the socket.

Usage: show_request_e2e.py PROGRAM PROJECT_VERSION ARTEFACT_FOLDER
"""

import os
import shutil
import socket
import subprocess
import sys
import time

import desktop_e2e as e2e

MINIMIZE_BUTTON = (13, 13)
SOCKET_NAME = "Tervalo.socket"
IGNORED_MESSAGES = [b"show", b"shoW\n", b"show\nshow\n", b"hide\n", b"\0" * 4096]
# Long enough for the program to have acted on a message it took.
IGNORED_WAIT_SECONDS = 1.0
NOBODY = 65534
# The program drops a connection that has not said its message within 2 s.
SILENT_DROP_SECONDS = 4


def window_state(app, window):
    """The ICCCM state the window manager gave the window: "Normal", "Iconic" or None."""
    found = subprocess.run(["xprop", "-id", window, "WM_STATE"], env=app.screen.environment,
                           capture_output=True, text=True, timeout=e2e.STEP_SECONDS).stdout
    for state in ("Normal", "Iconic", "Withdrawn"):
        if f"window state: {state}" in found:
            return state
    return None


def root_property(app, name):
    return subprocess.run(["xprop", "-root", name], env=app.screen.environment,
                          capture_output=True, text=True, timeout=e2e.STEP_SECONDS).stdout


def managed_clients(app):
    """The windows openbox manages, as numbers: the list a task bar or window list shows."""
    listed = root_property(app, "_NET_CLIENT_LIST").split("#", 1)[-1]
    return {int(entry.strip(), 16) for entry in listed.split(",") if entry.strip()}


def active_window(app):
    found = root_property(app, "_NET_ACTIVE_WINDOW").split("#", 1)[-1].strip()
    return int(found, 16) if found.startswith("0x") else None


def send(path, message):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
        connection.connect(str(path))
        connection.sendall(message)


def send_as_another_user(path):
    """The request from a process of user nobody that may pass the lock folder's permissions
    (as a process of root's could); False when this machine cannot run it so."""
    if os.geteuid() != 0 or shutil.which("setpriv") is None:
        return False
    # The program may close the connection before the request is written: only the connection
    # must succeed.
    client = ("import socket, sys\n"
              "s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
              "s.connect(sys.argv[1])\n"
              "try:\n    s.sendall(b'show\\n')\nexcept OSError:\n    pass\n")
    result = subprocess.run(
        ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups",
         "--inh-caps=+dac_override", "--ambient-caps=+dac_override",
         sys.executable, "-c", client, str(path)],
        capture_output=True, text=True, timeout=e2e.STEP_SECONDS)
    if result.returncode != 0:
        raise e2e.StepFailure(f"the other user's request was not sent: {result.stderr.strip()}")
    return True


def expect_still_iconic(app, window, what):
    time.sleep(IGNORED_WAIT_SECONDS)
    if window_state(app, window) != "Iconic":
        raise e2e.StepFailure(f"{what} brought the window back")
    print(f"ok: {what} ignored")


def steps(app, _project_version):
    screen = app.screen
    box = app.await_window(e2e.MESSAGE_BOX_TITLE)
    screen.keys(box, "Return")
    main = app.await_main_window()
    main_number = int(main)
    screen.click(main, MINIMIZE_BUTTON)
    e2e.wait_for("the main window to be iconified", lambda: window_state(app, main) == "Iconic")
    if main_number not in managed_clients(app):
        raise e2e.StepFailure("the iconified window is not in the window manager's list")
    print("ok: minimised without a tray, the window is iconified and listed")

    socket_path = app.run_folder / "lock" / SOCKET_NAME
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as silent:
        silent.connect(str(socket_path))
        for message in IGNORED_MESSAGES:
            send(socket_path, message)
        expect_still_iconic(app, main, "texts other than the request")
        # A connection that says nothing is dropped, and holds up nobody meanwhile.
        silent.settimeout(SILENT_DROP_SECONDS)
        try:
            dropped = silent.recv(1) == b""
        except socket.timeout:
            dropped = False
        if not dropped:
            raise e2e.StepFailure(f"a silent connection was kept {SILENT_DROP_SECONDS} s")
        print("ok: a silent connection dropped")
    if send_as_another_user(socket_path):
        expect_still_iconic(app, main, "the request of another user")
    else:
        print("skipped: the request of another user (needs root and setpriv)")

    program = app.data_file.parent / "tervalo"
    second = app.processes.start("second tervalo", [str(program)], screen.environment,
                                 app.run_folder / "second.log", cwd=str(app.run_folder / "home"))
    status = second.wait(e2e.STEP_SECONDS)
    if status != 0:
        raise e2e.StepFailure(f"the second start ended with status {status}")
    e2e.wait_for("the window to come back", lambda: window_state(app, main) == "Normal")
    e2e.wait_for("the window to be the active one", lambda: active_window(app) == main_number)
    if app.main_window() != main:
        raise e2e.StepFailure("the window came back but is not viewable")
    print("ok: a second start ended and brought the window back, active")


if __name__ == "__main__":
    sys.exit(e2e.run_on_desktop(sys.argv[1:], __doc__, steps, window_manager=True, tray=False))
