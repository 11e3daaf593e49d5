/*
 * Shows either a summary of the guild or a button for joining one, both placed along the bottom of
 * the tile's content. The parts are built once, setup chooses between them and fills in the texts,
 * and layOutContent fits them whenever the tile's width is set.
 */
#include "game/view/menu/VGuildTile.h"

#include "game/controller/GXLang.h"
#include "game/view/common/VFlag.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"

namespace fc::game {

namespace {

constexpr int summaryHeight = 106;
constexpr int summaryInset = 10;

} // namespace

VGuildTile::VGuildTile(CMain& cmain) : VMenuTile(cmain, "pink", "guild", "guilds.title")
{
    summary_ = content_->add<ui::Container>();
    // Has to stay the first child of the summary, as layOutContent finds it by index 0. One unit
    // wide until it is stretched there.
    summary_->add<scene::Quad>(1, summaryHeight, scene::black)->setAlpha(0.5);
    flag_ = summary_->add<VFlag>(cmain);
    flag_->setPosition(summaryInset, half(summaryHeight - flag_->height()));
    // addLine puts the line into the tile's content, and addChild then moves it into the summary,
    // so its position is set again relative to that.
    name_ = summary_->addChild(addLine(theme().textSettingsBig));
    name_->setPosition(ui::Spacing::right(*flag_, summaryInset), summaryInset);
    members_ = summary_->addChild(addLine(theme().textSettingsDefault));
    members_->setPosition(name_->x(), ui::Spacing::below(*name_));

    join_ = content_->addChild(theme().createButtonColor("yellow", lang().t("lib.guilds.join")));
    join_->resize(300, 80);
}

void VGuildTile::setup(const MiniGameGuild* guild)
{
    summary_->setVisible(guild != nullptr);
    join_->setVisible(!guild);
    // The summary is hidden by now, so its old texts can stay.
    if (!guild)
        return;
    flag_->setCountry(guild->country);
    name_->setText(guild->name);
    members_->setText(lang().t("lib.guilds.members") + ": " + lang().number(guild->membersTotal) + "/" +
                      lang().number(guild->membersMax));
}

void VGuildTile::layOutContent()
{
    summary_->setY(content_->h() - summaryHeight);
    summary_->getChildAt(0)->setWidth(content_->w());
    // Each line ends 10 before the right edge: in a content 400 wide, a line at x 100 gets 290.
    for (ui::Text* line : {name_.get(), members_.get()})
        line->setWidth(content_->w() - line->x() - summaryInset);
    join_->setPosition(half(content_->w() - join_->w()), content_->h() - join_->h() - summaryInset);
}

} // namespace fc::game
