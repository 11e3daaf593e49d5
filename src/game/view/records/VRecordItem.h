#pragma once

#include "game/model/team/ClubRecord.h"
#include "game/view/utils/VItem.h"

namespace fc::ui {
class Text;
}

namespace fc::game {

class VRank;

/// A trophy with the rank and the level at which it was won, and the month.
class VRecordItem : public VItem<ClubRecord> {
public:
    explicit VRecordItem(CMain& cmain);

    void setData(const ClubRecord& record) override;
    void setW(double w) override;

private:
    std::shared_ptr<ui::Container> card_;
    std::shared_ptr<ui::Image> trophy_;
    std::shared_ptr<VRank> rank_;
    std::shared_ptr<ui::Text> level_;
    std::shared_ptr<ui::Text> date_;
};

} // namespace fc::game
