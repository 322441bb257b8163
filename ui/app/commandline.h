#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for, decided before any window system is opened so that --help,
// --version and a mistyped option answer without a display.
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    // The usage or version text for standard output, or the one-line error for standard error;
    // empty for Run. Ends with a newline.
    QString text;
    // For Run: the platform Qt is asked for with -platform ("wayland", "xcb;wayland"), empty
    // where the command line names none.
    QString platform;
    // For Run: the X display -display names, and the style sheet file -stylesheet names; empty
    // where the command line names none.
    QString display;
    QString styleSheet;

    // The process status for the actions that end before the window opens: 0 after help or the
    // version, 2 for a refused command line.
    [[nodiscard]] int exitStatus() const { return action == Action::Refuse ? 2 : 0; }

    // Reads the arguments, the program's name first as in argv. The program takes --help and
    // --version; every option Qt itself reads (-platform, -style, -display, ...) passes through
    // untouched to Qt, in single- or double-dash form, with "=value" or its value as the next
    // argument. Anything else, option or plain argument, is refused.
    [[nodiscard]] static CommandLine parse(const QStringList& arguments);
};
