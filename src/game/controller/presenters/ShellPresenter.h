#pragma once

#include "foundation/promise/Promise.h"
#include "game/model/city/Reward.h"
#include "platform/runtime/Callback.h"

#include <memory>
#include <optional>

namespace fc::scene {
class DisplayObject;
}

namespace fc::game {

class Building;

/// What a spending is for: finishing a building's work, buying a quantity of a currency, or neither.
struct SpendData {
    std::shared_ptr<Building> building;
    std::optional<Currency::Kind> currency;
    double quantity = 0;
};

/// What the club asks of the interface around every screen. This one shows nothing and confirms nothing.
class ShellPresenter {
public:
    /// The dialog hides itself once the promise settles.
    using SubmitPseudo = Callback<Promise<>(const std::string& pseudo, const std::string& country)>;

    virtual ~ShellPresenter() = default;

    /// Everything, as after a change of name.
    virtual void updateShell() {}
    virtual void updateCurrencies() {}
    /// The badge that counts what can be built.
    virtual void updateShopNotif() {}
    /// The pack beside the current page.
    virtual void updateOffer() {}
    virtual void showBuild() {}
    /// It is hidden for the time of a match.
    virtual void setShellVisible(bool /*visible*/) {}

    /// Rejects with "cancelled" unless the player confirms.
    virtual Promise<> spendConfirm(Currency::Kind /*kind*/, double /*quantity*/, const SpendData& /*data*/)
    {
        return rejectedWith(Err::CANCELLED);
    }
    virtual Promise<> flyReward(const Reward& /*reward*/, scene::DisplayObject* /*origin*/ = nullptr)
    {
        return resolved();
    }

    virtual Promise<> flyPremium(int /*icons*/) { return resolved(); }
    /// Offers the reward for a video, and rejects with "cancelled" unless the player accepts.
    virtual Promise<> videoConfirm(const Reward& /*reward*/) { return rejectedWith(Err::CANCELLED); }
    /// Announces the reward, and fulfils when the dialog has gone.
    virtual Promise<> videoReward(const Reward& /*reward*/) { return resolved(); }
    /// Opens the dialog for the member's name and country, with the focus on the name. The promise rejects with
    /// "cancelled" when the player closes it.
    virtual Promise<> askPseudo(SubmitPseudo /*submitFn*/) { return rejectedWith(Err::CANCELLED); }
};

} // namespace fc::game
