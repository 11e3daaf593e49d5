#pragma once

#include "ui/Spacing.h"
#include "ui/containers/Container.h"

namespace fc::inline runtime {
class Animation;
}
namespace fc::ui {
class Text;
}

namespace fc::minigames {

/// A strip across the screen that fades in, stays a second and fades out.
class VMiniGameNotification : public ui::Container {
public:
    VMiniGameNotification() { name = "notification"; }

    void addBackground(std::shared_ptr<DisplayObject> object) { background = addChild(std::move(object)); }
    void addIcon(std::shared_ptr<DisplayObject> object) { icon = addChild(std::move(object)); }
    void addText(std::shared_ptr<ui::Text> text);

    void setW(double w) override;
    std::shared_ptr<Animation> play();

    ui::Spacing spacing;
    std::shared_ptr<DisplayObject> background;
    std::shared_ptr<DisplayObject> icon;
    std::shared_ptr<ui::Text> label;
};

} // namespace fc::minigames
