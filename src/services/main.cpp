/*
 * Runs the command line without the program's name; its result is the exit status.
 */
#include "services/server/command_line.h"

#include <iostream>

int main(int argc, char** argv) {
    return morvane::server::runCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
}
