#include "display/LogViewer.h"

#include "foundation/log/Log.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Utf8.h"
#include "platform/runtime/Window.h"
#include "platform/scene/text/TextField.h"

namespace fc::display {

namespace {

/// A logged reply can be a line of many pages. It is shown in pieces, so that each of them can be scrolled to.
constexpr std::size_t longestLine = 400;

/// Goes on from the start of the last line, which may have grown, to the end of the log.
void findLineStarts(std::string_view log, std::vector<std::size_t>& starts)
{
    if (starts.size() > 1)
        starts.pop_back();
    while (starts.back() < log.size()) {
        const std::string_view rest = log.substr(starts.back());
        const std::size_t lineBreak = rest.substr(0, longestLine).find('\n');
        starts.push_back(starts.back() +
                         (lineBreak != rest.npos ? lineBreak + 1 : Utf8::byteOffset(rest, longestLine)));
    }
}

} // namespace

LogViewer::LogViewer(double interval) : FullScreenView("Log")
{
    name = "logViewer";
    auto format = textFormat(13, scene::white, true, scene::HAlign::left);
    format.font = "Arial";
    text_ = add<scene::TextField>(100, 100, "Log", format);
    text_->name = "log";
    lineHeight_ = std::max(1.0, text_->textHeight());
    text_->setText({});

    text_->signalTouch.add(this, [this](const scene::TouchEvent& event) { onTouch(event); });
    signalWheel.add(this, [this](const scene::WheelEvent& event) { scrollBy(-event.delta); });
    Loop::current().every(this, interval, [this] { refresh(); });
}

void LogViewer::reposition()
{
    FullScreenView::reposition();
    const int padding = u(10);
    const int paddingBottom = u(30);
    const Rect area = stageArea();
    boxHeight_ = std::max(0.0, area.height - (headerHeight + padding) - paddingBottom);
    text_->setPosition(padding, headerHeight + padding);
    text_->setWidth(area.width - 2 * padding);
    text_->setHeight(boxHeight_);
    showLines();
}

void LogViewer::refresh()
{
    // The traces only grow, so a long log is neither copied nor compared whole ten times a second: only what was
    // added is, and the head again when the error message above the traces has changed.
    const std::string& traces = Log::traces();
    if (!tracesShown_ || Log::errorMessage() != errorMessage_ || traces.size() < *tracesShown_) {
        errorMessage_ = Log::errorMessage();
        log_ = Log::logs();
        lineStarts_ = {0};
    } else if (traces.size() > *tracesShown_) {
        log_.append(traces, *tracesShown_);
    } else {
        return bringToFront();
    }
    tracesShown_ = traces.size();
    findLineStarts(log_, lineStarts_);
    copyToClipboard();
    showLines();
    bringToFront();
}

void LogViewer::copyToClipboard() const
{
    try {
        Window::current().setClipboard(log_);
    } catch (const std::exception&) {
        // Logging the failure would change the log, and fail again at every refresh.
    }
}

void LogViewer::onTouch(const scene::TouchEvent& event)
{
    if (event.getTouch(*text_, scene::TouchPhase::began))
        tail_ = false;
    else if (const scene::Touch* drag = event.getTouch(*text_, scene::TouchPhase::moved))
        scrollBy(-drag->getMovement(*this).y / lineHeight_);
}

void LogViewer::scrollBy(double lines)
{
    tail_ = false;
    firstLine_ += lines;
    showLines();
}

void LogViewer::showLines()
{
    const std::size_t lines = lineStarts_.size() - 1;
    firstLine_ = tail_ ? lastPage() : std::clamp(firstLine_, 0.0, std::max(0.0, static_cast<double>(lines) - 1));

    const auto first = static_cast<std::size_t>(firstLine_);
    const std::size_t end = std::min(first + linesPerPage(), lines);
    std::string page = log_.substr(lineStarts_[first], lineStarts_[end] - lineStarts_[first]);
    if (page.ends_with('\n'))
        page.pop_back();
    text_->setText(std::move(page));
    // Wrapped lines make the page higher than its box.
    if (tail_ || firstLine_ < lastPage())
        text_->setScrollY(tail_ ? std::max(0.0, text_->textHeight() - boxHeight_) : 0);
}

std::size_t LogViewer::linesPerPage() const
{
    return static_cast<std::size_t>(boxHeight_ / lineHeight_);
}

double LogViewer::lastPage() const
{
    const std::size_t lines = lineStarts_.size() - 1;
    return static_cast<double>(lines - std::min(lines, linesPerPage()));
}

} // namespace fc::display
