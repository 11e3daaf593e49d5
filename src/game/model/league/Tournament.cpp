/*
 * Merges the groups' fixtures and the drawn knockout fixtures into one schedule and a padded
 * bracket, then tells from them how far a team has come. init() must run again after the groups or
 * the cup change, since matches and steps are lists built from them. getNextMatch() reads the
 * schedule and getReward() the bracket, while isOut() sets the schedule against the fixtures
 * really drawn.
 */
#include "game/model/league/Tournament.h"

#include "foundation/meta/JsonTable.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"

namespace fc::game {
namespace {

/// Bounds what a malformed reply can make the padding allocate: 1024 fixtures in the first stage.
constexpr std::size_t mostStages = 11;

int stageSize(std::size_t stage, std::size_t stages)
{
    // Sizes double going back from the final: four stages hold 8, 4, 2 and 1 fixtures.
    return 1 << (stages - 1 - stage);
}

bool isWonBy(const Match& match, const Team& team)
{
    if (!match.completed() || !match.involves(&team))
        return false;
    // A draw is a win for neither side.
    return match.domTeamId == team.teamId ? match.scoreDom > match.scoreExt : match.scoreExt > match.scoreDom;
}

} // namespace

void Tournament::init()
{
    matches.clear();
    for (const auto& group : leagues) {
        matches.insert(matches.end(), group->matchs.begin(), group->matchs.end());
        group->sortTeams();
    }
    matches.insert(matches.end(), cup.begin(), cup.end());
    // Being stable, it leaves group fixtures ahead of knockout ones that start at the same time.
    std::ranges::stable_sort(matches, {}, &Match::startTime);
    buildSteps();
}

void Tournament::buildSteps()
{
    steps.clear();
    for (const auto& match : cup) {
        match->noDraw = true;
        // A change of step opens a new stage, so the fixtures of one stage must stand together in
        // the cup.
        if (steps.empty() || steps.back().front()->step != match->step)
            steps.emplace_back();
        steps.back().push_back(match);
    }

    // Two teams of each group go through.
    const int lastDrawn = cup.empty() ? 2 * static_cast<int>(leagues.size()) : cup.back()->step;
    // Adds one empty stage for each halving still to come: 8 groups with nothing drawn start from
    // 16 and get stages for 8, 4, 2 and 1; a draw that has reached 4 gets those for 2 and 1.
    for (int size = lastDrawn / 2; size > 0; size /= 2)
        steps.emplace_back();
    steps.resize(std::min(steps.size(), mostStages));

    for (std::size_t stage = 0; stage < steps.size(); ++stage) {
        // The size comes from the distance to the final, so a stage of 4 with 3 fixtures drawn
        // gets one empty fixture whose step is 4.
        const int size = stageSize(stage, steps.size());
        while (std::ssize(steps[stage]) < size)
            steps[stage].emplace_back(std::make_shared<Match>())->step = size;
    }
}

std::shared_ptr<Match> Tournament::getNextMatch(const Team* team) const
{
    for (const auto& match : matches)
        if (!match->completed() && (!team || match->involves(team)))
            return match;
    return nullptr;
}

bool Tournament::isOut(const Team& team) const
{
    // A fixture left to play, or a knockout not yet drawn, leaves the matter open.
    if (getNextMatch(&team) || cup.empty())
        return false;
    // Searched from the end, to find the team's latest knockout fixture. Without one it fell in
    // its group; a win there means that it waits for the next draw, unless the step is 1, the
    // final.
    const auto last =
        std::ranges::find_if(cup.rbegin(), cup.rend(), [&](const auto& match) { return match->involves(&team); });
    return last == cup.rend() || !isWonBy(**last, team) || (*last)->step == 1;
}

std::optional<Reward> Tournament::getReward(const Team& team) const
{
    std::optional<int> key;
    // Later stages overwrite earlier ones, so a team seen in the stages of 4 and 2 ends with key
    // 2.
    for (std::size_t stage = 0; stage < steps.size(); ++stage)
        if (std::ranges::any_of(steps[stage], [&](const auto& match) { return match->involves(&team); }))
            key = stageSize(stage, steps.size());
    if (!key)
        return Reward();
    // A key means that there are stages, and buildSteps() has padded the last to at least one
    // fixture, so the final can be read here. Winning it turns key 1 into 0.
    if (isWonBy(*steps.back().front(), team))
        key = 0;
    return getStageReward(*key);
}

std::optional<Reward> Tournament::getStageReward(int size) const
{
    const auto found = rewards.find(std::to_string(size));
    return found == rewards.end() ? std::nullopt : std::optional(found->second);
}

const JsonTable<Tournament>& Tournament::jsonTable()
{
    static const JsonTable<Tournament> table({
        {"hcupId", &Tournament::hcupId},
        {"leagues", &Tournament::leagues},
        {"cup", &Tournament::cup},
        {"rewards", &Tournament::rewards},
        {"startDate", &Tournament::startDate},
        {"level", &Tournament::level},
        {"membersNb", &Tournament::membersNb},
        {"membersMax", &Tournament::membersMax},
        {"isFull", &Tournament::isFull},
    });
    return table;
}

} // namespace fc::game
