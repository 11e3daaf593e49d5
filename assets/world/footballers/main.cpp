/*
 * Bakes one atlas for each side, holding every frame of each move as seen from each of its
 * positions. The lambda in main calls bakeSide for both outfits at once, red on a second thread
 * and blue on this one. Each call builds its own figure and atlas, so the two bakes pass nothing
 * between them.
 */
#include "baker/Atlas.h"
#include "baker/Job.h"
#include "world/footballers/Moves.h"

#include <fmt/format.h>
#include <future>

using namespace world;

namespace {

// The match screen scales 95 pixels to a player's height, and stands him 38 pixels above the bottom of his frame.
constexpr int kFrameWidth = 192;
constexpr int kFrameHeight = 160;
constexpr Point kFeet{kFrameWidth / 2, kFrameHeight - 38};

// The sun stands high, so that the shadow stays under a player whose picture is mirrored.
const View kMatchCamera{.yaw = 0,
                        .elevation = 27,
                        .pixelsPerUnit = 1.05f,
                        .towardsSun = {-0.2f, 0.26f, 0.9f},
                        .groundShadow = 0.36f,
                        .occlusionReach = 4,
                        .outline = 0.6f,
                        .samples = 2};

void bakeSide(const Outfit& outfit, const std::filesystem::path& stem)
{
    const Figure figure(outfit);
    Atlas atlas;
    for (const Move& move : footballerMoves())
        for (int number = 1; const Move::Position& position : move.positions) {
            for (int frame = 0; frame < move.frames; ++frame) {
                const Pose pose = move.poseAt(frame);
                // The pose is mirrored before the render, not the picture after it, so a mirrored
                // position is still lit from the side that kMatchCamera gives.
                const Model player = figure.posed(position.mirrored ? pose.mirrored() : pose);
                const Sprite sprite(Model().add(player, {}, position.heading), kMatchCamera);
                // Positions count from 1 and frames from 0 with two digits, so a move's first
                // picture is position_1/00 under its name.
                atlas.add(fmt::format("{}/position_{}/{:02}", move.name, number, frame),
                          sprite.framed(kFrameWidth, kFrameHeight, kFeet));
            }
            ++number;
        }
    atlas.save(stem, SheetFormat::pixels);
}

} // namespace

int main(int argc, char** argv)
{
    return run(argc, argv, [](const Job& job) {
        const Outfit blue{.shirt = 0x1F7DFF, .boots = paint::orange};
        const Outfit red{.shirt = 0xFF3232,
                         .shorts = 0x2A2F45,
                         .boots = paint::yellow,
                         .skin = paint::skins[1],
                         .hair = paint::hairs[1]};
        auto other = std::async(std::launch::async, bakeSide, red, job.pictures() / "player_red");
        bakeSide(blue, job.pictures() / "player_blue");
        // Waits for the red side and rethrows whatever exception ended it, which would otherwise
        // be lost with the future.
        other.get();
    });
}
