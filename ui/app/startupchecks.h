#pragma once

#include <QString>

// What start-up refuses before the window would open and then hang, grow without bound or show
// nothing: each answer is the whole line to say, empty where all is well.

// The most of a style sheet file that -stylesheet may name. Qt reads the file whole into memory
// before the window opens; no hand-written sheet comes near this.
inline constexpr qint64 styleSheetMaxBytes = 1024 * 1024;

// The line that refuses the style sheet file `path`: one that is not there or cannot be read, or
// is not a regular file (a device such as /dev/zero, which Qt would read without end, or a pipe,
// which it would wait on for ever), or is larger than styleSheetMaxBytes. Needs no application
// object.
QString refuseStyleSheet(const QString& path);

// The line that refuses Qt's platform plugin `plugin` where it cannot show this window at all
// (vkkhrdisplay shows Vulkan surfaces only and leaves the program running with nothing on
// screen).
QString refusePlatform(const QString& plugin);

// The line that refuses to start where no installed font draws the application font's figures:
// with fontconfig finding no font at all, every text of the window and the page would be empty
// boxes, and a printed page would be reported as printed. Needs the application object.
QString refuseWithoutAFont();
