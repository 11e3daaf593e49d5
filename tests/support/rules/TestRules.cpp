/*
 * Supplies tests of the rules with the shipped data and with made-up teams. The files are read and
 * merged on the first call of shippedConfig() alone, while loadTables() initialises the tables
 * from that result each time.
 */
#include "support/rules/TestRules.h"

#include "foundation/utils/ObjectUtils.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"

namespace fc::test {

const Value& shippedConfig()
{
    const auto read = [](const char* name) { return Json::parse(Files::read(Files::Path(FC_CONFIG_FOLDER) / name)); };
    static const Value config = ObjectUtils::merged({read("config.json"), read("data.json")});
    return config;
}

const game::Data& loadTables()
{
    game::Data::init(shippedConfig());
    return game::Data::current();
}

std::shared_ptr<game::Team> makeTeam(const std::string& teamId, int rating, int size)
{
    constexpr std::string_view starters = "GDDDDMMMAAA";
    constexpr std::string_view bench = "AGDM";

    auto team = std::make_shared<game::Team>();
    team->teamId = teamId;
    team->name = "Team " + teamId;
    team->country = "FR";
    for (int position = 0; position < size; ++position) {
        const auto index = static_cast<std::size_t>(position);
        // Positions 0 to 10 take the starters' posts. Beyond them the bench repeats, so 11 is A,
        // 12 is G, 14 is M and 15 is A again.
        const char post = index < starters.size() ? starters[index] : bench[(index - starters.size()) % bench.size()];
        // At a rating of 100 the attack is 90 for A, 50 for M, 10 for D and 0 for G. The division
        // rounds down, and the defence takes the rest.
        const int attack = rating * (post == 'A' ? 9 : post == 'M' ? 5 : post == 'D' ? 1 : 0) / 10;
        team->players.push_back(std::make_shared<game::Player>(game::Player{
            .playerId = teamId + "." + std::to_string(position),
            .name = "Player " + std::to_string(position),
            .age = 24,
            .post = std::string(1, post),
            .position = position,
            .attack = attack,
            .defense = rating - attack,
        }));
    }
    team->init();
    return team;
}

} // namespace fc::test
