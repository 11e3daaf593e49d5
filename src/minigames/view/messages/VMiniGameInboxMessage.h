/*
 * Declares the page for a single message. The parts other than the two backgrounds must be added
 * before setup or setW runs, as those are used without a check. Callers give the width and read
 * the height afterwards; a height set from outside lasts until the next setW.
 */
#pragma once

#include "minigames/messages/MiniGameInbox.h"
#include "minigames/view/VMiniGameView.h"
#include "ui/Spacing.h"
#include "ui/controls/Button.h"
#include "ui/text/Text.h"

namespace fc::minigames {

/// An open message: a header, the text and a reply button. Its height follows from its width.
class VMiniGameInboxMessage : public VMiniGameView {
public:
    struct Setup {
        // Must not be null, as setup dereferences it at once.
        InboxMessagePtr message;
        Callback<Promise<>(const InboxMessagePtr&)> replyFn;
    };

    using VMiniGameView::VMiniGameView;

    /// The two backgrounds are optional, and come first.
    void addHeaderBackground(std::shared_ptr<DisplayObject> object) { headerBackground_ = addChild(std::move(object)); }
    void addBodyBackground(std::shared_ptr<DisplayObject> object) { bodyBackground_ = addChild(std::move(object)); }
    void addFrom(std::shared_ptr<ui::Text> text) { from_ = addChild(std::move(text)); }
    void addTo(std::shared_ptr<ui::Text> text) { to_ = addChild(std::move(text)); }
    void addTitle(std::shared_ptr<ui::Text> text) { title_ = addChild(std::move(text)); }
    void addDetails(std::shared_ptr<ui::Text> text) { details_ = addChild(std::move(text)); }
    void addText(std::shared_ptr<ui::Text> text) { text_ = addChild(std::move(text)); }
    void addReply(std::shared_ptr<ui::Button> button);

    void setup(const Setup& setup);
    void setW(double w) override;

    // The gap parts the lines from one another, and also the first line from the date beside it.
    ui::Spacing spacingHeader;
    ui::Spacing spacingBody;
    // Its marginT is the space between the body and the reply button; the layout reads nothing
    // else of it.
    ui::Spacing spacingFooter;

private:
    /// Each gives the y at which it ends.
    double layOutHeader();
    double layOutBody(double top);
    // Stretches a background over the full width between two heights, and does nothing for null,
    // which is what makes both backgrounds optional.
    void cover(DisplayObject* background, double top, double bottom) const;

    std::shared_ptr<DisplayObject> headerBackground_;
    std::shared_ptr<DisplayObject> bodyBackground_;
    // Hidden for a message without a sender, as the reply button is too, since there is nobody to
    // answer.
    std::shared_ptr<ui::Text> from_;
    std::shared_ptr<ui::Text> to_;
    std::shared_ptr<ui::Text> title_;
    std::shared_ptr<ui::Text> details_;
    std::shared_ptr<ui::Text> text_;
    std::shared_ptr<ui::Button> reply_;
};

} // namespace fc::minigames
