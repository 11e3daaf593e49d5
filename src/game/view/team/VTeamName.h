#pragma once

#include "game/view/utils/VContainer.h"
#include "ui/listeners/TouchListener.h"

namespace fc::ui {
class Text;
}

namespace fc::game {

class Team;
class VFlag;

/// A team's flag, its name and, below that, its guild's.
class VTeamName : public VContainer {
public:
    using ClickFn = Callback<void(const std::shared_ptr<Team>&)>;
    struct Setup {
        /// A null team shows as unknown.
        std::optional<std::shared_ptr<Team>> team;
        ClickFn clickFn;
    };

    explicit VTeamName(CMain& cmain);

    void setup(const Setup& setup);
    void update() override;
    void setW(double w) override;
    /// `right` puts the flag at the right end.
    void setHorizontalAlign(ui::HAlign align);
    /// Where the longer of the two lines ends.
    double textRight() const;
    const std::shared_ptr<Team>& team() const { return team_; }

private:
    std::shared_ptr<Team> team_;
    ClickFn clickFn_;
    bool mirrored_ = false;
    std::shared_ptr<VFlag> flag_;
    std::shared_ptr<ui::Text> name_;
    std::shared_ptr<ui::Text> guild_;
    ui::TouchListener touch_{this};
};

} // namespace fc::game
