/*
 * Ranks the player among friends by one score field at a time. Each field has a Board whose items
 * are kept between calls: getRanking() renews them through load() and adopt() when they are too
 * old, then rank() sorts them in place. The position that one ranking leaves in the player's item
 * is what the next one compares with, so it must survive a reload.
 */
#include "minigames/social/MiniGameRanking.h"

#include "foundation/utils/LocalData.h"
#include "foundation/utils/TimeUtils.h"
#include "minigames/MiniGame.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/server/MiniGameServer.h"

#include <algorithm>
#include <cmath>

namespace fc::minigames {

Promise<FacebookRanking> MiniGameRanking::getRanking(const std::string& field, double myScore, double maxAge)
{
    if (game.member->me->facebookId.empty()) {
        Items nobody;
        return resolvedWith(rank(nobody, myScore));
    }
    Board& board = boards_[field];
    // With a maxAge of 0 nothing is fresh, which is how checkChanges() gets past the stored
    // scores. A load still under way is shared, not started twice.
    const bool isFresh = maxAge > 0 && board.loadTime && TimeUtils::now() - *board.loadTime < maxAge;
    if (!isFresh && board.loading.completed())
        board.loading = load(field);
    return (isFresh ? resolved() : board.loading).then(this, [this, &board, myScore] {
        return rank(board.items, myScore);
    });
}

Promise<> MiniGameRanking::load(const std::string& field)
{
    return game.server->loadFriends(field).then(
        this, [this, field](const Value& scores) { adopt(boards_[field], scores); },
        [] { throw Err("loadFriends error"); });
}

void MiniGameRanking::adopt(Board& board, const Value& scores) const
{
    // The player's item is carried over with its position; friends come back as new items.
    const auto own = ownItem(board.items);
    board.items = own ? Items{own} : Items();
    board.loadTime = TimeUtils::now();
    for (const auto& [id, score] : scores.record()) {
        const auto person = game.member->getFacebookFriend(id);
        // The server may list the player too, who must not be ranked twice.
        if (person && own && person->id == own->person->id)
            own->score = score.numberOr(0);
        else if (person)
            board.items.push_back(
                std::make_shared<FacebookRankingItem>(FacebookRankingItem{person, score.numberOr(0)}));
    }
}

FacebookRanking::Item MiniGameRanking::ownItem(const Items& items) const
{
    const auto found = std::ranges::find_if(items, [this](const auto& item) {
        return item->person->id == "me" || item->person->id == game.member->me->facebookId;
    });
    return found == items.end() ? nullptr : *found;
}

FacebookRanking MiniGameRanking::rank(Items& items, double myScore) const
{
    FacebookRanking result;
    if (!std::isnan(myScore)) {
        result.me = ownItem(items);
        if (!result.me)
            result.me = items.emplace_back(
                std::make_shared<FacebookRankingItem>(FacebookRankingItem{game.member->getFacebookFriend("me")}));
        result.me->score = myScore;
    }
    std::ranges::stable_sort(items, std::greater(), &FacebookRankingItem::score);
    for (unsigned place = 1; const auto& item : items) {
        // Since place counts from 1, items[place] is the next item down: a move from position 3 to
        // place 2 of 4 gives items[2], the third. In last place there is nobody below.
        if (item == result.me && item->position > place && place < items.size())
            result.friendBeaten = items[place];
        item->position = place++;
    }
    // The copy shares its items with the board, so a later ranking changes their scores and
    // positions here too.
    result.ranking = items;
    return result;
}

Promise<bool> MiniGameRanking::checkChanges(const std::string& field)
{
    return getRanking(field, notANumber, 0).then(this, [field](const FacebookRanking& result) {
        Value::List scores;
        for (const auto& item : result.ranking)
            scores.emplace_back(item->score);
        LocalData seen("ranking");
        // Only the sorted scores are compared, not whose they are. Equal lists end in Err::NO
        // instead of false.
        if (seen.data[field] == scores)
            throw Err(Err::NO);
        seen.data.set(field, std::move(scores));
        seen.save(false);
        return true;
    });
}

} // namespace fc::minigames
