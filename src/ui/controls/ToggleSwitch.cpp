/*
 * Slides a strip holding a knob and two labels behind a mask the size of the switch. The selection
 * decides where the strip rests: setSelected moves it there with a tween, while setW puts it there
 * at once. A tap flips the selection and then calls `click`.
 */
#include "ui/controls/ToggleSwitch.h"

#include "platform/scene/Quad.h"

namespace fc::ui {

namespace {
constexpr double slideTime = 0.1;
}

ToggleSwitch::ToggleSwitch() : content_(add<Container>())
{
    setMask(std::make_shared<scene::Quad>(1, 1));
    setUseHandCursor(true);
    touchListener_.click = {this, [this] { onClick(); }};
}

void ToggleSwitch::addBackground(std::shared_ptr<DisplayObject> newBackground)
{
    background = std::move(newBackground);
    addChildAt(background, 0);
}

void ToggleSwitch::addButton(std::shared_ptr<Button> knob)
{
    button = content_->addChild(std::move(knob));
}

void ToggleSwitch::addLabelOn(std::shared_ptr<Text> label)
{
    labelOn = content_->addChild(std::move(label));
}

void ToggleSwitch::addLabelOff(std::shared_ptr<Text> label)
{
    labelOff = content_->addChild(std::move(label));
}

void ToggleSwitch::setSelected(bool selected)
{
    selected_ = selected;
    // An earlier slide must end first, or two tweens would move the same x towards different
    // places.
    stopSlide();
    slide_ = Tween::to(slideTime, prop::x(*content_, restingX()));
}

void ToggleSwitch::setEnabled(bool enabled)
{
    enabled_ = enabled;
    setUseHandCursor(enabled);
    if (button)
        button->setEnabled(enabled);
}

void ToggleSwitch::setW(double w)
{
    Container::setW(w);
    // The strip is wider than the switch by the distance the knob can travel. For a width of 100
    // and a knob of 40, travel is 60 and the strip 160: labelOn covers 0 to 60, the knob 60 to 100
    // and labelOff 100 to 160. Selected, the strip rests at -60, which brings the knob to the left
    // end.
    const double travel = w - (button ? button->w() : 0);
    mask()->setWidth(w);
    content_->setW(w + travel);
    if (background)
        background->setWidth(w);
    if (button)
        button->setX(travel);
    if (labelOn) {
        labelOn->setWidth(travel);
        labelOn->setX(0);
    }
    if (labelOff) {
        labelOff->setWidth(travel);
        labelOff->setX(w);
    }
    // A running slide still aims at the resting place of the old width, so it is stopped before
    // the strip is placed.
    stopSlide();
    content_->setX(restingX());
}

void ToggleSwitch::setH(double h)
{
    Container::setH(h);
    mask()->setHeight(h);
    content_->setH(h);
    if (background)
        background->setHeight(h);
    // Centres the knob and the labels alike, so they must have been added by now.
    for (const auto& part : content_->children())
        part->setY(half(h - getHeight(*part)));
}

void ToggleSwitch::onClick()
{
    // Being disabled blocks taps, while setSelected still works from code.
    if (!enabled_)
        return;
    setSelected(!selected_);
    click();
}

void ToggleSwitch::stopSlide()
{
    if (slide_)
        slide_->kill();
}

void ToggleSwitch::dispose()
{
    // The slide moves content_, so it ends before the display tree is disposed.
    stopSlide();
    touchListener_.dispose();
    Container::dispose();
}

} // namespace fc::ui
