/*
 * Fills a row that stands either for a player or, given null, for the column titles. The
 * constructor puts the shade, badge, post and name into the row at once, while the age, quality,
 * attack and defense cells stay outside it until setColumns() is given the ones to use. show()
 * writes the texts of chosen and unchosen cells alike, so the choice need not be known there.
 * layOut() reads the sizes that the row has at that moment.
 */
#include "game/view/player/PlayerCells.h"

#include "game/controller/GXLang.h"
#include "game/model/team/Player.h"
#include "game/view/player/VPlayerPosition.h"
#include "game/view/theme/Theme.h"
#include "platform/scene/Quad.h"
#include "ui/display/Image.h"
#include "ui/text/IconLabel.h"

namespace fc::game {

PlayerCells::PlayerCells(VColumnRow& row) : row_(row)
{
    Theme& theme = row.theme();
    // The size of 1 by 1 is only a start, as layOut() stretches the shade over the whole row. It
    // is added before the other cells so that it lies behind them.
    shade_ = row.add<scene::Quad>(1, 1, scene::black);
    shade_->setAlpha(0.55);
    badge = row.add<VPlayerPosition>(row.cmain);
    post = row.addChild(theme.createText());
    post->setWidth(50);
    name = row.addChild(theme.createText());
    name->name = "name";
    name->format().horizontalAlign = ui::HAlign::left;
    name->setWordWrap(false);

    age = theme.createText();
    quality = createIconCell("icons/icon_quality");
    quality->name = "quality";
    attack = theme.createText();
    defense = theme.createText();
}

std::shared_ptr<ui::IconLabel> PlayerCells::createIconCell(const std::string& icon) const
{
    Theme& theme = row_.theme();
    const ui::IconLabelSettings settings{
        .textSettings = theme.textSettingsDefault, .iconAlign = ui::HAlign::right, .gap = 6};
    auto cell = theme.createIconLabelImage(theme.texture(icon), {}, &settings);
    cell->label->setWordWrap(false);
    return cell;
}

void PlayerCells::fillIconCell(ui::IconLabel& cell, const std::string& text, bool isTitle)
{
    // A hidden icon would keep its room.
    cell.icon->setScale(isTitle ? 0 : 0.8);
    cell.setHorizontalAlign(isTitle ? ui::HAlign::center : ui::HAlign::right);
    cell.setText(text);
}

void PlayerCells::setColumns(std::vector<std::shared_ptr<scene::DisplayObject>> cells)
{
    for (const auto& cell : cells)
        ui::Container::setWidth(*row_.addChild(cell), row_.columnsWidth);
    // Moved only after the loop, which still reads the vector.
    row_.columns = std::move(cells);
}

void PlayerCells::show(const Player* player)
{
    const GXLang& lang = row_.lang();
    // title("age") looks up "players.attributes.age", whereas a player's age goes through
    // "players.attributes.age.value" with the number as a parameter.
    const auto title = [&](const std::string& attribute) { return lang.t("players.attributes." + attribute); };

    shade_->setVisible(!player);
    badge->setVisible(player != nullptr);
    if (player)
        badge->setPlayer(*player);
    post->setText(player ? player->post : "");
    name->setText(player ? player->name : title("name"));
    age->setText(player ? lang.t("players.attributes.age.value", Record{{"age", player->age}}) : title("age"));
    fillIconCell(*quality, player ? lang.number(player->quality()) : title("quality"), !player);
    attack->setText(player ? lang.number(player->attack) : title("attack"));
    defense->setText(player ? lang.number(player->defense) : title("defense"));
}

void PlayerCells::layOut()
{
    const int gap = row_.spacing.gap;
    shade_->setWidth(row_.w());
    shade_->setHeight(row_.h());
    badge->setX(row_.innerL());
    post->setX(ui::Spacing::right(*badge, gap));
    // A hidden post still gets its x above, since the name starts from it here.
    name->setX(post->visible() ? ui::Spacing::right(*post, gap) : post->x());
    // The name ends one gap before the first column: with that column at 400, a gap of 10 and the
    // name at 130, it is 260 wide.
    name->setWidth(row_.columnX(0) - gap - name->x());

    const auto center = [this](scene::DisplayObject& cell) {
        cell.setY(half(row_.h() - ui::Container::getHeight(cell)));
    };
    center(*badge);
    center(*post);
    center(*name);
    for (const auto& column : row_.columns)
        center(*column);
}

} // namespace fc::game
