#pragma once

#include "display/Shape.h"
#include "display/UIContainer.h"

namespace fc::display {

/// A panel over the whole stage, with a title bar whose close square disposes it.
class FullScreenView : public UIContainer {
public:
    explicit FullScreenView(const std::string& title, double overlayAlpha = 0.8);
    void reposition() override;

protected:
    /// What the close square does.
    virtual void close() { dispose(); }

    const int headerHeight = u(50);

private:
    const int headerPadding_ = u(10);
    const int closeSize_ = u(30);
    const double overlayAlpha_;

    std::shared_ptr<Shape> background_;
    std::shared_ptr<scene::TextField> labelTitle_;
    std::shared_ptr<Shape> close_;
};

} // namespace fc::display
