#include "app/Main.h"
#include "app/CommandLine.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    try {
        const auto options = fc::app::CommandLine::parse({argv + 1, argv + argc}, std::cout);
        if (options)
            fc::app::Main(*options).run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "football-club: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
