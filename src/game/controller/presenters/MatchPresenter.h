#pragma once

#include "foundation/promise/Promise.h"
#include "game/model/city/Reward.h"
#include "platform/runtime/Callback.h"

#include <memory>
#include <optional>

namespace fc::game {

class Match;

/// What the club asks of the match screen.
class MatchPresenter {
public:
    virtual ~MatchPresenter() = default;

    /// Fulfils with the completed match once the screen has closed. `whistleFn` is called as soon as the match is over,
    /// before the final score stands on the screen and the city comes back, so that a result can leave at once.
    virtual Promise<std::shared_ptr<Match>> play(const std::shared_ptr<Match>& match, bool autoShowResult = true,
                                                 Callback<> whistleFn = {}) = 0;
    /// The scores may be cleared right after the call. The reward is credited when the dialog closes, unless the
    /// server has paid it already and the club has been read again since: `creditMark` is the count of club reads
    /// when it paid (CCurrencies::addCredited).
    virtual void showResult(const std::shared_ptr<Match>& match, const std::optional<Reward>& reward = {},
                            std::optional<unsigned> creditMark = {}) = 0;
};

} // namespace fc::game
