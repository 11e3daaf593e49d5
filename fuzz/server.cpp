// The server's request handler, without its sockets. The first line of the input is a verb and a path of the game's
// ("POST /save"), or a path of the host's other pages ("/graph/12"); the rest is the form-encoded body. It comes from
// one member, with its session and the verb unless the body names them. The world starts afresh, with a new member,
// every so many inputs.

#include "platform/runtime/Clock.h"
#include "platform/runtime/Crypto.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "server/core/Service.h"

#include <httplib.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

using namespace fc;

constexpr int inputsPerWorld = 64;

/// Noon on 15 January 2025, so that a run can be repeated.
class FixedClock final : public Clock {
public:
    double wallTime() const override { return 1736942400000; }
    double runTime() const override { return 0; }
};

struct World {
    World() : folder(std::filesystem::temp_directory_path() / ("football-club-fuzz-" + Crypto::randomHex(8)))
    {
        Files::makeFolder(folder);
        service.emplace(folder / "world.db", Files::bundleFolder(), clock, 1);
        const Value joined = Json::parse(
            service->answer("/rest/connect", Record{{"deviceId", "fuzz"}, {"firstConnection", "true"}}).body);
        sid = joined["data"]["sid"].textOr();
    }
    ~World()
    {
        service.reset();
        Files::remove(folder);
    }

    FixedClock clock;
    std::filesystem::path folder;
    std::optional<server::Service> service;
    std::string sid;
    int inputs = 0;
};

std::optional<World> world;

/// A reply of the game's that is no JSON, or an answer that fails without an error, is a fault of the server.
void check(const server::Page& page, bool rest)
{
    if (!rest || page.contentType != "application/json")
        return;
    const auto reply = Json::tryParse(page.body);
    if (!reply || !(reply->has("data") || reply->has("error"))) {
        std::cerr << page.body << "\n";
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view head = input.substr(0, input.find('\n'));
    const std::string body(input.substr(std::min(head.size() + 1, input.size())));
    const std::size_t space = head.find(' ');
    const bool rest = space != head.npos;

    if (!world || ++world->inputs > inputsPerWorld)
        world.emplace();

    httplib::Params given;
    httplib::detail::parse_query_text(body, given);
    Record fields;
    for (const auto& [name, value] : given)
        fields.set(name, value);
    if (!fields.has("sid"))
        fields.set("sid", world->sid);
    if (rest && !fields.has("method"))
        fields.set("method", std::string(head.substr(0, space)));
    const std::string path = rest ? "/rest" + std::string(head.substr(space + 1)) : std::string(head);
    check(world->service->answer(path, std::move(fields)), rest);
    return 0;
}
