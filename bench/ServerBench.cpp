/*
 * Measures a test server through clients that call it by its URL. One benchmark puts it under a
 * mixed load from several threads and reports rate and latency, one fills a world and reports its
 * size on disk for each member, and one times the login of a single client. Each sets up its
 * clients before the timed loop.
 */
#include "server/model/Squad.h"
#include "support/server/TestClient.h"
#include "support/server/TestServer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

namespace fc::test {
namespace {

/// One of the requests of a member who is playing.
void act(TestClient& client, int step)
{
    const Value& players = client.record["team"]["players"];
    // Steps 6 and 7 both fall to the default, so a quarter of the requests are polls.
    switch (step % 8) {
    case 0: client.call("POST /save", {{"data", Record{{"step", step}}}}); break;
    case 1:
        client.call("POST /players/swap",
                    {{"playerId1", players.at(1)["playerId"]}, {"playerId2", players.at(2)["playerId"]}});
        break;
    case 2:
        // Only steps 2, 10, 18 and so on come here, so the position runs through 3, 11, 19, 7 and
        // 15 and then repeats.
        client.call("POST /buildings/move", {{"buildingId", client.record["city"]["buildings"].at(1)["buildingId"]},
                                             {"position", 1 + step % 20}});
        break;
    case 3: client.call("GET /teams", {{"teamIds", client.id()}}); break;
    case 4: client.call("GET /auctions"); break;
    case 5: client.call("GET /league", {{"junior", true}}); break;
    default: client.poll();
    }
}

// A hundred members, of whom ten have a request on the wire at any time.
void mixed(benchmark::State& state)
{
    constexpr int members = 100, threads = 10, requestsPerThread = 800;
    const SystemClock clock;
    TestServer server(clock, false);
    std::vector<TestClient> clients;
    for (int i = 0; i < members; ++i)
        clients.emplace_back(server.url());

    // Sized beforehand, with a stretch of 800 for each thread, so the threads write without a
    // lock: request 5 of thread 3 goes to 2405.
    std::vector<double> latencies(threads * requestsPerThread);
    for (auto _ : state) {
        // The threads join when this vector goes out of scope at the end of the iteration, so the
        // time covers all requests, and the latencies are complete before they are sorted.
        std::vector<std::jthread> load;
        for (int thread = 0; thread < threads; ++thread) {
            load.emplace_back([&, thread] {
                for (int i = 0; i < requestsPerThread; ++i) {
                    const double start = clock.runTime();
                    // Thread 3 takes clients 3, 13 and so on to 93, then 3 again, so no two
                    // threads ever share a client. The step grows by one with each turn through
                    // its ten clients, and starts at the thread's number so that the threads
                    // differ in what they ask.
                    act(clients[(thread + i * threads) % members], thread + i / threads);
                    latencies[thread * requestsPerThread + i] = clock.runTime() - start;
                }
            });
        }
    }
    std::ranges::sort(latencies);
    state.counters["requests"] = {static_cast<double>(latencies.size()), benchmark::Counter::kIsIterationInvariantRate};
    // Of 8,000 sorted latencies this is the one at index 7920.
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
}
BENCHMARK(mixed)->Name("Server/mixed")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The world's size for each member, once every member has read the ranking, the ladder, the teams of others and his
/// league a few times on two devices, all at the level where members share their seasons.
void worldSize(benchmark::State& state)
{
    const int members = static_cast<int>(state.range(0));
    constexpr int rounds = 3, teamsAsked = 32;
    const SystemClock clock;
    TestServer server(clock);
    std::vector<TestClient> clients;
    for (int i = 0; i < members; ++i) {
        clients.emplace_back(server.url());
        server.edit([&](server::World& world) {
            world.get<server::Squad>(std::stoi(clients.back().id())).team->leagueLevel = 4;
        });
    }
    // The second device of each member: client i + members connects with the "c" of client i.
    for (int i = 0; i < members; ++i)
        clients.emplace_back(server.url(), Record{{"c", clients[i].record["c"]}});

    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t i = 0; i < clients.size(); ++i) {
                Value::List others;
                // Asks for the 32 members that follow, wrapping at the end: of 40 members, client
                // 39 and its second device 79 both ask for 0 to 31. Members must outnumber
                // teamsAsked, or a client would ask for its own team as well.
                for (int other = 1; other <= teamsAsked; ++other)
                    others.push_back(clients[(i + other) % members].id());
                TestClient& client = clients[i];
                client.call("GET /league");
                client.call("GET /teams/ranking");
                client.call("GET /matchs/challenges");
                client.call("GET /teams", {{"teamIds", Value(others).toText()}});
            }
        }
    }
    server.stop();
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(server.databaseFile().parent_path()))
        bytes += file.file_size();
    // Divided by the members and not by the clients, so both devices count towards one member. The
    // bytes are those of all files in the database's folder.
    state.counters["KB_per_member"] = static_cast<double>(bytes) / 1024 / members;
}
BENCHMARK(worldSize)
    ->Name("Server/worldSize")
    ->Arg(40)
    ->Arg(400)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void login(benchmark::State& state)
{
    const SystemClock clock;
    TestServer server(clock, false);
    TestClient client(server.url());
    // Counts from 1 because the client above is the first, so an argument of 100 posts 99 more
    // connects, all outside the timed loop.
    for (int stored = 1; stored < state.range(0); ++stored)
        client.post("/rest/connect", {});
    for (auto _ : state)
        client.login();
}
BENCHMARK(login)
    ->Name("Server/login")
    ->Arg(100)
    ->Arg(10000)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fc::test
