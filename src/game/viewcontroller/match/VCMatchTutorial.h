#pragma once

#include "game/viewcontroller/match/VCMatch.h"

namespace fc::game {

/// The screen of a member's first match: the stadium waits at the kick-off while the tutorial explains the controls.
/// It serves for one match, and must be kept until that has ended.
class VCMatchTutorial : public VCMatch {
public:
    static constexpr const char* step = "firstMatch";
    /// Records that the step has been shown for a steered match.
    static constexpr const char* controlsStep = "firstMatchKeyboard";

    using VCMatch::VCMatch;

    /// Shows the stadium, silent and still. When it cannot, it gives the city back and rejects without a word.
    Promise<> start(const MatchPtr& match);
    /// Starts, shows the step, plays the match and records how it ended.
    Promise<MatchPtr> firstMatch(const MatchPtr& match, bool showResult = true, Callback<> whistleFn = {});

private:
    Promise<> explain(const Match& match);
    void record(const std::string& milestone);
};

} // namespace fc::game
