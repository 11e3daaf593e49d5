/*
 * Journeys that work the strategy page with drags, taps and a clock moved by hand. They compare up
 * to three views of one squad: the cards on the page, the team that the game holds and the squad
 * that the server stores. A swap or an edit shows in the game first, while changed tactics go out
 * only after a pause of two seconds, so the tests look both before and after that moment. Lists of
 * players are copied before an action, to tell afterwards who has moved.
 */
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "game/controller/GXLang.h"
#include "game/controller/team/CStrategy.h"
#include "game/controller/team/CTeam.h"
#include "game/controller/team/CTeamServer.h"
#include "game/view/player/VFormationFieldPlayer.h"
#include "game/view/player/VPlayerProfileDialog.h"
#include "game/view/strategy/VFormationItem.h"
#include "game/view/strategy/VStrategy.h"
#include "server/core/Pushes.h"
#include "server/features/Leagues.h"
#include "support/game/SquadJourney.h"
#include "ui/containers/SlideTabSet.h"
#include "ui/controls/Button.h"
#include "ui/controls/Slider.h"

namespace fc::game {
namespace {

struct StrategyJourney : test::SquadJourney {
    void open(VCTeam& owner)
    {
        owner.showStrategy();
        frames();
    }

    VStrategy& page() { return get<VStrategy>(); }
    // Slots 0 to 10 are the starters. The substitutes have a list of their own that counts from 0,
    // so substitute(0) shows players[11].
    VFormationFieldPlayer& card(int slot) { return get<VFormationFieldPlayer>("slot" + std::to_string(slot)); }
    VFormationFieldPlayer& substitute(int index)
    {
        return *page().formation->substitutes->getItemRenderer<VFormationFieldPlayer>(index);
    }

    /// In the formation's own units, which the window scales.
    void nudge(int slot, double distance)
    {
        // The distance is added in the formation's local space and turned back into a point on the
        // screen. Drawn at half size, a nudge of 25 moves the pointer by 12.5, so the tests of tap
        // against drag hold for any window.
        const Point from = centerOf(card(slot));
        drag(from, page().formation->localToGlobal(page().formation->globalToLocal(from) + Point{0, distance}));
        advance(transition);
    }

    void drop(const scene::DisplayObject& dragged, const scene::DisplayObject& target)
    {
        drag(centerOf(dragged), centerOf(target));
        advance(transition);
    }

    /// The tactics' requests that have gone out.
    int saves() const { return static_cast<int>(StringUtils::split(log, "http: POST /strategies ").size()) - 1; }

    Strategy storedStrategy()
    {
        Strategy stored;
        // Requests under way must finish before the server's copy is read. This doesn't hurry
        // tactics that still wait to be sent: the slider test calls it during the pause and finds
        // the old value.
        settle();
        server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
            stored = *world.get<server::Squad>(member.id).team->strategy;
        });
        return stored;
    }
};

TEST_F(StrategyJourney, AShortMoveIsATapAndALongerOneADrag)
{
    start();
    open(pages());
    const auto before = team().players;
    // At 35 units the move counts as a drag, though it ends on the card it began on, so no profile
    // opens and nobody moves. At 25 it is still a tap and opens the profile. The limit lies
    // between the two.
    nudge(6, 35);
    EXPECT_FALSE(find<VPlayerProfileDialog>());
    EXPECT_EQ(team().players, before) << "dropped on itself";
    EXPECT_EQ(card(6).alpha(), 1);

    nudge(6, 25);
    EXPECT_EQ(get<ui::Text>("playerName").text(), before[6]->name);
}

TEST_F(StrategyJourney, ADropSwapsTwoPlayersUnlessOneIsInjured)
{
    start();
    // The injury ends an hour from now, well after the test, and is stored before the page opens.
    changeTeam([](Team& stored, double now) { stored.players[3]->injuryTime = now + TimeUtils::HOUR; });
    open(pages());
    const auto before = team().players;

    // Sideways, which must not turn the page.
    press(centerOf(card(1)));
    moveTo(centerOf(card(2)));
    moveTo(centerOf(card(4)));
    // Steps of the drag are made one by one so that its middle can be checked: the card picked up
    // fades to 0.3, the one under the pointer to 0.5, and the one passed on the way is back at 1.
    EXPECT_EQ((std::array{card(1).alpha(), card(2).alpha(), card(4).alpha()}), (std::array{0.3, 1.0, 0.5}));
    screenshot("formation-drag");
    release(centerOf(card(4)));
    advance(transition);
    EXPECT_EQ(card(1).player(), before[4]);
    EXPECT_EQ(card(4).player(), before[1]);
    EXPECT_EQ(page().tabs->current(), 0);
    EXPECT_FALSE(find("draggedCard"));

    drop(substitute(0), card(9));
    EXPECT_EQ(card(9).player(), before[11]);

    drop(card(2), card(3));
    EXPECT_TRUE(shows(cmain().gxlang->t("error.player.injured")));
    EXPECT_EQ(card(3).player(), before[3]);

    // The id is kept because the restarted game reads its team again; finding the same player at
    // place 9 proves that the swap was stored.
    const std::string promoted = before[11]->playerId;
    restart();
    EXPECT_EQ(team().players[9]->playerId, promoted);
}

TEST_F(StrategyJourney, TheSharedPageSwapsOnlyTheTeamThatItShows)
{
    start();
    open(pages());
    // Leaves the seniors' page on another tab, so that the juniors' page must go back to the first
    // one by itself.
    tapAndWait("advanced");
    open(juniorPages());
    EXPECT_EQ(page().tabs->current(), 0);
    EXPECT_TRUE(shows(cmain().gxlang->t("help.junior.strategy")));

    const auto seniors = team().players;
    const auto moved = juniors().players[1];
    // The drop must reach the juniors alone. Handled twice, it would swap 1 with 9 and then back
    // again.
    drop(card(1), card(9));
    EXPECT_EQ(juniors().players[9], moved) << "two listeners would swap them back";
    EXPECT_EQ(team().players, seniors);
}

TEST_F(StrategyJourney, TacticsJustChangedStandWhenTheSquadIsReadAgain)
{
    start();
    open(pages());
    // The edit is still waiting to be sent when the squad is read, so the reply carries the old
    // value and must not overwrite the new one. Three seconds outlast the pause, after which game
    // and server agree through a single request.
    firstTeam().cstrategy->edit(CStrategy::Slider::passSpeed, 0.9);
    // As a won auction, a pack with a player or the club's own row in its guild's list read it.
    firstTeam().cserver->get(team().teamId);
    advance(3000);
    EXPECT_EQ(team().strategy->passSpeed, 0.9);
    EXPECT_EQ(storedStrategy().passSpeed, 0.9);
    EXPECT_EQ(saves(), 1);
}

TEST_F(StrategyJourney, AnInjuryWrittenBeforeASwapLeavesBothSidesWithOnePlayerToAPlace)
{
    start();
    // The places, from 0, of the two players whom the player swaps, as the squad had them before the injury: the hurt
    // player's, his substitute's, or others'.
    enum Named { hurt, substitute, starter, otherStarter };
    const struct {
        const char* name;
        Named first, second;
    } swaps[] = {{"the hurt one", hurt, starter},
                 {"his substitute", substitute, starter},
                 {"the hurt one for his substitute", hurt, substitute},
                 {"two others", starter, otherStarter}};
    for (const auto& [name, first, second] : swaps) {
        SCOPED_TRACE(name);
        // Fit again, and with the news of the case before read.
        change([&](server::World& world, server::Member& member) {
            for (const auto& player : world.get<server::Squad>(member.id).team->players)
                player->injuryTime.reset();
            // Takes the highest id among the waiting messages, whatever their order, and hands it
            // back as the last one read. With none waiting it stays 0.
            server::Id last = 0;
            for (const Value& message : server::pendingPushes(world, member.id, me().sid, 0))
                last = std::max(last, static_cast<server::Id>(message["id"].toNumber()));
            server::pendingPushes(world, member.id, me().sid, last);
        });
        open(pages());
        // The server hurts a starter as it takes a result, and the news waits for the game's next request.
        std::string hurtId, substituteId;
        // Written straight into the server's world, so the game still shows the hurt player fit
        // and in his old place when it asks for the swap.
        server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
            auto& squad = world.get<server::Squad>(member.id);
            server::Leagues::injure(world, squad);
            hurtId = std::to_string(squad.injuredId);
            substituteId = std::to_string(squad.substituteId);
        });
        const auto placeOf = [&](Named named) {
            const int hurtAt = team().getPlayer(hurtId)->position;
            // The two lowest places that aren't the hurt player's: 1 and 2 if he is at 0, 0 and 2
            // if he is at 1, otherwise 0 and 1.
            const int others[] = {hurtAt == 0 ? 1 : 0, hurtAt <= 1 ? 2 : 1};
            switch (named) {
            case hurt: return hurtAt;
            case substitute: return team().getPlayer(substituteId)->position;
            case starter: return others[0];
            case otherStarter: return others[1];
            }
            return 0;
        };
        // Both players are looked up before the swap, since placeOf reads positions that the swap
        // and the injury change.
        const auto one = team().players[placeOf(first)], other = team().players[placeOf(second)];
        ASSERT_TRUE(await(firstTeam().swap(one, other)).resolved());
        // The swap's reply alone isn't enough: the sides can only be compared once the news of the
        // injury has reached the game too.
        ASSERT_TRUE(advanceUntil([&] { return team().getPlayer(hurtId)->injured(); }));
        settle();

        std::map<std::string, int> stored, shown;
        server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
            for (const auto& player : world.get<server::Squad>(member.id).team->players)
                stored[player->playerId] = player->position;
        });
        std::set<int> places;
        for (const auto& player : team().players) {
            shown[player->playerId] = player->position;
            places.insert(player->position);
        }
        // A set drops duplicates, so two players at one place make it smaller than the squad.
        EXPECT_EQ(places.size(), team().players.size()) << "one player to a place";
        EXPECT_EQ(shown, stored);
        if (first != substitute) {
            EXPECT_FALSE(team().getPlayer(hurtId)->isStarter());
        }
    }
}

TEST_F(StrategyJourney, ARefreshShowsTheTacticsThatTheTeamNowHasOnTheSameTab)
{
    start();
    open(pages());
    tapAndWait("nextTab");
    // As a reply that brings the team's strategies replaces them.
    auto replaced = std::make_shared<Strategy>(*team().strategy);
    replaced->passSpeed = 0.9;
    // A new object takes the old one's place, so a page that held on to the former strategy would
    // go on showing its value.
    team().strategy = replaced;
    pages().onTeamUpdate();
    frames(2);
    EXPECT_EQ(page().tabs->current(), 1);
    EXPECT_EQ(shownTexts(&get("passSpeed")).back(), "90%");
}

TEST_F(StrategyJourney, AChosenFormationGlidesIntoPlaceAndIsSaved)
{
    start();
    open(pages());
    // The sum is 130 + 912.5 + 0.6, which is 1043.1.
    EXPECT_DOUBLE_EQ(card(0).x(), 130 + 1825 * 0.5 + 30 * 0.02);
    EXPECT_DOUBLE_EQ(card(0).y(), 635);

    tapAndWait("formation");
    for (const std::string_view formation : DataStrategy::formations) {
        auto& item = get<VFormationItem>(formation);
        EXPECT_TRUE(get<ui::Image>("preview", &item).texture());
        EXPECT_EQ(get<ui::Button>("select", &item).enabled(), formation != "4-3-3");
    }

    const Point from = card(8).position();
    tap(get("select", &get("4-4-2")));
    // After 150 the card must be on its way, neither where it began nor where it stands 400 later.
    // The further 2000 outlast the pause before the formation is sent.
    advance(150);
    const Point midway = card(8).position();
    advance(400);
    EXPECT_NE(midway, from);
    EXPECT_NE(midway, card(8).position());
    EXPECT_FALSE(find("formations"));
    advance(2000);
    EXPECT_EQ(storedStrategy().formation, "4-4-2");
}

TEST_F(StrategyJourney, ASliderIsSavedOnceTwoSecondsAfterItsLastMove)
{
    start();
    open(pages());
    tapAndWait("nextTab");
    auto& row = get("passSpeed");
    const Point middle = centerOf(get("slider", &row));
    const int before = saves();
    // Five drags of twenty moves each, every one within two seconds of the last.
    for (const double offset : {-100, -40, 60, -80, 0})
        drag(middle, middle + Point{offset, 0}, 20), advance(1500);
    drag(middle, {1279, middle.y}, 20);
    EXPECT_EQ(shownTexts(&row).back(), "100%");

    // 1800 after the last drag is still inside the two seconds, and 400 more pass them. The ten
    // seconds at the end would show a second save of the same change.
    advance(1800);
    EXPECT_EQ(page().tabs->current(), 1);
    EXPECT_EQ(saves(), before);
    EXPECT_EQ(storedStrategy().passSpeed, 0.5);
    advance(400);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(storedStrategy().passSpeed, 1);
    advance(10000);
    EXPECT_EQ(saves(), before + 1);
}

TEST_F(StrategyJourney, AnInjuryMarkEndsByItselfAndAnEmptySlotShowsNobody)
{
    start();
    // Ten players fill places 0 to 9, so the eleventh slot has nobody to show.
    team().players.resize(10);
    team().players[2]->injuryTime = TimeUtils::now2() + 3000;
    open(pages());
    EXPECT_FALSE(find("slot10"));
    EXPECT_TRUE(find("injury", &card(2)));
    // The injury ends after 3000 and nothing refreshes the page, so the mark has to go by the
    // clock alone.
    advance(3100);
    EXPECT_FALSE(find("injury"));
}

} // namespace
} // namespace fc::game
