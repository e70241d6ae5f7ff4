#pragma once

#include <QIcon>

// The program's own icon, at every size a desktop asks for: the windows', the tray's and the
// desktop entry's.
QIcon programIcon();
// The same at the sizes windows and the notification area use (16 to 64 pixels).
QIcon programWindowIcon();
