#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameOptions.h"

namespace fc::scene {
class Stage;
}
namespace fc::multiplatform {
class ExternalAPI;
}

namespace fc::minigames {

class MiniGameAssets;
class MiniGameBoot;
class MiniGameDisplay;
class MiniGameErrors;
class MiniGameFacebook;
class MiniGameGuilds;
class MiniGameMember;
class MiniGameMessages;
class MiniGamePayments;
class MiniGamePolling;
class MiniGamePush;
class MiniGameRanking;
class MiniGameServer;
class MiniGameSound;
class MiniGameTheme;
class MiniGameTutorial;
class MiniGameUI;

/// The game object: it owns the framework's controllers from one boot to the next. A game derives from it, replaces
/// controllers through the factories, and takes part in the boot through the hooks.
class MiniGame : public Lifetime {
    // First, so that they outlive the controllers.
    std::shared_ptr<multiplatform::ExternalAPI> facade_;
    /// The last one is current. Views made before a change of language still use the others.
    std::vector<std::shared_ptr<MiniGameTheme>> themes_;

public:
    /// Builds and starts a new game object. The first boot and every reboot go through it.
    static inline std::function<void()> boot;

    /// The way to make a game: the factories are virtual, so they cannot run in the constructor.
    template <class Game = MiniGame, class... Args>
    static std::shared_ptr<Game> make(Args&&... args)
    {
        auto game = std::make_shared<Game>(std::forward<Args>(args)...);
        static_cast<MiniGame&>(*game).configure();
        return game;
    }

    MiniGame(double build, scene::Stage& stage, std::shared_ptr<multiplatform::ExternalAPI> external);
    MiniGame(const MiniGame&) = delete;
    MiniGame& operator=(const MiniGame&) = delete;
    virtual ~MiniGame();

    scene::Stage& stage;
    multiplatform::ExternalAPI& external;
    const double build;
    /// Shown after the build number on the splash.
    std::string buildHash;
    MiniGameOptions options;
    /// The start-up values until the boot has merged the configuration files under them.
    Value config = Record();

    std::shared_ptr<Lang> lang;
    std::shared_ptr<MiniGamePolling> polling;
    std::shared_ptr<MiniGameMember> member;
    std::shared_ptr<MiniGameBoot> booter;
    std::shared_ptr<MiniGameAssets> assets;
    std::shared_ptr<MiniGameSound> sounds;
    std::shared_ptr<MiniGameDisplay> display;
    std::shared_ptr<MiniGameUI> ui;
    std::shared_ptr<MiniGameRanking> ranking;
    std::shared_ptr<MiniGamePayments> payments;
    std::shared_ptr<MiniGameFacebook> facebook;
    std::shared_ptr<MiniGamePush> push;
    std::shared_ptr<MiniGameMessages> messages;
    std::shared_ptr<MiniGameErrors> errors;
    /// These three are null until a game sets them. The boot makes a plain server when there is none.
    std::shared_ptr<MiniGameServer> server;
    std::shared_ptr<MiniGameTutorial> tutorial;
    std::shared_ptr<MiniGameGuilds> guilds;

    MiniGameTheme& theme() const { return *themes_.back(); }
    /// Initialises the theme at once when the display is already up.
    void setTheme(std::shared_ptr<MiniGameTheme> theme);
    std::string serverId() const { return config["serverId"].textOr(); }
    bool isTestingAllowed() const;

    /// Runs the boot. The promise fulfils when the game is ready, and never after a failure.
    Promise<> init();
    virtual void dispose();
    Promise<> save();

    /// The page gets the login code when it can be trusted with it. Support also gets the log.
    void goSupport();
    void goForum();
    void goUrl(const std::string& url);

    // The boot's hooks

    virtual std::shared_ptr<MiniGameTheme> createTheme(const std::string& language);
    /// Called at the boot, and again whenever a reply overrides part of the configuration.
    virtual void setConfig(Value merged);
    /// The game's own work between the login and ready().
    virtual Promise<> loadConnected();
    virtual void ready();

protected:
    /// Makes the controllers. An override calls it, then adds the game's own, `server` among them.
    virtual void configure();

    virtual std::shared_ptr<Lang> createLang();
    virtual std::shared_ptr<MiniGameMember> createMemberController();
    virtual std::shared_ptr<MiniGameAssets> createAssets();
    virtual std::shared_ptr<MiniGameSound> createSounds();
    virtual std::shared_ptr<MiniGameUI> createUI();
    virtual std::shared_ptr<MiniGamePayments> createPayments();
    virtual std::shared_ptr<MiniGamePush> createPush();
    virtual std::shared_ptr<MiniGameErrors> createErrors();

private:
    void openMemberPage(std::string url);
};

} // namespace fc::minigames
