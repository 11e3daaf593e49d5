/*
 * Dresses the base card with the theme's background, picture, texts and price button. The
 * constructor fixes the heights of the card and the button, and placeTexts() gives the picture the
 * room left between the bonus and the button. A subclass can lower pictureScale_ or extend
 * placeTexts().
 */
#include "game/view/shop/VPaymentItemRenderer.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/ButtonBackgroundImage.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

namespace {

constexpr double priceHeight = 90;
constexpr double textsTop = 15;
constexpr int partsGap = 5;

} // namespace

// The ViewContext base is built second, so the arguments of the first base read the language
// through temporary contexts.
VPaymentItemRenderer::VPaymentItemRenderer(CMain& cmain)
    : VMiniGamePaymentItemRenderer(ViewContext(cmain).lang().t("general.premium"),
                                   ViewContext(cmain).lang().t("lib.payments.free"),
                                   [this](const multiplatform::PaymentItem& shown, int index) {
                                       // theme() comes from the ViewContext base, so this can run
                                       // only once that base is built.
                                       return theme().getPaymentItemTexture(shown, index);
                                   }),
      ViewContext(cmain)
{
    addBackground(std::make_shared<ui::ButtonBackgroundImage>(theme().texture("payment/item_background", "ui2")));
    iconInLayout = false;
    addIconImage(theme().texture("payment/premium_1", "ui2"));
    addItemText(theme().createText());
    addBonusText(theme().createText());
    bonus->setColor(Theme::colorMe);
    addPriceButton(theme().createButtonMain("?"));
    priceButton->setH(priceHeight);
    setH(theme().paymentItemHeight);
}

void VPaymentItemRenderer::placeTexts()
{
    item->setPosition(innerL(), textsTop);
    item->setWidth(innerW());
    bonus->setPosition(innerL(), ui::Spacing::below(*item, partsGap));
    bonus->setWidth(innerW());

    priceButton->setW(w() - 6);
    priceButton->setPosition(half(w() - priceButton->w()), h() - partsGap - priceButton->h());

    // At least 1, so that a low card never scales the picture to a zero or negative height.
    const double top = ui::Spacing::below(*bonus), room = std::max(1.0, priceButton->y() - top);
    iconImage()->scaleInBounds(innerW(), room);
    // The smaller scale counts: with a limit of 0.75, a fit of 0.9 becomes 0.75 and one of 0.6
    // stays.
    icon->setScale(std::min(icon->scaleX(), pictureScale_));
    icon->setPosition(half(w() - icon->width()), top + half(room - icon->height()));
}

} // namespace fc::game
