#pragma once

#include "game/view/utils/VContainer.h"
#include "ui/Action.h"
#include "ui/listeners/TouchListener.h"

namespace fc::ui {
class IButtonBackground;
class Image;
class Text;
class Timer;
struct TextSettings;
} // namespace fc::ui

namespace fc::game {

class VNotification;

/// A large picture button of the menu page. Its height follows from its width.
class VMenuTile : public VContainer {
public:
    /// The colour names its band, and the kind its picture.
    VMenuTile(CMain& cmain, const std::string& color, const std::string& kind, std::string_view titleKey);
    ~VMenuTile() override;

    bool enabled() const { return !lock_->visible(); }
    /// A reason disables the tile and is shown over it. An empty one enables it.
    void setLockReason(const std::string& reason);
    void setW(double w) override;

    ui::Action click;

protected:
    static constexpr int contentInset = 20;

    /// Places what the kind adds to `content_`, which covers the picture.
    virtual void layOutContent() = 0;
    /// Adds a left-aligned line to `content_`.
    std::shared_ptr<ui::Text> addLine(const ui::TextSettings& settings);
    /// Shows the time to the next match, in milliseconds, along the bottom; nothing unless it is above 0.
    void countDown(double delay);

    std::shared_ptr<ui::Container> content_;
    std::shared_ptr<VNotification> badge_;

private:
    void layOutLock();

    std::shared_ptr<ui::IButtonBackground> background_;
    std::shared_ptr<ui::Image> bar_;
    std::shared_ptr<ui::Image> picture_;
    std::shared_ptr<ui::Image> glow_;
    std::shared_ptr<ui::Text> title_;
    std::shared_ptr<ui::Text> countdown_;
    std::unique_ptr<ui::Timer> timer_;
    std::shared_ptr<ui::Container> lock_;
    std::shared_ptr<DisplayObject> overlay_;
    std::shared_ptr<ui::Text> overLabel_;
    ui::TouchListener touch_{this};
};

} // namespace fc::game
