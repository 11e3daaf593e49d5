#pragma once

#include "ui/text/Input.h"

namespace fc::ui {

/// An input of several wrapped lines, which fill it from the top.
class TextArea : public Input {
public:
    explicit TextArea(InputSettings settings) : Input(std::move(settings), true) {}

    void setH(double h) override
    {
        Input::setH(h);
        inputText->setY(settings.paddingT);
        inputText->setH(h - settings.paddingB - settings.paddingT);
    }
};

} // namespace fc::ui
