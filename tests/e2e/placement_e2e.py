#!/usr/bin/env python3
"""Where the add/edit dialog opens under a window manager, after the main window went to the tray.

Runs the built program as desktop_e2e.py does (a private Xvfb, trayer, private folders), with
openbox managing and framing the windows. Three times over, the add dialog is opened with the
Insert key and must sit 50 right of and 110 below the main window (both windows carry the same
frame, so their client areas are that far apart too); the dialog is cancelled, the main window
is minimised (which takes it off the screen behind the tray icon) and brought back with the tray
menu's "&Show". Before the second opening the main window is moved elsewhere.

Usage: placement_e2e.py PROGRAM PROJECT_VERSION ARTEFACT_FOLDER
"""

import sys
import time

import desktop_e2e as e2e

OFFSET_FROM_MAIN_WINDOW = (50, 110)
MOVED_MAIN_WINDOW = (200, 180)
PERSON_DELAY_SECONDS = 0.5


def shape_of(app, window):
    return app.windows()[window][1:3]


def dialog_offsets(app, _project_version):
    screen = app.screen
    box = app.await_window(e2e.MESSAGE_BOX_TITLE)
    screen.keys(box, "Return")
    for opening in range(3):
        main = app.await_main_window()
        if opening == 1:
            screen.xdotool("windowmove", "--sync", main, *map(str, MOVED_MAIN_WINDOW))
        screen.keys(main, "Insert")
        dialog = app.await_window(e2e.ADD_TITLE)
        main_x, main_y = shape_of(app, main)
        dialog_x, dialog_y = shape_of(app, dialog)
        found = (dialog_x - main_x, dialog_y - main_y)
        if found != OFFSET_FROM_MAIN_WINDOW:
            raise e2e.StepFailure(f"opening {opening + 1}: the dialog sits {found} from the main "
                                  f"window instead of {OFFSET_FROM_MAIN_WINDOW}")
        print(f"ok: opening {opening + 1} at {found}")
        screen.keys(dialog, "Escape")
        app.await_closed(dialog, e2e.ADD_TITLE)
        screen.xdotool("windowminimize", main)
        e2e.wait_for("the main window to go to the tray", lambda: app.main_window() is None)
        # Iconified first, the window is taken off the screen a moment later; a person presses the
        # tray icon after that.
        time.sleep(PERSON_DELAY_SECONDS)
        e2e.choose_from_tray_menu(app, 1, "s")


if __name__ == "__main__":
    sys.exit(e2e.run_on_desktop(sys.argv[1:], __doc__, dialog_offsets, window_manager=True))
