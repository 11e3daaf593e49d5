/*
 * Runs a looping cycle of advertisements on one upright board. enterFrame advances a clock that
 * wraps after the last turn, and update derives the whole picture from that clock and the board's
 * length. In each turn a strip grows over the old picture, the picture is swapped beneath it, and
 * the strip then shrinks away.
 */
#include "game/view/match/stadium/VAds.h"

#include "foundation/utils/MathUtils.h"
#include "game/controller/CAssets.h"
#include "game/view/match/stadium/Panel.h"
#include "game/view/match/stadium/PitchPixels.h"

#include <fmt/format.h>

namespace fc::game {
namespace {

constexpr double boardHeight = pitchPixels::of(2);

// The steps of one advertisement's turn, in seconds.
constexpr double wipeTime = 2;
constexpr double coveredTime = 0.3;
constexpr double rollTime = 0.5;
constexpr double shownTime = 3;
// 2 + 0.3 + 0.5 + 3 = 5.8 seconds, so four advertisements make a cycle of 23.2.
constexpr double turnTime = wipeTime + coveredTime + rollTime + shownTime;

} // namespace

VAds::VAds(CMain& cmain) : VContainer3D(cmain)
{
    for (int number = 1; Advertisement & advertisement : advertisements_) {
        const std::string picture = fmt::format("ads/ads_{}", number++);
        advertisement = {assets().stadium(picture), assets().stadium(picture + "_tile")};
    }

    board_ = add<Panel>(advertisements_.back().picture);
    board_->name = "board";
    board_->tile(boardHeight);
    board_->raise(boardHeight, MathUtils::PI_2);
    strip_ = board_->add<scene::Image>();
    strip_->name = "strip";
    VAds::update();
}

void VAds::setW(double w)
{
    VContainer3D::setW(w);
    board_->setLength(w);
    time_ = 0;
    update();
}

void VAds::enterFrame(double elapsed)
{
    time_ = std::fmod(time_ + elapsed, turnTime * static_cast<double>(advertisements_.size()));
    update();
}

void VAds::update()
{
    const std::size_t count = advertisements_.size();
    const auto turn = static_cast<std::size_t>(time_ / turnTime);
    const Advertisement& coming = advertisements_[turn % count];
    // Adding count before taking 1 keeps the unsigned index from wrapping below 0: in turn 0 it is
    // the last advertisement that goes.
    const Advertisement& going = advertisements_[(turn + count - 1) % count];

    const double time = time_ - static_cast<double>(turn) * turnTime;
    const double wiped = std::clamp(time / wipeTime, 0.0, 1.0);
    const double rolled = std::clamp((time - wipeTime - coveredTime) / rollTime, 0.0, 1.0);

    // The swap waits until the strip covers the board. At 8 seconds, turn 1 is 2.2 seconds old:
    // wiped is 1 and rolled is 0, so the new picture is in place but still hidden.
    board_->setTexture(wiped < 1 ? going.picture : coming.picture);
    strip_->setTexture(going.strip);
    strip_->setNaturalSize(wiped * board_->size().x, (1 - rolled) * boardHeight);
    strip_->setVisible(wiped > 0 && rolled < 1);
}

} // namespace fc::game
