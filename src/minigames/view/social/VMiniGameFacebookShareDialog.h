#pragma once

#include "minigames/view/dialogs/VMiniGameDialog.h"

namespace fc::minigames {

/// Offers to share a feat, or to tweet it.
class VMiniGameFacebookShareDialog : public VMiniGameDialog {
public:
    struct Setup {
        Callback<Promise<>()> shareFn;
        Callback<Promise<>()> tweetFn;
    };

    VMiniGameFacebookShareDialog();

    void addShare(std::shared_ptr<ui::Button> button);
    void addTweet(std::shared_ptr<ui::Button> button);
    /// The picture appears if it loads.
    void addImageLoader(const Promise<scene::Texture>& loading);
    void addImageTexture(const scene::Texture& texture);

    void setup(const Setup& setup);
    /// Also takes the picture away.
    void cleanup() override;
    void resize(double width, double height) override;

private:
    std::shared_ptr<ui::Button> share_;
    std::shared_ptr<ui::Button> tweet_;
    Lifetime imageLoading_;
};

} // namespace fc::minigames
