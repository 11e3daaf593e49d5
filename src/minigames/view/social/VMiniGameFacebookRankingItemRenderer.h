#pragma once

#include "minigames/social/MiniGameRanking.h"
#include "minigames/view/social/VMiniGameFacebookPicture.h"
#include "ui/lists/InfiniteContainerItemButton.h"
#include "ui/text/IconLabel.h"
#include "ui/text/Text.h"

namespace fc::minigames {

/// A place in the friends ranking. A tall tile stacks its parts, and a wide one sets them side by side.
class VMiniGameFacebookRankingItemRenderer : public ui::InfiniteContainerItemButton<FacebookRanking::Item> {
public:
    void addUsername(std::shared_ptr<ui::Text> text) { username = addChild(std::move(text)); }
    void addPicture(std::shared_ptr<VMiniGameFacebookPicture> image) { picture = addChild(std::move(image)); }
    void addScore(std::shared_ptr<ui::IconLabel> iconLabel) { score = addChild(std::move(iconLabel)); }

    /// Null is an empty place, which shows `inviteText`.
    void setData(const FacebookRanking::Item& item) override;
    void setW(double w) override;
    void setH(double h) override;

    std::string inviteText;
    std::shared_ptr<ui::Text> username;
    std::shared_ptr<VMiniGameFacebookPicture> picture;
    std::shared_ptr<ui::IconLabel> score;

private:
    void layOut();
};

} // namespace fc::minigames
