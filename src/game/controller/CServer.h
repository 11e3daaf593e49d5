#pragma once

#include "minigames/server/MiniGameServer.h"

#include <functional>
#include <memory>

namespace fc::inline foundation {
class LocalData;
}

namespace fc::game {

class CMain;

/// The game's request layer. A request that fails, unless it is silent, opens the error box, whose closing reboots the
/// game: the club on the device may no longer be the one on the server.
class CServer : public minigames::MiniGameServer {
public:
    static constexpr std::string_view STR_TIME = "Time";

    static constexpr minigames::RequestOptions defaultOptions{.retries = 3};
    /// For what is asked again soon anyway.
    static constexpr minigames::RequestOptions pollingOptions{
        .silent = true, .retries = 0, .timeout = 2000, .showNetworkError = false};
    /// For whole leagues and cups.
    static constexpr minigames::RequestOptions heavyOptions{.once = true, .retries = 3, .timeout = 60000};

    explicit CServer(CMain& cmain);
    ~CServer() override;

    CMain& cmain;

    /// The parameter `method` names another verb than POST.
    Promise<Value> post(const std::string& uri, Record params = {}, Options options = {}) override;
    /// A request whose fields are read when its turn comes, added to `params`, which name its verb as for post().
    Promise<Value> postInTurn(const std::string& uri, Record params, LateParams late, Options options = {});
    Promise<Value> httpRequest(const std::string& method, const std::string& uri, Record params, Options options,
                               LateParams late = {}) override;

    /// Logs in, then hands the server what a failing host could not take before.
    Promise<> connection() override;

    /// Refused with `renamePriceChanged`, and the server's price as `premiumChangePseudo`, when that price is not the
    /// one given.
    Promise<> editMember(const std::string& pseudo, const std::string& country, double price);
    static constexpr const char* renamePriceChanged = "member.priceChanged";

    /// How many requests that may change the club have been sent, or wait in the pipeline. Taken as a request is
    /// handed on, it marks the club that its reply tells of.
    unsigned changesSent() const { return changesSent_; }
    /// Whether the player has changed the club since the mark: a reply that tells of the club as the server had it
    /// then holds none of those changes, and taken as it stands it would undo them on the screen. What waits in a
    /// batch leaves now, so that the next reply holds it, and what waits for a fixture's score counts too.
    bool changedSince(unsigned mark);
    /// Takes a balance that a reply gives as the server counted it at the mark, unless the club has changed here
    /// since. The device's count then stands, but it may be wrong where the server charged what the device could not
    /// foresee (a wait that had ended there) and no later reply of the same kind tells it: the club is read again for
    /// the server's. A list that is polled tells it at its next turn, and needs only changedSince().
    void takeBalance(unsigned mark, const std::function<void()>& take);
    /// A reading of the club, asked again until no change of the club has crossed it: `ask` hands it on, and is called
    /// again only while `owner` lives.
    Promise<Value> readUnchanged(Owner owner, std::function<Promise<Value>()> ask);

    /// The server sends times as milliseconds from now, under keys that end in "Time". This makes them absolute.
    static void handleRelativeTimestamp(Value& json, double now);

protected:
    Value httpHandleResponse(const std::string& uri, Value json) override;

private:
    Promise<Value> send(const std::string& method, const std::string& uri, Record params,
                        const minigames::RequestOptions& options, LateParams late);
    /// Forgets the kept request once the server has answered or refused it.
    Promise<Value> forgetWhenAnswered(const std::string& key, Promise<Value> reply);
    Promise<> sendUndelivered();

    std::unique_ptr<LocalData> undelivered_;
    unsigned changesSent_ = 0;
};

} // namespace fc::game
