"""The built program under faketime, started three seconds before midnight with a reminder for
the next day: its alert comes after midnight without any action, as a desktop notification to a
mock notification service on a private session bus. Everything it starts it ends."""

import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import dbus

START_TIME = "2026-12-16 23:59:57"
NAME = "Born on the seventeenth"
TIMEOUT = 30


def record(name, date_info):
    """An 82-byte reminder record: length byte and name in 50 bytes, length byte and date info."""
    data = bytes([len(name)]) + name.encode().ljust(50, b"\0")
    return data + bytes([len(date_info)]) + date_info.encode().ljust(30, b"\0")


def end(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def faketime_library():
    found = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
    if not found:
        sys.exit("libfaketime is not installed")
    return found[0]


def notified_bodies(bus):
    mock = bus.get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications")
    calls = mock.GetCalls(dbus_interface="org.freedesktop.DBus.Mock")
    return [str(arguments[4]) for _, method, arguments in calls if method == "Notify"]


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
                           LD_PRELOAD=faketime_library(), FAKETIME="@" + START_TIME,
                           FAKETIME_DONT_FAKE_MONOTONIC="1",
                           ASAN_OPTIONS="verify_asan_link_order=0")
        environment.pop("DISPLAY", None)
        environment.pop("WAYLAND_DISPLAY", None)
        started = time.monotonic()
        tervalo = subprocess.Popen([os.path.join(folder, "tervalo")], env=environment)
        processes.append(tervalo)
        while len(notified_bodies(bus)) < 2:
            if tervalo.poll() is not None:
                sys.exit("the program ended with status %d" % tervalo.returncode)
            if time.monotonic() > deadline:
                sys.exit("no alert after midnight; notifications: %r" % notified_bodies(bus))
            time.sleep(0.1)
        waited = time.monotonic() - started
        bodies = notified_bodies(bus)
        expected = ["We have a match today !!\n" + "Today, 36",
                    "We have a match today !!\n" + NAME + ", 36"]
        if bodies != expected:
            sys.exit("notifications %r, expected %r" % (bodies, expected))
        if waited < 2.5:
            sys.exit("the next day's alert came %.1f s after the start, before midnight" % waited)
        time.sleep(1)
        if len(notified_bodies(bus)) != 2:
            sys.exit("more than one reload for one change of day: %r" % notified_bodies(bus))
        tervalo.send_signal(signal.SIGTERM)
        if tervalo.wait(10) != 0:
            sys.exit("the program ended with status %d" % tervalo.returncode)
        print("alert %.1f s after a start at %s" % (waited, START_TIME))
    finally:
        for process in reversed(processes):
            end(process)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1])
