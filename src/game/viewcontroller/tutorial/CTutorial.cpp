#include "game/viewcontroller/tutorial/CTutorial.h"

#include "game/controller/CSounds.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCity.h"
#include "game/controller/community/CPush.h"
#include "game/controller/play/CMatchMaker.h"
#include "game/model/city/City.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"
#include "game/view/city/VCity.h"
#include "game/view/common/VUsernameDialog.h"
#include "game/view/league/VLeague.h"
#include "game/view/match/VNextMatch.h"
#include "game/view/menu/VLeagueTile.h"
#include "game/view/menu/VMenu.h"
#include "game/view/shell/VUI.h"
#include "game/view/tutorial/VTutorial.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/city/VCCity.h"
#include "game/viewcontroller/match/VCMatchTutorial.h"
#include "game/viewcontroller/tutorial/VCCityTutorial.h"

#include <algorithm>

namespace fc::game {

namespace {

using Gesture = minigames::TutorialOptions::Gesture;

/// A member whose stadium is above this level needs no tutorial.
constexpr int lastTutoredLevel = 2;
/// Seconds.
constexpr double defaultMatchDuration = 60;
/// Milliseconds from which a work is worth a reminder.
constexpr double longWork = 540'000;

} // namespace

CTutorial::CTutorial(CMain& cmain) : MiniGameTutorial(cmain), cmain_(cmain)
{
    defaults_.waitForPromise = true;
    defaults_.skip = Gesture::tap;
}

Promise<> CTutorial::show(const std::string& id, Options options)
{
    setMapTouchable(false);
    if (const auto& vcity = cmain_.vccity->vcity) {
        const auto* object = options.target.empty() ? nullptr : std::get_if<Options::Object>(&options.target.front());
        vcity->keepInView(object ? *object : nullptr);
    }
    return MiniGameTutorial::show(id, std::move(options));
}

Promise<> CTutorial::hide()
{
    setMapTouchable(true);
    if (const auto& vcity = cmain_.vccity->vcity)
        vcity->keepInView(nullptr);
    return MiniGameTutorial::hide();
}

void CTutorial::setMapTouchable(bool touchable)
{
    if (const auto& vcity = cmain_.vccity->vcity)
        vcity->zoom.touchable = touchable;
    // The full bank is pointed out again once the steps are over; meanwhile it would lie over them.
    cmain_.vccity->holdTooltips(!touchable);
    if (cmain_.vcui->vui)
        cmain_.vcui->holdBankFull(!touchable);
}

VTutorial& CTutorial::overlay() const
{
    return static_cast<VTutorial&>(*cmain_.cui->tutorial);
}

void CTutorial::showMatchControls(bool tactile)
{
    if (tactile)
        overlay().showThumbs();
    else
        overlay().showKeyboard();
}

void CTutorial::init(std::shared_ptr<CCity> ccity)
{
    ccity_ = std::move(ccity);
    if (ccity_->city->getMainBuildingLevel() > lastTutoredLevel)
        return;
    markWhatTheClubShows();
    reopenWhatTheClubLacks();
    if (isComplete("buildShop2"))
        return;
    vcmatchTuto_ = std::make_shared<VCMatchTutorial>(cmain_);
    vccityTuto_ = std::make_shared<VCCityTutorial>(*cmain_.vccity);
    runScript();
}

void CTutorial::markDone(std::initializer_list<const char*> ids)
{
    for (const char* id : ids)
        if (!isComplete(id))
            complete(id);
}

void CTutorial::markWhatTheClubShows()
{
    const City& city = *ccity_->city;
    for (const auto& building : city.buildings) {
        if (building->type == "shop") {
            markDone({"welcome", "buildShop"});
            for (const auto& [level, id] : {std::pair{2, "upgradeShop"}, {3, "upgradeShop2"}, {4, "upgradeShop3"}})
                if (building->level >= level)
                    markDone({id});
        } else if (building->type == "junior") {
            markDone({"buildJunior", "openJunior", "junior", "closeView"});
        }
    }
    if (city.getNbInstances("shop") >= 2)
        markDone({"buildShop2"});
    if (city.getMainBuildingLevel() >= 2)
        markDone({"upgradeMain"});
    if (cmain_.gxmember().team->league)
        markDone({"menu", "openLeague", "league", VCMatchTutorial::step});
}

// A step counts as done once shown, but the game may have been closed before the player did what it asked. Where
// the club lacks what such a step leads to, the step is shown again, or the rest of its part would be lost.
void CTutorial::reopenWhatTheClubLacks()
{
    const auto reopen = [this](std::initializer_list<const char*> ids) {
        for (const char* id : ids)
            if (isComplete(id))
                uncomplete(id);
    };
    const City& city = *ccity_->city;
    if (city.getNbInstances("shop") == 0)
        reopen({"buildShop"});
    if (!cmain_.gxmember().team->league)
        reopen({"menu", "openLeague"});
    // The lesson begins with a defeat, so the next one gives it again.
    if (isComplete("lost") && !isComplete("leagueRetry"))
        reopen({"lost", "buildTraining", "openTraining"});
}

void CTutorial::runScript()
{
    const auto upgrade = [this](const char* id, const char* type) {
        return [this, id, type] {
            // Another device of the member may have raised the building meanwhile, and the club read again brought
            // the level: a step that asks for a level already reached would lead past the building's last one, and
            // the lesson would stop there.
            markWhatTheClubShows();
            return vccityTuto_->upgrade(id, type);
        };
    };
    opening()
        .then(this, [this] { return vccityTuto_->build("buildShop", "shop"); })
        .then(this, upgrade("upgradeShop", "shop"))
        .then(this, upgrade("upgradeShop2", "shop"))
        .then(this, upgrade("upgradeShop3", "shop"))
        .then(this, upgrade("upgradeMain", "main"))
        .then(this, [this] { return lastPart(); })
        .after(this, [this] { return hide(); })
        .then(this, [this] { cmain_.vcui->showHelp(); });
}

Promise<> CTutorial::opening()
{
    if (isComplete("welcome"))
        return resolved();
    const auto match = cmain_.gxmember().tutoLastMatch ? nullptr : createOpeningMatch();
    if (!match)
        return welcome();
    return vcmatchTuto_->start(match)
        .then(this, [this] { return welcome(); })
        .then(this, [this, match] { return vcmatchTuto_->firstMatch(match); })
        .then(this, [this] {
            cmain_.csounds->playNeighborhoodLoop();
            return vcmatchTuto_->resultClosed();
        });
}

std::shared_ptr<Match> CTutorial::createOpeningMatch() const
{
    const auto& juniors = cmain_.gxmember().juniorTeam;
    if (!juniors->league || juniors->league->matchs.empty())
        return nullptr;
    const Match& fixture = *juniors->league->matchs.front();
    const auto away = fixture.ext(cmain_.creferences.get());
    const auto opponent = away == juniors ? fixture.dom(cmain_.creferences.get()) : away;

    auto match = cmain_.cmatchmaker->createMatch(juniors, opponent);
    match->duration = fixture.duration > 0 ? fixture.duration : defaultMatchDuration;
    match->init(juniors, opponent);
    match->side(true).input.emplace();
    return match;
}

Promise<> CTutorial::welcome()
{
    const auto onShow = [this] {
        cmain_.vcui->showStadium();
        overlay().showEnter();
    };
    return trigger("welcome", {.onShow = {this, onShow}, .skipDelay = 1000});
}

Promise<> CTutorial::lastPart()
{
    if (cmain_.gxmember().tutoNoMatch)
        return trigger("end", {.trigger = Gesture::tap, .onStart = {this, [this] { cmain_.vccity->unselect(); }}});
    return showMenuButton()
        .then(this, nextTick)
        .then(this, [this] { return openLeague(); })
        .then(this, nextTick)
        .then(this, [this] {
            const auto& team = cmain_.gxmember().team;
            if (const auto next = team->league ? team->league->getNextMatch(team.get()) : nullptr;
                next && !isComplete("league"))
                awaitedFixture_ = next->matchId;
            return trigger("league", atLeaguePlayButton());
        });
}

// The shell has no other use for this button, and keeps it hidden.
Promise<> CTutorial::showMenuButton()
{
    const auto button = cmain_.vcui->vui->playButton;
    const auto reveal = [this, button] {
        cmain_.vcui->showStadium();
        cmain_.vccity->unselect();
        button->setVisible(true);
    };
    return trigger("menu", {.target = {button}, .onStart = {this, reveal}}).always(this, [button] {
        button->setVisible(false);
    });
}

// A tile is no button, so the overlay cannot run its action and wait for that.
Promise<> CTutorial::openLeague()
{
    const auto tile = cmain_.cui->getView<VMenu>()->league;
    const ui::Action action = std::exchange(tile->click, {});
    // Below the tile, the text would cover the names of the tiles underneath.
    return trigger("openLeague", {.target = {tile}, .textBeside = true})
        .always(this, [tile, action] { tile->click = action; })
        .then(this, [this, action] {
            Promise<> opened = action().value_or(resolved());
            return nextTick().then(this, [this, opened] {
                insistOnClubName();
                return opened;
            });
        });
}

void CTutorial::insistOnClubName()
{
    const auto dialog = cmain_.cui->findDialog<VUsernameDialog>();
    if (!dialog || cmain_.gxmember().premiumChangePseudo != 0)
        return;
    dialog->close->setVisible(false);
    dialog->closeFn = {};
    dialog->backHandler = cmain_.cui->back.add(this, [] {});
    hide();
}

CTutorial::Options CTutorial::atLeaguePlayButton() const
{
    return {.target = {cmain_.cui->getView<VLeague>()->nextMatch->playButton}};
}

void CTutorial::onClubRead()
{
    const auto& league = cmain_.gxmember().team->league;
    if (!vccityTuto_ || awaitedFixture_.empty() || !league)
        return;
    // Another device has played it, won or lost, while its step waited here: no result dialog closes here, and the
    // lesson or the next step would never come.
    const auto played = std::ranges::find(league->matchs, awaitedFixture_, &Match::matchId);
    if (played != league->matchs.end() && (*played)->completed())
        onMatchEnd(*played);
}

Promise<> CTutorial::onMatchEnd(const std::shared_ptr<Match>& match)
{
    if (!vccityTuto_)
        return rejectedWith(Err{});
    if (match->matchId == awaitedFixture_)
        awaitedFixture_.clear();
    if (!match->won(cmain_.creferences.get()))
        return trainingLesson().after(this, [this] { return hide(); });
    if (cmain_.gxmember().tutoNoMatch)
        return resolved();
    if (cmain_.vcui->vui->views->current != cmain_.cui->getView<VLeague>()) {
        // There is no button to point at, as after the opening match: the league page's button is not on screen, so
        // the step would frame nothing that the player sees, and hand a tap in the dark to a hidden button. The step
        // counts as done, as it would once the script's next step had replaced it.
        markDone({"league2"});
        return resolved();
    }
    return trigger("league2", atLeaguePlayButton()).after(this, [this] { return hide(); });
}

void CTutorial::onBuildingUpgradeStart(const std::shared_ptr<Building>& building)
{
    if (building->remainingTime().value_or(0) <= longWork || cmain_.cpush->approved)
        return;
    uncomplete("push");
    trigger("push", {.trigger = Gesture::tap}).after(this, [this] {
        hide();
        cmain_.cpush->request();
    });
}

void CTutorial::dispose()
{
    if (vccityTuto_) {
        vccityTuto_->dispose();
        vcmatchTuto_->dispose();
    }
    MiniGameTutorial::dispose();
}

} // namespace fc::game
