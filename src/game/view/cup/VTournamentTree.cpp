#include "game/view/cup/VTournamentTree.h"

#include "game/CMain.h"
#include "game/controller/GXMember.h"
#include "game/model/league/Tournament.h"
#include "game/model/match/Match.h"
#include "game/view/cup/VTournamentMatchItem.h"
#include "game/view/cup/VTournamentWinnerItem.h"

namespace fc::game {

namespace {

/// A drag becomes a sideways swipe once it has gone further than the first while straying less than the second.
constexpr double swipeLength = 100;
constexpr double swipeTolerance = 50;
constexpr double snapTime = 0.2;

} // namespace

VTournamentTree::VTournamentTree(CMain& cmain, int cardWidth, int cardHeight, int spacingX, int spacingY)
    : cmain_(cmain),
      cardWidth_(cardWidth),
      cardHeight_(cardHeight),
      pitchX_(cardWidth + spacingX),
      pitchY_(cardHeight + spacingY),
      spareCards_([this] {
          auto card = std::make_shared<VTournamentMatchItem>(cmain_, cardWidth_, cardHeight_);
          card->clickFn = {this, [this](const std::shared_ptr<Match>& match) { selectFn(match); }};
          return card;
      }),
      winner_(add<VTournamentWinnerItem>(cmain))
{
    name = "bracket";
    scrollingX = false;
}

int VTournamentTree::rounds() const
{
    return tournament_ ? static_cast<int>(tournament_->steps.size()) : 0;
}

void VTournamentTree::setup(std::shared_ptr<Tournament> tournament)
{
    cleanup();
    tournament_ = std::move(tournament);
    winner_->setup(*tournament_);
    fitWidth();
    content().setPosition(0, 0);
    update();
    // Without a match of its own the bracket goes back to its origin, since the update has kept the middle of the
    // former content in view.
    opening_ = findOwnMatch();
    if (opening_)
        scrollToPlace(*opening_);
    else
        scrollTo(0, 0);
}

void VTournamentTree::cleanup()
{
    if (snap_)
        snap_->kill();
    tournament_ = nullptr;
    opening_.reset();
    while (!cards_.empty())
        releaseCard(cards_.begin()->first);
}

std::optional<VTournamentTree::Place> VTournamentTree::findOwnMatch() const
{
    std::optional<Place> found;
    for (int column = 0; column < rounds(); ++column)
        for (int row = 0; row < std::ssize(tournament_->steps[column]); ++row) {
            const Match& match = *tournament_->steps[column][row];
            if (!match.involves(cmain_.gxmember().team.get()))
                continue;
            found = Place{column, row};
            if (!match.completed())
                return found;
        }
    return found;
}

// The column's left edge comes to the middle of the view first, since that moves the column's cards; then its card
// comes to the middle too.
void VTournamentTree::scrollToPlace(Place place)
{
    const double columnX = place.column * pitchX_;
    centerTo(columnX, 0);
    centerTo(columnX, getItemY(place.row, place.column) + half(cardHeight_));
}

double VTournamentTree::getItemY(int row, int column) const
{
    const double spread = std::exp2(column + content().x() / pitchX_);
    return std::trunc((spread - 1) / 2 * pitchY_ + row * spread * pitchY_);
}

void VTournamentTree::setW(double w)
{
    const bool widthChanged = w != this->w();
    Scroller::setW(w);
    fitWidth();
    update();
    // The page sets the bracket up before it lays it out, so the own match was centred in a view of another width.
    if (opening_ && widthChanged)
        scrollToPlace(*opening_);
}

// The range ends on a whole column. Otherwise the last snap could leave the winner's card partly out of reach.
void VTournamentTree::fitWidth()
{
    content().setW(rounds() * pitchX_ + cardWidth_);
    const double beyond = std::max(0.0, contentW() - w());
    paddingR = toInt32(std::ceil(std::ceil(beyond / pitchX_) * pitchX_ - beyond));
}

// The content is as high as the first column in view. What was in the middle of the view stays there.
void VTournamentTree::fitHeight()
{
    const int first = std::clamp(toInt32(-content().x() / pitchX_), 0, rounds() - 1);
    const int cards = static_cast<int>(tournament_->steps[first].size());
    // Never shorter than the winner's card, which would otherwise hang below the content's end, out of reach in a view
    // shorter than the card.
    const double height = std::max(getItemY(cards, first) - (pitchY_ - cardHeight_), winner_->h());
    if (height == contentH())
        return;
    const double middle = contentH() > 0 ? (h() / 2 - content().y()) / contentH() : 0;
    content().setH(height);
    content().setY(inBoundsY(h() / 2 - middle * height));
    updateScrollbars();
}

void VTournamentTree::updateViewport()
{
    content().setX(roundHalfUp(inBoundsX(content().x())));
    if (rounds() > 0)
        fitHeight();
    Scroller::updateViewport();
    placeCards();
    placeWinner();
    scrollFn();
}

Rect VTournamentTree::areaOf(Place place) const
{
    return {1.0 * place.column * pitchX_, getItemY(place.row, place.column), 1.0 * cardWidth_, 1.0 * cardHeight_};
}

void VTournamentTree::placeCards()
{
    for (int column = 0; column < rounds(); ++column)
        for (int row = 0; row < std::ssize(tournament_->steps[column]); ++row) {
            const Place place{column, row};
            const Rect area = areaOf(place);
            if (area.intersected(viewport()).empty()) {
                releaseCard(place);
                continue;
            }
            auto& card = cards_[place];
            if (!card) {
                card = addChild(spareCards_.getObject());
                card->name = "card" + std::to_string(column) + "." + std::to_string(row);
                card->setData(tournament_->steps[column][row]);
            }
            card->setPosition(area.x, area.y);
        }
}

void VTournamentTree::releaseCard(Place place)
{
    if (const auto shown = cards_.extract(place)) {
        removeChild(*shown.mapped());
        spareCards_.giveObject(shown.mapped());
    }
}

void VTournamentTree::placeWinner()
{
    // Level with the final, as long as that leaves the card's top within the content: once the final is the first
    // column in view, or is the only round, its card lies at the top, and the taller winner's card would reach above
    // it, where no scroll can bring the cup and the name into view.
    const double levelWithFinal = getItemY(0, rounds() - 1) - half(winner_->h() - cardHeight_);
    winner_->setPosition(rounds() * pitchX_, std::max(0.0, levelWithFinal));
    // Like the cards, the card shows only while it is in view.
    const Rect area{winner_->x(), winner_->y(), winner_->w(), winner_->h()};
    winner_->setVisible(rounds() > 0 && !area.intersected(viewport()).empty());
}

void VTournamentTree::onDown()
{
    // From now on the player decides where the bracket stands.
    opening_.reset();
    if (snap_)
        snap_->kill();
    Scroller::onDown();
}

void VTournamentTree::onMove()
{
    const Point way = touchListener_.stopPoint() - touchListener_.startPoint();
    if (std::abs(way.x) > swipeLength && std::abs(way.y) < swipeTolerance) {
        scrollingX = true;
        inertia = 0;
    }
    Scroller::onMove();
}

void VTournamentTree::onUp()
{
    Scroller::onUp();
    const double column = roundHalfUp(-content().x() / pitchX_);
    if (content().x() != -column * pitchX_) {
        stopScroll();
        snap_ = Tween::to(snapTime, prop::x(content(), -column * pitchX_),
                          {.onUpdate = {this, [this] { updateOnScroll(); }}});
    }
    scrollingX = false;
    inertia = 1;
}

} // namespace fc::game
