"""The tray icon through the StatusNotifierItem protocol: a mock org.kde.StatusNotifierWatcher
with a host on a private session bus, the built program as a Wayland client (run under
tests/wayland/under_weston.py) or on an X11 server (under xvfb-run). The item registers; its properties give the program's name,
icon and tool tip; its D-Bus menu offers "&Hide" and "E&xit"; the menu's items hide and show the
window and end the program; the left and right presses reach the program."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import dbus

from child_process import end

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
TIMEOUT = 20


def wait_for(condition, what):
    deadline = time.monotonic() + TIMEOUT
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            sys.exit("timed out waiting for " + what)
        time.sleep(0.1)


def start_watcher(address, environment):
    watcher = subprocess.Popen(
        ["/usr/bin/python3", "-m", "dbusmock", WATCHER, "/StatusNotifierWatcher", WATCHER],
        env=environment, stdout=subprocess.DEVNULL)
    bus = dbus.bus.BusConnection(address)
    wait_for(lambda: bus.name_has_owner(WATCHER), "the watcher")
    mock = dbus.Interface(bus.get_object(WATCHER, "/StatusNotifierWatcher"),
                          "org.freedesktop.DBus.Mock")
    mock.AddProperties(WATCHER, {"IsStatusNotifierHostRegistered": True,
                                 "ProtocolVersion": dbus.Int32(0),
                                 "RegisteredStatusNotifierItems": dbus.Array([], signature="s")})
    mock.AddMethod(WATCHER, "RegisterStatusNotifierItem", "s", "", "")
    mock.AddMethod(WATCHER, "RegisterStatusNotifierHost", "s", "", "")
    return watcher, bus, mock


def menu_items(menu):
    """The labels of the menu's top level, by item id."""
    _, (_, _, children) = menu.GetLayout(0, -1, dbus.Array([], signature="s"),
                                          dbus_interface=MENU)
    return {int(child[0]): str(child[1].get("label", "")) for child in children}


def click(menu, labels, label):
    item = next(identifier for identifier, text in labels.items() if text == label)
    menu.Event(item, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0),
               dbus_interface=MENU)


def shown_windows():
    """The program's visible windows on an X11 server; None on Wayland, which tells no client
    of another's windows."""
    if not os.environ.get("DISPLAY"):
        return None
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "tervalo"],
                           capture_output=True, text=True, check=False)
    return found.stdout.split()


def check(condition, message):
    if not condition:
        sys.exit(message)


def main(program):
    folder = tempfile.mkdtemp(prefix="tervalo-tray-")
    processes = []
    try:
        os.mkdir(os.path.join(folder, "lock"), 0o700)
        shutil.copy(program, os.path.join(folder, "tervalo"))
        open(os.path.join(folder, "Tervalo.DAT"), "wb").close()
        with open(os.path.join(folder, "Tervalo.INI"), "wb") as settings:
            settings.write(b"[Preferences]\r\nDateFormat=dd/MM/yyyy\r\n")
        daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                  stdout=subprocess.PIPE)
        processes.append(daemon)
        address = daemon.stdout.readline().decode().strip()
        environment = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address,
                           TERVALO_TEST_LOCK_FOLDER=os.path.join(folder, "lock"))
        watcher, bus, mock = start_watcher(address, environment)
        processes.append(watcher)
        tervalo = subprocess.Popen([os.path.join(folder, "tervalo")], env=environment)
        processes.append(tervalo)

        registered = wait_for(lambda: [call for call in mock.GetCalls()
                                       if call[1] == "RegisterStatusNotifierItem"],
                              "the item to register")
        service = str(registered[0][2][0])
        item = bus.get_object(service, "/StatusNotifierItem")
        properties = item.GetAll(ITEM, dbus_interface="org.freedesktop.DBus.Properties")
        check(str(properties["Id"]) == "Tervalo", "Id %r" % (properties["Id"],))
        check(str(properties["Title"]) == "Tervalo", "Title %r" % (properties["Title"],))
        check(str(properties["ToolTip"][2]) == " Tervalo ", "ToolTip %r" % (properties["ToolTip"],))
        check(str(properties["Status"]) == "Active", "Status %r" % (properties["Status"],))
        check(any(int(width) > 0 and len(pixels) == int(width) * int(height) * 4
                  for width, height, pixels in properties["IconPixmap"]),
              "no icon picture")
        check(str(properties["Menu"]) != "/NO_DBUSMENU", "no D-Bus menu")

        menu = bus.get_object(service, str(properties["Menu"]))
        labels = menu_items(menu)
        check(sorted(labels.values()) == ["E_xit", "_Hide"], "menu %r" % (labels,))
        click(menu, labels, "_Hide")
        wait_for(lambda: "_Show" in menu_items(menu).values(), "the menu to offer _Show")
        click(menu, menu_items(menu), "_Show")
        wait_for(lambda: "_Hide" in menu_items(menu).values(), "the menu to offer _Hide again")

        # The host's left and right presses: the program pops its menu up and runs on. An X11
        # server shows the menu as a window of the program's own.
        windows_before = shown_windows()
        item.Activate(dbus.Int32(10), dbus.Int32(10), dbus_interface=ITEM)
        if windows_before is not None:
            wait_for(lambda: len(shown_windows()) > len(windows_before), "the menu to pop up")
        item.ContextMenu(dbus.Int32(10), dbus.Int32(10), dbus_interface=ITEM)
        check(sorted(menu_items(menu).values()) == ["E_xit", "_Hide"], "menu after the presses")
        check(tervalo.poll() is None, "the program ended after a press on its icon")

        click(menu, menu_items(menu), "E_xit")
        status = tervalo.wait(TIMEOUT)
        check(status == 0, "the program ended with status %d" % status)
        check(not bus.name_has_owner(service), "the item stayed on the bus")
    finally:
        for process in reversed(processes):
            end(process)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1])
