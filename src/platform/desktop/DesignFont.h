#pragma once

#include <QFont>
#include <QStringList>

// The windows' font: an 11-pixel sans of narrow, Arial-like widths, so that texts fit the
// windows' fixed design sizes.
QFont designFont();
