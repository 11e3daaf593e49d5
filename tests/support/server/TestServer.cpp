/*
 * Runs the server on a temporary folder of its own, made before the first start and removed at the
 * end. The options outlive each run of the server, which is how a restart finds the same database
 * and port.
 */
#include "support/server/TestServer.h"

#include "platform/runtime/Crypto.h"
#include "platform/runtime/Files.h"
#include "server/model/Economy.h"

namespace fc::test {

TestServer::TestServer(const Clock& clock, bool checkReads)
    : clock_(clock),
      options_{.database =
                   std::filesystem::temp_directory_path() / ("football-club-" + Crypto::randomHex(8)) / "world.db",
               .bundle = Files::bundleFolder(),
               .seed = 1,
               .checkReads = checkReads}
{
    Files::makeFolder(options_.database.parent_path());
    start();
}

TestServer::~TestServer()
{
    // The server goes first, so that it no longer uses the database when the folder is removed.
    stop();
    Files::remove(options_.database.parent_path());
}

void TestServer::start()
{
    server_.emplace(options_, clock_);
    // Keeping the port that was given makes the next start() ask for it again; moveTo() sets it to
    // 0 beforehand to get a new one.
    options_.port = server_->port();
    url_ = server_->url();
}

void TestServer::editMember(const std::string& memberId,
                            const std::function<void(server::World&, server::Member&)>& change)
{
    edit([&](server::World& world) {
        server::Member& member = world.get<server::Member>(std::stoi(memberId));
        server::Economy::catchUp(world, member);
        change(world, member);
    });
}

} // namespace fc::test
