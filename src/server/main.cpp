/*
 * Runs the server as a process: it reads the options, blocks the stop signals, starts the server
 * and sleeps until SIGINT or SIGTERM arrives.
 */
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

int main(int argc, char** argv)
{
    fc::server::LocalServer::Options options{.bundle = fc::Files::bundleFolder(), .port = 8080};
    CLI::App parser("The server of Football Club, for players who share one world.");
    parser.add_option("--db", options.database, "The world's file, which is made when it is missing")->required();
    parser.add_option("--port", options.port, "0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    parser.add_option("--bind", options.address, "The address to listen on, such as 0.0.0.0 for all, or ::1")
        ->capture_default_str();
    // The macro returns from main by itself on a bad option or on --help, so nothing below runs
    // then.
    CLI11_PARSE(parser, argc, argv);

    // Blocked before any thread starts, these signals reach only the wait below.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    try {
        // Locals are destroyed in reverse order, so the clock outlives the server that was given
        // it.
        const fc::SystemClock clock;
        const fc::server::LocalServer server(options, clock);
        fmt::print("Listening on {}\n", server.url());
        // Into a pipe or a file, stdout is buffered in blocks, and the line would stay unseen
        // during the wait.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stops, &received);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "football-club-server: {}\n", error.what());
        return 1;
    }
}
