#pragma once

#include "platform/runtime/Clock.h"
#include "server/LocalServer.h"
#include "server/model/Member.h"

namespace fc::test {

/// The real server on loopback, with a database of its own, the test's clock and a fixed luck.
class TestServer {
public:
    /// It fails a request that changes what it asked for only to read, unless told not to, as a benchmark does.
    explicit TestServer(const Clock& clock, bool checkReads = true);
    ~TestServer();

    /// It stays the same while the server is stopped.
    const std::string& url() const { return url_; }
    const std::filesystem::path& databaseFile() const { return options_.database; }
    /// While stopped, connections are refused. It starts again with the same world, on the same port.
    void stop() { server_.reset(); }
    void start();
    /// Serves from now on at this address, such as "[::1]", on a port of its choosing.
    void moveTo(const std::string& address)
    {
        stop();
        options_.address = address;
        options_.port = 0;
        start();
    }

    /// These change the world behind the clients' backs.
    void edit(const std::function<void(server::World&)>& change) { server_->edit(change); }
    void editMember(const std::string& memberId, const std::function<void(server::World&, server::Member&)>& change);

private:
    const Clock& clock_;
    server::LocalServer::Options options_;
    std::string url_;
    std::optional<server::LocalServer> server_;
};

} // namespace fc::test
