#pragma once

#include "game/controller/city/CCityController.h"
#include "game/controller/presenters/ShellPresenter.h"

#include <array>
#include <optional>
#include <vector>

namespace fc::game {

/// The only way to spend or credit the club's currencies. What is missing of one is bought with premium, once the
/// player has confirmed. A spending that fails changes nothing.
class CCurrencies : public CCityController {
public:
    using CCityController::CCityController;

    /// An action paid in one currency.
    struct Payment {
        Currency::Kind kind;
        /// What the action costs at the moment it is paid, or none once it may no longer be made.
        Callback<std::optional<double>()> price;
        /// Makes the action, in the turn in which its price is taken.
        Callback<void()> apply;
        /// What premium pays for.
        SpendData data = {};
    };

    /// Those that produce just now. CBuildings keeps the list.
    std::vector<std::shared_ptr<Building>> productionBuildings;

    void init();
    void enterFrame();

    /// Without enough premium it opens the shop and rejects with "cities.lackPremium".
    Promise<> usePremium(double value, bool confirm = true, const SpendData& data = {});
    Promise<> useMoney(double value, bool confirm = false, const SpendData& data = {});
    Promise<> useHeals(double value) { return spend(Currency::HEALS, value); }
    Promise<> useTrainingPoints(double value) { return spend(Currency::TRAINING, value); }
    Promise<> useRecruiterPoints(double value) { return spend(Currency::RECRUITER, value); }
    /// Takes the price and makes the action in one turn: at once when the balance covers it, and otherwise once the
    /// player has bought what is short, when the price and the balance are read again. Whatever else was paid in
    /// between, such as a second tap in the same frame, is thus seen, and no balance goes below zero. An action that
    /// may no longer be made by then fails with "cancelled". Premium is not bought: short of it, the shop opens and
    /// the payment fails with "cities.lackPremium". Nothing here asks for a confirmation.
    Promise<> pay(const Payment& payment);
    /// Buys what the balance lacks of this value, and spends none of it.
    Promise<> withCurrency(Currency::Kind kind, double value);
    Promise<> spendConfirm(Currency::Kind kind, double quantity, const SpendData& data = {});

    /// Money stops at its cap unless it may overflow. The other currencies always may.
    void addReward(const std::optional<Reward>& reward, bool allowOverflow = false);
    /// The count of club reads at which the server's word of a credit arrives, for addCredited().
    unsigned creditMark() const;
    /// Credits a reward that the server had credited already when `mark` was taken, once the player has been shown
    /// it. A club read again since holds it, and it is then only shown.
    void addCredited(const std::optional<Reward>& reward, unsigned mark, bool allowOverflow = false);
    void addMoney(double value, bool allowOverflow = false);

private:
    void add(Currency::Kind kind, double value);
    void take(Currency::Kind kind, double value);
    Promise<> spend(Currency::Kind kind, double value);
    Promise<> buy(Currency::Kind kind, double missing);

    /// The last purchase offered for a payment, by currency.
    std::array<std::optional<Promise<>>, Currency::kinds.size()> purchases_;
};

} // namespace fc::game
