#pragma once

#include "game/view/guild/VGuildSearch.h"
#include "game/view/utils/VPage.h"

namespace fc::game {

/// The page of a player who has no guild.
class VGuilds : public VPage {
public:
    explicit VGuilds(CMain& cmain);

    void setup(const VGuildSearch::Setup& setup) { search_->setup(setup); }

private:
    std::shared_ptr<VGuildSearch> search_;
};

} // namespace fc::game
