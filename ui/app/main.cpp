/*
 * Hands over to runQuintell, which returns only after help, version or a refused command line and
 * otherwise ends the process itself.
 */
#include "app/startup.h"

int main(int argc, char* argv[]) {
    return runQuintell(argc, argv);
}
