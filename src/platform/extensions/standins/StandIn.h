#pragma once

#include "platform/extensions/standins/Presenter.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Url.h"
#include "platform/runtime/Value.h"

#include <functional>

namespace fc::extensions {

/// How a stand-in answers one kind of question. Tests script it; the game leaves it natural, which asks the player
/// where a phone would, and otherwise succeeds.
enum class Outcome { natural, succeed, cancel, fail, silent };

/// The host's page about the game, where a phone would open the store.
inline constexpr const char* storePagePath = "store";

/// What all the stand-ins of a process share.
struct Surroundings {
    Presenter& presenter;
    /// The game server's host, ending in "/". It plays the part of every outside service.
    std::string hostUrl;
};

/// The base of the desktop's stand-ins for the device's extensions.
class StandIn {
protected:
    /// A question that cannot be cancelled fails instead, and the other way round.
    struct Answers {
        std::function<void()> succeed;
        std::function<void()> fail;
        std::function<void()> cancel;
    };

    StandIn(const Lifetime& self, Surroundings surroundings) : self_(self), surroundings_(std::move(surroundings)) {}

    Presenter& presenter() const { return surroundings_.presenter; }
    const std::string& hostUrl() const { return surroundings_.hostUrl; }

    /// Gives the scripted answer in a later turn.
    void answer(Outcome outcome, Answers answers) const;
    /// The same, except that the natural outcome is the player's: the sheet's first button succeeds; any other, or the
    /// Back key, cancels.
    void ask(Outcome outcome, const Presenter::Sheet& sheet, Answers answers) const;
    /// Posts to a path of the host. The reply is absent unless the host answered with JSON.
    void post(const std::string& path, const Url::Fields& fields, std::function<void(const Value& reply)> done) const;

    /// What a stand-in keeps between runs. A missing or damaged store reads as empty.
    Record readStore(const std::string& name) const;
    /// Logs a failure: the stand-in goes on with what it holds in memory.
    void writeStore(const std::string& name, const Value& contents) const;
    /// A random text that is made on first use and kept in the protected store, hence one for each server.
    static std::string lastingSecret(const std::string& name);

    /// Keeps a text that comes from elsewhere from being read as markup in a sheet.
    static std::string plain(std::string_view text);
    /// In the device's language; see Presenter::say().
    std::string say(const std::string& key, const std::string& english, const Value& params = {}) const
    {
        return presenter().say(key, english, params);
    }

private:
    const Lifetime& self_;
    Surroundings surroundings_;
    /// Its program's storage folder, which it keeps to.
    const std::filesystem::path folder_ = Files::storageFolder();
};

} // namespace fc::extensions
