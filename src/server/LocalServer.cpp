#include "server/LocalServer.h"

#include "server/core/Service.h"

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

namespace fc::server {

namespace {

constexpr std::size_t largestBody = 1 << 20;
/// What is read of a form too long to serve, to learn the format of its refusal: the game asks for AMF last.
constexpr std::size_t largestRead = 16 * largestBody;
constexpr std::size_t workers = 8;
constexpr int backlog = 1024;

/// Whether a form that streams past has a field named "amf", whatever its value, as the service reads it.
class AmfAsked {
public:
    void feed(std::string_view bytes)
    {
        for (const char c : bytes) {
            if (c == '&') {
                found_ = found_ || (inName_ && name_ == "amf");
                name_.clear();
                inName_ = true;
            } else if (inName_ && c == '=') {
                found_ = found_ || name_ == "amf";
                inName_ = false;
            } else if (inName_ && name_.size() <= 3) { // A longer name is another field, whatever follows.
                name_ += c;
            }
        }
    }
    bool found() const { return found_ || (inName_ && name_ == "amf"); }

private:
    std::string name_;
    bool inName_ = true;
    bool found_ = false;
};

} // namespace

struct LocalServer::State {
    State(const Options& options, const Clock& clock) : service(options.database, options.bundle, clock, options.seed)
    {}

    void answer(const httplib::Request& in, const std::string& form, httplib::Response& out)
    {
        httplib::Params given = in.params;
        httplib::detail::parse_query_text(form, given);
        Record fields;
        for (const auto& [name, value] : given)
            fields.set(name, value);
        const Page page = service.answer(in.path, std::move(fields));
        out.status = page.status;
        out.set_content(page.body, page.contentType);
    }

    // Left to read a form itself, the library refuses one of more than 8 kB.
    void answerPost(const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read)
    {
        std::string form;
        std::size_t length = 0;
        AmfAsked amf;
        const auto append = [&](const char* bytes, std::size_t size) {
            length += size;
            amf.feed({bytes, size});
            if (length <= largestBody)
                form.append(bytes, size);
            return length <= largestRead;
        };
        if (!in.is_multipart_form_data() && read(append) && length <= largestBody)
            return answer(in, form, out);
        // A client that asked for AMF would take a refusal in JSON for a broken network, and send it again.
        const Page page = Service::refusal(Err::INVALID_DATA, amf.found() || in.has_param("amf"));
        out.status = 413;
        out.set_content(page.body, page.contentType);
    }

    void bind(const Options& options)
    {
        int listener = -1;
        // The library's own options would let a second server share the port.
        http.set_socket_options([&listener](int socket) {
            const int yes = 1;
            setsockopt(listener = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        address = options.address;
        port = options.port == 0                          ? http.bind_to_any_port(address)
               : http.bind_to_port(address, options.port) ? options.port
                                                          : -1;
        if (port < 0)
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, options.port));
        // Its queue of five would turn a crowd away.
        listen(listener, backlog);
    }

    Service service;
    httplib::Server http;
    std::string address;
    int port = 0;
    std::jthread thread;
};

LocalServer::LocalServer(const Options& options, const Clock& clock) : state_(std::make_unique<State>(options, clock))
{
    State& state = *state_;
    state.http.Get(".*", [&state](const httplib::Request& in, httplib::Response& out) { state.answer(in, {}, out); });
    state.http.Post(".*", [&state](const httplib::Request& in, httplib::Response& out,
                                   const httplib::ContentReader& read) { state.answerPost(in, out, read); });
    // A connection that stays open would hold one of the workers.
    state.http.set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(largestRead);
    state.http.new_task_queue = [] { return new httplib::ThreadPool(workers); };
    state.bind(options);

    state.thread = std::jthread([&state] { state.http.listen_after_bind(); });
    while (!state.http.is_running())
        std::this_thread::yield();
}

LocalServer::~LocalServer()
{
    state_->http.stop();
}

int LocalServer::port() const
{
    return state_->port;
}

std::string LocalServer::url() const
{
    return fmt::format("http://{}:{}/", state_->address, state_->port);
}

void LocalServer::edit(const std::function<void(World&)>& change)
{
    state_->service.edit(change);
}

} // namespace fc::server
