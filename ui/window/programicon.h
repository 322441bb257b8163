#pragma once

#include <QIcon>

// The program's icon: the desktop icon theme's under the program's id where the theme has one,
// else the copy built into the program. Both are SVG and need Qt's SVG plugins.
QIcon programIcon();
