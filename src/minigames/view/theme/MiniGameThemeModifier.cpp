/*
 * Keeps one list of theme modifiers for the whole program and picks from it by language or special
 * name. Registration appends and the search runs from the front, so the order of registration
 * decides between several matches. The choice of text field renderer is shared as well: it is a
 * static of the input field class, so the init that ran last counts.
 */
#include "minigames/view/theme/MiniGameThemeModifier.h"

#include "foundation/utils/ArrayUtils.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "ui/text/InputTextField.h"
#include "ui/text/renderers/TextFieldRendererNative.h"
#include "ui/text/renderers/TextFieldRendererRTL.h"

namespace fc::minigames {

namespace {

using Field = ui::InputTextField;

// Nothing here removes an entry, so the bare pointers that getModifier returns stay valid. When
// the vector grows it moves the shared pointers, not the modifiers.
std::vector<std::shared_ptr<const MiniGameThemeModifier>> modifiers;

} // namespace

bool MiniGameThemeModifier::matches(const std::string& search) const
{
    return ArrayUtils::contains(langs, search);
}

void MiniGameThemeModifier::create(MiniGameTheme& theme) const
{
    theme.isRTL = isRTL;
}

void MiniGameThemeModifier::init(MiniGameTheme&) const
{
    Field::RENDERER_CLASS =
        isRTL ? &Field::rendererClass<ui::TextFieldRendererRTL> : &Field::rendererClass<ui::TextFieldRenderer>;
}

void MiniGameThemeModifierNative::init(MiniGameTheme&) const
{
    Field::RENDERER_CLASS = &Field::rendererClass<ui::TextFieldRendererNative>;
}

void registerThemeModifier(std::shared_ptr<const MiniGameThemeModifier> modifier)
{
    // Every boot registers its modifiers again, and only the first of a kind would ever be found.
    const auto same = [&](const auto& known) { return known->langs == modifier->langs; };
    if (std::ranges::none_of(modifiers, same))
        modifiers.push_back(std::move(modifier));
}

void registerNativeThemeModifier()
{
    registerThemeModifier(std::make_shared<MiniGameThemeModifierNative>());
}

const MiniGameThemeModifier* getModifier(const std::string& search)
{
    for (const auto& modifier : modifiers)
        if (modifier->matches(search))
            return modifier.get();
    // The two special names end the search, otherwise a missing "default" would make this call
    // itself without end. Callers have to expect null, also for a plain language when no default
    // is registered.
    return search == "native" || search == "default" ? nullptr : getModifier("default");
}

} // namespace fc::minigames
