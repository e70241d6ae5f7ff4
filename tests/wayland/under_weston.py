"""Runs a command as a client of a private headless Weston: its own runtime folder (mode 0700)
and socket, no notification area, no input devices. The compositor ends with the command; the
command's status is the run's status."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

START_TIMEOUT = 15
END_TIMEOUT = 5
# Qt 6.4's Wayland client sometimes aborts on its own event thread under load, in libwayland's
# "wl_proxy_unref: Assertion `proxy->refcount > 0' failed": a window's frame callback is given
# up twice when the window goes and comes back while the compositor's answer is still being
# handled. It depends on timing alone, not on the program, so such a run is repeated; any other
# failure ends the run at once.
CLIENT_RACE = b"wl_proxy_unref: Assertion"
ATTEMPTS = 3


def start_weston(runtime_dir, socket):
    environment = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir)
    environment.pop("WAYLAND_DISPLAY", None)
    environment.pop("DISPLAY", None)
    log = open(os.path.join(runtime_dir, "weston.log"), "w")
    # Root may run the compositor: the headless back end opens no seat or device.
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0",
         "--width=1024", "--height=768"],
        env=environment, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
    deadline = time.monotonic() + START_TIMEOUT
    while not os.path.exists(os.path.join(runtime_dir, socket)):
        if weston.poll() is not None or time.monotonic() > deadline:
            end(weston)
            sys.exit("weston did not start:\n" + open(log.name).read())
        time.sleep(0.05)
    return weston


def end(process):
    """Ends the compositor and the helper clients it launched (its own process group)."""
    if process.poll() is None:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(END_TIMEOUT)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def run_command(command, environment):
    """Runs the command, again when it ended in the client library's race; its status."""
    for attempt in range(1, ATTEMPTS + 1):
        run = subprocess.run(command, env=environment, stderr=subprocess.PIPE)
        sys.stderr.buffer.write(run.stderr)
        sys.stderr.flush()
        if run.returncode == 0 or CLIENT_RACE not in run.stderr or attempt == ATTEMPTS:
            return run.returncode
        print("under_weston.py: the Wayland client library's race ended run %d; running again"
              % attempt, file=sys.stderr)
    return run.returncode


def main():
    runtime_dir = tempfile.mkdtemp(prefix="tervalo-wayland-")
    os.chmod(runtime_dir, 0o700)
    socket = "tervalo-test-%d" % os.getpid()
    weston = start_weston(runtime_dir, socket)
    try:
        # The headless compositor has no seat; Qt's Wayland text-input context reaches for the
        # seat's keyboard whenever a line edit draws its cursor, so no input method is loaded.
        environment = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir, WAYLAND_DISPLAY=socket,
                           QT_QPA_PLATFORM="wayland", QT_IM_MODULE="none")
        # Never the user's display or session bus: a command that needs a bus starts its own.
        environment.pop("DISPLAY", None)
        environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
        status = run_command(sys.argv[1:], environment)
    finally:
        end(weston)
        shutil.rmtree(runtime_dir, ignore_errors=True)
    sys.exit(status)


if __name__ == "__main__":
    main()
