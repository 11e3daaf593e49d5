#pragma once

#include "game/viewcontroller/team/VCTeam.h"
#include "server/model/Squad.h"
#include "support/game/Journey.h"

#include <gtest/gtest.h>

namespace fc::test {

/// A journey through the pages of the club's two squads.
struct SquadJourney : testing::Test, Journey {
    /// Long enough for a dialog to come or go, and for a page to slide.
    static constexpr double transition = 1000;

    game::VCTeam& pages() { return game::VCTeam::first(cmain()); }
    game::VCTeam& juniorPages() { return game::VCTeam::junior(cmain()); }
    game::Team& team() { return *firstTeam().team; }
    game::Team& juniors() { return *juniorTeam().team; }

    /// Changes the first team on the server, and restarts the game.
    void changeTeam(const std::function<void(game::Team&, double now)>& edit)
    {
        change([&](server::World& world, server::Member& member) {
            edit(*world.get<server::Squad>(member.id).team, world.now);
        });
    }

    void tapAndWait(std::string_view name)
    {
        tapNamed(name);
        advance(transition);
    }
};

} // namespace fc::test
