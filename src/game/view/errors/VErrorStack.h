#pragma once

#include "game/controller/CUI.h"
#include "game/view/utils/VContainer.h"

#include <deque>

namespace fc::scene {
class DisplayContainer;
}
namespace fc::ui {
class Image;
class Text;
} // namespace fc::ui

namespace fc::game {

/// The error toasts: a few lines on red plates, the newest lowest, each fading after three seconds. Touches pass
/// through.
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
    struct Toast {
        std::shared_ptr<scene::DisplayContainer> box;
        std::shared_ptr<ui::Image> plate;
        std::shared_ptr<ui::Text> label;
    };

    Toast& takeToast();
    int baseLine() const { return toInt32(h() / 3.5); }
    void placeToasts();

    /// Newest first. Those past `length_` have faded and wait to be used again.
    std::deque<Toast> toasts_;
    std::size_t length_ = 0;
};

} // namespace fc::game
