/*
 * Shows requests to join in a list and gives each new row the callbacks for its two buttons. A tap
 * on the row itself goes to profileFn_ instead.
 */
#include "minigames/view/guilds/VMiniGameGuildRequestList.h"

#include "foundation/utils/Patch.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "ui/lists/InfiniteList.h"

namespace fc::minigames {

VMiniGameGuildRequestList::VMiniGameGuildRequestList(MiniGame& game) : VMiniGameView(game)
{
    constexpr double rowHeight = 140;
    const auto createRow = [this] {
        auto row = theme.createGuildRequestItem();
        row->acceptFn = acceptFn_;
        row->rejectFn = rejectFn_;
        return row;
    };
    list_ = add<ui::InfiniteList<GuildMemberPtr>>(createRow, rowHeight);
    list_->signalClick.add(this, [this] {
        if (const auto member = list_->selectedItem())
            profileFn_(*member);
    });
}

void VMiniGameGuildRequestList::setup(const Setup& setup)
{
    patch(acceptFn_, setup.acceptFn);
    patch(rejectFn_, setup.rejectFn);
    patch(profileFn_, setup.profileFn);
    // The items come after the callbacks, because rows copy those when they are created. Without a
    // value, the list keeps its present items.
    if (setup.requests)
        list_->setItems(*setup.requests);
}

void VMiniGameGuildRequestList::resize(double width, double height)
{
    VMiniGameView::resize(width, height);
    list_->resize(width, height);
}

} // namespace fc::minigames
