#include "game/view/errors/VErrorStack.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/tween/Tween.h"
#include "platform/runtime/tween/TweenClock.h"
#include "platform/scene/DisplayContainer.h"
#include "platform/scene/Juggler.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

VErrorStack::VErrorStack(CMain& cmain) : VContainer(cmain)
{
    name = "errors";
    setTouchable(false);
}

std::string VErrorStack::textOf(const Err& error) const
{
    for (const char* prefix : {"error.", "lib.error.", ""})
        if (lang().has(prefix + error.message))
            return lang().t(prefix + error.message, error.params());
    return error.message + (error.params().truthy() ? " " + Json::stringify(error.params()) : "");
}

VErrorStack::Toast& VErrorStack::takeToast()
{
    if (length_ < toasts_.size() || length_ == MAX) {
        toasts_.push_front(toasts_.back());
        toasts_.pop_back();
        juggler().tweens().killTweensOf(*toasts_.front().box);
    } else {
        Toast toast{.box = addChild(std::make_shared<scene::DisplayContainer>())};
        toast.plate = toast.box->addChild(theme().createImage("items/item_background_red"));
        toast.label = toast.box->addChild(theme().createText());
        toasts_.push_front(std::move(toast));
    }
    length_ = std::min(length_ + 1, MAX);
    return toasts_.front();
}

void VErrorStack::show(const Err& error)
{
    // White on a red plate reads over the busiest part of the town; red letters alone do not.
    constexpr double paddingH = 24, paddingV = 4, widest = 1000;
    Toast& toast = takeToast();
    ui::Text& label = *toast.label;
    label.setText("");
    label.setAutoSizeH(true);
    label.setText(textOf(error));
    // A long message is made smaller rather than wider.
    if (label.width() > widest) {
        label.setAutoSizeH(false);
        label.setWidth(widest);
    }
    label.setPosition(paddingH, paddingV);
    toast.plate->setWidth(label.width() + 2 * paddingH);
    toast.plate->setHeight(label.height() + 2 * paddingV);

    scene::DisplayContainer& box = *toast.box;
    box.setPivot(half(toast.plate->width()), half(toast.plate->height()));
    box.setAlpha(1);
    box.setVisible(true);
    box.setY(baseLine());
    placeToasts();

    TweenClock* clock = &juggler().tweens();
    box.setScale(0.7);
    Tween::to(0.8, prop::scale(box, 1), {.ease = Ease::elasticOut, .clock = clock});
    Tween::to(0.5, prop::autoAlpha(box, 0), {.delay = 3, .onComplete = {this, [this] { --length_; }}, .clock = clock});
}

void VErrorStack::placeToasts()
{
    constexpr double gap = 6;
    double y = baseLine();
    for (std::size_t i = 0; i < length_; ++i) {
        scene::DisplayContainer& box = *toasts_[i].box;
        box.setX(half(w()));
        Tween::to(0.4, prop::y(box, y), {.ease = Ease::cubicOut, .clock = &juggler().tweens()});
        if (i + 1 < length_)
            y -= half(toasts_[i].plate->height() + toasts_[i + 1].plate->height()) + gap;
    }
}

void VErrorStack::setW(double w)
{
    VContainer::setW(w);
    placeToasts();
}

void VErrorStack::setH(double h)
{
    VContainer::setH(h);
    placeToasts();
}

} // namespace fc::game
