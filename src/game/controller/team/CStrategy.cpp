#include "game/controller/team/CStrategy.h"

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
    constexpr std::array fields{&Strategy::passSpeed, &Strategy::dribbleRate, &Strategy::kickDistance,
                                &Strategy::markingRange};
    (*team().strategy).*fields[static_cast<std::size_t>(slider)] = std::clamp(value, 0.0, 1.0);
    save();
}

void CStrategy::formation(const std::string& name)
{
    if (std::ranges::count(DataStrategy::formations, name) == 0)
        return;
    team().strategy->formation = name;
    save();
}

void CStrategy::send()
{
    for (auto& [name, planned] : plannedSaves_)
        planned.now();
}

void CStrategy::save()
{
    const auto strategy = team().strategy;
    team().strategies[strategy->name] = strategy;
    plannedSaves_[strategy->name].plan(*this, saveDelay, [this, strategy] { cteam.cserver->saveStrategy(*strategy); });
}

} // namespace fc::game
