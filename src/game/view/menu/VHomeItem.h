#pragma once

#include "game/model/city/Currency.h"
#include "game/view/utils/ViewContext.h"
#include "ui/controls/Button.h"
#include "ui/lists/IInfiniteContainerItem.h"

namespace fc::game {

/// What one card of the home page shows, and does.
struct HomeCard {
    Currency::Kind currency;
    double amount;
    std::string text;
    std::string buttonLabel;
    ui::Action action;
};

/// A balance, and a suggestion of what to do with it. The whole card is one button.
class VHomeItem : public ui::Button, public ViewContext, public ui::IInfiniteContainerItem<HomeCard> {
public:
    explicit VHomeItem(CMain& cmain);

    void setData(const HomeCard& card) override;
    void setW(double w) override;
    void setH(double h) override;

private:
    void layOut();

    std::shared_ptr<ui::Button> balance_;
    std::shared_ptr<ui::Text> text_;
    std::shared_ptr<ui::Button> button_;
};

} // namespace fc::game
