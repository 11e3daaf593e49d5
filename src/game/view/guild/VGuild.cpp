/*
 * Shows a guild's profile in a side column, its members in a list and a centred row of buttons
 * below. setup() stores the guild and hands out the callbacks, then update() derives everything
 * visible from that guild and the player's own, so it can be called again whenever either changes.
 * Button visibility changes the width of their row, so both update() and resize() lay it out.
 */
#include "game/view/guild/VGuild.h"

#include "game/CMain.h"
#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"
#include "ui/layouts/LayoutHorizontal.h"
#include "ui/text/Text.h"

namespace fc::game {

namespace {

constexpr double buttonHeight = 100;

} // namespace

VGuild::VGuild(CMain& cmain) : VPage(cmain)
{
    name = "guild";
    addBackground(assets().page("match"));
    addColumn(description_ = std::make_shared<VGuildDescription>(cmain));
    title_ = addChild(theme().createText(theme().textSettingsBigger));
    title_->format().horizontalAlign = ui::HAlign::left;
    list_ = addChild(theme().createInfiniteList<VGuildMemberItem>());
    list_->signalClick.add(this, [this] {
        // No selection and the header row, whose item is null, both end up as a null member here,
        // so neither calls memberFn_.
        if (const auto member = list_->selectedItem().value_or(nullptr))
            memberFn_(*member);
    });

    buttons_ = add<ui::Container>();
    buttons_->setLayout<ui::LayoutHorizontal>(spacing.gap);
    ranking_ = addButton(
        theme().createButtonColor("blue", lang().t("lib.guilds.ranking.title"), theme().texture("ranks/rank_gold")),
        "guildRanking");
    join_ = addButton(theme().createButtonMain(lang().t("lib.guilds.join")), "joinGuild");
    request_ = addButton(theme().createButtonMain(lang().t("lib.guilds.request")), "requestGuild");
    leave_ = addButton(theme().createButtonCancel(lang().t("lib.guilds.leave")), "leaveGuild");
}

std::shared_ptr<ui::Button> VGuild::addButton(std::shared_ptr<ui::Button> button, std::string buttonName)
{
    button->name = std::move(buttonName);
    // Equal sizes for all four; layOutButtons() relies on this height to place the row.
    button->resize(400, buttonHeight);
    return buttons_->addChild(std::move(button));
}

void VGuild::setup(const Setup& setup)
{
    guild_ = setup.guild;
    memberFn_ = setup.memberFn;
    ranking_->click = setup.rankingFn;
    join_->click = setup.joinFn;
    request_->click = setup.requestFn;
    leave_->click = setup.leaveFn;
    description_->setup({.guild = guild_, .requestsFn = setup.requestsFn, .editFn = setup.editFn});
    // Drops the rows of the guild shown before, so that update() starts from an empty list.
    list_->setItems({});
    update();
}

void VGuild::update()
{
    if (!guild_)
        return;
    const auto& own = cmain.gxmember().guild;
    // By id: the player's guild read again is a new record of the guild that the page shows.
    const bool mine = own && own->guildId == guild_->guildId;
    title_->setText(guild_->name);
    description_->update();
    list_->replaceItems(insertHeader(guild_->members));

    // The four buttons depend on membership: in this guild the player sees ranking and leave,
    // without a guild perhaps join or request, and as a member of another guild none.
    ranking_->setVisible(mine);
    leave_->setVisible(mine);
    // An invitation is enough to join, even where others must send a request.
    join_->setVisible(!own && (guild_->invited || guild_->isOpen()));
    // A full guild, say 50 of 50, still shows the button but disabled.
    join_->setEnabled(guild_->membersTotal < guild_->membersMax);
    request_->setVisible(!own && !guild_->invited && guild_->requiresRequest);
    layOutButtons();
}

void VGuild::resize(double width, double height)
{
    VPage::resize(width, height);
    layOutColumn(description_.get());
    // Has to come before the list is sized, since the list ends one gap above the buttons. With
    // buttons at 900, a gap of 20 and the list at 120, it is 760 high.
    layOutButtons();
    title_->setPosition(spacing.paddingL, spacing.paddingT);
    title_->setWidth(width - spacing.paddingH());
    list_->setPosition(spacing.paddingL, ui::Spacing::below(*title_));
    list_->resize(width - spacing.paddingH(), buttons_->y() - spacing.gap - list_->y());
}

void VGuild::layOutButtons()
{
    // The row's width is read just below, so the layout must first take in which buttons are
    // visible.
    buttons_->layout->update(true);
    buttons_->setPosition(spacing.paddingL + half(w() - spacing.paddingH() - buttons_->w()),
                          h() - spacing.paddingB - buttonHeight);
}

} // namespace fc::game
