#pragma once

#include "foundation/records/MiniGameGuild.h"
#include "game/view/utils/VContainer.h"
#include "ui/Action.h"

namespace fc::ui {
class Button;
class Image;
class Text;
} // namespace fc::ui

namespace fc::game {

class VFlag;

/// The column beside a guild's members: its profile, and what its admins can do.
class VGuildDescription : public VContainer {
public:
    struct Setup {
        std::shared_ptr<MiniGameGuild> guild;
        ui::Action requestsFn;
        ui::Action editFn;
    };

    explicit VGuildDescription(CMain& cmain);

    void setup(const Setup& setup);
    void update() override;
    void setH(double h) override;

private:
    std::string recruitingText() const;
    void layOut();

    std::shared_ptr<MiniGameGuild> guild_;
    std::shared_ptr<ui::Image> background_;
    std::shared_ptr<ui::Text> title_;
    std::shared_ptr<VFlag> flag_;
    /// The id, the way in, the members and the points.
    std::array<std::shared_ptr<ui::Text>, 4> attributes_;
    std::shared_ptr<ui::Image> separator_;
    std::shared_ptr<ui::Text> description_;
    std::shared_ptr<ui::Button> requests_;
    std::shared_ptr<ui::Button> edit_;
};

} // namespace fc::game
