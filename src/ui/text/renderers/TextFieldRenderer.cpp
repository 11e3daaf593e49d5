/*
 * Makes the editor and stretches it over an area of the screen, while its size stays in the
 * field's own units. viewport() and add() use the editor unchecked, so create() must come before
 * them.
 */
#include "ui/text/renderers/TextFieldRenderer.h"

#include "platform/scene/DisplayContainer.h"

namespace fc::ui {

scene::TextEditor& TextFieldRenderer::create(const scene::TextFormat& format, bool multiline)
{
    instance_ = std::make_shared<scene::TextEditor>(format, multiline);
    return *instance_;
}

void TextFieldRenderer::viewport(const Rect& area)
{
    instance_->setSize(width, height);
    instance_->setPosition(area.x, area.y);
    instance_->setScaleX(scaleTo(area).x);
    instance_->setScaleY(scaleTo(area).y);
}

Point TextFieldRenderer::scaleTo(const Rect& area) const
{
    // A width of 200 over an area of 300 gives 1.5; a width of 0 gives 1 instead of a division by
    // zero.
    return {width > 0 ? area.width / width : 1, height > 0 ? area.height / height : 1};
}

void TextFieldRenderer::add(scene::DisplayContainer& parent)
{
    parent.addChild(instance_);
}

void TextFieldRenderer::remove()
{
    dropCallbacks();
    if (isAdded())
        instance_->removeFromParent();
}

} // namespace fc::ui
