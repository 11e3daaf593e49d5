/*
 * Shows either a guild member or, when its item is null, the headings of the same columns. The
 * player's own row has its name in a colour of its own.
 */
#include "game/view/guild/VGuildMemberItem.h"

#include "game/CMain.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/view/common/VFlag.h"
#include "game/view/theme/Theme.h"
#include "ui/text/Text.h"

namespace fc::game {

VGuildMemberItem::VGuildMemberItem(CMain& cmain) : VListItem(cmain)
{
    columnsWidth = 250;
    rights_ = addColumn();
    donations_ = addColumn();
    points_ = addColumn(ui::HAlign::right);
}

void VGuildMemberItem::setData(const Item& member)
{
    VListItem::setData(member);
    name = "member." + (member ? member->memberId : "");
    // Flag and name colour are set for both kinds before the header branches off, so nothing
    // remains from what the row showed earlier.
    flag_->setVisible(member != nullptr);
    name_->setColor(member && member->memberId == cmain.gxmember().memberId ? Theme::colorMe : scene::white);
    if (!member)
        return showHeader();

    flag_->setCountry(member->country);
    name_->setText(member->pseudo);
    // The number completes the text key: rights of 2 look up "lib.guilds.rights.2".
    rights_->setText(lang().t("lib.guilds.rights." + std::to_string(member->rights)));
    // Sent before received; the header's two words keep to this order.
    donations_->setText(lang().number(member->sent) + '/' + lang().number(member->received));
    points_->setText(lang().number(member->points));
}

void VGuildMemberItem::showHeader()
{
    name_->setText(lang().t("lib.general.name"));
    rights_->setText(lang().t("lib.guilds.rights"));
    // In the order of the figures below.
    donations_->setText(lang().t("guilds.actions.give") + '/' + lang().t("guilds.actions.ask"));
    points_->setText(lang().t("lib.general.points"));
}

} // namespace fc::game
