#pragma once

#include "game/view/utils/VContainer.h"
#include "ui/lists/IInfiniteContainerItem.h"

namespace fc::ui {
class Image;
}

namespace fc::game {

/// What the rows of all lists share, whatever they show. See VItem.
class VRow : public VContainer {
public:
    explicit VRow(CMain& cmain);

    /// Insets from the four sides, not coordinates.
    int innerL() const { return spacing.spacingL(); }
    int innerR() const { return spacing.spacingR(); }
    int innerT() const { return spacing.spacingT(); }
    int innerB() const { return spacing.spacingB(); }

    std::shared_ptr<ui::Image> background;
};

/// A row of a recycling list. It is given one item after another, so setData() sets all that it shows.
template <class T>
class VItem : public VRow, public ui::IInfiniteContainerItem<T> {
public:
    using Item = T;
    using VRow::VRow;
};

} // namespace fc::game
