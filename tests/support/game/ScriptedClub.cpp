/*
 * Stands in for the player behind the shell and match presenters, answering from public fields
 * that a test sets beforehand. Whenever onOpened runs, new presenters are put into the game, and
 * they write what they were asked or shown back into the club. The helpers run promises until they
 * settle, or count requests in the log.
 */
#include "support/game/ScriptedClub.h"

#include "foundation/utils/StringUtils.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/play/CMatchMaker.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "support/game/FakeShell.h"

namespace fc::test {

using namespace game;

class ScriptedClub::Shell : public FakeShell {
public:
    explicit Shell(ScriptedClub& club) : club_(club) {}

    Promise<> spendConfirm(Currency::Kind, double quantity, const SpendData&) override
    {
        // Noted before the answer, so that a refused spending is listed too.
        club_.asked.push_back(quantity);
        return club_.confirms ? resolved() : rejectedWith(Err::CANCELLED);
    }

    Promise<> askPseudo(SubmitPseudo submitFn) override
    {
        const auto& [pseudo, country] = club_.renamed;
        // A name goes to the submit function that the game handed over, and the caller gets that
        // function's own promise.
        return pseudo.empty() ? rejectedWith(Err::CANCELLED) : submitFn(pseudo, country);
    }

private:
    ScriptedClub& club_;
};

class ScriptedClub::MatchScreen : public MatchPresenter {
public:
    explicit MatchScreen(ScriptedClub& club) : club_(club) {}

    Promise<std::shared_ptr<Match>> play(const std::shared_ptr<Match>& match, bool, Callback<>) override
    {
        club_.lastShown = match;
        if (!match->manual())
            return club_.cmain().cmatchmaker->bruteforce(match);
        // The score is told from the club's side: with {1, 0} and the club away, scoreDom becomes
        // 0 and scoreExt 1.
        const auto [own, other] = club_.liveScore;
        match->scoreDom = match->dom()->own() ? own : other;
        match->scoreExt = match->dom()->own() ? other : own;
        return resolvedWith(match);
    }

    void showResult(const std::shared_ptr<Match>&, const std::optional<Reward>& reward,
                    std::optional<unsigned> creditMark) override
    {
        CCurrencies& currencies = *club_.ccity().ccurrencies;
        currencies.addCredited(reward, creditMark.value_or(currencies.creditMark()));
    }

private:
    ScriptedClub& club_;
};

ScriptedClub::ScriptedClub()
{
    onOpened = [this] {
        cmain().presenters.shell = std::make_shared<Shell>(*this);
        cmain().presenters.match = std::make_shared<MatchScreen>(*this);
    };
}

int ScriptedClub::sent(const std::string& request) const
{
    // Two matches cut the log into three pieces, hence the one less. The closing space keeps
    // longer paths out: "POST /players/train" does not count "POST /players/trainer".
    return static_cast<int>(StringUtils::split(log, "http: " + request + " ").size()) - 1;
}

std::string ScriptedClub::outcome(const Promise<>& promise)
{
    await(promise);
    settle();
    return promise.resolved() ? "" : promise.rejected() ? promise.reason().message : "pending";
}

bool ScriptedClub::playNext(CTeam& cteam)
{
    // Between two seasons, or before the team has joined one, there is nothing to play, as on the league page.
    const auto& league = cteam.team->league;
    const auto match = league ? league->getNextMatch(cteam.team.get()) : nullptr;
    if (!match)
        return false;
    outcome(cteam.cleague->play(match));
    outcome(cteam.cleague->simulateBotMatches());
    return true;
}

} // namespace fc::test
