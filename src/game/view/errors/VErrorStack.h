#pragma once

#include "game/controller/CUI.h"
#include "game/view/utils/VContainer.h"

#include <deque>

namespace fc::ui {
class Text;
}

namespace fc::game {

/// The error toasts: a few red lines, the newest lowest, each fading after three seconds. Touches pass through.
class VErrorStack : public VContainer, public ErrorPresenter {
public:
    static constexpr std::size_t MAX = 3;

    explicit VErrorStack(CMain& cmain);

    void show(const Err& error) override;
    void setW(double w) override;
    void setH(double h) override;

    /// The number of toasts on the screen.
    std::size_t length() const { return length_; }

private:
    std::string textOf(const Err& error) const;
    ui::Text& takeLabel();
    /// A 3.5th of the height, unless the toasts would lie there over a button or a text of the screen beneath.
    double baseLine() const { return baseLine_.value_or(toInt32(h() / 3.5)); }
    void chooseBaseLine();
    void placeToasts();

    /// Each toast is one line this wide, centred on the stack's middle.
    static constexpr double toastWidth = 1000;
    /// Newest first. Those past `length_` have faded and wait to be used again.
    std::deque<std::shared_ptr<ui::Text>> labels_;
    std::size_t length_ = 0;
    std::optional<double> baseLine_;
};

} // namespace fc::game
