#include "game/view/utils/VPage.h"

#include "foundation/utils/Patch.h"
#include "game/CMain.h"
#include "game/view/help/VHelp.h"
#include "game/view/shop/VPack.h"
#include "game/view/theme/Theme.h"
#include "minigames/MiniGameDisplay.h"
#include "ui/display/Image.h"

#include <cmath>

namespace fc::game {

namespace {

constexpr int columnWidth = 400;
constexpr int paddingBesideColumn = 450;
/// Above and below the column, on top of the page's own padding.
constexpr int columnInset = 50;

} // namespace

VPage::VPage(CMain& cmain) : VContainer(cmain), background(add<ui::Image>())
{
    spacing = theme().pageSpacing;
}

void VPage::addBackground(scene::Texture texture)
{
    background = add<ui::Image>(std::move(texture));
}

void VPage::addBackgroundLeft(scene::Texture texture)
{
    backgroundLeft = add<ui::Image>(std::move(texture));
}

void VPage::addBackgroundRight(scene::Texture texture)
{
    backgroundRight = add<ui::Image>(std::move(texture));
    backgroundRight->setScaleX(-1);
}

void VPage::addColumn(const std::shared_ptr<VContainer>& column)
{
    hasColumn_ = true;
    spacing.paddingL = paddingBesideColumn;
    column->setW(columnWidth);
    addChild(column);
}

void VPage::addHelp(const std::string& icon, const std::string& text)
{
    addColumn(help = std::make_shared<VHelp>(cmain));
    help->setup({.icon = icon});
    help->setText(text);
}

void VPage::addPack()
{
    addColumn(vpack = std::make_shared<VPack>(cmain));
    vpack->setVisible(false);
    vpack->signalEnded.add(this, [this] { showOffer(); });
}

void VPage::setup(const Setup& setup)
{
    patch(packFn_, setup.packFn);
    showOffer();
}

void VPage::showOffer()
{
    const auto pack = vpack ? packFn_() : nullptr;
    if (pack)
        vpack->setup({.pack = pack});
    if (vpack)
        vpack->setVisible(pack != nullptr);
    if (help)
        help->setVisible(!pack);
}

// What covers the page's right edge moves its content left, out from under it. Beside a column the content keeps its
// width and the column gives up the room: the rows' columns of figures are fixed, so a narrower content would take
// the room from the names.
void VPage::resize(double width, double height)
{
    const int reach = coverReach();
    spacing.paddingL -= (hasColumn_ ? reach : 0) - coverShiftL_;
    spacing.paddingR += reach - coverShiftR_;
    coverShiftL_ = hasColumn_ ? reach : 0;
    coverShiftR_ = reach;
    VContainer::resize(width, height);
    layOutBackgrounds();
    layOutColumn(help.get());
    layOutColumn(vpack.get());
    if (content) {
        content->setPosition(spacing.paddingL, spacing.paddingT);
        content->resize(width - spacing.paddingH(), height - spacing.paddingV());
    }
}

// The page keeps to the screen's safe area, but its pictures reach the edges.
void VPage::layOutBackgrounds()
{
    const ui::Spacing& insets = cmain.display->spacing;
    if (background->texture()) {
        background->scaleOutBounds(w() + insets.spacingH(), h());
        background->setPosition(half(w() - background->width()), h() - background->height());
    }
    if (backgroundLeft) {
        backgroundLeft->setX(-insets.spacingL());
        backgroundLeft->setHeight(h());
    }
    if (backgroundRight) {
        backgroundRight->setX(w() + insets.spacingR());
        backgroundRight->setHeight(h());
    }
}

int VPage::coverReach() const
{
    return static_cast<int>(std::ceil(std::max(0.0, coveredR - theme().pageSpacing.paddingR)));
}

void VPage::layOutColumn(VContainer* column) const
{
    if (column) {
        column->setW(columnWidth - coverReach());
        column->setPosition(theme().pageSpacing.paddingL, spacing.paddingT + columnInset);
        column->setH(h() - spacing.paddingV() - 2 * columnInset);
    }
}

} // namespace fc::game
