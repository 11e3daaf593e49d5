/*
 * Wires two buttons to the callbacks from setup() and shows a picture that may arrive at a later
 * time. Both buttons must be added before setup() and resize(), which use them unchecked. A
 * picture that arrives triggers a new layout, and cleanup() both ends the wait for it and removes
 * one already shown.
 */
#include "minigames/view/social/VMiniGameFacebookShareDialog.h"

#include "minigames/MiniGame.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "ui/controls/Button.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::minigames {

VMiniGameFacebookShareDialog::VMiniGameFacebookShareDialog()
{
    classNames.insert(classNames.end(), {"facebook", "facebook.share"});
}

void VMiniGameFacebookShareDialog::addShare(std::shared_ptr<ui::Button> button)
{
    share_ = std::move(button);
    share_->name = "share";
    share_->enableSecureClick();
    addButton(share_);
}

void VMiniGameFacebookShareDialog::addTweet(std::shared_ptr<ui::Button> button)
{
    tweet_ = std::move(button);
    tweet_->name = "tweet";
    tweet_->enableSecureClick();
    addButton(tweet_);
}

void VMiniGameFacebookShareDialog::addImageLoader(const Promise<scene::Texture>& loading)
{
    // The callback captures this, so it is tied to imageLoading_, through which cleanup() can drop
    // it.
    loading.then(&imageLoading_, [this](const scene::Texture& texture) { addImageTexture(texture); });
}

void VMiniGameFacebookShareDialog::addImageTexture(const scene::Texture& texture)
{
    addIcon(std::make_shared<ui::Image>(texture));
    // The dialog may already be laid out when the picture comes, so the layout runs again at the
    // present size.
    resize(w(), h());
}

void VMiniGameFacebookShareDialog::setup(const Setup& setup)
{
    share_->click = setup.shareFn;
    tweet_->click = setup.tweetFn;
}

void VMiniGameFacebookShareDialog::cleanup()
{
    // Dropped first, or a late picture would be added to a dialog already cleaned up.
    imageLoading_.dropCallbacks();
    // The exchange empties icon, so a later resize() no longer touches the removed picture.
    if (icon)
        std::exchange(icon, {})->removeFromParent(true);
    VMiniGameDialog::cleanup();
}

void VMiniGameFacebookShareDialog::resize(double width, double height)
{
    constexpr double shareFraction = 0.7;
    constexpr double lift = 40;
    VMiniGameDialog::resize(width, height);
    share_->setX(0);
    // An inner width of 501 gives the share button 350, rounded down from 350.7. With a gap of 10
    // the tweet button starts at 360 and takes the remaining 141.
    share_->setW(std::floor(innerW() * shareFraction));
    tweet_->setX(share_->w() + game->theme().gap);
    tweet_->setW(innerW() - tweet_->x());
    // The lift is relative to the present position, so it must follow the base resize. Message and
    // picture move by the same amount and keep their distance.
    message->setY(message->y() - lift);
    if (icon)
        icon->setY(icon->y() - lift);
}

} // namespace fc::minigames
