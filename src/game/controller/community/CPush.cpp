#include "game/controller/community/CPush.h"

#include "foundation/log/Log.h"
#include "foundation/promise/Combinators.h"
#include "foundation/utils/TimeUtils.h"
#include "game/CMain.h"
#include "game/controller/CMember.h"
#include "game/controller/CUI.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/model/city/Building.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "game/model/team/Auction.h"
#include "game/model/team/Team.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/analytics/AnalyticsAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "multiplatform/push/PushAPI.h"

#include <algorithm>

namespace fc::game {

namespace {

using TimeUtils::MINUTE;

Log& logger = Log::named("game.controller.CPush");

/// From this stadium level on, the player is not asked.
constexpr int approvedLevel = 3;
/// Up to this level the junior team's attempts are not worth a reminder.
constexpr int lastQuietJuniorLevel = 2;
constexpr double auctionNotice = 5 * MINUTE;
/// The player who follows an auction as close to its end as this is watching it already.
constexpr double shortestAuction = 7 * MINUTE;

/// Until the team has all its attempts back; nothing when it has.
std::optional<double> refillDelay(Team& team)
{
    const double missing = team.juniorMatchMax - team.juniorMatchCount();
    if (missing <= 0)
        return std::nullopt;
    return team.juniorNextMatchDelay() + (missing - 1) * team.juniorNextMatchTimeInit;
}

} // namespace

CPush::CPush(CMain& cmain)
    : MiniGamePush(cmain),
      cmain(cmain),
      approved(!cmain.external.push()->isApprovalRequired() || cmain.external.push()->token().has_value())
{
    types = {"1d",
             "2d",
             "3d",
             "5d",
             "7d",
             "auction",
             "buildingNotStarted",
             "building",
             "juniorMatchsFull",
             "leagueMatchFull",
             "nextProMatch"};
    cancelAll();
}

void CPush::onStart()
{
    if (cmain.gxmember().city->getMainBuildingLevel() >= approvedLevel)
        approved = true;
    updateNotifications();
    awaitBackground();
}

void CPush::awaitBackground()
{
    deviceChange_ = cmain.external.device()->signalDeactivated.add(this, [this] {
        awaitForeground();
        if (!firstWork())
            buildingNotStarted();
    });
}

void CPush::awaitForeground()
{
    deviceChange_ = cmain.external.device()->signalActivated.add(this, [this] {
        awaitBackground();
        updateNotifications();
    });
}

Promise<> CPush::request()
{
    const auto accept = [this] {
        cmain.external.analytics()->event("notification_custom", "accept");
        return enrol().then(this, [this] {
            approved = true;
            updateNotifications();
        });
    };
    const auto decline = [this](const Err& error) {
        cmain.external.analytics()->event("notification_custom", "decline");
        Value& data = cmain.member->getMemberData();
        data.set("pushDeclinedCount", data["pushDeclinedCount"].numberOr(0) + 1);
        cmain.save();
        throw error;
    };
    return cmain.cui->showConfirm(t("push.request.text"), {.title = t("push.request.title")})
        .otherwise(this, decline)
        .then(this, accept);
}

Promise<> CPush::send(const std::string& type, double milliseconds, const Value& data)
{
    if (approved)
        return MiniGamePush::send(type, milliseconds, data);
    logger.warn("send: not approved");
    return rejectedWith(Err::CANCELLED);
}

void CPush::updateNotifications()
{
    retention();
    updateClub();
}

void CPush::updateClub()
{
    updateBuildings();
    updateMatches();
}

void CPush::updateMatches()
{
    // Both at once, whichever team has played: the first team's attempts and its next kick-off change with its own
    // matches as the juniors' do, and a path that planned only one left the other as the game had opened.
    updateJuniorMatch();
    updateProMatch();
}

const Building* CPush::firstWork() const
{
    const Building* first = nullptr;
    for (const auto& other : cmain.gxmember().city->buildings)
        if (other->isUpgrading() && (!first || other->buildingTime < first->buildingTime))
            first = other.get();
    return first;
}

Promise<> CPush::retention()
{
    std::vector<Promise<>> planned;
    for (const int days : {1, 2, 3, 5, 7})
        planned.push_back(send(std::to_string(days) + 'd', days * TimeUtils::DAY));
    return all(planned);
}

Promise<> CPush::building(const Building& building)
{
    cancel("buildingNotStarted");
    return send("building", building.remainingTime().value_or(0),
                Record{{"building", t("buildings.types." + building.type + ".name")}, {"level", building.level + 1}});
}

Promise<> CPush::buildingNotStarted()
{
    cancel("building");
    return send("buildingNotStarted", MINUTE);
}

void CPush::updateBuildings()
{
    if (const Building* work = firstWork())
        building(*work);
    else
        buildingNotStarted();
}

void CPush::updateAuction(const std::vector<std::shared_ptr<Auction>>& auctions)
{
    std::optional<double> soonest;
    for (const auto& auction : auctions)
        if (const double left = auction->relativeTime(); auction->followed && left > shortestAuction)
            soonest = std::min(left, soonest.value_or(left));
    if (soonest)
        send("auction", *soonest - auctionNotice);
    else
        cancel("auction");
}

void CPush::updateJuniorMatch()
{
    Team& team = *cmain.gxmember().juniorTeam;
    if (team.leagueLevel <= lastQuietJuniorLevel)
        return;
    if (const auto delay = refillDelay(team))
        juniorMatch(*delay);
    else
        cancel("juniorMatchsFull");
}

void CPush::updateProMatch()
{
    Team& team = *cmain.gxmember().team;
    if (!team.league)
        return;
    if (!team.league->local) {
        // A team promoted out of the local leagues plays no more for attempts, and would be told that they are back.
        cancel("leagueMatchFull");
        if (const auto match = team.league->getNextMatch(&team); match && match->timed())
            nextProMatch(*match);
    } else if (const auto delay = refillDelay(team)) {
        leagueMatch(*delay);
    } else {
        cancel("leagueMatchFull");
    }
}

Promise<> CPush::juniorMatch(double milliseconds)
{
    return send("juniorMatchsFull", milliseconds);
}

Promise<> CPush::leagueMatch(double milliseconds)
{
    return send("leagueMatchFull", milliseconds);
}

Promise<> CPush::nextProMatch(const Match& match)
{
    // A match under way has nothing left to announce, and its kick-off scheduled in the past would be shown at once.
    // One that starts within the minute is announced now.
    const double delay = match.startDelay();
    if (!(delay > 0)) {
        cancel("nextProMatch");
        return resolved();
    }
    return send("nextProMatch", std::max(0.0, delay - MINUTE));
}

} // namespace fc::game
