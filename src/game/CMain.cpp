/*
 * Assembles the game and takes it from boot to its end. The create methods make the framework's
 * controllers and, apart from those for errors and the theme, also keep them under the game's own
 * types; configure() adds the server, matchmaker, guilds, tutorial and screens. loadConnected()
 * then checks the member's club and plays past fixtures with a temporary team controller. ready()
 * builds the city and the lasting team controllers, shows the screens and starts polling.
 * dispose() has to cope with a game that ends before, during or after these last two steps.
 */
#include "game/CMain.h"

#include "foundation/log/Log.h"
#include "game/controller/CAssets.h"
#include "game/controller/CErrors.h"
#include "game/controller/CMember.h"
#include "game/controller/CServerLocal.h"
#include "game/controller/CSounds.h"
#include "game/controller/CUI.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCity.h"
#include "game/controller/community/CGuilds.h"
#include "game/controller/community/CPayments.h"
#include "game/controller/community/CPush.h"
#include "game/controller/competition/CHCup.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/play/CMatchMaker.h"
#include "game/controller/play/MatchQuality.h"
#include "game/controller/presenters/CityPresenter.h"
#include "game/controller/presenters/MatchPresenter.h"
#include "game/controller/presenters/ShellPresenter.h"
#include "game/controller/presenters/TutorialPresenter.h"
#include "game/data/Data.h"
#include "game/model/team/Team.h"
#include "game/view/city/VBuilding.h"
#include "game/view/city/VHelicopter.h"
#include "game/view/errors/VErrorStack.h"
#include "game/view/menu/VMenuTile.h"
#include "game/view/shop/VPack.h"
#include "game/view/team/VTeamName.h"
#include "game/view/theme/Theme.h"
#include "game/view/utils/VItem.h"
#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/city/VCCity.h"
#include "game/viewcontroller/guild/VCGuild.h"
#include "game/viewcontroller/match/VCMatch.h"
#include "game/viewcontroller/team/VCTeam.h"
#include "game/viewcontroller/tutorial/CTutorial.h"
#include "minigames/MiniGameDisplay.h"
#include "minigames/Version.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/server/MiniGamePolling.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "multiplatform/gamecenter/GameCenterAPI.h"
#include "platform/runtime/Window.h"
#include "platform/scene/Host.h"
#include "platform/scene/Stage.h"
#include "ui/controls/Button.h"

namespace fc::game {

using namespace minigames;

namespace {

Log& logger = Log::named("game.CMain");

} // namespace

CMain::CMain(scene::Stage& stage, std::shared_ptr<multiplatform::ExternalAPI> external, bool local)
    : MiniGame(Version::version, stage, std::move(external)),
      creferences(std::make_shared<CUniqueReference>()),
      local_(local)
{
    // A button comes back as soon as its action is over.
    ui::Button::MIN_CLICK_DISABLED_TIME = 0;
    // This and the button's time above belong to no single game: they keep their values after this
    // one is disposed.
    MiniGameBoot::LOG_CONFIG = false;

    // The offline club is no account that could be linked.
    options.loginServiceGameCenterEnabled = !local;
    options.networkRequired = !local;
    options.languages = {"de", "en", "es", "fr", "fa"};
}

CMain::~CMain() = default;

void CMain::configure()
{
    // Has to come first: gxlang and display are used right below and csounds in createScreens(),
    // so all three must exist when it returns.
    MiniGame::configure();
    options.langFilters = gxlang->gameFilters();
    display->enableMultitouch = true;
    display->skipUnchangedFrames = true;
    display->sizes.push_back({1920, 1080});

    // One object under two pointers, the framework's and the game's. A local game gets a
    // CServerLocal here, and code that goes through cserver need not know which of the two it has.
    server = cserver = local_ ? std::make_shared<CServerLocal>(*this) : std::make_shared<CServer>(*this);
    cmatchmaker = std::make_shared<CMatchMaker>(*this);
    guilds = cguilds = std::make_shared<CGuilds>(*this);
    tutorial = ctutorial = std::make_shared<CTutorial>(*this);
    presenters.tutorial = ctutorial;
    createScreens();
}

// makeScreen() also appends each screen to screens_, so the order here is the order in which
// dispose() goes through them. A screen made in another way would not be disposed there.
void CMain::createScreens()
{
    presenters.shell = vcui = makeScreen<VCUI>();
    vcmenu = makeScreen<VCMenu>();
    vcguild = makeScreen<VCGuild>();
    csounds->registerClickClass<VMenuTile>();
    csounds->registerClickClass<VTeamName>();
    csounds->registerClickClass<VRow>();
    csounds->registerClickClass<VPack>();
    presenters.city = vccity = makeScreen<VCCity>();
    csounds->registerClickClass<VBuilding>();
    csounds->registerClickClass<VHelicopter>();
    presenters.match = vcmatch = makeScreen<VCMatch>();
}

std::shared_ptr<Lang> CMain::createLang()
{
    return gxlang = std::make_shared<GXLang>();
}

std::shared_ptr<MiniGameMember> CMain::createMemberController()
{
    return cmember = std::make_shared<CMember>(*this);
}

std::shared_ptr<MiniGameAssets> CMain::createAssets()
{
    return cassets = std::make_shared<CAssets>(*this);
}

std::shared_ptr<MiniGameSound> CMain::createSounds()
{
    return csounds = std::make_shared<CSounds>(*this);
}

std::shared_ptr<MiniGameUI> CMain::createUI()
{
    // cui is read when this is called, not when it is made. It is set only after CUI's constructor
    // has returned, so the constructor must not call this.
    const auto createErrorStack = [this] {
        auto stack = cui->root().layerModal->add<VErrorStack>(*this);
        cui->fillDisplay(*stack);
        return stack;
    };
    return cui = std::make_shared<CUI>(*this, createErrorStack);
}

std::shared_ptr<MiniGamePayments> CMain::createPayments()
{
    return cpayments = std::make_shared<CPayments>(*this);
}

std::shared_ptr<MiniGamePush> CMain::createPush()
{
    // The same controller serves the club's controllers as their reminders, so this has to run
    // before they ask for them.
    presenters.reminders = cpush = std::make_shared<CPush>(*this);
    return cpush;
}

std::shared_ptr<MiniGameErrors> CMain::createErrors()
{
    return std::make_shared<CErrors>(*this);
}

std::shared_ptr<MiniGameTheme> CMain::createTheme(const std::string& language)
{
    return Theme::create(*this, language);
}

// The cast is unchecked: member->me must be set, and must be a GXMember.
GXMember& CMain::gxmember() const
{
    return static_cast<GXMember&>(*member->me);
}

scene::Juggler& CMain::juggler() const
{
    return display->instance->juggler();
}

void CMain::setConfig(Value merged)
{
    MiniGame::setConfig(std::move(merged));
    // `merged` has been moved from by now, so the data is read from the config that the base class
    // holds. That is why the base call comes first.
    Data::init(config);
}

Promise<> CMain::loadConnected()
{
    logger.info("loadConnected");
    GXMember& me = gxmember();
    // ready() uses all three without testing them, so a club that lacks one has to be refused
    // here.
    if (!me.city || !me.team || !me.juniorTeam)
        return rejectedWith(Err::INVALID_DATA);
    me.linkClub();
    cguilds->init();

    // It gets no city, since ccity is made only in ready(). It is a member, not a local, so that
    // dispose() can reach it when the game ends while fixtures are still being played. The junior
    // team has no controller at this stage.
    loadingTeam_ = std::make_shared<CTeam>(*this, nullptr);
    loadingTeam_->vcteam = std::make_shared<VCTeam>(*loadingTeam_);
    loadingTeam_->init(me.team);
    // Waiting for the cup too keeps the team's next controller from playing the same fixtures again.
    return all({loadingTeam_->cleague->simulatePastMatches(), loadingTeam_->chcup->caughtUp()}).then(this, [this] {
        // The member is emptied before the controller is disposed, so dispose() does not do it a
        // second time.
        std::exchange(loadingTeam_, nullptr)->dispose();
    });
}

void CMain::ready()
{
    logger.info("ready");
    GXMember& me = gxmember();
    payments->loadPacks();
    const multiplatform::DeviceAPI& device = *external.device();
    matchQualityLevel = chooseMatchQuality(stage.window().screen(), device.isNative() && device.type != "ios");

    // Assigned before the team controllers are made, because createTeamController() hands them
    // ccity's raw pointer; made earlier, they would get null, like the one in loadConnected().
    ccity = std::make_shared<CCity>(*this);
    ccity->init(me.city);
    ccity->cteam = createTeamController(me.team);
    ccity->cteamJunior = createTeamController(me.juniorTeam);
    showScreens();

    ccity->cteam->cleague->checkLeagueEnd();
    ccity->cteamJunior->cleague->checkLeagueEnd();
    startGuidance();

    polling->start(Data::pollingDefault);
    external.gamecenter()->submitScore("ranking", me.team->score);
}

// Call it only once ccity is set. The view-controller is attached before init(), in the same order
// as in loadConnected(). The caller has to keep the result and dispose it.
std::shared_ptr<CTeam> CMain::createTeamController(const std::shared_ptr<Team>& team)
{
    auto cteam = std::make_shared<CTeam>(*this, ccity.get());
    cteam->vcteam = std::make_shared<VCTeam>(*cteam);
    cteam->init(team);
    return cteam;
}

void CMain::showScreens()
{
    vccity->showCity();
    vcui->show();
    vcmenu->showHome();
}

void CMain::startGuidance()
{
    // skipTuto in the config's query leaves out the tutorial alone; the help and the push
    // controller are started either way.
    if (!config["query"]["skipTuto"].truthy())
        ctutorial->init(ccity);
    resolved().then(this, [this] { vcui->showHelp(); });
    cpush->onStart();
}

void CMain::dispose()
{
    MiniGame::dispose();
    // There is no test for null here, nor for the teams below: this relies on configure() having
    // run, and on ready() having made both teams once ccity is set.
    cmatchmaker->dispose();
    for (const auto& screen : screens_)
        screen->dispose();
    // Still set if loadConnected() is under way or has failed; after a success it is null.
    if (loadingTeam_)
        loadingTeam_->dispose();
    // Null when the game ends before ready(). The teams go before the city, whose raw pointer they
    // were given.
    if (ccity) {
        ccity->cteam->dispose();
        ccity->cteamJunior->dispose();
        ccity->dispose();
    }
}

} // namespace fc::game
