#include "game/controller/CErrors.h"

#include "server/core/Refusals.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

using Refusal = CErrors::Refusal;

// A type that the game does not know reboots it, though another device of the member may have caused it.
TEST(CErrors, EveryRefusalThatTheServerSendsIsClassed)
{
    for (const std::string_view type : server::refusals::all)
        EXPECT_TRUE(CErrors::refusalOf(type).has_value()) << type;
    EXPECT_FALSE(CErrors::refusalOf("building.unheardOf").has_value());
}

// A guild's refusal leaves the club as it was and is told as a warning, so no guild type may be classed as a fault
// that reboots the game.
TEST(CErrors, NoGuildRefusalIsClassedAsAFault)
{
    for (const std::string_view type : server::refusals::all)
        if (type.starts_with("guild")) {
            for (const char* path : {"", "/chats", "/guilds", "/guilds/join", "/guilds/rights"})
                EXPECT_NE(CErrors::refusalOf(type, path), Refusal::fault) << type << " " << path;
        }
}

TEST(CErrors, ARefusalSaysWhatItSaysOfItsPath)
{
    const struct {
        const char* type;
        const char* path;
        Refusal refusal;
    } cases[] = {
        {"error.proTeamRequired", "/juniors/recruit", Refusal::otherDevice},
        {"guild.askTooSoon", "/chats", Refusal::otherDevice},
        {"guild.giveTooSoon", "/chats", Refusal::otherDevice},
        // Kicked or taken in there; invited here, a club that nobody plays.
        {"guild.unknownPlayer", "/guilds/rights", Refusal::otherDevice},
        {"guild.unknownPlayer", "/guilds/accept", Refusal::otherDevice},
        {"guild.unknownPlayer", "/guilds/invite", Refusal::mistake},
        {"guild.unknownPlayer", "", Refusal::mistake},
        {"guild.alreadyMember", "/guilds/join", Refusal::otherDevice},
        {"guild.alreadyMember", "/guilds/invite", Refusal::mistake},
        {"challenge.moved", "/matchs/challenges/end", Refusal::mistake},
        {"guild.invalid", "/chats", Refusal::mistake},
        {"serverIsLoading", "/load", Refusal::pipeline},
    };
    for (const auto& row : cases)
        EXPECT_EQ(CErrors::refusalOf(row.type, row.path), row.refusal) << row.type << " " << row.path;
    EXPECT_TRUE(CErrors::isBehindServer(Err("guild.giveTooSoon"), "/chats"));
    EXPECT_FALSE(CErrors::isBehindServer(Err("guild.full"), "/guilds/join"));
}

} // namespace
} // namespace fc::game
