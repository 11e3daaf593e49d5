/*
 * Puts the rules common to the mobile games services around the steps that a subclass supplies. A
 * flag in store_ records that the player refused or left; login() and isConnected() heed it,
 * saveSignOutPreference() sets it, and a successful sign-in clears it. Unlocks and scores go
 * through two promise chains.
 */
#include "multiplatform/gamecenter/GameCenterAPIMobile.h"

#include "foundation/utils/LocalData.h"
#include "foundation/utils/StringUtils.h"
#include "platform/runtime/Numbers.h"

namespace fc::multiplatform {

namespace {

constexpr const char* loginRejected = "loginRejected";

Rejection notConnected()
{
    return rejectedWith(Err::GAMECENTER_NOTCONNECTED);
}

} // namespace

// The parameter `type` has been moved from by now, hence this->type. Each type gets its own store,
// so renaming one would lose its remembered refusal.
GameCenterAPIMobile::GameCenterAPIMobile(std::string type, std::string idName)
    : GameCenterAPI(std::move(type), std::move(idName)),
      store_(std::make_unique<LocalData>("GameCenterAPI" + StringUtils::ucfirst(this->type)))
{}

// Defined here, where LocalData is a complete type, as unique_ptr needs to delete it.
GameCenterAPIMobile::~GameCenterAPIMobile() = default;

// With no flag stored the player counts as willing, so the first login() goes ahead without force.
bool GameCenterAPIMobile::isAccepted() const
{
    return !store_->data[loginRejected].truthy();
}

// The signal goes last, so that its listeners already find the player gone and isConnected()
// false.
void GameCenterAPIMobile::saveSignOutPreference()
{
    store_->data.set(loginRejected, true);
    store_->save();
    player.reset();
    signalLoginChanged.dispatch();
}

Promise<GameCenterPlayer> GameCenterAPIMobile::login(bool force)
{
    if (!isAvailable())
        return notSupported();
    if (!isAccepted() && !force)
        return rejectedWith(Err::GAMECENTER_REJECTED);

    const auto signedIn = [this](const GameCenterPlayer& who) {
        player = who;
        // The store is written only if there was a refusal to erase.
        if (store_->data.erase(loginRejected))
            store_->save();
        signalLoginChanged.dispatch();
        return who;
    };
    // Every failure of signIn() is remembered as a refusal, a cancelled one included. Later calls
    // without force are then rejected before the service is asked.
    return signIn().then(this, signedIn, [this](const Err& error) -> GameCenterPlayer {
        saveSignOutPreference();
        throw error;
    });
}

Promise<> GameCenterAPIMobile::logout()
{
    // Saved before the service is asked, so the choice holds even if signing out fails.
    saveSignOutPreference();
    return signOut();
}

Promise<> GameCenterAPIMobile::showLeaderboard(const std::string& id)
{
    return isConnected() ? displayLeaderboard(id) : notConnected();
}

Promise<> GameCenterAPIMobile::showAchievements()
{
    return isConnected() ? displayAchievements() : notConnected();
}

Promise<> GameCenterAPIMobile::unlockAchievement(const std::string& id)
{
    if (!isConnected())
        return notConnected();
    // The new promise becomes the tail that the next unlock waits for. The id is captured by value
    // because the call may run long after this method has returned.
    return lastUnlock_ = lastUnlock_.after(this, [this, id] { return doUnlockAchievement(id); });
}

Promise<> GameCenterAPIMobile::submitScore(const std::string& id, double score)
{
    if (!isConnected())
        return notConnected();
    return lastScore_ = lastScore_.after(this, [this, id, score] { return doSubmitScore(id, toInt32(score)); });
}

} // namespace fc::multiplatform
