/*
 * Applies a tactics change to the team's model at once and gathers the changed fields by strategy
 * name, to be sent together after a short wait. Both edits end in save(), which restarts the wait
 * of that strategy alone, and send() cuts the waits short. After a new read of the club,
 * keepUnsent() lays the unsent fields over the fresh model.
 */
#include "game/controller/team/CStrategy.h"

#include "foundation/meta/JSONUtils.h"
#include "foundation/meta/JsonTable.h"
#include "foundation/utils/ObjectUtils.h"
#include "game/controller/team/CTeamServer.h"
#include "game/model/team/Team.h"

#include <algorithm>

namespace fc::game {

namespace {

/// Seconds.
constexpr double saveDelay = 2;

} // namespace

void CStrategy::edit(Slider slider, double value)
{
    // Both arrays follow the order of Slider, whose value is the index: kickDistance is 2 and
    // picks the third entry of each.
    constexpr std::array fields{&Strategy::passSpeed, &Strategy::dribbleRate, &Strategy::kickDistance,
                                &Strategy::markingRange};
    constexpr std::array names{"passSpeed", "dribbleRate", "kickDistance", "markingRange"};
    const auto index = static_cast<std::size_t>(slider);
    (*team().strategy).*fields[index] = std::clamp(value, 0.0, 1.0);
    save(names[index], (*team().strategy).*fields[index]);
}

void CStrategy::formation(const std::string& name)
{
    if (std::ranges::count(DataStrategy::formations, name) == 0)
        return;
    team().strategy->formation = name;
    save("formation", name);
}

void CStrategy::send()
{
    // A plan already sent stays in the map, and now() does nothing for it.
    for (auto& [name, planned] : plannedSaves_)
        planned.now();
}

void CStrategy::keepUnsent()
{
    for (const auto& [name, fields] : unsent_) {
        const auto found = team().strategies.find(name);
        for (const auto& strategy :
             {team().strategy, found != team().strategies.end() ? found->second : std::shared_ptr<Strategy>()})
            if (strategy && strategy->name == name && !fields.empty())
                JSONUtils::fromJSON(*strategy, ObjectUtils::merged({JSONUtils::toJSON(*strategy), Value(fields)}));
    }
}

void CStrategy::save(const char* field, Value value)
{
    const auto strategy = team().strategy;
    team().strategies[strategy->name] = strategy;
    unsent_[strategy->name].set(field, std::move(value));
    // The name is copied, so a switch to another strategy during the wait does not change which
    // one is sent.
    plannedSaves_[strategy->name].plan(*this, saveDelay, [this, name = strategy->name] {
        // The exchange leaves an empty record, so the next change starts a new batch.
        cteam.cserver->saveStrategy(name, std::exchange(unsent_[name], {}));
    });
}

} // namespace fc::game
