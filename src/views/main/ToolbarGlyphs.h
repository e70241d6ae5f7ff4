#pragma once

#include <QIcon>

// The toolbar's small pictures, drawn rather than shipped as files.
namespace toolbarGlyphs {

QIcon minimize();
QIcon add();
QIcon edit();
QIcon remove();
QIcon preferences();
QIcon about();
QIcon exit();

}  // namespace toolbarGlyphs
