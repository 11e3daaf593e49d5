/*
 * Plays the game with random input drawn from a seed, and fails the test on a fault, an exception
 * or a screen with no way out. play() repeats act(), which picks one weighted event, and after
 * every burst has findWayHome() look for the way back to the city. Both note what they do under
 * the current event number, and the latest notes are printed with the seed on failure. Every
 * choice draws from the one generator, so adding or removing a draw changes all that follows for a
 * given seed. Closing the window only sets a flag, which reopenIfClosed() turns into a restart
 * later.
 */
#include "support/game/Monkey.h"

#include "foundation/utils/TimeUtils.h"
#include "game/controller/competition/CMatches.h"
#include "game/controller/team/CAuctions.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"
#include "game/view/shell/VUI.h"
#include "minigames/MiniGameUI.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/guilds/MiniGameGuilds.h"
#include "minigames/view/dialogs/VMiniGameDialog.h"
#include "minigames/view/misc/VMiniGameTutorial.h"
#include "platform/runtime/Input.h"
#include "ui/containers/ViewStack.h"
#include "ui/text/Input.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace fc::test {
namespace {

using namespace TimeUtils;

/// Window sizes that players have: wide, square-ish, portrait, tiny and huge.
constexpr std::array<std::pair<int, int>, 7> sizes{
    {{1280, 720}, {1920, 1080}, {1024, 768}, {800, 600}, {720, 1280}, {2560, 1080}, {480, 320}}};
constexpr std::array keys{Key::escape, Key::enter, Key::space,     Key::left, Key::right,    Key::up,
                          Key::down,   Key::tab,   Key::backspace, Key::del,  Key::pageDown, Key::back};
// Among them a number too large for 32 bits, text outside ASCII, a lone space and a negative
// number with an exponent.
constexpr std::array<const char*, 7> typed{"a", "Lions 1899", "0", "99999999999", "Zoë ☀ 北京", " ", "-1e9"};
/// What a tap on the way home tries first.
constexpr std::array<std::string_view, 11> closing{"close",  "back",   "cancel",  "ok",       "skip",   "later",
                                                   "finish", "accept", "confirm", "continue", "collect"};
/// How many steps the way home may take. A match on the way ends by itself within them.
constexpr int stepsHome = 80;
constexpr std::size_t storyLength = 40;
/// A long run tells how far it has got.
constexpr int progressEvery = 1000;

/// "close" and "dialog.close" are, "backward" is not.
bool isNamed(std::string_view name, std::string_view word)
{
    // The size is compared first, so an exact match never looks at the character before it.
    // "feedback" ends with "back" but has a "d" before it, and is refused.
    return name.ends_with(word) && (name.size() == word.size() || name[name.size() - word.size() - 1] == '.');
}

} // namespace

void Monkey::startLateClub()
{
    start();
    fillTown(10);
    grant({.premium = 100000, .money = 5000000, .heals = 100, .trainingPoints = 10000, .recruiterPoints = 100000});
    // Each pass closes the game until a minute after the next match was due to start; one already
    // due gives a negative delay, taken as zero. firstTeam() is asked for anew each time, since a
    // restart leaves earlier references stale.
    for (int day = 0; day < 3; ++day)
        if (const auto next = firstTeam().cmatches->getNextMatch())
            restart(std::max(0.0, next->startDelay()) + MINUTE);
    await(firstTeam().cauctions->sell(firstTeam().team->players.back()));
    await(game().guilds->create({.name = "Lions", .description = "We roar on match days.", .country = "FR"}));
    settle();
    // Checked here so that a fault of the setup is not blamed on the first random event.
    if (faulty())
        throw std::runtime_error("The late club could not be set up:\n" + log);
}

// Gives the number of events played through: `events` after a full run, or the index of the event
// that ended it.
int Monkey::play(unsigned seed, int events)
{
    random_.seed(seed);
    recent_.clear();
    for (count_ = 0; count_ < events; ++count_) {
        try {
            act();
            // With a burst of 50, this would look for the way home after events 49, 99 and so on.
            if (count_ % burst == burst - 1 && !findWayHome())
                ADD_FAILURE() << "No way out of the screen after event " << count_;
        } catch (const std::exception& thrown) {
            ADD_FAILURE() << "Event " << count_ << " threw: " << thrown.what();
        }
        // HasFailure() also sees failures from before this call, so a test that has already failed
        // stops after one event.
        if (faulty() || !uncaught.empty() || testing::Test::HasFailure())
            break;
        if (count_ % progressEvery == progressEvery - 1)
            std::fprintf(stderr, "The monkey of seed %u has played %d events\n", seed, count_ + 1);
    }
    if (!faulty() && !testing::Test::HasFailure() && !findWayHome())
        ADD_FAILURE() << "No way out of the last screen";
    // Asked again, since the last way home may itself have brought a fault or a failure.
    if (faulty() || !uncaught.empty() || testing::Test::HasFailure()) {
        screenshot(fmt::format("monkey-{}", seed));
        ADD_FAILURE() << "Seed " << seed << ", on " << where() << ", the last events:\n" << story();
    }
    return count_;
}

void Monkey::act()
{
    reopenIfClosed();
    // One draw decides the kind of event, and each bound below is a running total: 350 in 1000 tap
    // a target, the next 70 tap anywhere, and the last 242 wait.
    const int dice = std::uniform_int_distribution(0, 999)(random_);
    const auto chance = [this](double p) { return std::bernoulli_distribution(p)(random_); };
    const auto between = [this](double low, double high) { return std::uniform_real_distribution(low, high)(random_); };

    if (dice < 350) {
        tapSomething(false);
    } else if (dice < 420) {
        const Point at = anywhere();
        note(fmt::format("tap ({:.0f}, {:.0f})", at.x, at.y));
        tap(at);
    } else if (dice < 500) {
        const auto targets = touchables();
        // Seven drags in ten start on a target, if there is one. Half end within 300 of their
        // start in each direction, which may lie outside the window.
        const Point from = targets.empty() || chance(0.3) ? anywhere() : pointOn(*targets[random_() % targets.size()]);
        const Point to = chance(0.5) ? anywhere() : Point{from.x + between(-300, 300), from.y + between(-300, 300)};
        const int steps = std::uniform_int_distribution(1, 12)(random_);
        note(fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {}", from.x, from.y, to.x, to.y, steps));
        drag(from, to, steps);
    } else if (dice < 540) {
        const Point at = anywhere();
        const double notches = between(-5, 5);
        note(fmt::format("wheel {:.1f} at ({:.0f}, {:.0f})", notches, at.x, at.y));
        wheel(at, notches);
    } else if (dice < 660) {
        const int key = keys[random_() % keys.size()];
        note(fmt::format("key {}", key));
        pressKey(key, chance(0.1), chance(0.05));
    } else if (dice < 700) {
        const char* text = typed[random_() % typed.size()];
        note(fmt::format("type \"{}\"", text));
        type(text);
    } else if (dice < 720) {
        const auto [width, height] = sizes[random_() % sizes.size()];
        note(fmt::format("resize {}x{}", width, height));
        window.resize(width, height);
        frames(2);
    } else if (dice < 735) {
        background();
    } else if (dice < 750) {
        const double leap = std::array{10 * SECOND, MINUTE, HOUR, 6 * HOUR, DAY, 3 * DAY}[random_() % 6];
        // The machine wakes from sleep, or the player sets the date, which no timer notices.
        if (chance(0.7)) {
            note(fmt::format("clock jumps {} ms", leap));
            jump(leap);
        } else {
            note(fmt::format("the date moves on {} ms", leap));
            // Moves the date alone. The server's clock does not follow, so from here on the device
            // and the server disagree by the leap.
            clock.setWallTime(clock.wallTime() + leap);
        }
        frames(2);
    } else if (dice < 755) {
        note("reboot");
        game().booter->reboot();
        if (!awaitReady())
            throw std::runtime_error("The game did not come back from a reboot");
    } else if (dice < 758) {
        // Half of the restarts follow at once, the others after up to two days.
        const double absence = chance(0.5) ? 0 : between(0, 2 * DAY);
        note(fmt::format("restart after {:.0f} ms", absence));
        restart(absence);
    } else {
        const double wait = chance(0.8) ? between(16, 1500) : between(1500, 20000);
        note(fmt::format("wait {:.0f} ms", wait));
        advance(wait);
    }
    // Any event, such as a tap or a long wait, may have set off a reboot, and the next event needs
    // a game that is ready.
    if (isReady() && game().booter->rebooting() && !awaitReady())
        throw std::runtime_error("The game did not come back from a reboot");
}

void Monkey::background()
{
    const bool long_ = std::bernoulli_distribution(0.3)(random_);
    // A long absence lasts from ten minutes to two days, a short one from 50 ms to a minute.
    const double away = long_ ? std::uniform_real_distribution(600000.0, 2 * DAY)(random_)
                              : std::uniform_real_distribution(50.0, 60000.0)(random_);
    note(fmt::format("background for {:.0f} ms", away));
    window.setActive(false);
    // Lets a frame pass with the window inactive before the time goes by.
    frames();
    // A long absence is slept through by the machine, a short one waited out.
    if (long_)
        jump(away);
    else
        advance(away);
    window.setActive(true);
    advance(100);
    reopenIfClosed();
}

void Monkey::reopenIfClosed()
{
    // The flag is cleared as it is read, so one closing leads to one restart.
    if (!std::exchange(closed_, false))
        return;
    note("the player opens the game again");
    restart();
}

std::vector<scene::DisplayObject*> Monkey::touchables()
{
    std::vector<scene::DisplayObject*> found;
    // Keeps the order of shown(), on which the weights in tapSomething() rely. An object counts if
    // it listens to touches or shows a hand, accepts touches, and lies at least partly within the
    // window.
    for (auto* object : shown())
        if ((object->signalTouch.numListeners() > 0 || object->useHandCursor()) && object->touchable() &&
            !onScreen(*object).empty())
            found.push_back(object);
    return found;
}

Monkey::Monkey()
{
    // Nothing is reopened from within the signal, as the game is still closing then.
    window.signalClosing.add(this, [this] { closed_ = true; });
    // The club dialog offers to invite any club into the guild, and the server refuses the computer's own clubs.
    expectError("guild.unknownPlayer");
    // A player who has left the games service in the settings is not signed in again, and the boot logs that as an
    // error.
    expectError("gamecenter login failed gamecenter.rejected");
}

Rect Monkey::onScreen(const scene::DisplayObject& object) const
{
    // Cuts the bounds to the window: in one 1280 wide, an object from 1200 to 1400 is seen from
    // 1200 to 1280.
    const Rect bounds = object.getBounds(nullptr);
    return Rect::fromEdges(std::max(bounds.x, 0.0), std::max(bounds.y, 0.0),
                           std::min(bounds.right(), double(window.width())),
                           std::min(bounds.bottom(), double(window.height())));
}

Point Monkey::pointOn(const scene::DisplayObject& object)
{
    // The margin applies to the visible part: a stretch from 200 to 300 is touched between 210 and
    // 290.
    const Rect seen = onScreen(object);
    // Clear of the edges, where rounded corners and shadows take no touch.
    std::uniform_real_distribution<double> across(0.1, 0.9);
    return {seen.x + seen.width * across(random_), seen.y + seen.height * across(random_)};
}

Point Monkey::anywhere()
{
    return {std::uniform_real_distribution(0.0, double(window.width()))(random_),
            std::uniform_real_distribution(0.0, double(window.height()))(random_)};
}

void Monkey::tapSomething(bool preferClosing)
{
    auto targets = touchables();
    if (targets.empty()) {
        const Point at = anywhere();
        note(fmt::format("tap ({:.0f}, {:.0f}) on nothing touchable", at.x, at.y));
        return tap(at);
    }
    if (preferClosing) {
        // On the way home, the menu would only open more pages.
        std::erase_if(targets,
                      [](auto* target) { return target->name.starts_with("menu.") || target->name == "lateralMenu"; });
        // A dialog takes the touches: only what lies in the topmost one can be tapped.
        if (auto* dialog = find<minigames::VMiniGameDialog>())
            std::erase_if(targets, [dialog](auto* target) { return !target->isInside(*dialog); });
        std::vector<scene::DisplayObject*> closers;
        for (auto* target : targets)
            if (std::ranges::any_of(closing, [target](std::string_view word) { return isNamed(target->name, word); }))
                closers.push_back(target);
        // One time in ten the other targets stay in play, so a closing button that does nothing
        // cannot hold the monkey forever.
        if (!closers.empty() && std::bernoulli_distribution(0.9)(random_))
            targets = closers;
        // The filters above may have removed every target, and the draw below needs at least one.
        if (targets.empty())
            return pressKey(Key::escape);
    }
    // The topmost ones are likelier, as a dialog stands above what it covers.
    std::vector<double> weights;
    // Four targets weigh 1, 1.75, 2.5 and 3.25. The factor is a double, which keeps the division
    // from being cut to whole numbers.
    for (std::size_t index = 0; index < targets.size(); ++index)
        weights.push_back(1 + 3.0 * index / targets.size());
    scene::DisplayObject& target =
        *targets[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
    const Point at = pointOn(target);
    // Noted before the tap, which may remove the target along with its name, or throw.
    note(fmt::format("tap \"{}\" at ({:.0f}, {:.0f})", target.name, at.x, at.y));
    tap(at);
}

bool Monkey::atHome()
{
    // Whether the game is there at all is asked first, since the later questions need a running
    // one.
    if (closed_ || !isReady() || game().booter->rebooting() || find<minigames::VMiniGameDialog>())
        return false;
    const auto& shell = cmain().vcui->vui;
    if (!shell || !shell->stage() || !shell->visible())
        return false;
    // The bare city has no current page and counts as home, as does the page named "home".
    const auto& page = shell->views->current;
    return !page || page->name == "home";
}

bool Monkey::findWayHome()
{
    for (int step = 0; step < stepsHome; ++step) {
        reopenIfClosed();
        if (!isReady() || game().booter->rebooting())
            awaitReady();
        // Each step takes at least 1200 ms with the wait at its end, so all 80 give a running
        // match over a minute and a half to finish.
        advance(600);
        if (atHome())
            return true;
        // One draw serves all the branches below. With a field in a dialog and no framed subject,
        // 0.1 types a name, 0.25 presses Escape and 0.5 taps; without a dialog, Escape reaches up
        // to 0.6.
        const double choice = std::uniform_real_distribution(0.0, 1.0)(random_);
        const auto& tutorial = cmain().cui->tutorial;
        if (tutorial && tutorial->visible() && !tutorial->zone().empty() && choice < 0.3) {
            // A step that frames its subject takes no other tap: the way on is through it, as a newcomer finds.
            const Rect& zone = tutorial->zone();
            // The zone is in the tutorial's own coordinates, and a tap needs those of the window.
            const Point at = tutorial->localToGlobal({zone.x + zone.width / 2, zone.y + zone.height / 2});
            note(fmt::format("way home: the tutorial's subject at ({:.0f}, {:.0f})", at.x, at.y));
            tap(at);
        } else if (auto* field = find<ui::Input>(); field && choice < 0.2) {
            // A dialog may want a name before it lets the player go.
            note("way home: a name in \"" + field->name + '"');
            tap(*field);
            pressKey('A', false, true);
            type("Monkey Club");
            pressKey(Key::enter);
        } else if (choice < (find<minigames::VMiniGameDialog>() ? 0.3 : 0.6)) {
            note("way home: Escape");
            pressKey(Key::escape);
        } else {
            tapSomething(true);
        }
        advance(600);
    }
    // The last step's input has not been judged yet, as the loop checks before it acts.
    return atHome();
}

std::string Monkey::where()
{
    if (closed_ || !isReady())
        return "no game";
    std::string place = "the city";
    if (const auto& shell = cmain().vcui->vui; shell && shell->views->current)
        place = "the page \"" + shell->views->current->name + '"';
    // Names every dialog shown, not just the topmost, so stacked ones can be told from the
    // message.
    for (auto* dialog : shown())
        if (dynamic_cast<minigames::VMiniGameDialog*>(dialog))
            place += " under the dialog \"" + dialog->name + '"';
    return place;
}

void Monkey::note(std::string event)
{
    // Steps on the way home carry the number of the event they follow, as the count does not move
    // during them.
    recent_.push_back(fmt::format("{}: {}", count_, std::move(event)));
    if (recent_.size() > storyLength)
        recent_.pop_front();
}

std::string Monkey::story() const
{
    std::string told;
    for (const std::string& event : recent_)
        told += event + '\n';
    return told;
}

} // namespace fc::test
