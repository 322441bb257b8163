/*
 * Passes the command line to runQuintell, whose result becomes the exit status.
 */
#include "startup.h"

int main(int argc, char* argv[]) {
    return runQuintell(argc, argv);
}
