#pragma once

#include "display/FullScreenView.h"

namespace fc::display {

/// Shows the log and keeps a copy of it on the clipboard. It follows the end until the player touches or scrolls it.
class LogViewer : public FullScreenView {
public:
    /// Milliseconds between two refreshes.
    explicit LogViewer(double interval = 100);
    void reposition() override;

private:
    void refresh();
    void copyToClipboard() const;
    void onTouch(const scene::TouchEvent& event);
    void scrollBy(double lines);
    void showLines();
    std::size_t linesPerPage() const;
    double lastPage() const;

    std::shared_ptr<scene::TextField> text_;
    double lineHeight_;
    double boxHeight_ = 0;

    std::string log_;
    /// How much of the traces log_ holds, none before the first refresh, and under which error message.
    std::optional<std::size_t> tracesShown_;
    std::optional<std::string> errorMessage_;
    /// Where each line begins, and then where the log ends. Only the lines in view are laid out.
    std::vector<std::size_t> lineStarts_{0};
    double firstLine_ = 0;
    bool tail_ = true;
};

} // namespace fc::display
