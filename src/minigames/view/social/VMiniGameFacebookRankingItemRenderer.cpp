/*
 * Fills a ranking tile from its item and places the name, picture and score. All three parts must
 * be added before data or a size is set, as they are used unchecked. Either size setter ends in
 * layOut(), which works out every position afresh from the present width and height.
 */
#include "minigames/view/social/VMiniGameFacebookRankingItemRenderer.h"

namespace fc::minigames {

void VMiniGameFacebookRankingItemRenderer::setData(const FacebookRanking::Item& item)
{
    const FriendPtr person = item ? item->person : nullptr;
    picture->setPerson(person);
    // Position 3 and the first name Ann give "3. Ann".
    username->setText(person ? std::to_string(item->position) + ". " + person->firstName() : inviteText);
    score->setVisible(person != nullptr);
    if (person)
        score->setText(numberText(item->score));
}

void VMiniGameFacebookRankingItemRenderer::setW(double w)
{
    Button::setW(w);
    layOut();
}

void VMiniGameFacebookRankingItemRenderer::setH(double h)
{
    Button::setH(h);
    layOut();
}

void VMiniGameFacebookRankingItemRenderer::layOut()
{
    // A tile of 140 by 80 is not stacked, and neither is a square one.
    const bool stacked = w() < h();
    picture->setPosition(stacked ? half(w() - picture->width()) : innerL(), half(h() - picture->height()));
    const double left = stacked ? innerL() : picture->x() + picture->width() + gap;
    // Name and score are centred as one block: heights of 20 and 30 with a gap of 10 make 60, so
    // in a tile 80 high the name starts at 10.
    const double pairHeight = username->height() + gap + score->h();
    username->setPosition(left, stacked ? innerT() : half(h() - pairHeight));
    score->setPosition(left, stacked ? innerB() - score->h() : username->y() + username->height() + gap);
    username->setWidth(innerR() - left);
    score->setW(innerR() - left);
}

} // namespace fc::minigames
