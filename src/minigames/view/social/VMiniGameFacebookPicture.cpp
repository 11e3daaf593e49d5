/*
 * Swaps between a default texture and a loaded profile picture. setPerson() goes back to the
 * default, then starts a load whose callback claims the texture from the asset cache. A new person
 * and dispose() both pass through showDefault(), which ends the wait and gives back the claim.
 */
#include "minigames/view/social/VMiniGameFacebookPicture.h"

#include "foundation/log/Log.h"
#include "minigames/MiniGame.h"
#include "minigames/assets/MiniGameAssets.h"

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.VMiniGameFacebookPicture");

} // namespace

// The base is initialised before the members, so it reads the parameter before the move empties
// it.
VMiniGameFacebookPicture::VMiniGameFacebookPicture(MiniGame& game, int size, scene::Texture defaultTexture)
    : Image(defaultTexture, false), game_(game), size_(size), default_(std::move(defaultTexture))
{}

void VMiniGameFacebookPicture::setPerson(FriendPtr person)
{
    // The same id again keeps the picture or its running load, and person() still returns the
    // earlier object.
    if (person && person_ && person->id == person_->id)
        return;
    showDefault();
    person_ = std::move(person);
    if (!person_ || person_->id.empty())
        return;
    game_.assets->loadFacebookPicture(person_->id, person_->picture, size_)
        .then(
            &loading_,
            [this](const scene::Texture& picture) {
                setTexture(game_.assets->claim(picture));
                claimed_ = true;
            },
            [](const Err& error) { logger.warn("load failed:", error); });
}

void VMiniGameFacebookPicture::showDefault()
{
    // The callbacks go first, so that a late picture of the former person cannot replace the
    // default.
    loading_.dropCallbacks();
    // The unclaim comes before setTexture(), while texture() is still the claimed one.
    if (std::exchange(claimed_, false))
        game_.assets->unclaim(texture());
    setTexture(default_);
}

void VMiniGameFacebookPicture::dispose()
{
    showDefault();
    Image::dispose();
}

} // namespace fc::minigames
