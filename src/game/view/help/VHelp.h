#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::ui {
class Image;
class Text;
} // namespace fc::ui

namespace fc::game {

/// The column that explains a page: a framed text under an optional picture.
class VHelp : public VContainer {
public:
    struct Setup {
        /// The picture "help/help_<icon>"; none when it is empty.
        std::optional<std::string> icon;
        /// The text "help.<key>".
        std::optional<std::string> key;
    };

    explicit VHelp(CMain& cmain);

    void setup(const Setup& setup);
    const std::string& text() const;
    void setText(const std::string& text);

    void setW(double w) override;
    void setH(double h) override;

private:
    std::shared_ptr<ui::Image> background_;
    std::shared_ptr<ui::Image> image_;
    std::shared_ptr<ui::Text> label_;
};

} // namespace fc::game
