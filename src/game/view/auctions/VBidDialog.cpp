#include "game/view/auctions/VBidDialog.h"

#include "game/controller/GXLang.h"
#include "game/model/team/Auction.h"
#include "game/view/theme/Theme.h"
#include "ui/text/Input.h"

namespace fc::game {

namespace {

/// Far beyond any club's means, and short enough for the field.
constexpr double highestPrice = 999'999'999;

/// The number that the digits of the text make, whatever stands between them.
std::optional<double> readDigits(std::string_view text)
{
    std::optional<double> number;
    for (const char character : text)
        if (character >= '0' && character <= '9')
            number = std::min(number.value_or(0) * 10 + (character - '0'), highestPrice);
    return number;
}

} // namespace

void VBidDialog::init()
{
    VPlayerDialog::init();
    name = "bidDialog";
    facts_ = addChild(theme().createInfiniteList<VAuctionAttributeItem>());
    facts_->setTouchable(false);
    addPriceField();

    raise_ = addChild(theme().createButtonColor("blue", "+10%"));
    raise_->name = "raise";
    raise_->resize(buttonHeight, buttonHeight);
    raise_->click = {this, [this] {
                         if (price_)
                             setPrice(std::min(raised(*price_), highestPrice));
                     }};

    bid_ = addChild(theme().createButtonMain(lang().t("auctions.actions.bid")));
    bid_->name = "bid";
    theme().addTag(*bid_, theme().currencyIcon(Currency::RECRUITER));
    bid_->click = {this, [this] { return bid(); }};
    setUpdateInterval(1);
}

void VBidDialog::addPriceField()
{
    ui::InputSettings look = theme().textInputSettings;
    look.textSettings.horizontalAlign = ui::HAlign::right;
    look.gap = 10;
    field_ = add<ui::Input>(look);
    field_->name = "price";
    field_->addBackground(theme().createTextInputBackground());
    // The currency stands where a clear button would, as an ornament.
    field_->addCancel(theme().createButtonImage(theme().currencyIcon(Currency::RECRUITER)));
    field_->cancel->setTouchable(false);
    field_->signalChange.add(this, [this] { readPrice(); });
}

void VBidDialog::setup(const Setup& setup)
{
    setup_ = setup;
    player_ = setup.auction->player;
    facts_->setItems({{setup.auction, "bestBidder"}, {setup.auction, "currentOffer"}, {setup.auction, "time"}});
    setPrice(raised(setup.auction->value));
    // The club's own sale shows how the bidding stands, and takes no offer.
    for (scene::DisplayObject* offer :
         std::initializer_list<scene::DisplayObject*>{field_.get(), raise_.get(), bid_.get()})
        offer->setVisible(!setup.auction->own);
    update();
}

void VBidDialog::follow(const std::vector<std::shared_ptr<Auction>>& lots)
{
    if (!setup_.auction)
        return;
    const auto same = std::ranges::find(lots, setup_.auction->auctionId, &Auction::auctionId);
    if (same == lots.end())
        return;
    if (*same != setup_.auction) {
        setup_.auction = *same;
        facts_->setItems({{*same, "bestBidder"}, {*same, "currentOffer"}, {*same, "time"}});
    }
    if (price_ && !(*price_ > (*same)->value))
        setPrice(raised((*same)->value));
    update();
}

void VBidDialog::update()
{
    VPlayerDialog::update();
    facts_->updateItems();
    showCost();
}

void VBidDialog::readPrice()
{
    setPrice(readDigits(field_->text()));
}

void VBidDialog::setPrice(std::optional<double> price)
{
    // Enabling the button at every change would end its guard against a double bid.
    if (std::exchange(price_, price).has_value() != price.has_value())
        bid_->setEnabled(price.has_value());
    if (price && field_->text() != numberText(*price))
        field_->setText(numberText(*price));
    showCost();
}

void VBidDialog::showCost()
{
    // A member who leads has paid their maximum already.
    if (price_)
        bid_->setTextTag(lang().number(std::max(*price_ - setup_.auction->valueMax.value_or(0), 0.0)));
}

Promise<> VBidDialog::bid()
{
    if (!price_)
        return rejectedWith(Err::CANCELLED);
    // Refused because another club has matched the offer meanwhile, the field shows a step above the bidding.
    return setup_.bidFn(setup_.auction, *price_)
        .then(
            this, [this] { closeByUser(); },
            [this](const Err& error) {
                if (price_ && !(*price_ > setup_.auction->value))
                    setPrice(raised(setup_.auction->value));
                throw error;
            });
}

void VBidDialog::afterHide()
{
    // The editor lies above all layers, and would stay there.
    field_->blur();
    VPlayerDialog::afterHide();
}

void VBidDialog::resize(double width, double height)
{
    VPlayerDialog::resize(width, height);
    const Rect box = detailsBox();
    constexpr int gap = 14;
    bid_->resize(box.width, buttonHeight);
    bid_->setPosition(box.x, box.bottom() - gap - buttonHeight);
    raise_->setPosition(box.right() - raise_->w(), bid_->y() - gap - buttonHeight);
    field_->resize(raise_->x() - gap - box.x, buttonHeight);
    field_->setPosition(box.x, raise_->y());
    facts_->setPosition(box.x, box.y);
    facts_->resize(box.width, field_->y() - gap - box.y);
}

} // namespace fc::game
