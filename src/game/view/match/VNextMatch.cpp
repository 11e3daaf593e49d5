/*
 * Builds the card of a match and keeps it current as time runs. The constructor creates the parts,
 * setup stores the match, club, league and callbacks and then calls update, and resize only places
 * things. update works out the score, the time to the start, the attempts and the button from the
 * stored objects, and the wait timer calls it again on running out. The club names and the day are
 * written by setup alone, so a new match has to come through setup.
 */
#include "game/view/match/VNextMatch.h"

#include "foundation/utils/Patch.h"
#include "game/CMain.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/GXLang.h"
#include "game/data/Data.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"
#include "game/view/team/VTeamResume.h"
#include "game/view/theme/Theme.h"
#include "ui/animations/CycleAnimationText.h"
#include "ui/controls/Button.h"
#include "ui/text/Timer.h"

namespace fc::game {

namespace {

constexpr int columnWidth = 400;
constexpr int nameWidth = 470;
constexpr int sideInset = 50;
constexpr int gap = 10;

} // namespace

VNextMatch::VNextMatch(CMain& cmain) : VContainer(cmain)
{
    title = addChild(theme().createText(theme().textSettingsBigger));
    title->setText(lang().t("matches.next"));
    field_ = add<ui::Image>(theme().texture("field", "ui2"));
    versus_ = addChild(theme().createImage("vs"));
    versus_->name = "versus";
    versus_->setScale(0.75);

    ui::TextSettings scoreSettings = theme().textSettingsBitmap;
    scoreSettings.size = scoreSettings.height = 150;
    scoreSettings.width = 260;
    score_ = addChild(theme().createText(scoreSettings));
    score_->name = "score";
    score_->setWordWrap(false);

    home_ = addSide(ui::HAlign::left);
    away_ = addSide(ui::HAlign::right);
    day_ = addChild(theme().createText());
    day_->setWidth(columnWidth);
    addPlayButton();
    addCountdowns();
}

// Defined here because the unique pointers need the complete ui::Timer and ui::CycleAnimationText,
// which the header only declares.
VNextMatch::~VNextMatch() = default;

VNextMatch::Side VNextMatch::addSide(ui::HAlign align)
{
    Side side{add<VTeamName>(cmain), add<VTeamResume>(cmain)};
    side.name->name = align == ui::HAlign::left ? "homeTeam" : "awayTeam";
    side.name->setW(nameWidth);
    side.name->setHorizontalAlign(align);
    return side;
}

void VNextMatch::addPlayButton()
{
    playButton = addChild(theme().createButtonColor("yellow"));
    playButton->name = "playMatch";
    playButton->addLabel(theme().createText(theme().textSettingsBig));
    playButton->addTag(theme().createIconLabelImage(theme().currencyIcon(Currency::PREMIUM)));
    playButton->resize(columnWidth, 100);
    // The click gives no promise: a tutorial step would wait for it, and keep its overlay up for the whole match.
    const auto play = [this] {
        const Owner self = this;
        playButton->setEnabled(false);
        // A refusal leaves it disabled: the next update decides afresh whether the match can be played. A player who
        // closes what the button opened, such as the name dialog of a new club, has been refused nothing, and has the
        // button back at once.
        playFn_().then(
            self, [this] { playButton->setEnabled(true); },
            [this](const Err& error) {
                // updatePlayButton decides everything anew instead of just enabling the button,
                // since the match or its turn may have changed while the promise was pending.
                if (error.is(Err::CANCELLED) || error.kind == Err::Kind::cancellation)
                    updatePlayButton();
            });
    };
    playButton->click = {this, play};

    const std::string loading = lang().t("lib.general.loading");
    // It works on the button's own label, so updatePlayButton stops it before writing another
    // text.
    loading_ = std::make_unique<ui::CycleAnimationText>(*playButton->label, loading, loading + "...");
}

void VNextMatch::addCountdowns()
{
    const auto addRow = [this](const std::string& rowName, const std::string& icon, ui::HAlign align) {
        auto row = addChild(theme().createIconLabelImage(theme().texture(icon)));
        row->name = rowName;
        row->setHorizontalAlign(align);
        row->setIconAlign(align);
        row->setW(columnWidth);
        return row;
    };
    start_ = addRow("start", "icons/icon_time", ui::HAlign::center);
    wait_ = addRow("wait", "icons/icon_time", ui::HAlign::right);
    attempts_ = addRow("attempts", "icons/icon_energy", ui::HAlign::left);

    const auto countDown = [this](ui::IconLabel& row) {
        auto timer = std::make_unique<ui::Timer>(row.label);
        timer->formatter = [this](double ms) { return lang().time(ms, true); };
        // The row is held by reference. That is valid because the card owns both, and the timers
        // are declared after the rows and so destroyed first.
        timer->signalUpdate.add(this, [&row] { row.invalidate(); });
        return timer;
    };
    startTimer_ = countDown(*start_);
    waitTimer_ = countDown(*wait_);
    // The price follows the time left, so each tick renews it. Once the wait is over, update
    // fetches the attempt that has come due.
    waitTimer_->signalUpdate.add(this, [this] { updateSkipPrice(); });
    waitTimer_->signalComplete.add(this, [this] { update(); });
}

void VNextMatch::setup(const Setup& setup)
{
    patch(match_, setup.match);
    patch(team_, setup.team);
    patch(league_, setup.league);
    patch(playFn_, setup.playFn);
    patch(teamFn_, setup.teamFn);
    patch(startLabel_, setup.startLabel);
    update();

    showTeam(home_, teamOf(true));
    showTeam(away_, teamOf(false));
    if (league_ && !league_->matchs.empty()) {
        // Steps count from 0 and the shown days from 1: step 4, in a league whose last match has
        // step 13, gives day 5 of 14. The maximum relies on the last match in the list having the
        // highest step.
        const Value day = match_ ? Value(match_->step + 1) : Value("?");
        day_->setText(lang().t("leagues.day", Record{{"day", day}, {"max", league_->matchs.back()->step + 1}}));
    } else {
        day_->setText({});
    }
    attempts_->setVisible(team_ && team_->juniorMatchMax > 1 && league_ && league_->local);
}

std::shared_ptr<Team> VNextMatch::teamOf(bool home) const
{
    const UniqueReference* ids = cmain.creferences.get();
    return !match_ ? nullptr : home ? match_->dom(ids) : match_->ext(ids);
}

void VNextMatch::showTeam(const Side& side, const std::shared_ptr<Team>& team)
{
    side.name->setup({.team = team, .clickFn = teamFn_});
    side.resume->setup({.team = team});
}

void VNextMatch::update()
{
    updateScore();
    const double startDelay = match_ && match_->timed() ? std::max(0.0, match_->startDelay()) : 0;
    startTimer_->setTime(startDelay);
    start_->setVisible(startDelay > 0);
    start_->invalidate();
    updateAttempts();
    updatePlayButton();
}

void VNextMatch::hidePrice()
{
    // Nothing sets it back, so the price stays off for the card's lifetime. updateAttempts then
    // hides the tag and gives its room to the label.
    priced_ = false;
    updateAttempts();
}

void VNextMatch::updateScore()
{
    const bool completed = match_ && match_->completed();
    score_->setVisible(completed);
    score_->setText(completed ? Theme::getScoreText(toInt32(*match_->scoreDom), toInt32(match_->scoreExt.value_or(0)))
                              : "");
    versus_->setVisible(!completed);
}

void VNextMatch::updateAttempts()
{
    // Reading the count first gives back the attempts that are due, which moves the delay on.
    const double count = team_ ? team_->juniorMatchCount() : 0;
    const double delay = team_ ? team_->juniorNextMatchDelay() : 0;
    // The wait shows only when no attempt is left. With 2 of 3 left the next may still be a minute
    // away; the timer then runs unseen, and its end refreshes the count.
    const bool waiting = count == 0 && delay > 0;
    attempts_->setText(team_ ? lang().number(count) + "/" + lang().number(team_->juniorMatchMax) : "");
    attempts_->label->setColor(waiting ? Theme::colorAlert : scene::white);
    waitTimer_->setTime(delay > 0 ? delay : 0);
    wait_->setVisible(waiting);
    wait_->invalidate();
    // The timer and the tag must both be set before updateSkipPrice, which prices the time left on
    // the one and measures the other.
    playButton->tag->setVisible(waiting && priced_);
    updateSkipPrice();
}

void VNextMatch::updateSkipPrice()
{
    playButton->setTextTag(lang().number(Data::current().timeSelling.match(std::max(0.0, waitTimer_->ms()))));
    playButton->label->setWidth(playButton->innerW() - (playButton->tag->visible() ? playButton->tag->w() : 0));
}

void VNextMatch::updatePlayButton()
{
    // A club without a league gets the start button whatever the match is. The return keeps the
    // checks below from hiding it again.
    if (!startLabel_.empty() && playFn_ && team_ && !team_->league) {
        playButton->setVisible(true);
        playButton->setEnabled(true);
        loading_->stop();
        playButton->setTextLabel(startLabel_);
        return;
    }
    const bool onDemand = match_ && !match_->timed();
    // onDemand implies a match, so it has to stand before match_ is read. It also keeps the button
    // off a timed match.
    playButton->setVisible(playFn_ && onDemand && teamOf(true) && teamOf(false) && !match_->completed() &&
                           match_->involves(team_.get()));

    // While the league has another match to play before this one, the button is disabled and shows
    // the loading text. Matches are compared by pointer, so match_ must be the league's own
    // object.
    const bool othersPlayFirst = league_ && onDemand && league_->getNextMatch() != match_;
    playButton->setEnabled(!othersPlayFirst);
    if (othersPlayFirst) {
        loading_->play();
        return;
    }
    loading_->stop();
    playButton->setTextLabel(
        !team_ ? "" : lang().t(team_->lostLastLeagueMatch ? "matches.actions.playAgain" : "matches.actions.playNow"));
}

void VNextMatch::resize(double width, double height)
{
    VContainer::resize(width, height);
    const auto center = [width](DisplayObject& part, double y) { part.setPosition(half(width - getWidth(part)), y); };
    title->setWidth(width);
    center(*field_, title->height());
    // versus_ and score_ share a place, as only one of them is visible at a time. The day hangs
    // from versus_ even when that is hidden, so it does not move when the score appears.
    center(*versus_, field_->y() + 5);
    center(*score_, field_->y() + 5);
    center(*day_, ui::Spacing::below(*versus_, 2 * gap));
    center(*start_, ui::Spacing::below(*day_));
    center(*playButton, ui::Spacing::below(*field_) - 120);
    // Both rows fill the same box, one aligned left and the other right, so they read as a single
    // line above the button.
    for (ui::IconLabel* row : {attempts_.get(), wait_.get()})
        center(*row, playButton->y() - gap - row->h());

    const double left = field_->x() + sideInset, right = ui::Spacing::right(*field_) - sideInset;
    home_.name->setPosition(left, field_->y() + 2 * gap);
    away_.name->setPosition(right - away_.name->w(), home_.name->y());
    home_.resume->setPosition(left, ui::Spacing::below(*home_.name, gap));
    away_.resume->setPosition(right - away_.resume->w(), home_.resume->y());
}

} // namespace fc::game
