/*
 * Gives overlays what they share: sizes scaled to the screen, labels, clicks, the Back key and a
 * layout that follows the stage. addTo() connects an overlay to its stage and lays it out at once,
 * so reposition() must work before anything is shown.
 */
#include "display/UIContainer.h"

#include "platform/runtime/Input.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Window.h"
#include "platform/scene/text/TextField.h"
#include "ui/text/FontUtils.h"

namespace fc::display {

namespace {

/// Above the game's own Back handlers, which lie above the device service's.
constexpr int backKeyPriority = 2;

} // namespace

UIContainer::UIContainer()
{
    // Touches and wheel turns end here and do not bubble up to the parents.
    signalTouch.add(this, [](scene::TouchEvent& event) { event.stopPropagation(); });
    signalWheel.add(this, [](scene::WheelEvent& event) { event.stopPropagation(); });
}

int UIContainer::u(double size)
{
    return toInt32(roundHalfUp(n(size)));
}

double UIContainer::n(double size)
{
    constexpr double plainDpi = 96;
    constexpr double plainLongSide = 1000;
    const Screen screen = Window::current().screen();
    // The smaller factor wins: 192 dpi gives 2, a long side of 1600 gives 1.6, so 20 becomes 32.
    return size * std::min(screen.dpi / plainDpi, std::max(screen.width, screen.height) / plainLongSide);
}

const std::string& UIContainer::font()
{
    static const std::string chosen = FontUtils::getFirstSupported({"Roboto", "Noto Sans", "Arial"});
    return chosen;
}

void UIContainer::addTo(scene::DisplayContainer& parent)
{
    // The overlay must be held by a shared pointer and the parent must be on a stage, as stage()
    // is used right after.
    parent.addChild(shared_from_this());
    stage()->signalResized.add(this, [this] { reposition(); });
    stage()->signalKeyDown.add(
        this, [this](scene::KeyEvent& event) { onKeyDown(event); }, backKeyPriority);
    reposition();
}

void UIContainer::dispose()
{
    removeFromParent();
    DisplayContainer::dispose();
}

void UIContainer::takeBackKey(std::function<void()> pressed)
{
    backKey_ = std::move(pressed);
}

void UIContainer::onKeyDown(scene::KeyEvent& event)
{
    if ((event.keyCode != Key::back && event.keyCode != Key::escape) || !backKey_ || !parent())
        return;
    const auto& siblings = parent()->children();
    // Goes from the topmost sibling down to this one. An overlay above that takes the key goes
    // first; one without a handler is passed over.
    for (auto above = siblings.rbegin(); above != siblings.rend() && above->get() != this; ++above)
        if (const auto* overlay = dynamic_cast<const UIContainer*>(above->get()); overlay && overlay->backKey_)
            return;
    event.stopImmediatePropagation();
    event.preventDefault();
    // Called through a copy, since the handler may dispose the overlay or set another handler. An
    // empty function uses up the key and does nothing.
    if (const auto pressed = *backKey_)
        pressed();
}

Rect UIContainer::stageArea() const
{
    // Off the stage the area is empty, so layout code need not check for a stage.
    return stage() ? Rect(0, 0, stage()->stageWidth(), stage()->stageHeight()) : Rect();
}

void UIContainer::bringToFront()
{
    if (parent())
        parent()->setChildIndex(*this, parent()->numChildren() - 1);
}

void UIContainer::onClick(scene::DisplayObject& object, std::function<void()> click)
{
    // The object's own signal holds this handler, so a shared pointer in it would keep the object
    // alive; hence the reference.
    object.signalTouch.add(this, [&object, click = std::move(click)](const scene::TouchEvent& event) {
        const scene::Touch* touch = event.getTouch(object, scene::TouchPhase::ended);
        // A finger that slid off the object before lifting does not click.
        if (touch && object.hitTest(touch->getLocation(object)))
            click();
    });
}

scene::TextFormat UIContainer::textFormat(double size, scene::Color color, bool bold, scene::HAlign align)
{
    return {.font = font(),
            .size = size,
            .color = color,
            .bold = bold,
            .horizontalAlign = align,
            .verticalAlign = scene::VAlign::top};
}

std::shared_ptr<scene::TextField> UIContainer::makeLabel(const scene::TextFormat& format, std::string text)
{
    auto label = std::make_shared<scene::TextField>(0, 0, std::move(text), format);
    // The height follows the text, but the width starts at 0 and is for the caller to set.
    label->setAutoSize(scene::AutoSize::vertical);
    return label;
}

} // namespace fc::display
