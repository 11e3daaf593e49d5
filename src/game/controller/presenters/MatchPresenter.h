#pragma once

#include "foundation/promise/Promise.h"
#include "game/model/city/Reward.h"

#include <memory>
#include <optional>

namespace fc::game {

class Match;

/// What the club asks of the match screen.
class MatchPresenter {
public:
    virtual ~MatchPresenter() = default;

    /// Fulfils with the completed match once the screen has closed.
    virtual Promise<std::shared_ptr<Match>> play(const std::shared_ptr<Match>& match, bool autoShowResult = true) = 0;
    /// The scores may be cleared right after the call. The reward is credited when the dialog closes.
    virtual void showResult(const std::shared_ptr<Match>& match, const std::optional<Reward>& reward = {}) = 0;
};

} // namespace fc::game
