#pragma once

#include "multiplatform/facebook/FacebookFriend.h"
#include "ui/display/Image.h"

namespace fc::minigames {

class MiniGame;

using FriendPtr = std::shared_ptr<multiplatform::FacebookFriend>;

/// A friend's profile picture, or a default one until that has loaded. It keeps the size of the default.
class VMiniGameFacebookPicture : public ui::Image {
public:
    VMiniGameFacebookPicture(MiniGame& game, int size, scene::Texture defaultTexture);

    const FriendPtr& person() const { return person_; }
    /// Null for nobody.
    void setPerson(FriendPtr person);
    void dispose() override;

private:
    void showDefault();

    MiniGame& game_;
    int size_;
    scene::Texture default_;
    FriendPtr person_;
    /// Whether the texture shown is claimed in the asset cache.
    bool claimed_ = false;
    /// Owns the wait for the present friend's picture.
    Lifetime loading_;
};

} // namespace fc::minigames
