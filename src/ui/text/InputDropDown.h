#pragma once

#include "ui/Spacing.h"
#include "ui/listeners/NextTap.h"
#include "ui/text/Input.h"

namespace fc::ui {

/// A list that opens under an Input and closes at a tap elsewhere: the half of InputAutoComplete that knows no items.
class InputDropDown : public Container {
public:
    /// Add it before the list.
    void addBackground(std::shared_ptr<DisplayObject> newBackground);
    /// The caller keeps the drop-down, which has a parent only while it is open.
    void attachTo(std::shared_ptr<Input> input);

    void setW(double w) override;
    void setH(double h) override;
    void dispose() override;

    /// Its paddings lie around the list.
    Spacing spacing;
    std::shared_ptr<DisplayObject> background;

protected:
    /// Called at the focus and at every change.
    virtual void suggest(const std::string& typed) = 0;

    void addBody(std::shared_ptr<Container> body) { body_ = addChild(std::move(body)); }
    void show();
    void hide();

private:
    std::shared_ptr<Input> input_;
    std::shared_ptr<Container> body_;
    std::unique_ptr<NextTap> nextTap_;
    /// Owns the listeners on the input.
    Lifetime attachment_;
};

} // namespace fc::ui
