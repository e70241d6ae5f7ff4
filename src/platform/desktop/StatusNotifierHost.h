#pragma once

// Whether the session bus has a StatusNotifierItem host (KDE's panel, GNOME's AppIndicator
// extension and most panels of today) behind its watcher. Qt shows tray icons through it then.
bool statusNotifierHostPresent();
