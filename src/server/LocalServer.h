#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fc::inline runtime {
class Clock;
}

namespace fc::server {

class World;

/// The game's server and asset host, on threads of its own for as long as it lives.
class LocalServer {
public:
    struct Options {
        std::filesystem::path database;
        std::filesystem::path bundle;
        /// An IPv6 one may come in brackets, as in a URL.
        std::string address = "127.0.0.1";
        /// 0 takes a free one.
        int port = 0;
        /// Fixes the game's luck.
        std::optional<unsigned> seed;
        /// Fails a request that has changed what it asked for only to read, which would not be saved. For tests: it
        /// costs what reading spares.
        bool checkReads = false;
    };

    /// It answers as soon as this returns. What keeps it from starting is thrown as one line, and leaves neither a new
    /// world nor a lock behind. The clock must outlive it.
    LocalServer(const Options& options, const Clock& clock);
    /// Finishes the requests under way.
    ~LocalServer();

    int port() const;
    /// "http://127.0.0.1:port/", or "http://[::1]:port/" for IPv6.
    std::string url() const;
    /// Changes the world between two requests.
    void edit(const std::function<void(World&)>& change);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace fc::server
