#pragma once

#include "game/view/utils/VListItem.h"

namespace fc::scene {
class Quad;
}
namespace fc::ui {
class IconLabel;
class Text;
} // namespace fc::ui

namespace fc::game {

struct Player;
class VPlayerPosition;

/// The cells of a row about a player: his shirt, post and name, and the columns that a subclass chooses.
/// See VPlayerItem.
class PlayerCells {
public:
    explicit PlayerCells(VColumnRow& row);

    /// Adds the cells to the row as its columns, each as wide as a column.
    void setColumns(std::vector<std::shared_ptr<scene::DisplayObject>> cells);
    /// Null shows the column titles.
    void show(const Player* player);
    /// Due whenever the row has been resized.
    void layOut();

    /// A cell with an icon after its text.
    std::shared_ptr<ui::IconLabel> createIconCell(const std::string& icon) const;
    /// A value stands at the right of its icon cell, and a title in the middle, without the icon.
    static void fillIconCell(ui::IconLabel& cell, const std::string& text, bool isTitle);

    std::shared_ptr<VPlayerPosition> badge;
    /// When it is hidden, the name takes its room.
    std::shared_ptr<ui::Text> post;
    std::shared_ptr<ui::Text> name;
    std::shared_ptr<ui::Text> age;
    std::shared_ptr<ui::IconLabel> quality;
    std::shared_ptr<ui::Text> attack;
    std::shared_ptr<ui::Text> defense;

private:
    VColumnRow& row_;
    /// A header row has no stripe of its own, which left its titles on the page's picture: the coloured attack and
    /// defence titles all but vanish on the training page's bright sky. This shade keeps them legible on any picture.
    std::shared_ptr<scene::Quad> shade_;
};

} // namespace fc::game
