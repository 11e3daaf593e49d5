#pragma once

#include "ui/controls/Button.h"

namespace fc::ui {

/// A knob between two labels, which slide together behind the switch's box. Selected, the knob is at the left end and
/// `labelOff` shows: a label says what a tap will do.
class ToggleSwitch : public Container {
public:
    ToggleSwitch();

    void addBackground(std::shared_ptr<DisplayObject> newBackground);
    void addButton(std::shared_ptr<Button> knob);
    void addLabelOn(std::shared_ptr<Text> label);
    void addLabelOff(std::shared_ptr<Text> label);

    /// The labels must have been added.
    const std::string& textOn() const { return labelOn->text(); }
    const std::string& textOff() const { return labelOff->text(); }
    void setTextOn(std::string text) { labelOn->setText(std::move(text)); }
    void setTextOff(std::string text) { labelOff->setText(std::move(text)); }

    bool selected() const { return selected_; }
    void setSelected(bool selected);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void setW(double w) override;
    void setH(double h) override;
    void dispose() override;

    /// Called after a tap has flipped the switch.
    Callback<> click;
    std::shared_ptr<DisplayObject> background;
    std::shared_ptr<Button> button;
    std::shared_ptr<Text> labelOn;
    std::shared_ptr<Text> labelOff;

private:
    void onClick();
    void stopSlide();
    double restingX() const { return selected_ ? w() - content_->w() : 0; }

    std::shared_ptr<Container> content_;
    bool enabled_ = true;
    bool selected_ = false;
    TouchListener touchListener_{this};
    std::shared_ptr<Tween> slide_;
};

} // namespace fc::ui
