/*
 * Runs an httplib server on a thread of its own and sends each GET and POST through
 * State::answer(), which notes the request, waits while replies are held, and then runs the
 * handler registered for the path. One mutex guards the handlers, the notes and the holding flag,
 * so the test's thread may script the server while it runs. The port outlives stop(), which lets
 * start() come back under the same URL.
 */
#include "support/http/TestHttpServer.h"

#include "platform/runtime/Amf.h"
#include "platform/runtime/Json.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace fc::test {

struct TestHttpServer::State {
    std::unique_ptr<httplib::Server> server;
    std::jthread thread;
    int port = 0;

    /// Recursive, so that a handler can script the server.
    std::recursive_mutex mutex;
    // The _any variant, because std::condition_variable waits only with a std::mutex.
    std::condition_variable_any released;
    bool holding = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;

    void answer(const httplib::Request& in, const std::string& body, httplib::Response& out)
    {
        Request request{in.method, in.path};
        httplib::Params fields = in.params;
        httplib::detail::parse_query_text(body, fields);
        for (const auto& [key, value] : fields)
            request.fields.set(key, value);

        std::unique_lock lock(mutex);
        // Noted before the wait, so requests() already shows a request whose reply is held.
        requests.push_back(request);
        // Waiting gives up the mutex, so on() and release() can run meanwhile. The handler is
        // looked up afterwards, so one that is set during the hold counts.
        released.wait(lock, [this] { return !holding; });
        const auto found = handlers.find(in.path);
        // Runs a copy of the handler: one that calls on() for its own path replaces the stored
        // function while it is still executing.
        const Reply reply = found == handlers.end() ? Reply{"Not found", 404} : Handler(found->second)(request);
        out.status = reply.status;
        out.set_content(reply.body, "application/octet-stream");
        // An open connection would keep stop() waiting.
        out.set_header("Connection", "close");
        if (!reply.location.empty())
            out.set_header("Location", reply.location);
    }
};

TestHttpServer::TestHttpServer() : state_(std::make_unique<State>())
{
    start();
}

TestHttpServer::~TestHttpServer()
{
    stop();
}

void TestHttpServer::start()
{
    if (state_->server)
        return;
    auto& server = *(state_->server = std::make_unique<httplib::Server>());
    server.Get(".*", [this](const httplib::Request& in, httplib::Response& out) { state_->answer(in, {}, out); });
    // Left to read a form itself, the library refuses one of more than 8 kB, such as an error report.
    server.Post(".*", [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* bytes, std::size_t size) {
            body.append(bytes, size);
            return true;
        });
        state_->answer(in, body, out);
    });
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // A held request keeps its worker, so up to eight can wait at once.
    server.new_task_queue = [] { return new httplib::ThreadPool(8); };
    if (state_->port == 0)
        state_->port = server.bind_to_any_port("127.0.0.1");
    else if (!server.bind_to_port("127.0.0.1", state_->port))
        throw std::runtime_error("The test server's port was taken meanwhile");
    state_->thread = std::jthread([&server] { server.listen_after_bind(); });
    // The library's stop() acts only on a server that is running, so start() does not return
    // before that.
    while (!server.is_running())
        std::this_thread::yield();
}

void TestHttpServer::stop()
{
    if (!state_->server)
        return;
    // A held worker would never finish, and the join below would wait for it forever.
    release();
    state_->server->stop();
    // The thread uses the server by reference, so it must end before the server is destroyed.
    state_->thread.join();
    state_->server.reset();
}

std::string TestHttpServer::url() const
{
    return "http://127.0.0.1:" + std::to_string(state_->port) + "/";
}

void TestHttpServer::on(const std::string& path, Handler handler)
{
    const std::lock_guard lock(state_->mutex);
    state_->handlers[path] = std::move(handler);
}

void TestHttpServer::serve(const std::string& path, std::string body, int status)
{
    on(path, [reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

void TestHttpServer::onRest(const std::string& path, std::function<Value(const Request&)> handler)
{
    on(path, [handler = std::move(handler)](const Request& request) {
        // The mere presence of an "amf" field, whatever its value, picks AMF.
        return Reply{(request.fields.has("amf") ? Amf::encode : Json::stringify)(handler(request))};
    });
}

void TestHttpServer::hold()
{
    const std::lock_guard lock(state_->mutex);
    state_->holding = true;
}

void TestHttpServer::release()
{
    const std::lock_guard lock(state_->mutex);
    state_->holding = false;
    state_->released.notify_all();
}

std::vector<TestHttpServer::Request> TestHttpServer::requests(const std::string& path) const
{
    const std::lock_guard lock(state_->mutex);
    auto found = state_->requests;
    std::erase_if(found, [&](const Request& request) { return !path.empty() && request.path != path; });
    return found;
}

} // namespace fc::test
