#pragma once

#include "minigames/MiniGameUI.h"
#include "platform/runtime/Geometry.h"
#include "ui/containers/Container.h"

#include <variant>

namespace fc::game {

class CMain;

/// The view that shows refusals and failures as toasts.
class ErrorPresenter {
public:
    virtual ~ErrorPresenter() = default;
    virtual void show(const Err& error) = 0;
};

/// The game's UI controller: it adds cached views, one way to open a dialog, error toasts and flying rewards.
class CUI : public minigames::MiniGameUI {
public:
    /// The middle of an object, a point of the display, or else the middle of the display.
    using Place = std::variant<std::monostate, const scene::DisplayObject*, Point>;

    /// `createErrors` is called at the first error, and puts its view on the screen.
    CUI(CMain& cmain, std::function<std::shared_ptr<ErrorPresenter>()> createErrors);

    /// The one view of the class, made on first use. It is neither set up nor sized here.
    template <class View>
    std::shared_ptr<View> getView()
    {
        if (!views_.contains(typeid(View)))
            views_.emplace(typeid(View), std::make_shared<View>(cmain));
        return std::static_pointer_cast<View>(views_.at(typeid(View)));
    }

    /// Null for a view that has not been used yet.
    template <class View>
    std::shared_ptr<View> findView()
    {
        return views_.contains(typeid(View)) ? getView<View>() : nullptr;
    }

    /// Puts the view on the views layer, on top unless an index is given, and keeps it as large as the display.
    template <class View>
    std::shared_ptr<View> addView(std::shared_ptr<View> view, int index = -1)
    {
        insertView(view, index);
        return view;
    }
    /// Does not dispose it. Null is ignored.
    void removeView(const std::shared_ptr<ui::Container>& view);

    /// Sizes and shows the dialog, which is disposed when the player closes it. The caller sets it up next.
    template <class Dialog>
    std::shared_ptr<Dialog> openDialog()
    {
        auto dialog = getDialog<Dialog>();
        sizeAndShow(dialog);
        return dialog;
    }

    void showErrorMessage(const Err& error);

    /// Flies that many icons of a currency, and fulfils when the last has landed.
    Promise<> fly(const std::string& type, int quantity, Place from = {}, Place to = {});

    CMain& cmain;

protected:
    void addLangOptions(minigames::VMiniGameOptionsDialog& dialog) override;

private:
    void insertView(const std::shared_ptr<ui::Container>& view, int index);
    void sizeAndShow(const std::shared_ptr<minigames::VMiniGameDialog>& dialog);
    Point locate(const Place& place) const;

    std::map<std::type_index, std::shared_ptr<ui::Container>> views_;
    std::map<const ui::Container*, Subscription> resizes_;
    std::function<std::shared_ptr<ErrorPresenter>()> createErrors_;
    std::shared_ptr<ErrorPresenter> verrors_;
};

} // namespace fc::game
