#pragma once

#include "minigames/social/FacebookRequest.h"
#include "minigames/view/social/VMiniGameFacebookPicture.h"
#include "ui/lists/InfiniteContainerItemButton.h"
#include "ui/text/Text.h"

namespace fc::minigames {

/// A row of the requests dialog. The theme adds all four parts before it sizes the row.
class VMiniGameFacebookRequestItemRenderer : public ui::InfiniteContainerItemButton<FacebookRequest> {
public:
    explicit VMiniGameFacebookRequestItemRenderer(MiniGame& game) : game_(game) {}

    void addCheck(std::shared_ptr<ui::Button> button);
    void addPicture(std::shared_ptr<VMiniGameFacebookPicture> sender) { picture = addChild(std::move(sender)); }
    /// The one text of the row, whose message names the sender.
    void addUsername(std::shared_ptr<ui::Text> text) { message = addChild(std::move(text)); }
    void addImage(std::shared_ptr<ui::Image> gift) { image = addChild(std::move(gift)); }

    void setData(const FacebookRequest& request) override;
    void setW(double w) override;
    void setH(double h) override;

    ui::LabelProvider<FacebookRequest> messageFormatter;
    std::shared_ptr<ui::Button> check;
    std::shared_ptr<VMiniGameFacebookPicture> picture;
    std::shared_ptr<ui::Text> message;
    std::shared_ptr<ui::Image> image;

private:
    MiniGame& game_;
};

} // namespace fc::minigames
