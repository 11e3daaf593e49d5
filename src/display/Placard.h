#pragma once

#include "display/FullScreenView.h"

namespace fc::display {

/// Fills the stage with a notice and a countdown, where a phone would play an advertisement.
class Placard : public FullScreenView {
public:
    struct Content {
        std::string title;
        std::string text;
        /// Replaces the text when the countdown has ended.
        std::string endText;
        double seconds = 0;
    };

    explicit Placard(const Content& content);
    void reposition() override;

    Signal<> signalElapsed;
    Signal<> signalClosed;

private:
    void close() override;
    double secondsLeft() const;
    void update();

    Content content_;
    double start_;
    std::shared_ptr<Shape> bar_;
    std::shared_ptr<scene::TextField> countdown_;
    std::shared_ptr<scene::TextField> message_;
};

} // namespace fc::display
