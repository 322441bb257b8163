#pragma once

// Starts the application, shows the window with the focus in the name field and runs the event
// loop until the window is closed or Exit is pressed, then ends the process at once with the
// loop's status. --help and --version answer on standard
// output with status 0 and an unknown option on standard error with status 2, all without a
// display. Where the window cannot be shown (no display, a platform plugin that fails or shows no
// window of widgets, a silent Wayland compositor, no font that draws text), and where the style
// sheet that -stylesheet names is refused (see startupchecks.h), says so in one line on standard
// error and gives status 1 instead of aborting or hanging.
int runQuintell(int& argc, char** argv);
