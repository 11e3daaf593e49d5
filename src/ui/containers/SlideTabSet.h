#pragma once

#include "ui/containers/Scroller.h"
#include "ui/controls/Button.h"

namespace fc::ui {

/// Pages side by side, one in view at a time. A sideways swipe goes to the neighbour, and takes the touch from
/// whatever it began on.
class SlideTabSet : public Scroller {
public:
    struct Tab {
        std::shared_ptr<Container> container;
        /// May be null.
        std::shared_ptr<Button> button;
    };

    SlideTabSet();

    /// Hands the page back. The next resize() places it.
    template <class Page>
    std::shared_ptr<Page> addTab(std::shared_ptr<Page> page, std::shared_ptr<Button> button = nullptr)
    {
        tabs_.push_back({page, std::move(button)});
        return addChild(std::move(page));
    }
    const std::vector<Tab>& tabs() const { return tabs_; }

    /// The page that is shown, or being slid to.
    int current() const { return current_; }
    /// Slides there and dispatches signalChange, also for the current page. Gives null when there is no such page.
    std::shared_ptr<Tween> showTab(int index);

    void enableButtonsExceptCurrent();
    /// A row of dots, one for each page, which become the pages' buttons. The caller places it.
    std::shared_ptr<Container> createPageIndicator(const std::function<std::shared_ptr<Button>()>& createButton);

    void resize(double width, double height) override;

    int itemSpacing = 0;
    Signal<> signalChange;

protected:
    void onMove() override;
    void onUp() override;

private:
    void updateDots();

    std::vector<Tab> tabs_;
    int current_ = 0;
};

} // namespace fc::ui
