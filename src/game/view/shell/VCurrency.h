#pragma once

#include "game/model/city/Currency.h"
#include "game/view/utils/ViewContext.h"
#include "ui/controls/Button.h"

namespace fc::game {

/// One counter of the header: a balance, a bar for how full its store is, and its production.
class VCurrency : public ui::Button, public ViewContext {
public:
    VCurrency(CMain& cmain, Currency::Kind type);

    void set(double value, std::optional<double> max = {});

    const Currency::Kind type;
    /// Units an hour, shown by the next set() unless it is 0.
    double production = 0;

private:
    std::shared_ptr<ui::Image> bar_;
};

} // namespace fc::game
