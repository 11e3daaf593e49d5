/*
 * Fills one grid with two kinds of goods: the store items that setup() receives, followed by
 * currency bundles priced once in the constructor. A click is told apart by the type that the
 * entry's variant holds, and goes to the matching function of the last setup. The size of the
 * cells follows from the page's size in resize().
 */
#include "game/view/shop/VBankPage.h"

#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/data/Data.h"

namespace fc::game {

namespace {

/// Each bundle holds what this much premium buys.
constexpr double bundlePremium = 200;
constexpr int columns = 5;
constexpr int rows = 2;
constexpr int cellGap = 10;
constexpr double gridInset = 50;

} // namespace

VBankPage::VBankPage(CMain& cmain) : VPage(cmain)
{
    name = "bank";
    addBackground(assets().page("menu"));
    addPack();
    addHelp("", lang().t("help.bank"));
    // 260 by 410 is a starting size, which resize() replaces.
    list_ = addContent(std::make_shared<ui::InfiniteTiledList<BankEntry>>(
        [this] { return std::make_shared<VBankItem>(this->cmain); }, 260, 410, cellGap));
    list_->scrollbarsShow = false;
    list_->scrollingX = false;
    list_->signalClick.add(this, [this] { onClick(); });

    const DataMoneySelling& prices = Data::current().moneySelling;
    for (const auto kind : {Currency::MONEY, Currency::HEALS, Currency::TRAINING, Currency::RECRUITER}) {
        // The quantity follows from the premium, and the price is then computed back from that
        // quantity instead of being taken as bundlePremium.
        const double quantity = prices.reverse(kind, bundlePremium);
        currencies_.push_back({kind, quantity, prices.price(kind, quantity)});
    }
}

void VBankPage::setup(const Setup& setup)
{
    VPage::setup({.packFn = setup.packFn});
    setup_ = setup;
    std::vector<BankEntry> entries(setup.items.begin(), setup.items.end());
    entries.insert(entries.end(), currencies_.begin(), currencies_.end());
    list_->setItems(std::move(entries));
}

void VBankPage::onClick()
{
    const auto entry = list_->selectedItem();
    if (!entry)
        return;
    if (const auto* bundle = std::get_if<CurrencyBundle>(&*entry))
        setup_.currencyFn(bundle->type, bundle->quantity);
    else
        setup_.premiumFn(std::get<VPaymentItemRenderer::Item>(*entry));
}

void VBankPage::resize(double width, double height)
{
    VPage::resize(width, height);
    // Works on the bounds that VPage::resize() leaves: a height of 920 becomes 820, starting 50
    // lower.
    list_->setY(list_->y() + gridInset);
    list_->setH(list_->h() - 2 * gridInset);
    list_->setItemWidth(ui::Spacing::getEqualSize(list_->w(), cellGap, columns));
    list_->setItemHeight(ui::Spacing::getEqualSize(list_->h(), cellGap, rows));
}

} // namespace fc::game
