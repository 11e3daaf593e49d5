/*
 * Adds a banner with a line of text to the common tile and fits it to the tile's width. The banner
 * is built once and shown or hidden as a whole, while its size and place are set anew on each
 * layout.
 */
#include "game/view/menu/VBankTile.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

VBankTile::VBankTile(CMain& cmain) : VMenuTile(cmain, "green", "bank", "payments.title")
{
    // Kept free at both ends of the banner: the text starts at 40 and is 80 narrower than the
    // image.
    constexpr int ribbonEnd = 40;
    offer_ = content_->add<ui::Container>();
    offer_->name = "offer";
    const auto banner = offer_->addChild(theme().createImage("banner_offer"));
    const auto text = offer_->addChild(theme().createText());
    text->setText(lang().t("lib.payments.packs.available"));
    text->setPosition(ribbonEnd, 15);
    text->setWidth(banner->width() - 2 * ribbonEnd);
}

void VBankTile::layOutContent()
{
    offer_->setWidth(content_->w());
    // Copying the horizontal scale keeps the banner's proportions. The height used on the next
    // line depends on it, so this order matters.
    offer_->setScaleY(offer_->scaleX());
    offer_->setY(content_->h() - offer_->height() - 10);
}

} // namespace fc::game
