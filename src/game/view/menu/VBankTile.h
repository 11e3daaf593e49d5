#pragma once

#include "game/view/menu/VMenuTile.h"

namespace fc::game {

/// The tile of the bank, with a banner while an offer is running.
class VBankTile : public VMenuTile {
public:
    explicit VBankTile(CMain& cmain);

    void showOffer(bool running) { offer_->setVisible(running); }

private:
    void layOutContent() override;

    std::shared_ptr<ui::Container> offer_;
};

} // namespace fc::game
