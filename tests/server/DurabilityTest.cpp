/*
 * Checks that a world survives a kill, a full disk, a second server, a refused start and damage to
 * its file. ServerProcess runs the real program through a shell and gives the address it prints;
 * TestClient talks to that address. The tests note what the server acknowledged, end it, start
 * another on the same database file and compare. As the port is new after each start, a client
 * needs the new url before it logs in again. Refusals are seen from outside through startRefused,
 * or in this process as an UnusableWorld exception.
 */
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "server/LocalServer.h"
#include "server/core/Database.h"
#include "support/runtime/TestFolders.h"
#include "support/server/TestClient.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace fc::test {
namespace {

/// The server's own program, killed without warning when this goes.
class ServerProcess {
public:
    /// With a limit, in kB, no file that the server writes may grow beyond it, as on a full disk.
    ServerProcess(const Files::Path& program, const Files::Path& database, std::optional<std::uintmax_t> limit = {},
                  const std::string& options = "--port 0")
        : output_(popen(("echo $$; " + (limit ? "trap '' XFSZ; ulimit -f " + std::to_string(*limit) + "; " : "") +
                         "exec '" + program.string() + "' " + options + " --db '" + database.string() + "'")
                            .c_str(),
                        "r"))
    {
        // The shell echoes its process id and then execs the server, which keeps that id. The read
        // blocks until the server announces its address, so a constructed object is ready for
        // clients. The limit of 99 leaves room for the closing zero.
        std::array<char, 100> address{};
        if (std::fscanf(output_, "%d Listening on %99s", &process_, address.data()) != 2)
            throw std::runtime_error("The server did not start");
        url = address.data();
    }

    ~ServerProcess()
    {
        if (output_ == nullptr)
            return;
        // SIGKILL gives the server no chance to save or tidy up. pclose then waits for its end, so
        // another server can be started on the same database as soon as this returns.
        kill(process_, SIGKILL);
        pclose(output_);
    }

    /// Stops it as an operator does, and gives its exit status.
    int stop()
    {
        kill(process_, SIGTERM);
        // Emptying output_ makes the destructor return early, so that it neither closes the pipe
        // twice nor signals an id that is no longer the server's. A server ended by a signal gives
        // -1.
        const int status = pclose(std::exchange(output_, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string url;

private:
    FILE* output_;
    // The id of the server itself and not of a shell around it, because of the exec.
    int process_ = 0;
};

struct DurabilityTest : testing::Test {
    const Files::Path program = Files::bundleFolder().parent_path() / "football-club-server";
    TestFolders folders;
    // Built from folders, so it has to be declared after it.
    const Files::Path database = folders.root() / "world.db";
};

TEST_F(DurabilityTest, KilledUnderLoadItKeepsWhatItAcknowledgedAndNothingByHalves)
{
    // Writing to the connection of a killed server raises SIGPIPE, which would end the whole test
    // program. Ignored, it becomes a failed write.
    std::signal(SIGPIPE, SIG_IGN);
    std::optional<ServerProcess> server(std::in_place, program, database);
    std::vector<TestClient> clients;
    for (int i = 0; i < 6; ++i)
        clients.emplace_back(server->url);

    // A dismissal takes one junior away and brings another, whose id the reply gives.
    std::vector<Value> lastNewcomer(clients.size());
    // Each thread writes just the element of its own client, and the test reads them after the
    // threads are joined, so they need no lock.
    std::vector<Value> lastDismissed(clients.size());
    std::atomic<int> acknowledged = 0;
    {
        // Declared inside the block so that its end joins the threads, after the kill has made
        // their requests fail.
        std::vector<std::jthread> load;
        for (std::size_t i = 0; i < clients.size(); ++i) {
            load.emplace_back([&, i] {
                Value leaving = clients[i].record["juniorTeam"]["players"].at(5)["playerId"];
                for (int round = 0; round < 10000; ++round) {
                    const Value newcomer =
                        clients[i].send("DELETE /juniors", {{"playerId", leaving}})["data"]["player"]["playerId"];
                    // Without a reply nobody knows whether the dismissal was saved, so it is not
                    // noted as acknowledged.
                    if (newcomer.isAbsent())
                        break;
                    // The order matters: if 105 leaves and the reply names 230, 105 is noted as
                    // dismissed before leaving becomes 230, the junior to dismiss in the next
                    // round.
                    lastDismissed[i] = leaving;
                    lastNewcomer[i] = leaving = newcomer;
                    ++acknowledged;
                    acknowledged.notify_one();
                }
            });
        }
        // wait returns once the count differs from the one seen, and the loop reads it afresh:
        // seen may go from 0 to 3 and then wait for something other than 3. At least 100
        // dismissals are acknowledged before the kill.
        for (int seen = 0; seen < 100; seen = acknowledged)
            acknowledged.wait(seen);
        // The threads are still sending here, so the kill can fall in the middle of a request.
        server.reset();
    }

    server.emplace(program, database);
    for (std::size_t i = 0; i < clients.size(); ++i) {
        clients[i].hostUrl = server->url;
        const Value juniors = clients[i].login()["juniorTeam"]["players"];
        // A dismissal saved by halves would leave 13 or 15.
        EXPECT_EQ(juniors.size(), 14U);
        int newest = 0;
        for (const Value& player : juniors.list()) {
            EXPECT_NE(player["playerId"], lastDismissed[i]);
            newest = std::max(newest, player["playerId"].toInt());
        }
        // Not an exact match: a request under way at the kill may have been saved without its
        // reply arriving. If 230 was the last acknowledged, that request may have put 236 in its
        // place. This counts on later juniors having higher ids.
        EXPECT_GE(newest, lastNewcomer[i].toInt());
    }
}

TEST_F(DurabilityTest, OnAFullDiskARequestIsRefusedAndTheClubStaysAsLastAcknowledged)
{
    std::signal(SIGPIPE, SIG_IGN);
    std::optional<ServerProcess> server(std::in_place, program, database);
    TestClient member(server->url);
    // The member joins while there is no limit; the server has to be gone before the files are
    // measured and another one opens them.
    server.reset();

    std::uintmax_t largest = 0;
    for (const auto& file : std::filesystem::directory_iterator(database.parent_path()))
        largest = std::max(largest, file.file_size());
    // Leaves some room above the largest file, so that the server can start and log the member in
    // before it runs out: 204800 bytes give 200 + 512 = 712. The ignored XFSZ signal is inherited
    // through exec, so a write beyond the limit fails instead of ending the server.
    server.emplace(program, database, largest / 1024 + 512);
    member.hostUrl = server->url;
    member.login();
    Value leaving = member.record["juniorTeam"]["players"].at(5)["playerId"], lastNewcomer, lastDismissed;
    std::string refusal;
    for (int round = 0; round < 5000 && refusal.empty(); ++round) {
        const Value reply = member.send("DELETE /juniors", {{"playerId", leaving}});
        refusal = reply["error"]["message"].textOr();
        // An empty refusal means that the dismissal was acknowledged, and just those are noted.
        // The refused junior stays in leaving and is sent again below.
        if (refusal.empty()) {
            lastDismissed = leaving;
            lastNewcomer = leaving = reply["data"]["player"]["playerId"];
        }
    }
    // The server cannot save, which is no fault of the request: the client sends it again later.
    EXPECT_EQ(refusal, "serverCannotSave");
    EXPECT_EQ(member.refusal("DELETE /juniors", {{"playerId", leaving}}), "serverCannotSave") << "The server went on";
    EXPECT_EQ(member.refusal("POST /connect", {{"c", member.record["c"]}}), "serverCannotSave") << "A login";

    // emplace destroys the limited server before it starts this one, which has no limit and can
    // save the login.
    server.emplace(program, database);
    member.hostUrl = server->url;
    const Value juniors = member.login()["juniorTeam"]["players"];
    EXPECT_EQ(juniors.size(), 14U);
    int newest = 0;
    for (const Value& player : juniors.list()) {
        EXPECT_NE(player["playerId"], lastDismissed);
        newest = std::max(newest, player["playerId"].toInt());
    }
    // Exact here, unlike after a kill: each dismissal was either acknowledged or refused, and a
    // refused one must not have been saved.
    EXPECT_EQ(newest, lastNewcomer.toInt());
}

/// What the server's program printed on both streams, and its exit status, when it refuses to start. One that starts
/// is killed once it says so.
std::pair<std::string, int> startRefused(const Files::Path& program, const Files::Path& database,
                                         const std::string& options = "--port 0")
{
    FILE* output = popen(
        ("echo $$; exec '" + program.string() + "' " + options + " --db '" + database.string() + "' 2>&1").c_str(),
        "r");
    int process = 0;
    // The line break in the format swallows the one after the process id, so that printed begins
    // with the server's own words.
    EXPECT_EQ(std::fscanf(output, "%d\n", &process), 1);
    std::string printed;
    std::array<char, 256> line{};
    // Runs until the program closes its output. A line longer than the buffer comes in pieces,
    // which are joined again. A server that did start would keep the pipe open for good, hence the
    // kill.
    while (std::fgets(line.data(), line.size(), output)) {
        printed += line.data();
        if (printed.starts_with("Listening on"))
            kill(process, SIGKILL);
    }
    const int status = pclose(output);
    // A killed server gives -1, so one that started cannot pass for one that refused with status
    // 1.
    return {printed, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST_F(DurabilityTest, ASecondServerOnAWorldInUseRefusesToStartAndTheFirstServesOn)
{
    const std::string refusal =
        "football-club-server: cannot use the database " + database.string() + ": another server is using it\n";
    const SystemClock clock;
    const server::LocalServer::Options builtIn{database, program.parent_path() / "bundle"};
    std::optional<TestClient> member;
    Value newcomer;
    {
        // The block sets how long the first server lives; member and newcomer are declared outside
        // it to outlast it.
        const ServerProcess first(program, database);
        member.emplace(first.url);
        EXPECT_EQ(startRefused(program, database), std::pair(refusal, 1));
        try {
            const server::LocalServer second(builtIn, clock);
            ADD_FAILURE() << "The built-in server started on a world in use";
        } catch (const server::UnusableWorld& error) {
            EXPECT_EQ(error.reason, server::UnusableWorld::Reason::inUse);
            EXPECT_EQ(error.file, database);
        }
        const Value leaving = member->record["juniorTeam"]["players"].at(5)["playerId"];
        // Made after both refusals, this change shows that the first server still saves. It is
        // looked for again at the end.
        newcomer = member->call("DELETE /juniors", {{"playerId", leaving}})["player"]["playerId"];
    }
    // Killed, the first let go of the world; a built-in server keeps it from the program in turn.
    const server::LocalServer builtInServer(builtIn, clock);
    // The built-in server runs in the test's own process, so this checks the lock between the two
    // kinds of server in the other direction.
    EXPECT_EQ(startRefused(program, database), std::pair(refusal, 1));
    member->hostUrl = builtInServer.url();
    const Value juniors = member->login()["juniorTeam"]["players"];
    EXPECT_TRUE(
        std::ranges::any_of(juniors.list(), [&](const Value& player) { return player["playerId"] == newcomer; }));
}

TEST_F(DurabilityTest, ARefusedStartSaysWhyAndLeavesNeitherANewWorldNorALock)
{
    const ServerProcess other(program, folders.root() / "other.db");
    // Takes the digits between the last colon and the final character: for an address ending in
    // ":4321/" the length comes to 4, which leaves out the slash.
    const std::string taken = other.url.substr(other.url.rfind(':') + 1, other.url.size() - other.url.rfind(':') - 2);
    // The temporary closes the database at the end of the statement, before its bytes are read.
    server::Database(database).putEntry("kind", "name", "value");
    const std::string sound = Files::read(database);
    // SQLite keeps user_version in bytes 60 to 63 of the file, highest byte first, so this is the
    // lowest one: 9 there makes version 9.
    constexpr std::size_t versionByte = 63;
    const struct {
        std::string options;
        /// The world there beforehand, if any.
        std::optional<std::string> world;
        std::string cause;
    } cases[] = {{"--port " + taken, {}, "cannot listen on 127.0.0.1:" + taken + ": Address already in use"},
                 {"--port 0 --bind 192.0.2.1", {}, "cannot listen on 192.0.2.1:0: Cannot assign requested address"},
                 {"--port 0", std::string(sound).replace(versionByte, 1, "\x09"), "it was written by a newer server"},
                 {"--port 0", std::string(4096, 'x'), "file is not a database"},
                 {"--port 0", "", "it holds no world"}};
    for (const auto& [options, world, cause] : cases) {
        // The case before may have left its file. An absent world and an empty one are different
        // cases: the empty string still makes a file.
        std::filesystem::remove(database);
        if (world)
            Files::write(database, *world);
        const auto [printed, status] = startRefused(program, database, options);
        EXPECT_EQ(status, 1) << printed;
        EXPECT_NE(printed.find(cause), std::string::npos) << printed;
        // One line break means one line of explanation and nothing else printed.
        EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
        EXPECT_EQ(exists(database), world.has_value()) << options;
        EXPECT_TRUE(!world || Files::read(database) == *world) << cause;
        for (const char* made : {".lock", ".new"})
            EXPECT_FALSE(exists(Files::Path(database.string() + made))) << made << " after " << cause;
    }
}

TEST_F(DurabilityTest, AServerStoppedLeavesItsWorldAndNoLockAndOneRefusedBesideItLeavesItsLock)
{
    const Files::Path lock = database.string() + ".lock";
    std::optional<ServerProcess> first(std::in_place, program, database);
    TestClient member(first->url);
    EXPECT_EQ(startRefused(program, database).second, 1);
    EXPECT_TRUE(exists(lock)) << "The refused server took away the lock of the one that serves";
    EXPECT_EQ(first->stop(), 0);
    EXPECT_FALSE(exists(lock));

    const std::string id = member.id();
    // The stopped server has already given up its pipe, so destroying it here does nothing more.
    first.emplace(program, database);
    member.hostUrl = first->url;
    member.login();
    EXPECT_EQ(member.id(), id);
}

TEST_F(DurabilityTest, OnIPv6ItPrintsAnAddressThatClientsTake)
{
    // Both spellings are accepted and have to print the same bracketed form, since a URL needs the
    // brackets to tell the address from the port. The quotes keep the shell from reading them as a
    // pattern.
    for (const char* address : {"::1", "[::1]"}) {
        const ServerProcess server(program, database, {}, std::string("--port 0 --bind '") + address + "'");
        EXPECT_TRUE(server.url.starts_with("http://[::1]:")) << server.url;
        const TestClient member(server.url);
        EXPECT_FALSE(member.record["memberId"].isAbsent()) << address;
    }
}

TEST_F(DurabilityTest, ADamagedEmptiedOrNewerDatabaseIsRefusedAndLeftUntouched)
{
    using Reason = server::UnusableWorld::Reason;
    server::Database(database).putEntry("kind", "name", "value");
    const std::string sound = Files::read(database);
    // Overwriting from pageSize on leaves the first page intact, so that case has a valid header
    // and damage further in.
    constexpr std::size_t versionByte = 63, pageSize = 4096;
    const struct {
        std::string contents;
        std::string message;
        Reason reason;
    } cases[] = {{std::string(sound).replace(versionByte, 1, "\x09"), "newer server", Reason::newer},
                 {std::string(sound).replace(versionByte, 1, 1, '\0'), "not a world of this game", Reason::foreign},
                 {std::string(sound).replace(pageSize, 64, 64, '\x7F'), "world.db", Reason::damaged},
                 {std::string(pageSize, 'x'), "not a database", Reason::damaged},
                 {"", "holds no world", Reason::emptied}};
    for (const auto& [contents, message, reason] : cases) {
        Files::write(database, contents);
        try {
            const server::Database refused(database);
            ADD_FAILURE() << "Opened in spite of: " << message;
        } catch (const server::UnusableWorld& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
            EXPECT_EQ(error.reason, reason) << error.what();
            EXPECT_EQ(error.file, database);
        }
        // Compared inside EXPECT_TRUE, so that a failure does not print a whole database.
        EXPECT_TRUE(Files::read(database) == contents);
    }
}

TEST_F(DurabilityTest, ARefusedWorldWhoseLastCommitsAreStillInItsLogKeepsBothAsTheyWere)
{
    using Reason = server::UnusableWorld::Reason;
    const Files::Path log = database.string() + "-wal";
    const std::pair<std::string, Reason> cases[] = {
        {"CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')", Reason::foreign},
        {"CREATE TABLE entries (kind TEXT, name TEXT, value TEXT); PRAGMA user_version = 9", Reason::newer},
        {"CREATE TABLE entries (kind TEXT, name TEXT, value TEXT); PRAGMA user_version = 1", Reason::emptied}};
    for (const auto& [sql, reason] : cases) {
        // SQLite would take a log left by the case before as belonging to the new file.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(database.string() + suffix);
        {
            // As after a power cut: the commits are in the log and not yet in the file.
            SQLite::Database sqlite(database.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            sqlite.exec("PRAGMA journal_mode = WAL");
            // Closing the last connection normally copies the log into the file and deletes it.
            // This setting prevents that, so the commits stay in the log.
            sqlite3_db_config(sqlite.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite.exec(sql);
        }
        // An emptied file, whose log is all that is left of its world.
        if (reason == Reason::emptied)
            Files::write(database, "");
        const std::string file = Files::read(database);
        const std::string commits = Files::read(log);
        // With an empty log the case would prove nothing about keeping it.
        ASSERT_FALSE(commits.empty());
        try {
            const server::Database refused(database);
            ADD_FAILURE() << "Opened in spite of: " << sql;
        } catch (const server::UnusableWorld& error) {
            EXPECT_EQ(error.reason, reason) << error.what();
        }
        EXPECT_TRUE(Files::read(database) == file) << sql;
        // Looks for the log first, as it would be gone if the refusal had opened and closed the
        // database in the ordinary way.
        EXPECT_TRUE(std::filesystem::exists(log) && Files::read(log) == commits) << sql;
    }
}

} // namespace
} // namespace fc::test
