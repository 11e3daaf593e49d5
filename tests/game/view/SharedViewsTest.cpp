/*
 * Puts single views on the stage of a started game and reads back their textures, texts and sizes.
 * Expected values are drawn from the same theme and language objects that the views use, so most
 * checks do not depend on the wording or artwork. Views are set up more than once in several
 * tests, to show that a new setup leaves nothing behind from the former one. The match card has
 * its own fixture, which ties a team, a rival, a league and a match together.
 */
#include "game/controller/CUI.h"
#include "game/controller/GXLang.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"
#include "game/view/common/VFlag.h"
#include "game/view/common/VRank.h"
#include "game/view/common/VReward.h"
#include "game/view/exhibition/VPodium.h"
#include "game/view/match/VNextMatch.h"
#include "game/view/theme/Theme.h"
#include "game/viewcontroller/VCUI.h"
#include "minigames/view/dialogs/VMiniGameDialog.h"
#include "minigames/view/dialogs/VMiniGameLinkDialog.h"
#include "minigames/view/dialogs/VMiniGameOptionsDialog.h"
#include "support/game/Journey.h"
#include "support/rules/TestRules.h"
#include "ui/controls/Button.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

using Texts = std::vector<std::string>;

// The game is started in the constructor, so fixtures derived from this one can already use it in
// their member initialisers.
struct SharedViews : testing::Test, test::Journey {
    SharedViews()
    {
        start();
        cmain().vcui->setShellVisible(false);
    }

    template <class View>
    View& show()
    {
        // The new view is held by cui, and the reference returned is good for as long as it stays
        // there.
        return *cmain().cui->addView(std::make_shared<View>(cmain()));
    }
    scene::Texture texture(const std::string& name) { return ViewContext(cmain()).theme().texture(name); }
};

TEST_F(SharedViews, ShowFlagsRanksAndRewards)
{
    VFlag flag(cmain());
    // The code is matched whatever its case, and an unknown or empty one shows the default flag
    // instead of none.
    for (const auto& [code, picture] : {std::pair{"FR", "fr"}, {"zz", "default"}, {"", "default"}}) {
        flag.setCountry(code);
        EXPECT_EQ(flag.texture(), texture(std::string("flags/") + picture)) << code;
    }

    VRank& rank = show<VRank>();
    // Places outside the medals, 0 included, share the default picture.
    for (const auto& [place, picture] : {std::pair{1, "gold"}, {3, "bronze"}, {4, "default"}, {0, "default"}}) {
        rank.setRank(place);
        EXPECT_EQ(get<ui::Image>({}, &rank).texture(), texture(std::string("ranks/rank_") + picture)) << place;
    }

    VReward& reward = show<VReward>();
    reward.setup({.reward = Reward{.premium = 1200, .money = 1200}});
    // Premium is written in full and money in the short form, although both amounts are 1200 here.
    EXPECT_EQ(shownTexts(&reward), (Texts{"1,200", cmain().gxlang->numberShort(1200)}));
    // The same view is set up again with an empty reward, which has to take away both amounts
    // shown before.
    reward.setup({.reward = Reward{}});
    EXPECT_EQ(shownTexts(&reward), Texts{});
}

TEST_F(SharedViews, APodiumOfTwoClubsLeavesItsThirdPlaceAsItWas)
{
    VPodium& podium = show<VPodium>();
    std::vector<std::shared_ptr<Team>> teams;
    for (const char* name : {"Alpha", "Beta"}) {
        teams.push_back(std::make_shared<Team>());
        teams.back()->name = name;
        teams.back()->testMatchReward = Reward{.money = 1500};
    }
    // Read before setup, as the third place has no team to fill it and has to match this
    // afterwards.
    const Texts untouched = shownTexts(&get("place3", &podium));
    podium.setup({.teams = teams});
    // Put together from the language object, so the check holds for its number format and its word
    // for the hour.
    const std::string hourly = "+" + cmain().gxlang->number(1500) + "/" + cmain().gxlang->t("lib.time.h");
    for (const auto& [place, name] : {std::pair{"place1", "Alpha"}, {"place2", "Beta"}}) {
        const Texts shown = shownTexts(&get(place, &podium));
        EXPECT_EQ(std::ranges::count(shown, name), 1) << place;
        EXPECT_EQ(std::ranges::count(shown, hourly), 1) << place;
    }
    EXPECT_EQ(shownTexts(&get("place3", &podium)), untouched);
}

TEST_F(SharedViews, DialogsTakeTheSizeOfTheirLastClassNameInTheGamesTable)
{
    Theme& theme = ViewContext(cmain()).theme();
    // Builds a dialog with the given class names and sizes it at once. The names must be set
    // first, since dialogAutoSize looks the size up by them.
    const auto named = [&](std::vector<std::string> classNames) {
        auto dialog = theme.createDialog<minigames::VMiniGameDialog>();
        dialog->classNames = std::move(classNames);
        theme.dialogAutoSize(*dialog);
        return dialog;
    };
    // Some dialogs fill the stage except for a margin of 40 in each direction.
    const Point wholeStage{theme.width() - 40.0, theme.height() - 40.0};
    // Later names win over earlier ones: default alone gives 1500 by 900, and with small and
    // confirm after it 550 by 320. The last two come from the theme's own makers and have their
    // size without a further call.
    const std::pair<std::shared_ptr<minigames::VMiniGameDialog>, Point> cases[] = {
        {named({"default"}), {1500, 900}},
        {named({"default", "small", "confirm"}), {550, 320}},
        {named({"default", "guilds.edit"}), {1500, 900}},
        {named({"default", "facebook", "facebook.friends"}), wholeStage},
        {theme.createOptionsDialog(), {580, 830}},
        {theme.createLinkDialog(), {550, 320}},
    };
    for (const auto& [dialog, size] : cases)
        EXPECT_EQ((Point{dialog->w(), dialog->h()}), size) << dialog->classNames.back();
}

// Prepares a card for a local league whose single match is between the player's team and a rival.
// Members are initialised in the order they are declared, after the base has started the game and
// before the constructor body links them. The body does not fill the card, so a test calls setup
// itself, and again after each change to the match.
struct NextMatchCard : SharedViews {
    NextMatchCard()
    {
        league->local = true;
        league->matchs = {match};
        match->domTeamId = team->teamId;
        match->extTeamId = rival->teamId;
        match->init(team, rival);
        card.setY(200);
    }

    void setup()
    {
        // Here playing succeeds at once. A test that needs to hold or refuse it passes its own
        // function instead.
        card.setup({.match = match, .team = team, .league = league, .playFn = {&card, [] { return resolved(); }}});
    }
    // The search starts at the card, so a part of the same name elsewhere on the stage does not
    // count.
    bool has(std::string_view part) { return find(part, &card); }

    std::shared_ptr<Team> team = me().team;
    std::shared_ptr<Team> rival = test::makeTeam("-1", 30);
    std::shared_ptr<League> league = std::make_shared<League>();
    std::shared_ptr<Match> match = std::make_shared<Match>();
    VNextMatch& card = show<VNextMatch>();
};

TEST_F(NextMatchCard, OffersOnlyAMatchThatCanBePlayedNow)
{
    setup();
    EXPECT_TRUE(has("playMatch") && card.playButton->enabled() && has("versus"));

    // An unplayed match now stands first in the league, so the card's match is no longer the next
    // one and its button is locked.
    league->matchs.insert(league->matchs.begin(), std::make_shared<Match>());
    setup();
    EXPECT_FALSE(card.playButton->enabled());
    // The label changes to loading only after the button has been locked for a while.
    advance(900);
    EXPECT_EQ(card.playButton->textLabel(), "Loading...");

    // A start still 90 seconds off replaces the button with a countdown.
    match->startTime = currentTime() + 90'000;
    setup();
    EXPECT_FALSE(has("playMatch"));
    EXPECT_EQ(get<ui::IconLabel>("start", &card).text(), "1m 30s");

    // With scores and no start time the card turns to the result, and the parts for an upcoming
    // match have to disappear.
    match->startTime.reset();
    match->scoreDom = 3;
    match->scoreExt = 1;
    setup();
    screenshot("match-card-result");
    EXPECT_FALSE(has("playMatch") || has("versus") || has("start"));
    EXPECT_EQ(get<ui::Text>("score", &card).text(), "3 - 1");
}

TEST_F(NextMatchCard, ARefusedPlayWaitsForTheNextUpdate)
{
    // Lets the test decide when and how the play ends, so the locked button can be seen while it
    // is pending.
    Deferred<> play;
    card.setup({.match = match, .team = team, .league = league, .playFn = {&card, [&play] { return play.promise(); }}});
    tap(*card.playButton);
    EXPECT_FALSE(card.playButton->enabled());
    play.reject("refused");
    frames();
    EXPECT_FALSE(card.playButton->enabled()) << "not at once, but when the card is next updated";
    card.update();
    EXPECT_TRUE(card.playButton->enabled());

    // The function given to the card holds play by reference, so the next tap gets the promise of
    // this new one without another setup.
    play = {};
    tap(*card.playButton);
    play.resolve();
    frames();
    // After a success the button is free again without an update, unlike after the refusal.
    EXPECT_TRUE(card.playButton->enabled());
}

TEST_F(NextMatchCard, PricesTheWaitUntilAnAttemptComesBack)
{
    team->juniorMatchMax = 3;
    team->setJuniorMatchCount(0);
    team->juniorNextMatchTimeInit = 3'600'000;
    // No attempt is left and the first returns in 90 seconds, so the card shows the wait and a tag
    // on its button.
    team->juniorNextMatchTime = currentTime() + 90'000;
    setup();
    screenshot("match-card-waiting");
    // Held by reference over the jump below, which means the card must change this label in place
    // and not build a new one.
    const auto& attempts = get<ui::IconLabel>("attempts", &card);
    EXPECT_EQ(attempts.text(), "0/3");
    EXPECT_EQ(attempts.label->color(), Theme::colorAlert);
    EXPECT_TRUE(has("wait") && card.playButton->tag->visible());

    // One second past the return. The frames that follow give the card the chance to notice it.
    jump(91'000);
    frames(2);
    EXPECT_EQ(attempts.text(), "1/3");
    EXPECT_FALSE(has("wait") || card.playButton->tag->visible());
}

} // namespace
} // namespace fc::game
