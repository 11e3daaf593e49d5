#include "platform/extensions/standins/GamesServiceStandIn.h"

#include "platform/runtime/Utf8.h"

#include <algorithm>

namespace fc::extensions {

namespace {

constexpr const char* progressStore = "standInGames";
const Failure unavailable{"The games service is not available.", 1};

std::string titleOf(const std::string& id)
{
    std::string title = id.substr(id.find('_') + 1);
    std::ranges::replace(title, '_', ' ');
    return Utf8::toUpper(Utf8::substr(title, 0, 1)) + Utf8::substr(title, 1);
}

} // namespace

void GamesServiceStandIn::onCreate()
{
    progress_ = readStore(progressStore);
    // Shorter ids first, so that level 5 comes before level 10.
    std::ranges::stable_sort(achievementIds_, {}, &std::string::size);
}

void GamesServiceStandIn::signIn(Reply<> reply)
{
    answer(signInOutcome, {.succeed = [this, reply] { openSession(reply); },
                           .fail = [reply] { reply.failed(unavailable); },
                           .cancel = [this] { signOut(); }});
}

void GamesServiceStandIn::openSession(const Reply<>& reply)
{
    if (!account)
        account = StandInAccount::from(lastingSecret("gamesAccount"));
    // A host that is down must not fail the sign-in, which would be remembered as the player's refusal. The player
    // then has no token, and the account is linked at a later boot.
    post(StandInAccount::tokenPath, account->tokenRequest("playstore"), [this, reply](const Value& issued) {
        token_ = issued["token"].text();
        signedIn_ = true;
        reply.succeeded();
    });
}

void GamesServiceStandIn::signOut()
{
    signedIn_ = false;
    token_.clear();
    answer(Outcome::succeed, {.succeed = [this] { signalSignedOut.dispatch(); }});
}

void GamesServiceStandIn::showLeaderboard(const std::string& leaderboardId, Callback<> closed)
{
    const Value& best = bestScore(leaderboardId);
    showScreen(titleOf(leaderboardId),
               best.isNumber() ? "1. " + plain(playerName()) + ": <b>" + best.toText() + "</b><br>"
                               : say("lib.gamecenter.sheet.noScore", "No score yet.") + "<br>",
               closed);
}

void GamesServiceStandIn::showAchievements(Callback<> closed)
{
    const std::string unlocked = say("lib.gamecenter.sheet.unlocked", "unlocked");
    const std::string locked = say("lib.gamecenter.sheet.locked", "locked");
    std::string text;
    for (const std::string& id : achievementIds_)
        text += titleOf(id) + (isUnlocked(id) ? ": <b>" + unlocked + "</b><br>" : ": " + locked + "<br>");
    showScreen(say("lib.gamecenter.sheet.achievements", "Achievements"), text, closed);
}

void GamesServiceStandIn::showScreen(const std::string& title, const std::string& text, const Callback<>& closed)
{
    ask(screenOutcome,
        {title,
         text + "<br>" +
             say("lib.gamecenter.sheet.note", "This games service is a stand-in:<br>it knows only this computer."),
         {say("lib.gamecenter.sheet.close", "Close")}},
        {closed, closed, closed});
}

void GamesServiceStandIn::unlockAchievement(const std::string& achievementId, Reply<> reply)
{
    const auto unlock = [this, achievementId] {
        if (isUnlocked(achievementId))
            return false;
        progress_.slot("unlocked").set(achievementId, true);
        presenter().showBanner(say("lib.gamecenter.sheet.unlockedBanner", "Achievement unlocked") + "\n" +
                               titleOf(achievementId));
        return true;
    };
    report(unlock, reply);
}

void GamesServiceStandIn::submitScore(const std::string& leaderboardId, int score, Reply<> reply)
{
    const auto keepBest = [this, leaderboardId, score] {
        if (bestScore(leaderboardId).toNumber() >= score)
            return false;
        progress_.slot("scores").set(leaderboardId, score);
        return true;
    };
    report(keepBest, reply);
}

void GamesServiceStandIn::report(std::function<bool()> change, const Reply<>& reply)
{
    const auto accept = [this, change = std::move(change), reply] {
        if (change())
            writeStore(progressStore, progress_);
        reply.succeeded();
    };
    answer(reportOutcome, {.succeed = accept, .fail = [reply] { reply.failed(unavailable); }});
}

} // namespace fc::extensions
