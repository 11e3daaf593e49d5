#include "game/view/errors/VErrorStack.h"

#include "game/CMain.h"
#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "minigames/view/dialogs/VMiniGameDialogViewStack.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/tween/Tween.h"
#include "platform/runtime/tween/TweenClock.h"
#include "platform/scene/Juggler.h"
#include "ui/layouts/Clearance.h"
#include "ui/text/Text.h"

namespace fc::game {

namespace {

constexpr scene::Color toastColor = 0xFF0000;

} // namespace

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

ui::Text& VErrorStack::takeLabel()
{
    if (length_ < labels_.size() || length_ == MAX) {
        labels_.push_front(labels_.back());
        labels_.pop_back();
        juggler().tweens().killTweensOf(*labels_.front());
    } else {
        auto label = addChild(theme().createText());
        label->setWidth(toastWidth);
        labels_.push_front(std::move(label));
    }
    length_ = std::min(length_ + 1, MAX);
    return *labels_.front();
}

void VErrorStack::show(const Err& error)
{
    ui::Text& label = takeLabel();
    label.setText(textOf(error));
    label.setScale(1);
    label.setPivotX(half(label.width()));
    label.setColor(toastColor);
    label.setAlpha(1);
    label.setVisible(true);
    chooseBaseLine();
    label.setY(baseLine());
    placeToasts();

    TweenClock* clock = &juggler().tweens();
    label.setScale(0.7);
    Tween::to(0.8, prop::scale(label, 1), {.ease = Ease::elasticOut, .clock = clock});
    Tween::to(0.5, prop::autoAlpha(label, 0),
              {.delay = 3, .onComplete = {this, [this] { --length_; }}, .clock = clock});
}

// A toast says what went wrong with what the player was doing, in a dialog such as a bid or on a page such as the
// training: it keeps off the rows and buttons of the dialog, or of the page and the city when no dialog is open, a
// line at a time up and then down from its usual place.
void VErrorStack::chooseBaseLine()
{
    baseLine_.reset();
    const auto& root = cmain.cui->root();
    const std::array<const scene::DisplayObject*, 1> beneath{
        root.layerDialogs->views.empty() ? static_cast<const scene::DisplayObject*>(root.layerViews.get())
                                         : root.layerDialogs.get()};
    const ui::Clearance clearance(*this, beneath);
    const double line = theme().textSettingsDefault.height;
    double widest = 0;
    for (std::size_t i = 0; i < length_; ++i)
        widest = std::max(widest, labels_[i]->textBounds().width);
    const double usual = baseLine(), stack = static_cast<double>(length_ - 1) * line;
    const auto block = [&](double base) {
        return Rect{static_cast<double>(half(w() - widest)), base - stack, widest, stack + line};
    };
    std::vector<double> bases{usual};
    for (double base = usual - line; base - stack >= 0; base -= line)
        bases.push_back(base);
    for (double base = usual + line; base + line <= h(); base += line)
        bases.push_back(base);
    std::vector<Rect> places;
    for (const double base : bases)
        places.push_back(block(base));
    baseLine_ = bases[clearance.clearest(places)];
}

void VErrorStack::placeToasts()
{
    // One line of the default text apart, so that older toasts move up a line.
    const double line = theme().textSettingsDefault.height;
    for (std::size_t i = 0; i < length_; ++i) {
        ui::Text& label = *labels_[i];
        label.setX(half(w()));
        Tween::to(0.4, prop::y(label, baseLine() - static_cast<double>(i) * line),
                  {.ease = Ease::cubicOut, .clock = &juggler().tweens()});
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
