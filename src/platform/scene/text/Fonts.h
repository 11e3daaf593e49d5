#pragma once

#include "platform/scene/text/TextFormat.h"

#include <memory>

namespace fc::scene {

class BitmapFont;

/// What the font name of a TextFormat stands for. Texts that are already showing follow a change.
namespace Fonts {

/// Replaces any font of that name; null removes it.
void registerBitmapFont(const std::string& name, std::shared_ptr<const BitmapFont> font);
/// Null when none is registered under the name.
std::shared_ptr<const BitmapFont> bitmapFont(const std::string& name);

/// The style of every text in this system font that has none of its own.
void setSystemStyle(const std::string& name, const TextStyle& style);
TextStyle systemStyle(const std::string& name);

/// Whether the system has a font family of this name.
bool isInstalled(const std::string& name);

/// Forgets every bitmap font and style.
void reset();
/// Changes whenever the above do.
unsigned revision();

} // namespace Fonts
} // namespace fc::scene
