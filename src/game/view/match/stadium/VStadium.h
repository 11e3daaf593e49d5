#pragma once

#include "game/view/utils/VContainer3D.h"

namespace fc::game {

class Match;
class VAds;
class VBench;
class VField;

/// The scene of a match. Whoever shows it tilts it, and moves its pivot and scale as a camera.
class VStadium : public VContainer3D {
public:
    /// Of the grass, for whatever the scene leaves uncovered.
    static constexpr scene::Color green = 0x52B234;

    explicit VStadium(CMain& cmain);

    /// Makes the sprites anew, which a match needs whenever it has been initialised again.
    void setup(std::shared_ptr<Match> match);
    const std::shared_ptr<Match>& match() const { return match_; }
    /// Moves the scenery and the sprites on by that many match seconds.
    void enterFrame(double elapsed);

private:
    template <class Scenery>
    std::shared_ptr<Scenery> place(std::shared_ptr<Scenery> scenery, Point start, double length, double turn = 0);
    void addGoal(double x, bool mirrored);
    void sortElements();

    /// The sprites point into it.
    std::shared_ptr<Match> match_;
    std::shared_ptr<VField> field_;
    std::vector<std::shared_ptr<VBench>> benches_;
    std::vector<std::shared_ptr<VAds>> ads_;
    /// Holds nothing but VMatchElements.
    std::shared_ptr<VContainer3D> canvas_;
};

} // namespace fc::game
