#pragma once

// Starts the application, shows the window with the focus in the name field and runs the event
// loop until the window is closed or Exit is pressed, then ends the process at once with the
// loop's status. --help and --version answer on standard
// output with status 0 and an unknown option on standard error with status 2, all without a
// display. Where there is no display to show the window on, says so in one line on standard error
// and gives status 1 instead of aborting.
int runQuintell(int& argc, char** argv);
