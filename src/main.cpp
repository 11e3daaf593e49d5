/*
 * Runs the game from the command line and turns a standard exception into a message and a failing
 * exit code.
 */
#include "app/Main.h"
#include "app/CommandLine.h"
#include "platform/runtime/System.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    fc::System::returnLargeBlocks();
    try {
        const auto options = fc::app::CommandLine::parse({argv + 1, argv + argc}, std::cout);
        // Without options nothing runs, and the exit code is still success.
        if (options)
            fc::app::Main(*options).run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "football-club: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
