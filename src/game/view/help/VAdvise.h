#pragma once

#include "game/controller/city/CHelp.h"
#include "game/view/utils/VContainer.h"
#include "ui/listeners/TouchListener.h"

namespace fc::ui {
class Button;
class Image;
class Text;
} // namespace fc::ui

namespace fc::game {

/// The bubble that tells a new player what to do next in the city, and leads there when it is tapped.
class VAdvise : public VContainer {
public:
    explicit VAdvise(CMain& cmain);

    void setup(const Advice& advice);
    const Advice& advice() const { return advice_; }
    void setText(const std::string& text);

    /// Those of the bubble, which hugs its text, rather than of the text's box.
    Rect getBounds(const DisplayObject* space) const override;

    Callback<void(const Advice&)> clickFn;

private:
    Advice advice_;
    std::shared_ptr<ui::Image> background_;
    std::shared_ptr<ui::Button> info_;
    std::shared_ptr<ui::Text> label_;
    ui::TouchListener touch_{this};
};

} // namespace fc::game
