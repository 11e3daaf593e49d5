/*
 * Lays out the optional parts around an inner box and turns touches into clicks. setW() and setH()
 * place the parts, with the icon's room taken from the label's side. Touches change the look
 * through setState(), while enabled_ decides whether they count. onClick() runs the action and
 * then disables the button until the action's promise and the minimum time are over, a wait that
 * guard_ owns and setEnabled() cancels.
 */
#include "ui/controls/Button.h"

#include "platform/scene/Stage.h"
#include "ui/listeners/SyncClickListener.h"

namespace fc::ui {

std::shared_ptr<SyncClickListener> Button::syncClickListener;

Button::Button()
{
    setUseHandCursor(true);
    touchListener_.click = {this, [this] { onClick(); }};
    touchListener_.down = {this, [this] { onDown(); }};
    // A touch that is cancelled must end the pressed look just as a release does.
    touchListener_.up = touchListener_.cancel = {this, [this] { onUp(); }};
}

void Button::addBackground(std::shared_ptr<IButtonBackground> newBackground)
{
    background = std::move(newBackground);
    // The pointer shares ownership of the background but points at its display object, which goes
    // behind all other parts.
    addChildAt({background, &background->display()}, 0);
}

void Button::addIcon(std::shared_ptr<DisplayObject> newIcon)
{
    icon = std::move(newIcon);
    // Goes in just below the label, so the text is drawn over the icon whichever was added first.
    addChildAt(icon, label ? getChildIndex(*label) : numChildren());
    updateIconPosition(UPDATE_ALL);
}

void Button::addIconImage(scene::Texture texture)
{
    addIcon(std::make_shared<Image>(std::move(texture)));
}

void Button::addLabel(std::shared_ptr<Text> newLabel)
{
    label = std::move(newLabel);
    // A first place only: setW() and setH() work it out again from the inner box.
    label->setPosition(innerL(), offsetY + half(h() - label->height()));
    addChild(label);
}

void Button::addLabelText(std::string text)
{
    // The width of 200 lasts until setW() fits the label to the inner box; setH() leaves the
    // height of 20 alone.
    addLabel(std::make_shared<Text>(200, 20, std::move(text)));
}

void Button::addTag(std::shared_ptr<IconLabel> newTag)
{
    tag = addChild(std::move(newTag));
    updateTagPosition(UPDATE_ALL);
}

Image* Button::iconImage() const
{
    return dynamic_cast<Image*>(icon.get());
}

scene::Texture Button::iconTexture() const
{
    return iconImage() ? iconImage()->texture() : scene::Texture();
}

void Button::setIconTexture(const scene::Texture& texture)
{
    Image* image = iconImage();
    if (!image || image->texture() == texture)
        return;
    image->setTexture(texture);
    // The new texture may differ in size, so the image is measured again before it is placed.
    image->readjustSize();
    updateIconPosition(UPDATE_ALL);
}

std::string Button::textLabel() const
{
    return label ? label->text() : std::string();
}

void Button::setTextLabel(std::string text)
{
    if (label)
        label->setText(std::move(text));
}

std::string Button::textTag() const
{
    return tag ? tag->text() : std::string();
}

void Button::setTextTag(std::string text)
{
    if (!tag)
        return;
    tag->setText(std::move(text));
    // A new text can change the tag's width, which moves its left edge when it is centred or
    // right-aligned.
    updateTagPosition(UPDATE_X);
}

void Button::centerIcon()
{
    iconCentered_ = true;
    // Makes iconRoom() 0, so the label gets the full width between the paddings.
    iconInLayout = false;
    updateIconPosition(UPDATE_ALL);
}

void Button::centerTag()
{
    tagPlace_ = TagPlace::centered;
    updateTagPosition(UPDATE_ALL);
}

void Button::setTagAsLabel()
{
    tagPlace_ = TagPlace::asLabel;
    updateTagPosition(UPDATE_ALL);
}

double Button::iconRoom() const
{
    // With a width of 200, paddings and gap of 6 and an icon 30 wide, the room is 36. The inner
    // box then runs from 42 to 194, or from 6 to 158 with alignRight.
    return icon && iconInLayout ? icon->width() + gap : 0;
}

double Button::innerL() const
{
    return paddingL + (alignRight ? 0 : iconRoom());
}

double Button::innerR() const
{
    return w() - paddingR - (alignRight ? iconRoom() : 0);
}

void Button::setW(double w)
{
    Container::setW(w);
    if (background)
        background->display().setWidth(this->w());
    updateIconPosition(UPDATE_X);
    if (label) {
        label->setWidth(innerW());
        label->setX(innerL());
    }
    updateTagPosition(UPDATE_X);
}

void Button::setH(double h)
{
    Container::setH(h);
    if (background)
        background->display().setHeight(this->h());
    if (label)
        label->setY(innerT() + half(innerH() - label->height()) + offsetY);
    updateIconPosition(UPDATE_Y);
    updateTagPosition(UPDATE_Y);
}

void Button::updateIconPosition(Axes axes)
{
    if (!icon)
        return;
    if (axes & UPDATE_X) {
        const double atSide = alignRight ? w() - paddingR - icon->width() : paddingL;
        // offsetX counts only for a centred icon, iconOffsetX in both cases. An icon 30 wide
        // centred in 200 starts at 85.
        icon->setX((iconCentered_ ? half(w() - icon->width()) + offsetX : atSide) + iconOffsetX);
    }
    if (axes & UPDATE_Y) {
        const double y = iconCentered_ ? half(h() - icon->height()) : innerT() + half(innerH() - icon->height());
        icon->setY(y + offsetY + iconOffsetY);
    }
}

void Button::updateTagPosition(Axes axes)
{
    if (!tag)
        return;
    if (axes & UPDATE_X) {
        switch (tagPlace_) {
        case TagPlace::right: tag->setX(innerR() - tag->w()); break;
        case TagPlace::centered: tag->setX(half(w() - tag->w()) + offsetX); break;
        case TagPlace::asLabel:
            // As a label the tag fills the inner box; in the other places it keeps its own width.
            tag->setW(innerW());
            tag->setX(innerL());
            break;
        }
    }
    // Only a tag at the right is centred between the paddings; the others use the full height.
    if (axes & UPDATE_Y)
        tag->setY((tagPlace_ == TagPlace::right ? innerT() + half(innerH() - tag->h()) : half(h() - tag->h())) +
                  offsetY);
}

void Button::setState(ButtonState state)
{
    if (std::exchange(state_, state) != state)
        onStateChanged();
}

void Button::setEnabled(bool enabled)
{
    // Comes before the comparison on purpose: setEnabled(false) during a click's wait changes no
    // value, but it must still stop the wait from enabling the button later.
    guard_.dropCallbacks();
    if (std::exchange(enabled_, enabled) == enabled)
        return;
    setUseHandCursor(enabled);
    setState(restingState());
}

void Button::setSelected(bool selected)
{
    if (std::exchange(selected_, selected) != selected)
        setState(selected ? ButtonState::selected : restingState());
}

ButtonState Button::restingState() const
{
    // Disabled outranks selected, so a selected button gets its selected look back once it is
    // enabled.
    return !enabled_ ? ButtonState::disabled : selected_ ? ButtonState::selected : ButtonState::up;
}

void Button::onStateChanged()
{
    // A background draws the states itself; without one, the whole button's alpha stands in for
    // them.
    if (background)
        return background->setState(state_);
    switch (state_) {
    case ButtonState::up: setAlpha(1); break;
    case ButtonState::down: setAlpha(0.6); break;
    case ButtonState::disabled: setAlpha(0.3); break;
    case ButtonState::selected: setAlpha(0.8); break;
    }
}

void Button::onDown()
{
    if (enabled_)
        setState(ButtonState::down);
}

void Button::onUp()
{
    // If the button was disabled during the press, its disabled look must stay.
    if (enabled_)
        setState(restingState());
}

void Button::onClick()
{
    if (!enabled_ || !click)
        return;
    // Lets the code after the action find out whether this button still exists, before it touches
    // any member.
    const Owner self = this;
    std::optional<Promise<>> work = click();
    // The action may have closed the dialog, or disabled the button for reasons of its own.
    if (!self.alive() || !enabled_)
        return;
    // Waits for both the minimum time and the action's promise, if it gave one. With 500 and 5000,
    // work of 200 ms enables the button again after 500, work of 2000 ms after 2000, and work that
    // never settles after 5000. With a minimum of 0 and no promise, the button is not disabled at
    // all.
    if (minClickDisabledTime > 0)
        work = delay(minClickDisabledTime).then(Owner::forever(), [work] { return work.value_or(resolved()); });
    if (work)
        disableUntil(maxClickDisabledTime > 0 ? work->timeout(maxClickDisabledTime) : *work);
}

void Button::disableUntil(const Promise<>& work)
{
    // Must come first: setEnabled() drops the callbacks of guard_, and would drop the one added
    // below.
    setEnabled(false);
    work.after(&guard_, [this] { setEnabled(true); });
}

void Button::enableSecureClick()
{
    if (!secureClicksEnabled)
        return;
    // One listener on the stage serves the secure buttons together.
    if (!syncClickListener)
        syncClickListener = std::make_shared<SyncClickListener>(scene::Stage::current());
    syncClickListener->addListener(*this, {this, [this] { onClick(); }});
    // Otherwise one tap would reach onClick() by both routes.
    touchListener_.click = nullptr;
}

void Button::disableSecureClick()
{
    // Without a shared listener there is nothing to leave, and the touch route is simply set
    // again.
    if (syncClickListener)
        syncClickListener->removeListener(*this);
    touchListener_.click = {this, [this] { onClick(); }};
}

void Button::stopPropagation()
{
    // There is an event only while a touch is being handled; at other times this does nothing.
    if (auto* event = touchListener_.event())
        event->stopPropagation();
}

void Button::dispose()
{
    Container::dispose();
    // A promise that is still pending must not enable a disposed button.
    guard_.dropCallbacks();
    touchListener_.dispose();
    // Lets go of whatever the action holds, and onClick() does nothing from here on.
    click = nullptr;
}

} // namespace fc::ui
