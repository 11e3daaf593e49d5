#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"
#include "multiplatform/facebook/FacebookFriend.h"
#include "platform/runtime/Numbers.h"

#include <map>

namespace fc::minigames {

struct FacebookRankingItem {
    std::shared_ptr<multiplatform::FacebookFriend> person;
    double score = 0;
    /// From 1. An item that was never ranked counts as coming from far below.
    unsigned position = 99;
};

struct FacebookRanking {
    using Item = std::shared_ptr<FacebookRankingItem>;

    /// Highest score first.
    std::vector<Item> ranking;
    /// Null when no score of the player's was given.
    Item me;
    /// The one right below the player, when the player has just moved up.
    Item friendBeaten;
};

/// Ranks the member among their friends, by any score that the server keeps.
class MiniGameRanking : public MiniGameController {
public:
    static constexpr double UPDATE_DELAY = 600000;

    using MiniGameController::MiniGameController;

    /// Friends' scores that were loaded less than `maxAge` milliseconds ago are used again.
    Promise<FacebookRanking> getRanking(const std::string& field, double myScore = notANumber,
                                        double maxAge = UPDATE_DELAY);
    /// Gives whether the scores differ from those last seen on this device, and remembers them.
    Promise<bool> checkChanges(const std::string& field);

private:
    using Items = std::vector<FacebookRanking::Item>;
    /// The items last from one ranking to the next, which is how a move up is noticed.
    struct Board {
        Items items;
        std::optional<double> loadTime;
        Promise<> loading;
    };

    Promise<> load(const std::string& field);
    void adopt(Board& board, const Value& scores) const;
    FacebookRanking::Item ownItem(const Items& items) const;
    FacebookRanking rank(Items& items, double myScore) const;

    std::map<std::string, Board> boards_;
};

} // namespace fc::minigames
