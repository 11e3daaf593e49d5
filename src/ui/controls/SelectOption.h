#pragma once

#include "ui/Spacing.h"
#include "ui/lists/InfiniteContainerItemButton.h"

namespace fc::ui {

class Select;

/// Shows one value through the formatters of a Select: inside the select itself, or as a row of its list.
class SelectOption : public InfiniteContainerItemButton<Value> {
public:
    /// The select must have its settings by now.
    explicit SelectOption(Select& select);

    /// Null once the select is disposed or gone, which its list may outlive.
    Select* select() const { return selectLifetime_.alive() ? select_ : nullptr; }
    void setData(const Value& value) override;

    Spacing spacing;

private:
    Select* select_;
    Owner selectLifetime_;
};

} // namespace fc::ui
