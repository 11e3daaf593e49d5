#pragma once

#include "game/viewcontroller/VController.h"
#include "ui/listeners/TouchListener.h"

namespace fc::game {

class VFormation;
class VFormationFieldPlayer;

/// The gestures on a formation's cards: a tap opens a player's profile, and a drag onto another card swaps the two.
class VCPlayerDragNDrop : public VController {
public:
    explicit VCPlayerDragNDrop(CMain& cmain);

    /// Null stops the listening.
    void listen(std::shared_ptr<VFormation> formation);
    void dispose() override;

private:
    using Card = std::shared_ptr<VFormationFieldPlayer>;

    void onDragStart();
    void onMove();
    void onDragStop();
    void onClick();
    Card touchedCard() const;
    void setDestination(Card card);
    void endDrag();

    ui::TouchListener touchListener_;
    std::shared_ptr<VFormation> vformation_;
    Card source_;
    Card destination_;
    /// The copy of the source that follows the finger.
    Card dragged_;
};

} // namespace fc::game
