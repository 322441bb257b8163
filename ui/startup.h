#pragma once

// Starts the application, shows the window with the focus in the name field and runs the event
// loop until the window is closed or Exit is pressed. Where there is no display to show the window
// on, says so in one line on standard error and gives a non-zero status instead of aborting.
int runQuintell(int& argc, char** argv);
