#pragma once

#include <QIcon>

// The program's own icon, at every size a desktop asks for: the windows', the tray's and the
// desktop entry's.
QIcon programIcon();
