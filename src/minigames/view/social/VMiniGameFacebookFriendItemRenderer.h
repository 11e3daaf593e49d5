#pragma once

#include "minigames/view/social/VMiniGameFacebookPicture.h"
#include "ui/lists/InfiniteContainerItemButton.h"
#include "ui/text/Text.h"

namespace fc::minigames {

/// A tile of the friends picker. The theme adds all three parts, the picture first, before it sizes the tile.
class VMiniGameFacebookFriendItemRenderer : public ui::InfiniteContainerItemButton<FriendPtr> {
public:
    void addPicture(std::shared_ptr<VMiniGameFacebookPicture> image) { picture = addChild(std::move(image)); }
    void addUsername(std::shared_ptr<ui::Text> text) { username = addChild(std::move(text)); }
    void addCheck(std::shared_ptr<ui::Button> button);

    void setData(const FriendPtr& person) override;
    void setW(double w) override;
    void setH(double h) override;

    std::shared_ptr<VMiniGameFacebookPicture> picture;
    std::shared_ptr<ui::Text> username;
    std::shared_ptr<ui::Button> check;
};

} // namespace fc::minigames
