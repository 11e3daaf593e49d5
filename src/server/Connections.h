#pragma once

#include <functional>
#include <memory>
#include <string>

namespace fc::server {

/// The clients' connections. Each request is read whole, beside all the others, before a worker serves it, and its
/// answer is written as fast as the client takes it; so a client that is slow, or sends nothing, holds no worker and
/// keeps no other client waiting. One that has not sent its whole request within the longest that the game waits for
/// an answer, or then takes nothing of the answer for as long, is dropped. Each connection carries one request.
///
/// What the requests still coming and the answers not yet taken by their clients hold, all together, is bounded: past
/// the bound, the connections that hold the most are dropped, so that many large bodies sent slowly, or many answers
/// never read, cannot take the server's memory, while a small request such as a login is still read and answered at
/// once.
class Connections {
public:
    struct Options {
        /// On a worker: the whole response to a whole request, both as they travel.
        std::function<std::string(const std::string& request)> serve;
        /// The response to a request whose body passes `largestBody`, given the request's head and whether its form
        /// had a field named "amf". Such a body is kept by no one, and read no further than `largestRead`.
        std::function<std::string(const std::string& head, bool amf)> refuseTooLong;
        std::size_t largestBody = 0;
        std::size_t largestRead = 0;
        /// Of the heads and bodies that are still coming and the answers that their clients have not taken, together.
        std::size_t largestHeld = 0;
        std::size_t workers = 1;
    };

    explicit Connections(Options options);
    /// Answers the requests that it has read whole, and drops the others.
    ~Connections();

    /// Takes over an accepted socket.
    void adopt(int socket);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace fc::server
