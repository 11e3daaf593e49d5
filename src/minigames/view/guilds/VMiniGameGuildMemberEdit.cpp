/*
 * Offers the rights levels that may be given to one guild member, with an explanation, a kick
 * button and a submit button. The constructor only builds the controls; setup brings the levels,
 * the member and both callbacks, and has to run before a click can do its work.
 */
#include "minigames/view/guilds/VMiniGameGuildMemberEdit.h"

#include "minigames/MiniGame.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "ui/controls/Select.h"
#include "ui/layouts/LayoutHorizontal.h"
#include "ui/layouts/LayoutVertical.h"
#include "ui/text/Text.h"

namespace fc::minigames {
namespace {

constexpr int rowGap = 40;
constexpr int buttonGap = 20;

} // namespace

VMiniGameGuildMemberEdit::VMiniGameGuildMemberEdit(MiniGame& game) : VMiniGameView(game)
{
    const Lang& lang = *game.lang;
    setLayout<ui::LayoutVertical>(rowGap);

    rights_ = addChild(theme.createSelect());
    rights_->name = "rights";
    rights_->setValue(0);
    // The level is part of the key: 2 looks up "lib.guilds.rights.2".
    rights_->setFormatText(
        {this, [&lang](const Value& level) { return lang.t("lib.guilds.rights." + level.toText()); }});

    rightsText_ = addChild(theme.createText());
    rightsText_->format().horizontalAlign = theme.isRTL ? ui::HAlign::right : ui::HAlign::left;
    rightsText_->setText(lang.t("lib.guilds.rights.details"));

    options_ = add<ui::Container>();
    options_->setLayout<ui::LayoutHorizontal>(buttonGap);
    kick_ = options_->addChild(theme.createButtonCancel(lang.t("lib.guilds.kick")));
    kick_->name = "kick";
    submit_ = options_->addChild(theme.createButtonMain(lang.t("lib.general.submit")));
    submit_->name = "submit";
}

void VMiniGameGuildMemberEdit::setup(const Setup& setup)
{
    Value::List levels;
    // The bound is included: a rightsMax of 2 offers 0, 1 and 2, and a rightsMax of 0 still offers
    // 0.
    for (unsigned level = 0; level <= setup.rightsMax; ++level)
        levels.emplace_back(level);
    rights_->setValues(std::move(levels));
    rights_->setValue(setup.member->rights);

    // Players cannot kick themselves.
    kick_->setEnabled(setup.member->memberId != game.member->me->memberId);
    kick_->click = setup.kickFn;
    // The callback is copied, because setup is only a reference and may be gone by the time of the
    // click. The level is read at the click, so it is the one then selected.
    submit_->click = {this, [this, submitFn = setup.submitFn] { return submitFn(rights_->value().toInt()); }};
}

void VMiniGameGuildMemberEdit::resize(double width, double height)
{
    VMiniGameView::resize(width, height);
    rights_->setW(width);
    kick_->setW(half(width - buttonGap));
    submit_->setW(half(width - buttonGap));
    // Laid out before its height is used for the explanation below.
    options_->layout->update(true);
    // The explanation shrinks to the room that is left, so that no language pushes the buttons out of the dialog.
    rightsText_->setWidth(width);
    // Three rows make two gaps: a height of 600 with a select and buttons of 80 each leaves 600 -
    // 160 - 80 = 360. The floor of 1 keeps a small dialog from giving zero or a negative height.
    rightsText_->setHeight(std::max(1.0, height - rights_->h() - options_->h() - 2 * rowGap));
    layout->update();
}

} // namespace fc::minigames
