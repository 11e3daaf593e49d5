/*
 * Binds a view to its game and that game's current theme.
 */
#include "minigames/view/VMiniGameView.h"

#include "minigames/MiniGame.h"

namespace fc::minigames {

VMiniGameView::VMiniGameView(MiniGame& game) : game(game), theme(game.theme()) {}

} // namespace fc::minigames
