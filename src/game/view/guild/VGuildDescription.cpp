/*
 * Presents a guild's profile from top to bottom: name and flag, four lines of facts, a separator,
 * the free text, and the admin buttons at the foot. update() writes the texts and decides which
 * buttons show, then calls layOut(), because a hidden button gives its room to the description.
 * layOut() never reads the guild, so the column can be sized before setup().
 */
#include "game/view/guild/VGuildDescription.h"

#include "game/CMain.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/view/ranking/TeamLabels.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"
#include "ui/text/Text.h"

#include <numbers>

namespace fc::game {

namespace {

constexpr double titleHeight = 70;
constexpr double lineHeight = 44;

} // namespace

VGuildDescription::VGuildDescription(CMain& cmain) : VContainer(cmain)
{
    spacing = theme().defaultSpacing;
    background_ = addChild(theme().createImage("help_background", ScaleGrids::help));
    title_ = addChild(TeamLabels::createCell(theme(), theme().textSettingsBig, 1, titleHeight, ui::HAlign::left));
    flag_ = addChild(TeamLabels::createFlag(cmain, titleHeight));
    // The width of 1 is a placeholder here and in the title; layOut() sets the real one.
    for (auto& line : attributes_)
        line = addChild(TeamLabels::createCell(theme(), theme().textSettingsDefault, 1, lineHeight, ui::HAlign::left));
    separator_ = addChild(theme().createImage("header/header_separator"));
    // A quarter turn lays the image on its side, so its height runs along the column's width. That
    // is why layOut() stretches it with the Y scale.
    separator_->setRotation(-std::numbers::pi / 2);
    description_ = addChild(theme().createText());
    description_->format().horizontalAlign = theme().isRTL ? ui::HAlign::right : ui::HAlign::left;
    description_->format().verticalAlign = ui::VAlign::top;
    requests_ = addChild(theme().createButton(lang().t("lib.guilds.request.list")));
    requests_->name = "guildRequests";
    edit_ = addChild(theme().createButtonMain(lang().t("lib.guilds.edit")));
    edit_->name = "editGuild";
}

void VGuildDescription::setup(const Setup& setup)
{
    guild_ = setup.guild;
    requests_->click = setup.requestsFn;
    edit_->click = setup.editFn;
    update();
}

void VGuildDescription::update()
{
    if (!guild_)
        return;
    title_->setText(guild_->name);
    flag_->setCountry(guild_->country);
    attributes_[0]->setText("ID: " + guild_->ref);
    attributes_[1]->setText(recruitingText());
    attributes_[2]->setText(lang().t("lib.guilds.members") + ": " + lang().number(guild_->membersTotal) + '/' +
                            lang().number(guild_->membersMax));
    attributes_[3]->setText(lang().t("lib.general.points") + ": " + lang().number(guild_->points));
    description_->setText(guild_->description);

    const bool admin = guild_->isAdmin(cmain.gxmember().memberId);
    requests_->setTextLabel(lang().t("lib.guilds.request.list") + " (" + lang().number(guild_->requests.size()) + ')');
    // Needs an admin, a guild that takes requests and at least one request waiting. As an admin
    // also sees the edit button, this one never shows alone.
    requests_->setVisible(admin && guild_->requiresRequest && !guild_->requests.empty());
    edit_->setVisible(admin);
    layOut();
}

std::string VGuildDescription::recruitingText() const
{
    // The first match wins: a guild that requires both a request and points is described by the
    // request alone.
    if (guild_->requiresRequest)
        return lang().t("lib.guilds.recruiting.request");
    if (guild_->requiresInvitation)
        return lang().t("lib.guilds.recruiting.invitation");
    if (isSet(guild_->requiresPoints))
        return lang().t("lib.guilds.recruiting.points") + " (" + lang().number(guild_->requiresPoints) + ')';
    return lang().t("lib.guilds.recruiting.open");
}

void VGuildDescription::setH(double h)
{
    VContainer::setH(h);
    // layOut() reads the width as well, and only a change of height is hooked here, so a new width
    // should be in place first.
    layOut();
}

void VGuildDescription::layOut()
{
    const double left = spacing.paddingL, inner = w() - spacing.paddingH();
    background_->setWidth(w());
    background_->setHeight(h());
    // The flag is placed at the right end before the title, whose width stops one gap short of it.
    flag_->setPosition(left + inner - flag_->width(), spacing.paddingT + half(titleHeight - flag_->height()));
    title_->setPosition(left, spacing.paddingT);
    title_->setWidth(flag_->x() - spacing.gap - left);

    double top = ui::Spacing::below(*title_);
    for (const auto& line : attributes_) {
        // exchange() returns the old top and moves it on by one line: from 100 the lines lie at
        // 100, 144, 188 and 232, and top ends at 276 for the separator.
        line->setPosition(left, std::exchange(top, top + lineHeight));
        line->setWidth(inner);
    }
    // For an inner width of 300 and a texture 600 high, the scale is 0.5.
    separator_->setScaleY(inner / separator_->texture().height());
    separator_->setPosition(left, top + spacing.gap);

    double bottom = h() - spacing.paddingB;
    // Stacks upwards from the foot, the edit button lowest. With bottom at 800, buttons 80 high
    // and a gap of 20, they lie at 720 and 620 and bottom ends at 600. A hidden button is placed
    // too but leaves bottom as it is.
    for (const auto& button : {edit_, requests_}) {
        button->setW(inner);
        button->setPosition(left, bottom - button->h());
        if (button->visible())
            bottom = button->y() - spacing.gap;
    }
    description_->setPosition(left, separator_->y() + spacing.gap);
    description_->setWidth(inner);
    // The text gets what lies between separator and buttons, and at least one line when the column
    // is too short.
    description_->setHeight(std::max(lineHeight, bottom - description_->y()));
}

} // namespace fc::game
