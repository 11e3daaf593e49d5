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

/// What the club asks of the interface around every screen.
class ShellPresenter {
public:
    /// The dialog hides itself once the promise settles.
    using SubmitPseudo = Callback<Promise<>(const std::string& pseudo, const std::string& country)>;

    virtual ~ShellPresenter() = default;

    /// Everything, as after a change of name.
    virtual void updateShell() = 0;
    virtual void updateCurrencies() = 0;
    /// The badge that counts what can be built.
    virtual void updateShopNotif() = 0;
    /// The pack beside the current page.
    virtual void updateOffer() = 0;
    /// The side chat, once the player's guild has changed: it follows the new guild's chat, or goes.
    virtual void updateChat() = 0;
    /// The guild's page, once the player's guild has changed: it offers to join or to leave as he now may.
    virtual void updateGuild() = 0;
    virtual void showBuild() = 0;
    /// It is hidden for the time of a match.
    virtual void setShellVisible(bool visible) = 0;

    /// Rejects with "cancelled" unless the player confirms.
    virtual Promise<> spendConfirm(Currency::Kind kind, double quantity, const SpendData& data) = 0;
    virtual Promise<> flyReward(const Reward& reward, scene::DisplayObject* origin = nullptr) = 0;

    virtual Promise<> flyPremium(int icons) = 0;
    /// Offers the reward for a video, and rejects with "cancelled" unless the player accepts.
    virtual Promise<> videoConfirm(const Reward& reward) = 0;
    /// Announces the reward, and fulfils when the dialog has gone.
    virtual Promise<> videoReward(const Reward& reward) = 0;
    /// Opens the dialog for the member's name and country, with the focus on the name. The promise rejects with
    /// "cancelled" when the player closes it.
    virtual Promise<> askPseudo(SubmitPseudo submitFn) = 0;
};

} // namespace fc::game
