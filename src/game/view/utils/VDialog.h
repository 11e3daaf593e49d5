#pragma once

#include "game/view/utils/ViewContext.h"
#include "minigames/view/dialogs/VMiniGameDialog.h"
#include "ui/Spacing.h"

namespace fc::game {

/// The base of the game's dialogs, which CUI::openDialog() opens.
///
/// A dialog's constructor only adds its size classes. It builds its controls in init(), after calling the base: the
/// game root is not known before then.
class VDialog : public minigames::VMiniGameDialog {
public:
    VDialog() { isModal = true; }

    CMain& cmain() const;
    GXLang& lang() const { return ViewContext(cmain()).lang(); }
    Theme& theme() const { return ViewContext(cmain()).theme(); }
    CAssets& assets() const { return ViewContext(cmain()).assets(); }
    scene::Juggler& juggler() const { return ViewContext(cmain()).juggler(); }

    void init() override;
    /// Takes the place of the former content, covers the inner box, and is handed back.
    template <class T>
    std::shared_ptr<T> addContent(std::shared_ptr<T> container)
    {
        if (content)
            content->removeFromParent();
        content = addChild(container);
        return container;
    }

    virtual void update() {}
    /// Calls update() every so many seconds until the dialog is disposed.
    void setUpdateInterval(double seconds);
    void resize(double width, double height) override;
    /// Closes it as the player does.
    void hide() { closeByUser(); }

    ui::Spacing spacing;
    std::shared_ptr<ui::Container> content;

private:
    Subscription updates_;
};

} // namespace fc::game
