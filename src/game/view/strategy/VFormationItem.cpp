/*
 * Shows a formation as a tilted picture of half a pitch, with its name and a button that is
 * disabled for the formation in play. setData redraws the picture when the name changes, while
 * setW and setH fit the parts to the item. These paths meet in layOutPreview, which depends on the
 * item's width and the button's position.
 */
#include "game/view/strategy/VFormationItem.h"

#include "game/controller/GXLang.h"
#include "game/data/DataMatch.h"
#include "game/data/DataStrategy.h"
#include "game/view/theme/Theme.h"
#include "game/view/utils/VContainer3D.h"
#include "platform/scene/texture/RenderTexture.h"
#include "ui/controls/Button.h"
#include "ui/graphics/TextureGraphics.h"

#include <numbers>

namespace fc::game {

namespace {

constexpr int inset = 10;
constexpr int buttonInset = 7;
constexpr double halfLength = DataMatch::fieldWidth / 2;

/// A disc for each player at the kick-off, with the own goal at the bottom.
scene::Texture drawPlayers(const Formation& formation, double pixelsPerMetre)
{
    ui::TextureGraphics drawing;
    drawing.size(DataMatch::fieldHeight * pixelsPerMetre, halfLength * pixelsPerMetre).shadow(4, 90);
    for (const Point place : formation.kickoff) {
        // The distance from the own goal becomes height: a player at x = 10 is centred 12 metres
        // above the bottom edge.
        const Point center = Point{place.y, halfLength - place.x - 2} * pixelsPerMetre;
        drawing.fill(0xC50C0C).circle(3 * pixelsPerMetre, center.x, center.y).end();
    }
    return drawing.toTexture();
}

} // namespace

VFormationItem::VFormationItem(CMain& cmain, Callback<std::string()> currentFn)
    : VItem(cmain), currentFn_(std::move(currentFn)), frame_(theme().buttonSettings.background->clone())
{
    // This pointer shares ownership of the background but points at its display object, so the
    // child keeps the whole background alive.
    addChild(std::shared_ptr<DisplayObject>(frame_, &frame_->display()));
    preview_ = add<ui::Image>();
    preview_->name = "preview";
    label_ = addChild(theme().createText(theme().textSettingsBig));
    label_->format().horizontalAlign = ui::HAlign::left;
    label_->setPosition(inset, 4);
    select_ = addChild(theme().createButtonMain(lang().t("lib.general.select")));
    select_->name = "select";
    select_->setX(buttonInset);
}

void VFormationItem::setData(const Item& formation)
{
    // The label's old text tells which formation the picture shows, so it must be compared before
    // it is overwritten below. The same name again refreshes just the button and the frame.
    if (label_->text() != formation) {
        preview_->setTexture(drawPreview(formation));
        preview_->readjustSize();
        layOutPreview();
    }
    name = formation;
    label_->setText(formation);
    const bool isCurrent = currentFn_() == formation;
    select_->setEnabled(!isCurrent);
    frame_->setState(isCurrent ? ui::ButtonState::selected : ui::ButtonState::up);
}

scene::Texture VFormationItem::drawPreview(const std::string& formation) const
{
    const auto pitch = std::make_shared<VContainer3D>(cmain);
    const auto grass = pitch->addChild(theme().createImage("field_half"));
    const double pixelsPerMetre = grass->height() / DataMatch::fieldHeight;
    // A quarter turn to the left lifts the image above y = 0, and the shift by its height brings
    // it back down.
    grass->setRotation(-std::numbers::pi / 2);
    grass->setY(grass->height());
    pitch->add<ui::Image>(drawPlayers(DataStrategy::positions(formation), pixelsPerMetre));
    pitch->setPivot(grass->width() / 2, grass->height() - 15 * pixelsPerMetre);
    pitch->setRotationX(-2 * std::numbers::pi / 7);
    // The near edge grows in perspective, and must stay within the picture.
    pitch->setScale(0.8);
    // The pivot lies 15 metres above the near edge. Placing it at its own coordinates keeps that
    // line where it was, so that the tilt and the scale work around it.
    pitch->setPosition(pitch->pivotX(), pitch->pivotY());

    scene::RenderTexture picture(grass->width(), grass->height());
    picture.draw(*pitch);
    return picture.texture();
}

void VFormationItem::setW(double w)
{
    VItem::setW(w);
    frame_->display().setWidth(w);
    label_->setWidth(w - 2 * inset);
    select_->setW(w - 2 * buttonInset);
    layOutPreview();
}

void VFormationItem::setH(double h)
{
    VItem::setH(h);
    frame_->display().setHeight(h);
    // layOutPreview reads the button's y, so the button has to move first.
    select_->setY(h - 5 - select_->h());
    layOutPreview();
}

void VFormationItem::layOutPreview()
{
    // The item may be sized before its first setData, when there is no picture to fit.
    if (!preview_->texture())
        return;
    preview_->setScale(1);
    // The reset to 1 makes width() that of the unscaled picture. In an item 220 wide, a picture
    // 400 wide gets scale 0.5; its lower edge then reaches 5 pixels below the button's top.
    preview_->setScale((w() - 2 * inset) / preview_->width());
    preview_->setPosition(inset, select_->y() + 5 - preview_->height());
}

} // namespace fc::game
