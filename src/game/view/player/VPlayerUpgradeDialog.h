/*
 * Declares a dialog that init() builds once and setup() fills.
 */
#pragma once

#include "game/view/player/VPlayerUpgradeItem.h"
#include "game/view/utils/VDialog.h"
#include "ui/lists/InfiniteList.h"

namespace fc::game {

struct PlayerUpgrade;
class VPlayerPosition;

/// Tells what a junior has gained in a match.
class VPlayerUpgradeDialog : public VDialog {
public:
    VPlayerUpgradeDialog() { classNames.push_back("small"); }

    void init() override;
    // Needs init() to have run, and an upgrade whose player is not null.
    void setup(const PlayerUpgrade& upgrade);
    void resize(double width, double height) override;

private:
    // Due whenever the number of gains or the size of the dialog changes.
    void layOutGains();

    std::shared_ptr<VPlayerPosition> badge_;
    std::shared_ptr<ui::Image> juniorIcon_;
    std::shared_ptr<ui::Image> inset_;
    std::shared_ptr<ui::Text> subtitle_;
    std::shared_ptr<ui::Image> separator_;
    std::shared_ptr<ui::InfiniteList<AttributeGain>> gains_;
};

} // namespace fc::game
