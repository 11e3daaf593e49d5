#pragma once

#include "game/view/utils/VItem.h"
#include "platform/scene/texture/Texture.h"

namespace fc::ui {
class Button;
class IButtonBackground;
class Text;
} // namespace fc::ui

namespace fc::game {

/// A formation in the chooser, with a picture of it. The item is the formation's name.
class VFormationItem : public VItem<std::string> {
public:
    /// `currentFn` names the formation that the team plays.
    VFormationItem(CMain& cmain, Callback<std::string()> currentFn);

    void setData(const Item& formation) override;
    void setW(double w) override;
    void setH(double h) override;

private:
    scene::Texture drawPreview(const std::string& formation) const;
    void layOutPreview();

    Callback<std::string()> currentFn_;
    std::shared_ptr<ui::IButtonBackground> frame_;
    std::shared_ptr<ui::Image> preview_;
    std::shared_ptr<ui::Text> label_;
    std::shared_ptr<ui::Button> select_;
};

} // namespace fc::game
