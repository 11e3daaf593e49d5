#include "display/UIContainer.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Window.h"
#include "platform/scene/text/TextField.h"
#include "ui/text/FontUtils.h"

namespace fc::display {

UIContainer::UIContainer()
{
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
    return size * std::min(screen.dpi / plainDpi, std::max(screen.width, screen.height) / plainLongSide);
}

const std::string& UIContainer::font()
{
    static const std::string chosen = FontUtils::getFirstSupported({"Roboto", "Noto Sans", "Arial"});
    return chosen;
}

void UIContainer::addTo(scene::DisplayContainer& parent)
{
    parent.addChild(shared_from_this());
    stage()->signalResized.add(this, [this] { reposition(); });
    reposition();
}

void UIContainer::dispose()
{
    removeFromParent();
    DisplayContainer::dispose();
}

Rect UIContainer::stageArea() const
{
    return stage() ? Rect(0, 0, stage()->stageWidth(), stage()->stageHeight()) : Rect();
}

void UIContainer::bringToFront()
{
    if (parent())
        parent()->setChildIndex(*this, parent()->numChildren() - 1);
}

void UIContainer::onClick(scene::DisplayObject& object, std::function<void()> click)
{
    object.signalTouch.add(this, [&object, click = std::move(click)](const scene::TouchEvent& event) {
        const scene::Touch* touch = event.getTouch(object, scene::TouchPhase::ended);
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
    label->setAutoSize(scene::AutoSize::vertical);
    return label;
}

} // namespace fc::display
