#pragma once

#include "game/CMain.h"
#include "game/controller/CUI.h"
#include "game/controller/presenters/ShellPresenter.h"
#include "game/viewcontroller/VController.h"

namespace fc::game {

struct Advice;
class VPage;
class VUI;

/// Drives the shell: it navigates between the pages and the city, and keeps the header and the badges up to date.
///
/// Whoever opens a page calls showPage(), sets the page up, and then calls showPageTitle() and showCurrency().
class VCUI : public VController, public ShellPresenter {
public:
    using VController::VController;

    /// Builds the shell on the first call, and binds it to the member's club.
    void show();
    /// Closes every page and returns to the city.
    void showStadium();
    void showBuild() override;

    /// Shows the one page of the class. A page that is open already keeps its place in the way back.
    template <class Page>
    std::shared_ptr<Page> showPage()
    {
        auto page = cmain.cui->getView<Page>();
        open(page);
        return page;
    }
    /// Without a title the header shows the team's name.
    void showPageTitle(const std::string& title = {});
    /// Adds a counter to the header until the next page.
    void showCurrency(Currency::Kind kind);

    void setShellVisible(bool visible) override;
    void updateShell() override;
    void updateCurrencies() override;
    void updateShopNotif() override;
    void updateOffer() override;
    void updateChat() override;
    /// Shows or hides the advice bubble, as the city now stands.
    void showHelp();
    /// While held, the full bank is not pointed out, so that it does not lie over the tutorial's steps.
    void holdBankFull(bool held);

    Promise<> spendConfirm(Currency::Kind kind, double quantity, const SpendData& data = {}) override;
    Promise<> flyReward(const Reward& reward, scene::DisplayObject* origin = nullptr) override;
    Promise<> flyPremium(int icons) override;
    Promise<> videoConfirm(const Reward& reward) override;
    Promise<> videoReward(const Reward& reward) override;
    Promise<> askPseudo(SubmitPseudo submitFn) override;

    /// Null until show().
    std::shared_ptr<VUI> vui;

private:
    void open(const std::shared_ptr<VPage>& page);
    void popPage();
    void showCity(bool visible);
    /// Once the dialog has gone: fulfils if it was confirmed, and else rejects with "cancelled".
    Promise<> answerOf(const std::shared_ptr<minigames::VMiniGameDialog>& dialog, std::shared_ptr<bool> confirmed);
    void bindChat();
    void updateChatNotif();
    void onBankFull();
    void scheduleHelp();
    void showAdvice(const Advice& advice);

    /// The one entry of the Back key, held while a page is open.
    Subscription backKey_;
    Subscription buildListBackKey_;
    Subscription moneyChanges_;
    Subscription buildingChanges_;
    /// Owns the listeners on the chat, whose model changes with the guild.
    Lifetime chatChanges_;
    Subscription nextHelp_;
    Subscription savingsCheck_;
    Promise<> helpStep_;
    std::weak_ptr<ui::Callout> bankFullCallout_;
    bool bankFullHeld_ = false;
};

} // namespace fc::game
