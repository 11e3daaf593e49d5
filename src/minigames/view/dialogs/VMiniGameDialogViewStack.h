#pragma once

#include "ui/containers/ViewStack.h"
#include "ui/listeners/TouchListener.h"

namespace fc::minigames {

/// The dialog layer: one dialog at a time, centred, over an overlay that blocks all that lies below.
class VMiniGameDialogViewStack : public ui::ViewStack {
public:
    VMiniGameDialogViewStack();

    /// The overlay's present alpha is the one that modal dialogs get.
    void addOverlay(std::shared_ptr<DisplayObject> object);
    void showOverlay(bool shown);
    void resize(double width, double height) override;

    std::shared_ptr<DisplayObject> overlay;

protected:
    void removeChildView(const View& view) override;
    void positionView(const View& view) override;
    std::shared_ptr<Animation> getShowAnimation(const View& view) override;
    std::shared_ptr<Animation> getHideAnimation(const View& view) override;

private:
    void onOverlayTap();
    std::shared_ptr<Animation> slide(const View& view, double y, double alpha, double (*ease)(double));

    double modalAlpha_ = 1;
    ui::TouchListener overlayTaps_;
};

} // namespace fc::minigames
