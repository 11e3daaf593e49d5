#pragma once

#include "game/controller/presenters/ShellPresenter.h"

namespace fc::test {

/// A shell for tests that stand in for the player: it shows nothing, and declines every offer and confirmation unless
/// a test overrides the answer it needs.
class FakeShell : public game::ShellPresenter {
public:
    void updateShell() override {}
    void updateCurrencies() override {}
    void updateShopNotif() override {}
    void updateOffer() override {}
    void updateChat() override {}
    void updateGuild() override {}
    void showBuild() override {}
    void setShellVisible(bool /*visible*/) override {}

    Promise<> spendConfirm(game::Currency::Kind /*kind*/, double /*quantity*/, const game::SpendData& /*data*/) override
    {
        return rejectedWith(Err::CANCELLED);
    }
    Promise<> flyReward(const game::Reward& /*reward*/, scene::DisplayObject* /*origin*/) override
    {
        return resolved();
    }
    Promise<> flyPremium(int /*icons*/) override { return resolved(); }
    Promise<> videoConfirm(const game::Reward& /*reward*/) override { return rejectedWith(Err::CANCELLED); }
    Promise<> videoReward(const game::Reward& /*reward*/) override { return resolved(); }
    Promise<> askPseudo(SubmitPseudo /*submitFn*/) override { return rejectedWith(Err::CANCELLED); }
};

} // namespace fc::test
