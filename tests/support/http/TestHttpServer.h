#pragma once

#include "platform/runtime/Value.h"

#include <functional>
#include <memory>

namespace fc::test {

/// A real HTTP server on a free loopback port, answering as the test tells it. Unknown paths give 404.
///
/// Handlers run on the server's threads, one at a time, while the test's thread waits in TestLoop::settle().
class TestHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The query's and the form's fields, as texts.
        Record fields;
    };
    struct Reply {
        std::string body;
        int status = 200;
        /// The Location header of a redirect.
        std::string location;
    };
    using Handler = std::function<Reply(const Request&)>;

    TestHttpServer();
    ~TestHttpServer();

    /// "http://127.0.0.1:port/".
    std::string url() const;

    void on(const std::string& path, Handler handler);
    void serve(const std::string& path, std::string body, int status = 200);
    /// Answers in the game's protocol, JSON or AMF as asked. The handler gives the whole reply, `data` or `error`.
    void onRest(const std::string& path, std::function<Value(const Request&)> handler);

    /// Keeps back every reply until release(). Turn TestLoop::waitsForAnswers off meanwhile.
    void hold();
    void release();
    /// While stopped, connections are refused. It starts again on the same port.
    void stop();
    void start();

    /// What has arrived, for one path or for all.
    std::vector<Request> requests(const std::string& path = {}) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace fc::test
