"""The built program under faketime, started three seconds before midnight with a reminder for
the next day: its alert comes after midnight without any action, as a desktop notification to a
mock notification service on a private session bus, and the last day's notification is closed.
Everything it starts it ends."""

import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import dbus

from child_process import end

NAME = "Born on the seventeenth"
# A start slower than the seconds left (a sanitizer build on a busy machine) loads after midnight
# and shows nothing of the day change; such a run is repeated from the second time.
START_TIMES = ["2026-12-16 23:59:57", "2026-12-16 23:59:45"]
EXPECTED = ["We have a match today !!\nToday, 36", "We have a match today !!\n%s, 36" % NAME]
TIMEOUT = 30


def record(name, date_info):
    """An 82-byte reminder record: length byte and name in 50 bytes, length byte and date info."""
    data = bytes([len(name)]) + name.encode().ljust(50, b"\0")
    return data + bytes([len(date_info)]) + date_info.encode().ljust(30, b"\0")


def faketime_library():
    found = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
    if not found:
        sys.exit("libfaketime is not installed")
    return found[0]


def calls_of(bus, wanted):
    mock = bus.get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications")
    calls = mock.GetCalls(dbus_interface="org.freedesktop.DBus.Mock")
    return [arguments for _, method, arguments in calls if method == wanted]


def notified_bodies(bus):
    return [str(arguments[4]) for arguments in calls_of(bus, "Notify")]


def run_until_midnight(program, environment, bus, start_time):
    """Runs the program from start_time until its alert after midnight; False when its start-up
    load came after midnight already."""
    started = time.monotonic()
    tervalo = subprocess.Popen([program], env=dict(environment, FAKETIME="@" + start_time))
    try:
        bodies = []
        while len(bodies) < 2:
            if bodies and bodies[0] != EXPECTED[0]:
                return False
            if tervalo.poll() is not None:
                sys.exit("the program ended with status %d" % tervalo.returncode)
            if time.monotonic() > started + TIMEOUT:
                sys.exit("no alert after midnight; notifications: %r" % bodies)
            time.sleep(0.1)
            bodies = notified_bodies(bus)
        waited = time.monotonic() - started
        if bodies != EXPECTED:
            sys.exit("notifications %r, expected %r" % (bodies, EXPECTED))
        if waited < 2.5:
            sys.exit("the next day's alert came %.1f s after the start, before midnight" % waited)
        time.sleep(1)
        if len(notified_bodies(bus)) != 2:
            sys.exit("more than one reload for one change of day: %r" % notified_bodies(bus))
        # The template numbers its notifications from 1: the last day's was the first.
        closed = [int(arguments[0]) for arguments in calls_of(bus, "CloseNotification")]
        if closed != [1]:
            sys.exit("closed notifications %r after midnight, expected [1]" % closed)
        tervalo.send_signal(signal.SIGTERM)
        if tervalo.wait(10) != 0:
            sys.exit("the program ended with status %d" % tervalo.returncode)
        print("alert %.1f s after a start at %s" % (waited, start_time))
        return True
    finally:
        end(tervalo)


def main(program):
    folder = tempfile.mkdtemp(prefix="tervalo-midnight-")
    processes = []
    try:
        lock_folder = os.path.join(folder, "lock")
        os.mkdir(lock_folder, 0o700)
        shutil.copy(program, os.path.join(folder, "tervalo"))
        with open(os.path.join(folder, "Tervalo.DAT"), "wb") as data:
            data.write(record(NAME, "17/12/1990|00|All") + record("Today", "16/12/1990|00|All"))
        with open(os.path.join(folder, "Tervalo.INI"), "wb") as settings:
            settings.write(b"[Preferences]\r\nDateFormat=dd/MM/yyyy\r\nDesktopNotifications=1\r\n")

        daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                  stdout=subprocess.PIPE)
        processes.append(daemon)
        address = daemon.stdout.readline().decode().strip()
        environment = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address)
        processes.append(subprocess.Popen(
            ["/usr/bin/python3", "-m", "dbusmock", "--template", "notification_daemon"],
            env=environment, stdout=subprocess.DEVNULL))
        bus = dbus.bus.BusConnection(address)
        deadline = time.monotonic() + TIMEOUT
        while not bus.name_has_owner("org.freedesktop.Notifications"):
            if time.monotonic() > deadline:
                sys.exit("the mock notification service did not start")
            time.sleep(0.1)

        # The library is loaded into the program itself (the faketime command would stand between
        # the test and the program's signals). The program's timers run on the real monotonic
        # clock; only the date and time are faked. A sanitizer build accepts the library before
        # its own.
        environment.update(QT_QPA_PLATFORM="offscreen", TERVALO_TEST_LOCK_FOLDER=lock_folder,
                           LD_PRELOAD=faketime_library(), FAKETIME_DONT_FAKE_MONOTONIC="1",
                           ASAN_OPTIONS="verify_asan_link_order=0")
        environment.pop("DISPLAY", None)
        environment.pop("WAYLAND_DISPLAY", None)
        mock = dbus.Interface(bus.get_object("org.freedesktop.Notifications",
                                             "/org/freedesktop/Notifications"),
                              "org.freedesktop.DBus.Mock")
        for start_time in START_TIMES:
            mock.ClearCalls()
            if run_until_midnight(os.path.join(folder, "tervalo"), environment, bus, start_time):
                return
            print("the program's start-up load came after midnight; again from an earlier time")
        sys.exit("the program never loaded before midnight")
    finally:
        for process in reversed(processes):
            end(process)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1])
