/*
 * Boots the game past its match tutorial and prepares a match, which kickOff() puts on the screen
 * and playUntil() then runs frame by frame.
 */
#include "support/game/MatchDay.h"

#include "game/viewcontroller/match/VCMatchTutorial.h"
#include "minigames/MiniGameTutorial.h"
#include "support/rules/TestRules.h"

namespace fc::test {

MatchDay::MatchDay(const Start& options)
{
    start(options);
    for (const char* step : {game::VCMatchTutorial::step, game::VCMatchTutorial::controlsStep})
        if (!game().tutorial->isComplete(step))
            game().tutorial->complete(step);
    arrange();
}

void MatchDay::arrange(double duration, double seed)
{
    const auto visitors = makeTeam("-900");
    visitors->name = "Harbour Rovers";
    match = std::make_shared<game::Match>();
    match->duration = duration;
    match->seed = seed;
    match->init(me().team, visitors);
}

Promise<> MatchDay::kickOff()
{
    Promise<> played = cmain().vcmatch->play(match);
    // Completion ends the wait too, so a match that finishes without showing its canvas does not
    // hold up the test.
    advanceUntil([&] { return find("canvas") || played.completed(); });
    return played;
}

void MatchDay::breakStadium()
{
    namespace fs = std::filesystem;
    const Files::Path bundle = fs::absolute(Files::bundleFolder());
    const Files::Path damaged = folders.root() / "damaged";
    for (const auto& entry : fs::recursive_directory_iterator(bundle)) {
        const Files::Path copy = damaged / entry.path().lexically_relative(bundle);
        // Folders are made for real and files linked, so leaving out a picture does not touch the
        // bundle itself. Files lying directly in the bundle's root are left out as well.
        if (entry.is_directory())
            fs::create_directories(copy);
        else if (copy.filename() != "player_red.pixels" && copy.parent_path() != damaged)
            fs::create_symlink(entry.path(), copy);
    }
    Files::setBundleFolder(damaged);
    expectError("player_red");
}

bool MatchDay::playUntil(const std::function<bool()>& condition)
{
    // The end and a pause stop the loop too, as the condition might otherwise never come to hold.
    while (!condition() && !match->over() && !match->paused)
        frames();
    return condition();
}

} // namespace fc::test
