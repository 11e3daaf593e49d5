#pragma once

#include "minigames/MiniGame.h"

namespace fc::scene {
class Juggler;
}

namespace fc::game {

class CAssets;
class CCity;
class CGuilds;
class CityPresenter;
class CMatchMaker;
class CMember;
class Controller;
class CPayments;
class CPush;
class CServer;
class CSounds;
class CTeam;
class CTutorial;
class CUI;
class CUniqueReference;
class GXLang;
class GXMember;
class MatchPresenter;
class Reminders;
class ShellPresenter;
class Team;
class TutorialPresenter;
class VCCity;
class VCGuild;
class VCMatch;
class VCMenu;
class VCUI;

/// The root of the game: it makes every controller and view-controller, and wires them to each other. It lives from one
/// boot to the next. Make it with `MiniGame::make<CMain>(stage, external)`.
class CMain : public minigames::MiniGame {
public:
    /// How the club's controllers reach what lies above them: the screens, the tutorial and the push controller. All
    /// are set by configure(), before any controller can call them.
    struct Presenters {
        std::shared_ptr<ShellPresenter> shell;
        std::shared_ptr<CityPresenter> city;
        std::shared_ptr<MatchPresenter> match;
        std::shared_ptr<TutorialPresenter> tutorial;
        std::shared_ptr<Reminders> reminders;
    };

    /// A local game needs no server, and starts from the same club every time.
    CMain(scene::Stage& stage, std::shared_ptr<multiplatform::ExternalAPI> external, bool local = false);
    ~CMain() override;

    /// How footballers are coloured: 0 tints them, 1 filters the red team, and 2 filters each player.
    unsigned matchQualityLevel = 0;

    std::shared_ptr<CUniqueReference> creferences;
    std::shared_ptr<CMatchMaker> cmatchmaker;
    /// Null until ready(). It leads to the controllers of both teams.
    std::shared_ptr<CCity> ccity;

    // The framework's controllers, under the game's own types.
    std::shared_ptr<GXLang> gxlang;
    std::shared_ptr<CAssets> cassets;
    std::shared_ptr<CSounds> csounds;
    std::shared_ptr<CMember> cmember;
    std::shared_ptr<CServer> cserver;
    std::shared_ptr<CUI> cui;
    std::shared_ptr<CTutorial> ctutorial;
    std::shared_ptr<CPayments> cpayments;
    std::shared_ptr<CPush> cpush;
    std::shared_ptr<CGuilds> cguilds;

    std::shared_ptr<VCUI> vcui;
    std::shared_ptr<VCCity> vccity;
    std::shared_ptr<VCMenu> vcmenu;
    std::shared_ptr<VCMatch> vcmatch;
    std::shared_ptr<VCGuild> vcguild;

    Presenters presenters;

    GXMember& gxmember() const;
    /// It stands still while the game is in the background.
    scene::Juggler& juggler() const;

    std::shared_ptr<minigames::MiniGameTheme> createTheme(const std::string& language) override;
    void setConfig(Value merged) override;
    /// Plays the fixtures whose time passed while the game was closed.
    Promise<> loadConnected() override;
    void ready() override;
    void dispose() override;

protected:
    void configure() override;

    std::shared_ptr<Lang> createLang() override;
    std::shared_ptr<minigames::MiniGameMember> createMemberController() override;
    std::shared_ptr<minigames::MiniGameAssets> createAssets() override;
    std::shared_ptr<minigames::MiniGameSound> createSounds() override;
    std::shared_ptr<minigames::MiniGameUI> createUI() override;
    std::shared_ptr<minigames::MiniGamePayments> createPayments() override;
    std::shared_ptr<minigames::MiniGamePush> createPush() override;
    std::shared_ptr<minigames::MiniGameErrors> createErrors() override;

private:
    void createScreens();
    void showScreens();
    /// The tutorial, the advice and the reminders.
    void startGuidance();
    /// Makes a view-controller that is disposed with the game.
    template <class Screen>
    std::shared_ptr<Screen> makeScreen()
    {
        auto screen = std::make_shared<Screen>(*this);
        screens_.push_back(screen);
        return screen;
    }
    std::shared_ptr<CTeam> createTeamController(const std::shared_ptr<Team>& team);

    const bool local_;
    std::vector<std::shared_ptr<Controller>> screens_;
    /// The first team's controller for the time of loadConnected().
    std::shared_ptr<CTeam> loadingTeam_;
};

} // namespace fc::game
