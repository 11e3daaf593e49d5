/*
 * Builds the market page around one list of auctions under a header row, and passes a tapped
 * auction to the callback from setup.
 */
#include "game/view/auctions/VAuctions.h"

#include "foundation/utils/Patch.h"
#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/view/auctions/VAuctionPlayerItem.h"
#include "game/view/theme/Theme.h"

namespace fc::game {

VAuctions::VAuctions(CMain& cmain) : VPage(cmain)
{
    name = "auctionsPage";
    addBackground(assets().page("strategy"));
    addHelp("recruiter", lang().t("help.recruiter"));
    addPack();

    list_ = addContent(theme().createInfiniteList<VAuctionPlayerItem>());
    list_->name = "auctions";
    // The header row is a null auction, so a tap on it ends here, as does a click with nothing
    // selected.
    list_->signalClick.add(this, [this] {
        if (const AuctionPtr auction = list_->selectedItem().value_or(nullptr))
            selectFn_(auction);
    });
    // Shows the header row before the first auctions arrive.
    setAuctions({});
    setUpdateInterval(1);
}

void VAuctions::setup(const Setup& setup)
{
    VPage::setup({setup.packFn});
    patch(selectFn_, setup.selectFn);
    if (setup.auctions)
        list_->setItems(insertHeader(*setup.auctions));
}

} // namespace fc::game
