/*
 * Connects the common login rules to the store's games service, turning its callbacks into
 * promises through askExtension(). Signing in is the intricate part: the service's reply, a
 * sign-out signal and the player's Abort compete to settle one Deferred, and endWait() then clears
 * the timer, the subscription and the alert. The other steps translate the game's names into the
 * service's ids and pass the call on.
 */
#include "multiplatform/gamecenter/GameCenterAPIPlayStore.h"

#include "display/Alert.h"
#include "foundation/log/Log.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/ExternalCalls.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/extensions/GamesService.h"
#include "platform/runtime/Loop.h"

namespace fc::multiplatform {

namespace {

Log& logger = Log::named("multiplatform.GameCenterAPIPlayStore");

// When this has passed the player is merely offered a way out; the sign-in goes on until it is
// answered or aborted.
constexpr double signInPatience = 30000;

// With no map the name is returned as it is. With a map of "weekly" to "id7", "weekly" gives "id7"
// and "daily" throws the given error. An empty map differs from none: it knows no name at all.
std::string serviceId(const std::optional<IdMap>& ids, const std::string& name, const char* unknown)
{
    if (!ids)
        return name;
    if (!ids->contains(name))
        throw Err(unknown);
    return ids->at(name);
}

} // namespace

GameCenterAPIPlayStore::GameCenterAPIPlayStore(extensions::GamesService& games, std::optional<IdMap> leaderboards,
                                               std::optional<IdMap> achievements)
    : GameCenterAPIMobile("playstore", "playstoreId"),
      games_(games),
      leaderboards_(std::move(leaderboards)),
      achievements_(std::move(achievements))
{
    if (!games.isSupported()) {
        logger.info("not supported");
        return;
    }
    games.create();
    // A sign-out that the service reports is remembered just like one made through logout().
    games.signalSignedOut.add(this, [this] { saveSignOutPreference(); });
}

bool GameCenterAPIPlayStore::isAvailable() const
{
    return games_.isCreated();
}

// The base asks only for a service and no refusal; here a live session is needed too.
bool GameCenterAPIPlayStore::isConnected() const
{
    return GameCenterAPIMobile::isConnected() && games_.isSignedIn();
}

void GameCenterAPIPlayStore::dispose()
{
    // Ends a sign-in wait first, so that neither its timer nor its alert outlives this object's
    // use.
    endWait();
    GameCenterAPIMobile::dispose();
}

Promise<GameCenterPlayer> GameCenterAPIPlayStore::signIn()
{
    const Deferred<> answer;
    // The timer and the sign-out listener are set up before the service is asked, so that a signal
    // sent during the call isn't missed.
    patience_ = Loop::current().after(this, signInPatience, [this, answer] { offerToAbort(answer); });
    signedOutMeanwhile_ = games_.signalSignedOut.add(this, [answer] { answer.reject(Err::CANCELLED); });
    answer.resolve(askExtension(this, [this](auto reply) { games_.signIn(reply); }));

    // The wait ends on success and failure alike. The player's data is read from the service only
    // after success.
    return answer.promise().always(this, [this] { endWait(); }).then(this, [this] {
        return GameCenterPlayer{idName, games_.playerId(), games_.playerName(), games_.playerToken()};
    });
}

// Choosing Abort rejects the shared answer, which leads through signIn() to endWait(). The alert
// is kept in a member so that a late reply from the service can close it.
void GameCenterAPIPlayStore::offerToAbort(const Deferred<>& answer)
{
    abortAlert_ = display::UIContainer::open<display::Alert>(external()->device()->stage, 400, 200);
    abortAlert_->show("Sign-in is abnormally long.", "Sign-in", "Abort").then(this, [answer] {
        answer.reject(Err::CANCELLED);
    });
}

// Reached both from a settled sign-in and from dispose(), so it must bear being called with
// nothing to end.
void GameCenterAPIPlayStore::endWait()
{
    patience_.cancel();
    signedOutMeanwhile_.cancel();
    // The member is emptied before the alert is disposed of, so a nested call finds no alert to
    // dispose of again.
    if (const auto alert = std::exchange(abortAlert_, nullptr))
        alert->dispose();
}

Promise<> GameCenterAPIPlayStore::signOut()
{
    return askExtension(this, [this](auto reply) {
        // The service's signal serves as the reply, so the listener must be in place before
        // signOut() is called.
        games_.signalSignedOut.addOnce(this, reply.succeeded);
        games_.signOut();
    });
}

Promise<> GameCenterAPIPlayStore::displayLeaderboard(const std::string& id)
{
    // The callback holds `id` by reference, so it must run before this method returns. The same
    // goes for the unlock and score calls below.
    return askExtension(this, [&](auto reply) {
        games_.showLeaderboard(serviceId(leaderboards_, id, Err::GAMECENTER_LEADERBOARD_UNKNOWN), reply.succeeded);
    });
}

Promise<> GameCenterAPIPlayStore::displayAchievements()
{
    return askExtension(this, [this](auto reply) { games_.showAchievements(reply.succeeded); });
}

Promise<> GameCenterAPIPlayStore::doUnlockAchievement(const std::string& id)
{
    return askExtension(this, [&](auto reply) {
        games_.unlockAchievement(serviceId(achievements_, id, Err::GAMECENTER_ACHIEVEMENT_UNKNOWN), reply);
    });
}

Promise<> GameCenterAPIPlayStore::doSubmitScore(const std::string& id, int score)
{
    return askExtension(this, [&](auto reply) {
        games_.submitScore(serviceId(leaderboards_, id, Err::GAMECENTER_LEADERBOARD_UNKNOWN), score, reply);
    });
}

} // namespace fc::multiplatform
