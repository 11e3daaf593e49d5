/*
 * Draws a trophy card with the level and the rank on the picture and the month below. The
 * constructor lays out the parts, setData() only exchanges their contents, and setW() centres the
 * card in its cell.
 */
#include "game/view/records/VRecordItem.h"

#include "foundation/utils/TimeUtils.h"
#include "game/controller/GXLang.h"
#include "game/view/common/VRank.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

VRecordItem::VRecordItem(CMain& cmain) : VItem(cmain)
{
    setUseHandCursor(false);
    card_ = add<ui::Container>();
    trophy_ = card_->addChild(theme().createImage("records/league"));
    trophy_->name = "trophy";
    // The layout is measured on this first picture and setData() does not repeat it, so it relies
    // on the textures of other record types having the same size.
    const double middle = half(trophy_->height());

    rank_ = card_->add<VRank>(cmain);
    rank_->setPosition(ui::Spacing::center(*trophy_, *rank_), middle + 25);

    level_ = card_->addChild(theme().createText());
    level_->setWidth(trophy_->width());
    // The level ends at the middle of the trophy, and the rank starts 25 below it.
    level_->setY(middle - level_->height());

    date_ = card_->addChild(theme().createText(theme().textSettingsSmall));
    date_->setWidth(trophy_->width());
    date_->setY(ui::Spacing::below(*trophy_, 10));
}

void VRecordItem::setData(const ClubRecord& record)
{
    // The type is part of the texture's name: "league" gives "records/league".
    trophy_->setTexture(theme().texture("records/" + record.type));
    rank_->setRank(record.position);
    level_->setText(lang().t("teams.attributes.level") + " " + lang().number(record.level));
    date_->setText(TimeUtils::date(record.recordTime, "m/Y"));
}

void VRecordItem::setW(double w)
{
    VItem::setW(w);
    card_->setX(half(w - trophy_->width()));
}

} // namespace fc::game
