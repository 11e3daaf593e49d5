#pragma once

#include "game/view/utils/ViewContext.h"
#include "ui/Spacing.h"
#include "ui/containers/Container.h"

namespace fc::game {

/// The base of the game's flat views.
///
/// A view builds its children in its constructor, takes its own Setup record in a `setup` that ends with update(), and
/// lays out in resize(). Most are made once and set up again whenever they are shown.
class VContainer : public ui::Container, public ViewContext {
public:
    explicit VContainer(CMain& cmain) : ViewContext(cmain) {}

    /// Refreshes the children from the view's fields.
    virtual void update() {}
    /// Calls update() every so many seconds, shown or not, until the view is disposed. It replaces any former rhythm.
    void setUpdateInterval(double seconds);

    ui::Spacing spacing;

private:
    Subscription updates_;
};

/// The list with an empty item inserted, which its rows show as the column titles.
template <class Item>
std::vector<Item> insertHeader(std::vector<Item> list, std::size_t index = 0)
{
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), Item());
    return list;
}

} // namespace fc::game
