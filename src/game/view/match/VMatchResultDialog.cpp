/*
 * Shows how a match ended, in a dialog that is built once and can be filled again. init creates
 * the parts; setup then decides what is visible, fills in the match and the reward, and sizes the
 * dialog last. That order matters because resize reads the visibility and the picture sizes the
 * earlier steps leave behind. The outcome title also moves the inner top edge, so the picture and
 * the names hang from its height.
 */
#include "game/view/match/VMatchResultDialog.h"

#include "game/CMain.h"
#include "game/controller/CAssets.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"
#include "game/view/common/VReward.h"
#include "game/view/team/VTeamName.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"

namespace fc::game {
namespace {

constexpr int leagueMatchType = 1;
constexpr double nameWidth = 450;
constexpr double nameInset = 20;
constexpr double rewardHeight = 60;
constexpr int warningHeight = 40;

} // namespace

void VMatchResultDialog::init()
{
    VDialog::init();
    name = "matchResult";
    image_ = add<ui::Image>(assets().page("match_result"));
    titleImage_ = add<ui::Image>();
    titleImage_->name = "outcome";

    ui::TextSettings huge = theme().textSettingsBitmap;
    huge.size = huge.height = 150;
    huge.width = 500;
    scores_ = addChild(theme().createText(huge));
    scores_->name = "score";

    domTeamName_ = addTeamName(ui::HAlign::left);
    extTeamName_ = addTeamName(ui::HAlign::right);

    vreward_ = add<VReward>(cmain());
    vreward_->layout->gap = 10;
    vreward_->layout->horizontalAlign = ui::HAlign::center;

    // Red cannot be read on the dialog's blue.
    warningPlate_ = add<scene::Quad>(1, warningHeight, 0xFFF3D6);
    ui::TextSettings red = theme().distanceFieldSettingsBlack;
    red.height = warningHeight;
    warning_ = addChild(theme().createText(red));
    warning_->format().color = 0xFF0000;
    warning_->name = "warning";
    warning_->setText(lang().t("help.improveTeam"));

    const auto okButton = theme().createButtonMain(lang().t("lib.general.continue"));
    okButton->name = "continue";
    okButton->resize(400, 100);
    okButton->click = {this, [this] { hide(); }};
    addButton(okButton);
}

std::shared_ptr<VTeamName> VMatchResultDialog::addTeamName(ui::HAlign align)
{
    auto teamName = add<VTeamName>(cmain());
    teamName->setHorizontalAlign(align);
    teamName->setW(nameWidth);
    return teamName;
}

void VMatchResultDialog::setup(const Setup& setup)
{
    warning_->setVisible(setup.match && needsBetterTeam(*setup.match));
    warningPlate_->setVisible(warning_->visible());
    // Without a match the title, score and names keep what they last showed.
    if (setup.match)
        showMatch(*setup.match);
    vreward_->setup({.reward = setup.reward.value_or(Reward())});
    vreward_->setVisible(setup.reward.has_value());
    // Comes last, since the height and the layout depend on the visibility set above. With both a
    // reward and the warning the height is 720 + 60 + 40 = 820.
    resize(1070, 720 + (setup.reward ? rewardHeight : 0) + (warning_->visible() ? warningHeight : 0));
}

void VMatchResultDialog::showMatch(const Match& match)
{
    const UniqueReference* ids = cmain().creferences.get();
    // Equality is tested before the winner, so a draw is never titled a defeat. Two missing scores
    // are equal too, and read as a draw at 0 each.
    titleImage_->setTexture(assets().ui(match.scoreDom == match.scoreExt ? "draw"
                                        : match.won(ids)                 ? "victory"
                                                                         : "defeat"));
    // The outcome pictures may differ in size, so the new size is taken before the pivot goes to
    // the top middle. That pivot lets resize centre the title by x alone.
    titleImage_->readjustSize();
    titleImage_->alignPivot(0.5, 0);

    scores_->setText(Theme::getScoreText(toInt32(match.scoreDom.value_or(0)), toInt32(match.scoreExt.value_or(0))));
    domTeamName_->setup({.team = match.dom(ids)});
    extTeamName_->setup({.team = match.ext(ids)});
}

bool VMatchResultDialog::needsBetterTeam(const Match& match) const
{
    const UniqueReference* ids = cmain().creferences.get();
    const auto home = match.dom(ids);
    const auto& own = cmain().gxmember().team;
    // All of it must hold: a league match not won, a home club whose league is not junior, and an
    // own club in a local league. Each pointer is checked before it is followed, as a club or its
    // league may be missing.
    return match.type == leagueMatchType && !match.won(ids) && home && home->league && !home->league->junior && own &&
           own->league && own->league->local;
}

double VMatchResultDialog::innerT() const
{
    // titleImage_ is null until init adds it, so the base class answers any earlier call.
    return titleImage_ ? titleImage_->y() + titleImage_->height() : VDialog::innerT();
}

void VMatchResultDialog::resize(double width, double height)
{
    VDialog::resize(width, height);
    titleImage_->setX(half(width));
    image_->setPosition(half(width - image_->width()), innerT());
    scores_->setPosition(half(width - scores_->width()), image_->y() + half(image_->height() - scores_->height()));
    domTeamName_->setPosition(innerL() + nameInset, innerT() + nameInset);
    // The position is that of the left edge, so the box of 450 ends 20 short of the inner right
    // edge.
    extTeamName_->setPosition(innerR() - nameInset - nameWidth, innerT() + nameInset);

    vreward_->setPosition(innerL(), ui::Spacing::below(*image_, 10));
    vreward_->setW(innerW());
    // Without a reward the dialog has no room for the row, so the warning takes its place.
    warning_->setPosition(innerL(), vreward_->y() + (vreward_->visible() ? 55 : 0));
    warning_->setWidth(innerW());
    warningPlate_->setPosition(warning_->x(), warning_->y());
    warningPlate_->setWidth(innerW());
}

} // namespace fc::game
