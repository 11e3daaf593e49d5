/*
 * Assembles the framework's controllers and gives the boot its default hooks. configure() fills
 * the members in a fixed order through virtual factories, so a game swaps a controller by
 * overriding one factory. From then on the controllers reach each other through these members, and
 * dispose() takes them down together. The support and forum pages share one path that completes
 * the address and chooses when to open it.
 */
#include "minigames/MiniGame.h"

#include "foundation/log/Log.h"
#include "minigames/MiniGameDisplay.h"
#include "minigames/MiniGameErrors.h"
#include "minigames/MiniGameSound.h"
#include "minigames/MiniGameTesting.h"
#include "minigames/MiniGameTutorial.h"
#include "minigames/MiniGameUI.h"
#include "minigames/assets/MiniGameAssets.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/guilds/MiniGameGuilds.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/messages/MiniGameMessages.h"
#include "minigames/payments/MiniGamePayments.h"
#include "minigames/push/MiniGamePush.h"
#include "minigames/server/MiniGamePolling.h"
#include "minigames/server/MiniGameServer.h"
#include "minigames/social/MiniGameFacebook.h"
#include "minigames/social/MiniGameRanking.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Url.h"

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.MiniGame");

/// Gives the log report a head start, since opening the browser may suspend the game.
constexpr double pageDelay = 500;

} // namespace

// The parameter is moved into facade_, which is declared first, so the public reference has to be
// bound to *facade_ and not to the parameter. The pointer must not be null.
MiniGame::MiniGame(double build, scene::Stage& stage, std::shared_ptr<multiplatform::ExternalAPI> external)
    : facade_(std::move(external)), stage(stage), external(*facade_), build(build)
{
    logger.info("build:", build);
}

MiniGame::~MiniGame() = default;

// Runs once, from make(), when the object is complete and the overrides can be reached.
void MiniGame::configure()
{
    // A controller may use those above it in its constructor.
    lang = createLang();
    external.setLang(lang);
    polling = std::make_shared<MiniGamePolling>(*this);
    member = createMemberController();
    booter = std::make_shared<MiniGameBoot>(*this);
    display = std::make_shared<MiniGameDisplay>(*this);
    assets = createAssets();
    sounds = createSounds();
    ui = createUI();
    // Has to come after the display is made, because setTheme() reads display->root. There is no
    // root yet, so the theme is only stored.
    setTheme(createTheme("en"));
    ranking = std::make_shared<MiniGameRanking>(*this);
    payments = createPayments();
    facebook = std::make_shared<MiniGameFacebook>(*this);
    push = createPush();
    messages = std::make_shared<MiniGameMessages>(*this);
    errors = createErrors();
}

void MiniGame::dispose()
{
    // The game's own callbacks go first, so that none of them runs into a controller that is
    // already disposed.
    dropCallbacks();
    external.dispose();
    // Disposal follows this order, with the member and the server last. The external API is
    // already disposed by then, so a controller's dispose() cannot count on it. Entries that a
    // game never set are null and are skipped.
    const std::initializer_list<MiniGameController*> controllers = {
        booter.get(),   display.get(),  sounds.get(),   ui.get(),      ranking.get(),
        payments.get(), facebook.get(), push.get(),     polling.get(), tutorial.get(),
        errors.get(),   guilds.get(),   messages.get(), member.get(),  server.get()};
    for (MiniGameController* controller : controllers)
        if (controller)
            controller->dispose();
    logger.info("dispose");
}

void MiniGame::setTheme(std::shared_ptr<MiniGameTheme> theme)
{
    // Added at the end, which makes it the one that theme() returns. The earlier ones are kept.
    themes_.push_back(theme);
    if (display->root) {
        theme->init();
        theme->initModifiers();
    }
}

bool MiniGame::isTestingAllowed() const
{
    return MiniGameTesting::ENABLED;
}

Promise<> MiniGame::init()
{
    return booter->load();
}

Promise<> MiniGame::save()
{
    logger.info("save");
    return member->save();
}

void MiniGame::goSupport()
{
    logger.info("goSupport");
    // Comes before the page is opened, so that the report is under way when the browser takes
    // over.
    errors->reportLog();
    // The name is appended directly, so pagesUrl has to end with its own separator.
    openMemberPage(config["supportUrl"].textOr(options.pagesUrl + "support"));
}

void MiniGame::goForum()
{
    logger.info("goForum");
    openMemberPage(config["forumUrl"].textOr(options.pagesUrl + "forum"));
}

void MiniGame::openMemberPage(std::string url)
{
    // The query is extended only if a member is loaded, the value is not empty and the address
    // passes isConfidential(). Otherwise the address is opened as it stands.
    if (member->me && !member->me->c.empty() && Url::isConfidential(url))
        url = Url::withQuery(url, Url::encodeForm({{"c", member->me->c}}));

    // The timer belongs to the game, so disposing of the game before pageDelay is over also drops
    // the page.
    if (external.device()->isNative())
        Loop::current().after(this, pageDelay, [this, url] { goUrl(url); });
    else
        goUrl(url);
}

void MiniGame::goUrl(const std::string& url)
{
    external.device()->openUrl(url);
}

std::shared_ptr<MiniGameTheme> MiniGame::createTheme(const std::string& language)
{
    return MiniGameTheme::make<MiniGameTheme>(*this, language);
}

// Replaces the whole configuration and merges nothing: the caller passes the finished result.
void MiniGame::setConfig(Value merged)
{
    config = std::move(merged);
}

// Fulfilled at once, so a game without loading of its own goes straight on.
Promise<> MiniGame::loadConnected()
{
    return resolved();
}

void MiniGame::ready()
{
    logger.info("ready: ABSTRACT, override me!");
}

// configure() calls this and each factory below once, in its own order. An override finds the
// controllers that come later still null.
std::shared_ptr<Lang> MiniGame::createLang()
{
    return std::make_shared<Lang>("none");
}

std::shared_ptr<MiniGameMember> MiniGame::createMemberController()
{
    return std::make_shared<MiniGameMember>(*this);
}

std::shared_ptr<MiniGameAssets> MiniGame::createAssets()
{
    return std::make_shared<MiniGameAssets>(*this);
}

std::shared_ptr<MiniGameSound> MiniGame::createSounds()
{
    return std::make_shared<MiniGameSound>(*this);
}

std::shared_ptr<MiniGameUI> MiniGame::createUI()
{
    return std::make_shared<MiniGameUI>(*this);
}

std::shared_ptr<MiniGamePayments> MiniGame::createPayments()
{
    return std::make_shared<MiniGamePayments>(*this);
}

std::shared_ptr<MiniGamePush> MiniGame::createPush()
{
    return std::make_shared<MiniGamePush>(*this);
}

std::shared_ptr<MiniGameErrors> MiniGame::createErrors()
{
    return std::make_shared<MiniGameErrors>(*this);
}

} // namespace fc::minigames
