#pragma once

#include "game/CMain.h"
#include "game/controller/CUI.h"
#include "game/controller/presenters/ShellPresenter.h"
#include "game/viewcontroller/VController.h"

#include <map>

namespace fc::game {

struct Advice;
class Team;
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
    /// The title of a page that opens once its data have come: the header shows it meanwhile, and gives it up
    /// again with restoreHeader() when the page does not open.
    void showComingTitle(const std::string& title);
    /// Shows again what the header showed for the page on screen, or for the city.
    void restoreHeader();
    /// The team whose name the header shows.
    void showHeaderTeam(const std::shared_ptr<Team>& team);
    /// Adds a counter to the header until the next page.
    void showCurrency(Currency::Kind kind);

    void setShellVisible(bool visible) override;
    void updateShell() override;
    void updateCurrencies() override;
    void updateShopNotif() override;
    void updateOffer() override;
    void updateChat() override;
    void updateGuild() override;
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
    /// What the opener of a page set in the header, given back to the page when the player comes back to it.
    struct PageHeader {
        std::string title;
        std::shared_ptr<Team> team;
        std::vector<Currency::Kind> counters;
    };

    void open(const std::shared_ptr<VPage>& page);
    void popPage();
    void showCity(bool visible);
    /// Once the dialog has gone: fulfils if it was confirmed, and else rejects with "cancelled".
    Promise<> answerOf(const std::shared_ptr<minigames::VMiniGameDialog>& dialog, std::shared_ptr<bool> confirmed);
    void bindChat();
    void updateChatNotif();
    void onBankFull();
    void sayBankFull();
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
    /// Held while the advice's lesson waits for the dialogs to close.
    Subscription dialogsClosed_;
    Subscription bankFullCheck_;
    Subscription dialogsOpened_;
    Subscription dialogsGone_;
    Promise<> helpStep_;
    std::weak_ptr<ui::Callout> bankFullCallout_;
    /// The page whose header is shown, null for the city. Pages live as long as the game.
    const VPage* headerPage_ = nullptr;
    std::map<const VPage*, PageHeader> pageHeaders_;
    std::shared_ptr<Team> headerTeam_;
    bool bankFullHeld_ = false;
    /// The bank-full callout gave way to a dialog, or was due while one was open.
    bool bankFullAfterDialogs_ = false;
};

} // namespace fc::game
