#include "server/LocalServer.h"

#include "server/Connections.h"
#include "server/core/Service.h"

#include <fmt/format.h>
#include <httplib.h>

#include <netdb.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace fc::server {

namespace {

constexpr std::size_t largestBody = 1 << 20;
/// What is read of a form too long to serve, to learn the format of its refusal: the game asks for AMF last.
constexpr std::size_t largestRead = 16 * largestBody;
/// What the requests still coming and the answers not yet taken may hold together: some thirty of the largest bodies.
constexpr std::size_t largestHeld = 32 * largestBody;
constexpr std::size_t workers = 8;
constexpr int backlog = 1024;

/// A request already read whole, and the answer that the library writes to it.
class Buffered : public httplib::Stream {
public:
    explicit Buffered(std::string_view request) : request_(request) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, std::size_t size) override
    {
        const std::size_t taken = std::min(size, request_.size());
        std::copy_n(request_.data(), taken, bytes);
        request_.remove_prefix(taken);
        return static_cast<ssize_t>(taken);
    }
    ssize_t write(const char* bytes, std::size_t size) override
    {
        answer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string answer;

private:
    std::string_view request_;
};

/// Handing a connection over takes no time, so the thread that accepts it does it at once.
struct AtOnce : httplib::TaskQueue {
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

/// The library accepts the connections and reads the requests that they bring, once they are whole.
class HttpServer : public httplib::Server {
public:
    std::string serve(const std::string& request)
    {
        Buffered stream(request);
        bool closed = false;
        process_request(stream, true, closed, [](httplib::Request&) {});
        return std::move(stream.answer);
    }

    std::function<void(int socket)> adopt;

private:
    bool process_and_close_socket(socket_t socket) override
    {
        adopt(socket);
        return true;
    }
};

/// The refusal of a form too long to serve, in the format that its query or its form asked for: a client that asked
/// for AMF would take one in JSON for a broken network, and send it again.
std::string refusalOfTooLong(const std::string& head, bool amfInForm)
{
    const std::size_t target = head.find(' ') + 1, query = head.find('?', target), end = head.find(' ', target);
    httplib::Params fields;
    if (query < end)
        httplib::detail::parse_query_text(head.substr(query + 1, end - query - 1), fields);
    const Page page = Service::refusal(Err::INVALID_DATA, amfInForm || fields.contains("amf"));
    return fmt::format("HTTP/1.1 413 Payload Too Large\r\nContent-Type: {}\r\nContent-Length: {}\r\n"
                       "Connection: close\r\n\r\n{}",
                       page.contentType, page.body.size(), page.body);
}

/// An address of IPv6 may come as it stands in a URL.
std::string hostOf(const std::string& address)
{
    if (address.size() > 2 && address.front() == '[' && address.back() == ']')
        return address.substr(1, address.size() - 2);
    return address;
}

/// As a URL writes them, where the colons of IPv6 would run into the port's.
std::string hostAndPort(const std::string& host, int port)
{
    return host.find(':') == host.npos ? fmt::format("{}:{}", host, port) : fmt::format("[{}]:{}", host, port);
}

} // namespace

struct LocalServer::State {
    State(const Options& options, const Clock& clock)
        : address(hostOf(options.address)),
          port(bind(options)),
          service(options.database, options.bundle, clock, options.seed, options.checkReads)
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

    // Left to read a form itself, the library refuses one of more than 8 kB. One too long to serve is refused
    // before it comes here.
    void answerPost(const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read)
    {
        std::string form;
        if (!in.is_multipart_form_data() && read([&](const char* bytes, std::size_t size) {
                form.append(bytes, size);
                return true;
            }))
            return answer(in, form, out);
        const Page page = Service::refusal(Err::INVALID_DATA, in.has_param("amf"));
        out.status = 413;
        out.set_content(page.body, page.contentType);
    }

    /// Listens before the world opens, so that a server that cannot listen leaves no world behind.
    int bind(const Options& options)
    {
        // The library's own options would let a second server share the port.
        http.set_socket_options([this](int socket) {
            const int yes = 1;
            setsockopt(listener.socket = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        const int bound = options.port == 0                          ? http.bind_to_any_port(address)
                          : http.bind_to_port(address, options.port) ? options.port
                                                                     : -1;
        if (bound < 0) {
            listener.socket = -1;
            const std::string why = whyNotListening(options);
            throw std::runtime_error(fmt::format("cannot listen on {}{}{}", hostAndPort(address, options.port),
                                                 why.empty() ? "" : ": ", why));
        }
        // Its queue of five would turn a crowd away.
        ::listen(listener.socket, backlog);
        return bound;
    }

    /// The library says only that it failed; trying again here learns the system's reason, which is still there.
    std::string whyNotListening(const Options& options) const
    {
        addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        if (const int error = getaddrinfo(address.c_str(), std::to_string(options.port).c_str(), &hints, &found))
            return gai_strerror(error);
        int cause = 0;
        for (const addrinfo* each = found; each && cause == 0; each = each->ai_next) {
            const int probe = socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
            const int yes = 1;
            if (probe < 0 || setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
                ::bind(probe, each->ai_addr, each->ai_addrlen) != 0 || ::listen(probe, 1) != 0)
                cause = errno;
            if (probe >= 0)
                close(probe);
        }
        freeaddrinfo(found);
        return cause ? std::system_category().message(cause) : "";
    }

    /// The socket that the library listens on, closed here only when the library never came to listen.
    struct Listener {
        ~Listener()
        {
            if (socket >= 0)
                close(socket);
        }
        int socket = -1;
    };

    HttpServer http;
    Listener listener;
    std::string address;
    int port;
    // In this order, once the library no longer accepts, the connections under way are answered before the
    // service goes.
    Service service;
    Connections connections{{.serve = [this](const std::string& request) { return http.serve(request); },
                             .refuseTooLong = refusalOfTooLong,
                             .largestBody = largestBody,
                             .largestRead = largestRead,
                             .largestHeld = largestHeld,
                             .workers = workers}};
    std::jthread thread;
};

LocalServer::LocalServer(const Options& options, const Clock& clock) : state_(std::make_unique<State>(options, clock))
{
    State& state = *state_;
    state.http.Get(".*", [&state](const httplib::Request& in, httplib::Response& out) { state.answer(in, {}, out); });
    state.http.Post(".*", [&state](const httplib::Request& in, httplib::Response& out,
                                   const httplib::ContentReader& read) { state.answerPost(in, out, read); });
    // A slow or silent client would hold the library's worker as long as it likes, and keep all others waiting.
    state.http.adopt = [&state](int socket) { state.connections.adopt(socket); };
    state.http.new_task_queue = [] { return new AtOnce; };
    state.http.set_payload_max_length(largestRead);

    state.thread = std::jthread([&state] { state.http.listen_after_bind(); });
    while (!state.http.is_running())
        std::this_thread::yield();
    // The library closes it from now on.
    state.listener.socket = -1;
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
    return fmt::format("http://{}/", hostAndPort(state_->address, state_->port));
}

void LocalServer::edit(const std::function<void(World&)>& change)
{
    state_->service.edit(change);
}

} // namespace fc::server
