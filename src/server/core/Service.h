#pragma once

#include "game/data/Data.h"
#include "platform/runtime/Clock.h"
#include "server/core/Routes.h"

#include <mutex>

namespace fc::server {

/// The server without its sockets: it turns a path and its fields into an answer. Any thread may call it; requests are
/// served one at a time, each in one transaction.
class Service {
public:
    /// Without a seed the game's luck differs from run to run. `checkReads` is World's.
    Service(const std::filesystem::path& databaseFile, std::filesystem::path bundleFolder, const Clock& clock,
            std::optional<unsigned> seed = {}, bool checkReads = false);

    Page answer(const std::string& path, Record fields);
    /// A refusal of the game's protocol, in the format that the client asked for.
    static Page refusal(const Err& error, bool amf);
    /// Changes the world as a request does. While another program holds the world, `change` may run again.
    void edit(const std::function<void(World&)>& change);

private:
    void editOnce(const std::function<void(World&)>& change);
    Page answerRest(const std::string& path, Record fields);
    Value serve(Request& request, const Routes::Route& route);
    Page answerPage(const std::function<Page(Request&)>& page, const std::string& path, Record fields);

    const std::filesystem::path bundleFolder_;
    const Clock& clock_;
    const Value config_;
    const game::Data tables_{config_};
    const Routes& routes_;
    const bool checkReads_;

    std::mutex mutex_;
    Database database_;
    DocumentCache cache_;
    std::mt19937 random_;
};

} // namespace fc::server
