#include "server/Connections.h"
#include "platform/runtime/Json.h"
#include "support/server/ServerTest.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fc::test {
namespace {

/// A client that speaks HTTP to the server by hand, in whatever pieces it likes.
class RawClient {
public:
    explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
    }
    RawClient(const RawClient&) = delete;
    ~RawClient() { close(socket_); }

    void send(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// All that the server sends until it closes the connection.
    std::string answer() const
    {
        std::string all;
        std::array<char, 4096> buffer{};
        for (ssize_t got; (got = recv(socket_, buffer.data(), buffer.size(), 0)) > 0;)
            all.append(buffer.data(), got);
        return all;
    }
    /// Whether the server still waits for the rest of the request: it has neither answered nor closed.
    bool waited() const
    {
        char byte = 0;
        return recv(socket_, &byte, 1, MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

private:
    int socket_;
};

struct ConnectionsTest : ServerTest {
    const int port = std::stoi(server.url().substr(server.url().rfind(':') + 1));
    const std::string head = "POST /rest/connect HTTP/1.1\r\nHost: club\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n";
};

TEST_F(ConnectionsTest, ALoginIsAnsweredWhileSixtySlowOrSilentClientsAreStillSending)
{
    const std::string request = head + "Content-Length: 40\r\n\r\nfirstConnection=true";
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 60; ++i) {
        slow.push_back(std::make_unique<RawClient>(port));
        // A third sends nothing, a third stops within the head and a third within the body.
        if (i % 3 > 0)
            slow.back()->send(request.substr(0, i % 3 == 1 ? head.size() : request.size()));
    }
    const TestClient bob(server.url());
    EXPECT_FALSE(bob.id().empty());
    EXPECT_EQ(std::ranges::count_if(slow, [](const auto& client) { return client->waited(); }), 60);

    // A server that stops drops them without waiting for the rest.
    server.stop();
    for (const auto& client : slow)
        EXPECT_EQ(client->answer(), "");
}

TEST_F(ConnectionsTest, BodiesStillComingHoldNoMoreThanTheirBoundAndALoginBesideThemIsAnswered)
{
    // Each a body of the largest that is served, but for its last byte. Some thirty fit in what the server holds for
    // requests still coming; beyond them it drops those that hold the most.
    constexpr int clients = 48, fit = 32;
    const std::string body(std::size_t{1} << 20, 'x');
    const std::string request =
        fmt::format("POST /nowhere HTTP/1.1\r\nHost: club\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    std::vector<std::unique_ptr<RawClient>> large;
    for (int i = 0; i < clients; ++i) {
        large.push_back(std::make_unique<RawClient>(port));
        large.back()->send(std::string_view(request).substr(0, request.size() - 1));
    }
    const TestClient bob(server.url());
    EXPECT_FALSE(bob.id().empty());

    // Those that it kept are answered once whole; those that it dropped were closed unanswered.
    int answered = 0;
    for (const auto& client : large) {
        client->send("x");
        answered += client->answer().starts_with("HTTP/1.1 ") ? 1 : 0;
    }
    EXPECT_GT(answered, 0);
    EXPECT_LE(answered, fit);
}

TEST_F(ConnectionsTest, PastTheBoundABodyThatHasComeMostlyOutlastsThoseThatOnlyDeclaredTheirs)
{
    // One that has sent most of the largest body that is served, then as many as fill the bound that declare the same
    // length and send nothing of it: of those that hold the same, the ones dropped are those that have sent least.
    const std::string body(std::size_t{1} << 20, 'x');
    const std::string request =
        fmt::format("POST /nowhere HTTP/1.1\r\nHost: club\r\nContent-Length: {}\r\n\r\n", body.size());
    const RawClient sending(port);
    sending.send(request + body.substr(0, body.size() / 2));
    std::vector<std::unique_ptr<RawClient>> declared;
    for (int i = 0; i < 40; ++i) {
        declared.push_back(std::make_unique<RawClient>(port));
        declared.back()->send(request);
    }
    const TestClient bob(server.url());
    EXPECT_FALSE(bob.id().empty());
    sending.send(body.substr(body.size() / 2));
    EXPECT_TRUE(sending.answer().starts_with("HTTP/1.1 "));
}

TEST(ConnectionsBoundTest, AnswersThatTheirClientsDoNotTakeHoldNoMoreThanTheBoundAndAnotherIsStillAnswered)
{
    // Each answer far larger than what a socket holds, so that the rest waits in the server for its client.
    constexpr std::size_t answerSize = 4 << 20, bound = 16 << 20;
    constexpr int clients = 12;
    const std::string large(answerSize, 'x');
    server::Connections connections({.serve =
                                         [&](const std::string& request) {
                                             return request.starts_with("GET /large") ? large : std::string("small");
                                         },
                                     .refuseTooLong = [](const std::string&, bool) { return std::string(); },
                                     .largestBody = 1 << 20,
                                     .largestRead = 1 << 20,
                                     .largestHeld = bound,
                                     .workers = 2});
    const auto connect = [&] {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
            throw std::runtime_error("cannot make a pair of sockets");
        connections.adopt(ends[0]);
        return ends[1];
    };
    const auto send = [](int client, std::string_view request) {
        ::send(client, request.data(), request.size(), MSG_NOSIGNAL);
    };
    std::vector<int> idle;
    for (int i = 0; i < clients; ++i) {
        idle.push_back(connect());
        send(idle.back(), "GET /large HTTP/1.1\r\n\r\n");
    }
    const int other = connect();
    send(other, "GET /small HTTP/1.1\r\n\r\n");
    std::string small;
    std::array<char, 64> buffer{};
    for (ssize_t got; (got = recv(other, buffer.data(), buffer.size(), 0)) > 0;)
        small.append(buffer.data(), got);
    EXPECT_EQ(small, "small");

    // Those that the server kept are whole when at last read; the others were closed, however much they had.
    int whole = 0;
    std::vector<char> chunk(1 << 16);
    for (const int client : idle) {
        std::size_t got = 0;
        for (ssize_t piece; (piece = recv(client, chunk.data(), chunk.size(), 0)) > 0;)
            got += piece;
        whole += got == answerSize ? 1 : 0;
        close(client);
    }
    close(other);
    EXPECT_GT(whole, 0);
    EXPECT_LE(whole, static_cast<int>(bound / answerSize));
}

TEST_F(ConnectionsTest, ARequestIsAnsweredHoweverItsBytesCome)
{
    const std::string form = "firstConnection=true&deviceId=phone";
    const std::string length = fmt::format("Content-Length: {}\r\n", form.size());
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"in pieces", {head.substr(0, 7), head.substr(7) + length, "\r", "\n", form.substr(0, 5), form.substr(5)}},
        {"after the server's word to go on", {head + length + "Expect: 100-continue\r\n\r\n", form}},
        {"in chunks",
         {head + "Transfer-Encoding: chunked\r\n\r\n", fmt::format("5\r\n{}\r\n", form.substr(0, 5)),
          fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", form.size() - 5, form.substr(5))}},
    };
    for (const auto& [how, pieces] : cases) {
        const RawClient client(port);
        for (const std::string& piece : pieces)
            client.send(piece);
        std::string answer = client.answer();
        if (how == cases[1].first) {
            constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
            ASSERT_TRUE(answer.starts_with(goOn)) << answer;
            answer.erase(0, goOn.size());
        }
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << how << ": " << answer;
        const Value reply = Json::tryParse(answer.substr(answer.find("\r\n\r\n") + 4)).value_or(Value());
        EXPECT_FALSE(reply["data"]["memberId"].textOr().empty()) << how << ": " << answer;
    }
}

} // namespace
} // namespace fc::test
