/*
 * Sets a team's name above its guild's, beside a flag as tall as the two lines allow. The
 * constructor measures the texts to size the flag, setup and update fill in the team, and setW
 * does the horizontal layout for both directions.
 */
#include "game/view/team/VTeamName.h"

#include "foundation/records/MiniGameGuild.h"
#include "foundation/utils/Patch.h"
#include "game/controller/GXLang.h"
#include "game/model/team/Team.h"
#include "game/view/common/VFlag.h"
#include "game/view/theme/Theme.h"
#include "ui/text/Text.h"

namespace fc::game {

namespace {

constexpr int textWidth = 400;
/// Above and below the flag.
constexpr int flagInset = 5;
constexpr int flagGap = 12;

} // namespace

VTeamName::VTeamName(CMain& cmain) : VContainer(cmain)
{
    flag_ = add<VFlag>(cmain);
    name_ = addChild(theme().createText(theme().textSettingsBigger));
    name_->setWordWrap(false);
    guild_ = addChild(theme().createText());
    guild_->setY(name_->height());

    flag_->setY(flagInset);
    // Lines of 50 and 40 leave 80 for the flag, so a flag 160 high gets scale 0.5. This comes
    // before setW, which needs the scaled width.
    flag_->setScale((name_->height() + guild_->height() - 2 * flagInset) / flag_->height());
    // The gap comes out of the text's share, which leaves 388 of the 400 for the lines.
    setW(flag_->width() + textWidth);
    // The handler reads the team at the time of the click, so a later setup needs no new listener.
    touch_.click = {this, [this] {
                        if (team_)
                            clickFn_(team_);
                    }};
}

void VTeamName::setup(const Setup& setup)
{
    patch(team_, setup.team);
    patch(clickFn_, setup.clickFn);
    update();
}

void VTeamName::update()
{
    setUseHandCursor(clickFn_ && team_);
    flag_->setCountry(team_ ? team_->country : "");
    name_->setText(team_ ? team_->name : "?");
    name_->setColor(team_ && team_->own() ? Theme::colorMe : scene::white);
    guild_->setText(team_ && team_->guild ? team_->guild->name : lang().t("lib.guilds.none"));
}

void VTeamName::setW(double w)
{
    VContainer::setW(w);
    const double flagRoom = flag_->width() + flagGap;
    flag_->setX(mirrored_ ? w - flag_->width() : 0);
    for (ui::Text* text : {name_.get(), guild_.get()}) {
        text->setX(mirrored_ ? 0 : flagRoom);
        text->setWidth(w - flagRoom);
        text->format().horizontalAlign = mirrored_ ? ui::HAlign::right : ui::HAlign::left;
    }
}

double VTeamName::textRight() const
{
    // Both lines start at the same x, so the name's serves for the guild's too.
    return name_->x() + std::max(name_->textBounds().right(), guild_->textBounds().right());
}

void VTeamName::setHorizontalAlign(ui::HAlign align)
{
    // Any alignment other than right puts the flag on the left. Setting the present width again
    // applies the new side.
    mirrored_ = align == ui::HAlign::right;
    setW(w());
}

} // namespace fc::game
