/*
 * Stacks an optional picture and a text on a framed background. setup() changes just the parts it
 * is given. setH() puts the text under the picture as setW() has scaled it, so the width has to be
 * set before the height.
 */
#include "game/view/help/VHelp.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

VHelp::VHelp(CMain& cmain)
    : VContainer(cmain),
      background_(addChild(theme().createImage("help_background", ScaleGrids::help))),
      image_(add<ui::Image>()),
      label_(addChild(theme().createText()))
{
    name = "help";
    spacing.setPadding(10);
    image_->setVisible(false);
    label_->format().horizontalAlign = theme().isRTL ? ui::HAlign::right : ui::HAlign::left;
    label_->format().verticalAlign = ui::VAlign::top;
}

void VHelp::setup(const Setup& setup)
{
    if (setup.icon) {
        image_->setTexture(setup.icon->empty() ? scene::Texture() : theme().texture("help/help_" + *setup.icon, "ui2"));
        image_->readjustSize();
        image_->setVisible(static_cast<bool>(image_->texture()));
        // The picture's size and visibility decide where the text starts, so the column is laid
        // out again at its present size.
        resize(w(), h());
    }
    if (setup.key)
        setText(lang().t("help." + *setup.key));
}

const std::string& VHelp::text() const
{
    return label_->text();
}

void VHelp::setText(const std::string& text)
{
    label_->setText(text);
}

void VHelp::setW(double w)
{
    VContainer::setW(w);
    background_->setWidth(w);
    // A column narrowed beside what covers the page's right edge shrinks its picture with it.
    image_->setScale(1);
    // Measured at scale 1, so that a column that widens again gets its full picture back. A
    // picture of 400 in a column of 300 is scaled to 0.75; a narrower one is never enlarged.
    if (image_->width() > w)
        image_->setScale(w / image_->width());
    image_->setX(half(w - image_->width()));
    label_->setX(spacing.paddingL);
    label_->setWidth(w - spacing.paddingH());
}

void VHelp::setH(double h)
{
    VContainer::setH(h);
    background_->setHeight(h);
    image_->setY(spacing.paddingT);
    label_->setY(image_->visible() ? ui::Spacing::below(*image_) : spacing.paddingT);
    // What is left between the label's top and the bottom padding, hence after setY().
    label_->setHeight(h - spacing.paddingB - label_->y());
}

} // namespace fc::game
