#include "support/game/ManagerJourney.h"

#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/match/VCMatchTutorial.h"
#include "minigames/MiniGameTutorial.h"
#include "platform/runtime/Input.h"

namespace fc::test {

void ManagerJourney::startManager(const Start& options,
                                  const std::function<void(server::World&, server::Squad&)>& prepare)
{
    start(options);
    change([&](server::World& world, server::Member& member) {
        auto& squad = world.get<server::Squad>(member.id);
        member.pseudo = squad.team->name = "Red Star";
        member.renames = 1;
        prepare(world, squad);
    });
    for (const char* step : {game::VCMatchTutorial::step, game::VCMatchTutorial::controlsStep})
        if (!game().tutorial->isComplete(step))
            game().tutorial->complete(step);
}

void ManagerJourney::openPage(Entry entry, std::string_view page)
{
    cmain().vcmenu->open(entry);
    if (!reaches(page))
        throw std::runtime_error("The menu did not lead to " + std::string(page));
}

bool ManagerJourney::reaches(std::string_view name)
{
    const bool reached = advanceUntil([&] { return find(name); }, 5000);
    advance(600);
    return reached;
}

void ManagerJourney::goBack()
{
    pressKey(Key::escape);
    advance(600);
}

void ManagerJourney::rate(server::Squad& squad, int rating)
{
    for (const auto& player : squad.team->players)
        player->attack = player->defense = rating;
}

} // namespace fc::test
