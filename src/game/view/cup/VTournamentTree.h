#pragma once

#include "foundation/utils/ObjectPool.h"
#include "ui/containers/Scroller.h"

#include <map>

namespace fc::game {

class CMain;
class Match;
class Tournament;
class VTournamentMatchItem;
class VTournamentWinnerItem;

/// The knockout bracket: a column of cards for each round, and the winner's card after the last.
///
/// It scrolls sideways by whole columns. Whichever column is the first in view has its cards packed, and each later
/// one spreads them twice as far as the one before. Only the cards in view exist.
class VTournamentTree : public ui::Scroller {
public:
    VTournamentTree(CMain& cmain, int cardWidth, int cardHeight, int spacingX = 0, int spacingY = 0);

    /// Scrolls to the next match of the player's team, or else to its last.
    void setup(std::shared_ptr<Tournament> tournament);
    void cleanup() override;
    void setW(double w) override;

    /// The top of a card, as the bracket is now scrolled.
    double getItemY(int row, int column) const;

    Callback<void(const std::shared_ptr<Match>&)> selectFn;
    /// After every change of the viewport.
    Callback<> scrollFn;

protected:
    void onDown() override;
    void onMove() override;
    void onUp() override;
    void updateViewport() override;

private:
    struct Place {
        int column = 0;
        int row = 0;
        auto operator<=>(const Place&) const = default;
    };

    int rounds() const;
    std::optional<Place> findOwnMatch() const;
    void scrollToPlace(Place place);
    void fitWidth();
    void fitHeight();
    Rect areaOf(Place place) const;
    void placeCards();
    void releaseCard(Place place);
    void placeWinner();

    CMain& cmain_;
    const int cardWidth_;
    const int cardHeight_;
    const int pitchX_;
    const int pitchY_;
    std::shared_ptr<Tournament> tournament_;
    ObjectPool<VTournamentMatchItem> spareCards_;
    std::map<Place, std::shared_ptr<VTournamentMatchItem>> cards_;
    std::shared_ptr<VTournamentWinnerItem> winner_;
    std::shared_ptr<Tween> snap_;
    /// The own match that the bracket opened on, until the player first touches it.
    std::optional<Place> opening_;
};

} // namespace fc::game
