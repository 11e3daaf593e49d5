#pragma once

#include "game/model/team/ClubRecord.h"
#include "game/view/utils/VPage.h"
#include "ui/lists/InfiniteCarousel.h"

namespace fc::ui {
class Text;
}

namespace fc::game {

/// The club's trophies, in a row that is centred while they fit.
class VRecords : public VPage {
public:
    struct Setup {
        /// The newest first.
        std::vector<ClubRecord> records;
    };

    explicit VRecords(CMain& cmain);

    void setup(const Setup& setup);
    void resize(double width, double height) override;

private:
    void centerCards();

    std::shared_ptr<ui::Text> title_;
    std::shared_ptr<ui::InfiniteCarousel<ClubRecord>> list_;
};

} // namespace fc::game
