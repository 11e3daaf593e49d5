#pragma once

#include "game/view/utils/VContainer.h"
#include "platform/scene/texture/Texture.h"

namespace fc::ui {
class Image;
}
namespace fc::minigames {
class Pack;
}

namespace fc::game {

class VHelp;
class VPack;

/// A full-screen page under the header: a background, the content, and perhaps a column on the left that shows an offer
/// or else the page's help. A page's constructor adds these parts, and its own `setup` calls this one first.
class VPage : public VContainer {
public:
    using PackFn = Callback<std::shared_ptr<minigames::Pack>()>;
    struct Setup {
        /// Gives the offer to show, or null.
        PackFn packFn;
    };

    explicit VPage(CMain& cmain);

    void addBackground(scene::Texture texture);
    void addBackgroundLeft(scene::Texture texture);
    void addBackgroundRight(scene::Texture texture);
    void addHelp(const std::string& icon, const std::string& text = {});
    void addPack();
    /// Takes the place of the former content, and is handed back: `list_ =
    /// addContent(theme().createInfiniteList<VRow>());`.
    template <class T>
    std::shared_ptr<T> addContent(std::shared_ptr<T> container)
    {
        if (content)
            content->removeFromParent();
        content = addChild(container);
        return container;
    }

    void setup(const Setup& setup);
    /// Asks anew which offer the column shows, if any.
    void showOffer();
    void resize(double width, double height) override;

    /// Another page covers this one, or it has left the stack. It may come twice in a row.
    Signal<> signalHide;

    std::shared_ptr<ui::Image> background;
    std::shared_ptr<ui::Image> backgroundLeft;
    std::shared_ptr<ui::Image> backgroundRight;
    std::shared_ptr<VHelp> help;
    std::shared_ptr<VPack> vpack;
    std::shared_ptr<ui::Container> content;
    /// How far in from the right edge the chat's handle lies over the page (see ViewStack), as of the next resize.
    double coveredR = 0;

protected:
    /// For a page with a column of its own.
    void addColumn(const std::shared_ptr<VContainer>& column);
    void layOutColumn(VContainer* column) const;

private:
    void layOutBackgrounds();
    /// How far the cover reaches past the page's right padding.
    int coverReach() const;

    PackFn packFn_;
    bool hasColumn_ = false;
    /// What the cover has taken off the left padding and added to the right one.
    int coverShiftL_ = 0;
    int coverShiftR_ = 0;
};

} // namespace fc::game
