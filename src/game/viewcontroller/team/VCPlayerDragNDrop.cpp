/*
 * Lets a player's card be dragged onto another to swap the two, or clicked to select it. source_
 * is the card that the drag began on and destination_ the one it would be dropped on; both are
 * null when no drag is on. One small copy, dragged_, follows the finger and is kept from one
 * formation to the next.
 */
#include "game/viewcontroller/team/VCPlayerDragNDrop.h"

#include "game/view/player/VFormationFieldPlayer.h"
#include "game/view/strategy/VFormation.h"

namespace fc::game {

namespace {

/// Null unless the object is a card that shows a player.
std::shared_ptr<VFormationFieldPlayer> asCard(scene::DisplayObject* object)
{
    const auto card = object ? std::dynamic_pointer_cast<VFormationFieldPlayer>(object->shared_from_this()) : nullptr;
    return card && card->player() ? card : nullptr;
}

} // namespace

VCPlayerDragNDrop::VCPlayerDragNDrop(CMain& cmain) : VController(cmain)
{
    touchListener_.dragStart = {this, [this] { onDragStart(); }};
    touchListener_.move = {this, [this] { onMove(); }};
    touchListener_.dragStop = {this, [this] { onDragStop(); }};
    touchListener_.cancel = {this, [this] { endDrag(); }};
    touchListener_.click = {this, [this] { onClick(); }};
}

void VCPlayerDragNDrop::listen(std::shared_ptr<VFormation> formation)
{
    // The drag ends first, while the old formation is still held. A null formation just stops the
    // listening.
    endDrag();
    vformation_ = std::move(formation);
    touchListener_.listen(vformation_.get());
    if (vformation_ && !dragged_) {
        dragged_ = std::make_shared<VFormationFieldPlayer>(cmain);
        dragged_->name = "draggedCard";
        dragged_->centerCard();
        dragged_->setScale(0.6);
        // The copy lies right under the finger, and hitTest() has to find the card beneath it.
        dragged_->setTouchable(false);
    }
}

VCPlayerDragNDrop::Card VCPlayerDragNDrop::touchedCard() const
{
    return asCard(touchListener_.touches().front()->target());
}

void VCPlayerDragNDrop::onDragStart()
{
    source_ = touchedCard();
    if (!source_)
        return;
    source_->setAlpha(0.3);
    dragged_->setData(source_->player());
    vformation_->addChild(dragged_);
}

void VCPlayerDragNDrop::onMove()
{
    if (source_) {
        const Point finger = touchListener_.stopPoint();
        dragged_->setPosition(finger.x, finger.y);
        const Card under = asCard(vformation_->hitTest(finger));
        // Players are compared, not cards, so a card showing the dragged player himself is no
        // destination.
        setDestination(under && under->player() != dragged_->player() ? under : nullptr);
    }
    // The page must not slide to its other tab.
    if (source_ || vformation_->substitutes->bounds().contains(touchListener_.startPoint()))
        touchListener_.event()->stopPropagation();
}

void VCPlayerDragNDrop::setDestination(Card card)
{
    // Restoring comes before dimming, so a card that stays the destination ends at 0.5 and not at
    // 1.
    if (destination_)
        destination_->setAlpha(1);
    destination_ = std::move(card);
    if (destination_)
        destination_->setAlpha(0.5);
}

void VCPlayerDragNDrop::onDragStop()
{
    // The dragged copy knows who is being moved: a source in the strip may have scrolled out and been given another.
    const auto other = destination_ ? destination_->player() : nullptr;
    // This clears destination_, so the other player is read before it. The copy keeps its own
    // player even when off the page.
    endDrag();
    if (other)
        vformation_->swap(dragged_->player(), other).then(this, [view = vformation_] { view->update(); });
}

void VCPlayerDragNDrop::endDrag()
{
    setDestination(nullptr);
    // Without a drag there is nothing to restore, so this may be called at any time.
    if (const Card source = std::exchange(source_, nullptr)) {
        source->setAlpha(1);
        dragged_->removeFromParent();
    }
}

void VCPlayerDragNDrop::onClick()
{
    if (const Card card = touchedCard())
        vformation_->select(card->player());
}

void VCPlayerDragNDrop::dispose()
{
    listen(nullptr);
    VController::dispose();
}

} // namespace fc::game
