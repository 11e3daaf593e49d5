#pragma once

#include "multiplatform/payment/PaymentItem.h"
#include "ui/controls/Button.h"
#include "ui/lists/IInfiniteContainerItem.h"

namespace fc::minigames {

/// One store item: its quantity, its bonus and its price, which is either a text or a button.
class VMiniGamePaymentItemRenderer : public ui::Button,
                                     public ui::IInfiniteContainerItem<std::shared_ptr<multiplatform::PaymentItem>> {
public:
    using Item = std::shared_ptr<multiplatform::PaymentItem>;
    using TextureLookup = std::function<scene::Texture(const multiplatform::PaymentItem& item, int index)>;

    /// The words that follow the quantity and the bonus.
    VMiniGamePaymentItemRenderer(std::string credits, std::string free, TextureLookup getItemTexture);

    void addItemText(std::shared_ptr<ui::Text> text);
    void addBonusText(std::shared_ptr<ui::Text> text);
    void addPriceText(std::shared_ptr<ui::Text> text);
    void addPriceButton(std::shared_ptr<ui::Button> button);

    void setData(const Item& value) override;
    void setW(double w) override;
    void setH(double h) override;

    std::string credits;
    std::string free;
    TextureLookup getItemTexture;
    std::shared_ptr<ui::Text> item;
    std::shared_ptr<ui::Text> bonus;
    std::shared_ptr<ui::Text> price;
    std::shared_ptr<ui::Button> priceButton;

protected:
    /// Runs after every change of size or item.
    virtual void placeTexts();
};

} // namespace fc::minigames
