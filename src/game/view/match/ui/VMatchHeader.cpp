/*
 * Shows the state of a match in a bar and hands its two buttons to the callbacks given in setup().
 * update() reads the time and the scores afresh from the match, so nobody has to report a change.
 * resize() places the fixed parts first and then gives the team names the room left between them.
 */
#include "game/view/match/ui/VMatchHeader.h"

#include "foundation/utils/StringUtils.h"
#include "game/CMain.h"
#include "game/controller/GXLang.h"
#include "game/model/match/Match.h"
#include "game/view/match/ui/MatchButton.h"
#include "game/view/team/VTeamName.h"
#include "minigames/MiniGameDisplay.h"

namespace fc::game {
namespace {

constexpr double buttonHeight = 60;
constexpr double boxWidth = 200;
constexpr double nameScale = 0.6;

std::string clockText(double seconds)
{
    // Minutes run on past an hour: 125.7 seconds give 02:05, and 3700 give 61:40.
    return StringUtils::padNumber(std::floor(seconds / 60), 2) + ':' +
           StringUtils::padNumber(std::floor(std::fmod(seconds, 60)), 2);
}

} // namespace

VMatchHeader::VMatchHeader(CMain& cmain) : VContainer(cmain)
{
    spacing = theme().headerSpacing;

    background_ = addChild(theme().createImage("header/header_background"));
    background_->setHeight(barHeight);
    for (auto* separator : {&separatorLeft_, &separatorRight_}) {
        *separator = addChild(theme().createImage("header/header_separator"));
        (*separator)->setScaleY(background_->scaleY());
    }

    clock_ = addChild(createMatchButton(theme(), "clock", clockText(0), {boxWidth, buttonHeight}));
    // The clock is a button only for its looks, and takes no touches.
    clock_->setTouchable(false);
    pauseButton = addChild(createMatchButton(theme(), "pause", "II", {buttonHeight, buttonHeight}));
    finishButton_ = addChild(theme().createButtonCancel(lang().t("matches.actions.finish")));
    finishButton_->name = "finish";
    finishButton_->resize(boxWidth, buttonHeight);

    ui::TextSettings big = theme().textSettingsBitmap;
    big.size = theme().textSettingsBig.size;
    big.height = theme().textSettingsBig.height;
    // The text is as wide as the box that resize() centres, so the score stays in the middle
    // whatever its digits.
    big.width = boxWidth;
    score_ = addChild(theme().createText(big));
    score_->name = "score";

    // Each name is aligned towards the score, so that both stand next to it however short they
    // are.
    home_ = addTeamName(ui::HAlign::right);
    away_ = addTeamName(ui::HAlign::left);
    setUpdateInterval(0.1);
}

std::shared_ptr<VTeamName> VMatchHeader::addTeamName(ui::HAlign align)
{
    auto teamName = add<VTeamName>(cmain);
    teamName->setScale(nameScale);
    teamName->setHorizontalAlign(align);
    return teamName;
}

// The match may be null: the names then get no team, and update() leaves the clock and the score
// as they were.
void VMatchHeader::setup(const Setup& setup)
{
    match_ = setup.match;
    home_->setup({.team = match_ ? match_->dom() : nullptr});
    away_->setup({.team = match_ ? match_->ext() : nullptr});
    pauseButton->click = setup.pauseFn;
    finishButton_->click = setup.finishFn;
    update();
}

// The clock shows match time multiplied by timeScale: at a scale of 60, 30 match seconds read
// 30:00.
void VMatchHeader::update()
{
    if (!match_)
        return;
    // The last step runs a little past the end.
    clock_->setTextLabel(clockText(match_->over() ? std::round(match_->duration * match_->timeScale)
                                                  : match_->time * match_->timeScale));
    score_->setText(Theme::getScoreText(match_->scores[0], match_->scores[1]));
}

void VMatchHeader::resize(double width, double height)
{
    VContainer::resize(width, height);
    background_->setWidth(width);

    // The safe area moves only the outermost parts inwards. The background still spans the full
    // width, and the score is centred on it.
    const ui::Spacing& safeArea = cmain.display->spacing;
    clock_->setX(spacing.spacingL() + safeArea.spacingL());
    pauseButton->setX(ui::Spacing::right(*clock_, spacing.gap));
    finishButton_->setX(width - spacing.spacingR() - safeArea.spacingR() - finishButton_->w());
    score_->setX(half(width - boxWidth));
    separatorLeft_->setX(score_->x() - separatorLeft_->width());
    separatorRight_->setX(score_->x() + boxWidth);

    for (DisplayObject* part :
         std::initializer_list<DisplayObject*>{clock_.get(), pauseButton.get(), finishButton_.get(), score_.get(),
                                               separatorLeft_.get(), separatorRight_.get()})
        part->setY(half(height - getHeight(*part)));
    // This comes last, since the names are fitted between the pause button and the separators
    // placed above.
    layOutTeams();
}

void VMatchHeader::layOutTeams()
{
    const double left = ui::Spacing::right(*pauseButton, spacing.gap);
    const double room = separatorLeft_->x() - spacing.gap - left;
    // The width is set in the name's own units, before its scale: a room of 180 needs a width of
    // 300, which is drawn as 180. The away name gets the same room, so the two sides match.
    home_->setW(room / nameScale);
    home_->setX(left);
    away_->setW(room / nameScale);
    away_->setX(ui::Spacing::right(*separatorRight_, spacing.gap));
}

} // namespace fc::game
