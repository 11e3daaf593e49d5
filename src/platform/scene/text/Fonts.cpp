/*
 * Keeps global tables from font names to bitmap fonts and system styles, and counts up a revision
 * at each change so that texts can notice it.
 */
#include "platform/scene/text/Fonts.h"

#include <pango/pangocairo.h>

#include <map>

namespace fc::scene::Fonts {
namespace {

std::map<std::string, std::shared_ptr<const BitmapFont>> bitmapFonts;
std::map<std::string, TextStyle> systemStyles;
unsigned currentRevision = 0;

} // namespace

void registerBitmapFont(const std::string& name, std::shared_ptr<const BitmapFont> font)
{
    // A null font stays in the table as an entry, for which bitmapFont returns null just as for an
    // unknown name.
    bitmapFonts[name] = std::move(font);
    ++currentRevision;
}

std::shared_ptr<const BitmapFont> bitmapFont(const std::string& name)
{
    const auto found = bitmapFonts.find(name);
    return found == bitmapFonts.end() ? nullptr : found->second;
}

void setSystemStyle(const std::string& name, const TextStyle& style)
{
    systemStyles[name] = style;
    ++currentRevision;
}

TextStyle systemStyle(const std::string& name)
{
    const auto found = systemStyles.find(name);
    return found == systemStyles.end() ? TextStyle() : found->second;
}

bool isInstalled(const std::string& name)
{
    return pango_font_map_get_family(pango_cairo_font_map_get_default(), name.c_str()) != nullptr;
}

void reset()
{
    bitmapFonts.clear();
    systemStyles.clear();
    // The count goes on instead of returning to 0, so a revision remembered from before the reset
    // differs from the new one.
    ++currentRevision;
}

unsigned revision()
{
    return currentRevision;
}

} // namespace fc::scene::Fonts
