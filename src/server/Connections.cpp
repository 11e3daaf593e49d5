#include "server/Connections.h"

#include "server/HttpFraming.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fc::server {

namespace {

using Clock = std::chrono::steady_clock;
using HttpFraming::AmfAsked;
using HttpFraming::Chunks;
using HttpFraming::sameLetters;
using HttpFraming::trimmed;

/// The longest that the game waits for an answer, which it does for a login.
constexpr auto patience = std::chrono::seconds(15);
/// Far more than the head of any request of the game or of a browser.
constexpr std::size_t largestHead = 64 * 1024;
constexpr std::size_t readSize = 64 * 1024;
constexpr std::string_view endOfHead = "\r\n\r\n";
constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";

struct Connection {
    enum class Stage {
        head,
        body,
        /// A body too long to serve, read only to learn how to refuse it.
        draining,
        serving,
        answering
    };

    Stage stage = Stage::head;
    /// While reading, the end of the whole request; while answering, of the wait for the client to take more.
    Clock::time_point deadline;
    /// As a worker will read it: the head, without its expectation, and the body as it came.
    std::string request;
    std::size_t headSize = 0;
    std::optional<Chunks> chunks;
    /// Of a body of known length, what is still to come.
    std::size_t left = 0;
    /// Of the body, what came so far, and of that the chunks' data.
    std::size_t read = 0;
    std::size_t data = 0;
    AmfAsked amf;
    std::string out;
    std::size_t written = 0;
    /// What the request takes of the bound on those that are still coming.
    std::size_t held = 0;

    bool reading() const { return stage == Stage::head || stage == Stage::body || stage == Stage::draining; }
};

} // namespace

struct Connections::State {
    explicit State(Options given) : options(std::move(given))
    {
        if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        for (std::size_t i = 0; i < options.workers; ++i)
            workers.emplace_back([this] { work(); });
        loop = std::thread([this] { run(); });
    }

    ~State()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        jobsWaiting.notify_all();
        wakeUp();
        for (auto& worker : workers)
            worker.join();
        loop.join();
        close(wake[0]);
        close(wake[1]);
    }

    void wakeUp() const
    {
        const char byte = 0;
        [[maybe_unused]] const auto ignored = write(wake[1], &byte, 1);
    }

    void run()
    {
        std::vector<pollfd> watched;
        std::vector<char> buffer(readSize);
        std::unique_lock lock(mutex);
        for (;;) {
            const auto now = Clock::now();
            // A connection that has had its answer, that is past its time or that the server no longer reads, goes.
            std::erase_if(connections, [&](auto& entry) {
                const Connection& connection = entry.second;
                const bool answered =
                    connection.stage == Connection::Stage::answering && connection.written == connection.out.size();
                const bool late = connection.stage != Connection::Stage::serving && connection.deadline <= now;
                if (!answered && !late && !(stopping && connection.reading()))
                    return false;
                held -= connection.held;
                close(entry.first);
                return true;
            });
            if (stopping && connections.empty())
                return;
            // The answers that the workers gave since the last turn.
            fit();

            watched.assign(1, {wake[0], POLLIN, 0});
            auto next = Clock::time_point::max();
            for (const auto& [socket, connection] : connections) {
                if (connection.stage == Connection::Stage::serving)
                    continue;
                const auto events = static_cast<short>((connection.reading() ? POLLIN : 0) |
                                                       (connection.written < connection.out.size() ? POLLOUT : 0));
                watched.push_back({socket, events, 0});
                next = std::min(next, connection.deadline);
            }
            const int timeout = next == Clock::time_point::max()
                                    ? -1
                                    : static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(
                                                           std::max(next - now, Clock::duration{}))
                                                           .count());

            lock.unlock();
            poll(watched.data(), watched.size(), timeout);
            lock.lock();

            if (watched[0].revents != 0)
                while (read(wake[0], buffer.data(), buffer.size()) > 0) {
                }
            for (std::size_t i = 1; i < watched.size(); ++i) {
                const auto found = connections.find(watched[i].fd);
                if (watched[i].revents == 0 || found == connections.end() || (stopping && found->second.reading()))
                    continue;
                if (!exchange(found->first, found->second, watched[i].revents, buffer)) {
                    drop(found);
                } else {
                    // At once, as a head may have reserved a whole body.
                    count(found->second);
                    fit();
                }
            }
        }
    }

    void drop(std::map<int, Connection>::iterator connection)
    {
        held -= connection->second.held;
        close(connection->first);
        connections.erase(connection);
    }

    /// Counts what the connection now holds of a request still coming, or of an answer that its client has not taken
    /// yet.
    void count(Connection& connection)
    {
        const bool untaken =
            connection.stage == Connection::Stage::answering && connection.written < connection.out.size();
        const std::size_t now = connection.reading() ? connection.request.capacity()
                                : untaken            ? connection.out.capacity()
                                                     : 0;
        held = held - connection.held + now;
        connection.held = now;
    }

    /// Past the bound, drops those that hold the most until the others fit: a client that sends a large body slowly,
    /// or reads a large answer slowly, can try again, while one that opens many cannot keep the server from reading
    /// and answering the small requests of everyone else. Only the loop closes a socket, which it may be watching.
    void fit()
    {
        // Of those that hold as much, a body reserved whole on its length alone goes before one that has mostly come,
        // so that many clients that only declare a large body cannot make the server drop those that send theirs.
        const auto weight = [](const auto& entry) {
            const Connection& held = entry.second;
            return std::pair{held.held, std::numeric_limits<std::size_t>::max() - held.request.size()};
        };
        while (held > options.largestHeld)
            drop(std::ranges::max_element(connections, {}, weight));
    }

    /// Whether the connection stays, once it has written what it can and read what came.
    bool exchange(int socket, Connection& connection, short events, std::vector<char>& buffer)
    {
        if ((events & POLLOUT) != 0 && connection.written < connection.out.size()) {
            const auto sent = send(socket, connection.out.data() + connection.written,
                                   connection.out.size() - connection.written, MSG_NOSIGNAL);
            if (sent < 0)
                return errno == EAGAIN || errno == EINTR;
            connection.written += sent;
            if (connection.stage == Connection::Stage::answering)
                connection.deadline = Clock::now() + patience;
        }
        if (!connection.reading())
            return (events & (POLLERR | POLLHUP)) == 0 || connection.written < connection.out.size();
        if ((events & (POLLIN | POLLERR | POLLHUP)) == 0)
            return true;
        const auto received = recv(socket, buffer.data(), buffer.size(), 0);
        if (received < 0)
            return errno == EAGAIN || errno == EINTR;
        // The client stopped sending before its request was whole.
        if (received == 0)
            return false;
        return take(socket, connection, {buffer.data(), static_cast<std::size_t>(received)});
    }

    /// Whether the connection stays, with these bytes of its request.
    bool take(int socket, Connection& connection, std::string_view bytes)
    {
        if (connection.stage == Connection::Stage::head) {
            const std::size_t from = connection.request.size() < 3 ? 0 : connection.request.size() - 3;
            connection.request.append(bytes);
            const std::size_t end = connection.request.find(endOfHead, from);
            if (end == std::string::npos)
                return connection.request.size() <= largestHead;
            const std::string rest = connection.request.substr(end + endOfHead.size());
            connection.request.resize(end + endOfHead.size());
            return readHead(socket, connection) && (rest.empty() || take(socket, connection, rest));
        }
        if (!connection.reading())
            return true;

        const bool keeping = connection.stage == Connection::Stage::body;
        if (!connection.chunks) {
            const std::string_view piece = bytes.substr(0, std::min(bytes.size(), connection.left));
            connection.left -= piece.size();
            if (keeping)
                connection.request.append(piece);
            else
                connection.amf.feed(piece);
            if (connection.left == 0)
                keeping ? serve(socket, connection) : refuse(connection);
            return true;
        }

        const std::size_t taken = connection.chunks->feed(bytes, [&](std::string_view data) {
            connection.amf.feed(data);
            connection.data += data.size();
        });
        connection.read += taken;
        if (keeping && connection.data > options.largestBody) {
            connection.stage = Connection::Stage::draining;
            connection.request.resize(connection.headSize);
            connection.request.shrink_to_fit();
        } else if (keeping) {
            connection.request.append(bytes.substr(0, taken));
        }
        const bool drained = connection.stage == Connection::Stage::draining;
        if (connection.chunks->done() || connection.chunks->broken())
            // The worker refuses a body whose chunks are broken, as it would one that is whole.
            drained ? refuse(connection) : serve(socket, connection);
        else if (connection.read > options.largestRead)
            refuse(connection);
        return true;
    }

    /// Whether the connection stays, now that its head is whole.
    bool readHead(int socket, Connection& connection)
    {
        std::string& request = connection.request;
        std::optional<std::size_t> length;
        bool expects = false;
        for (std::size_t line = request.find("\r\n") + 2; line < request.size() - 2;) {
            const std::size_t end = request.find("\r\n", line);
            const std::string_view text(request.data() + line, end - line);
            const std::size_t colon = text.find(':');
            if (colon == std::string_view::npos) {
                line = end + 2;
                continue;
            }
            const std::string_view name = text.substr(0, colon), value = trimmed(text.substr(colon + 1));
            if (sameLetters(name, "content-length") && !length) {
                if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; }) ||
                    value.size() > 15)
                    return serve(socket, connection), true; // The worker refuses it.
                length = std::stoull(std::string(value));
            } else if (sameLetters(name, "transfer-encoding") && sameLetters(value, "chunked")) {
                connection.chunks.emplace();
            } else if (sameLetters(name, "expect") && sameLetters(value, "100-continue")) {
                // Answered here, as the body is read before any worker sees the request.
                expects = true;
                request.erase(line, end + 2 - line);
                continue;
            }
            line = end + 2;
        }
        connection.headSize = request.size();
        connection.left = connection.chunks ? 0 : length.value_or(0);
        if (!connection.chunks && connection.left == 0)
            return serve(socket, connection), true;
        if (!connection.chunks && connection.left > options.largestRead)
            return refuse(connection), true;
        connection.stage = !connection.chunks && connection.left > options.largestBody ? Connection::Stage::draining
                                                                                       : Connection::Stage::body;
        // Whole, so that it is counted at once for what it will hold, and holds no more than that.
        if (connection.stage == Connection::Stage::body && !connection.chunks)
            request.reserve(request.size() + connection.left);
        if (expects)
            connection.out = goOn;
        return true;
    }

    void serve(int socket, Connection& connection)
    {
        connection.stage = Connection::Stage::serving;
        jobs.push_back(socket);
        jobsWaiting.notify_one();
    }

    void refuse(Connection& connection)
    {
        answer(connection,
               options.refuseTooLong(connection.request.substr(0, connection.headSize), connection.amf.found()));
    }

    void answer(Connection& connection, const std::string& response)
    {
        connection.stage = Connection::Stage::answering;
        connection.out += response;
        connection.deadline = Clock::now() + patience;
    }

    void work()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            jobsWaiting.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty())
                return;
            const int socket = jobs.front();
            jobs.pop_front();
            const std::string request = std::move(connections.at(socket).request);
            lock.unlock();
            std::string response;
            try {
                response = options.serve(request);
            } catch (...) { // Closed unanswered, as the client would see a server that died.
            }
            lock.lock();
            Connection& connection = connections.at(socket);
            answer(connection, response);
            count(connection);
            wakeUp();
        }
    }

    const Options options;
    int wake[2] = {-1, -1};
    std::mutex mutex;
    std::condition_variable jobsWaiting;
    std::map<int, Connection> connections;
    /// By the requests that are still coming, all together.
    std::size_t held = 0;
    std::deque<int> jobs;
    bool stopping = false;
    std::vector<std::thread> workers;
    std::thread loop;
};

Connections::Connections(Options options) : state_(std::make_unique<State>(std::move(options))) {}

Connections::~Connections() = default;

void Connections::adopt(int socket)
{
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    // An answer goes out in one piece, after a "continue" that must not wait for its acknowledgement.
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    {
        const std::lock_guard lock(state_->mutex);
        if (!state_->stopping) {
            state_->connections.emplace(socket, Connection{.deadline = Clock::now() + patience});
            state_->wakeUp();
            return;
        }
    }
    close(socket);
}

} // namespace fc::server
