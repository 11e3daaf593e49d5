#pragma once

#include <string>
#include <vector>

namespace fc::game {
class CMain;
}

namespace fc::test {

/// What the game lays over a screen: the chat's handle, the advice bubble, the callouts, the error toasts, and the
/// tutorial's text, arrow and buttons. One line for each button or text of the screen that one of them covers, and for
/// each picture of a button that rises out of it, such as a building card's, in the display root's space; none when
/// each lies clear of all that the screen shows.
std::vector<std::string> coveredByOverlays(game::CMain& cmain);

} // namespace fc::test
