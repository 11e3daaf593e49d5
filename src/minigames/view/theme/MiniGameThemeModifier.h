#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fc::minigames {

class MiniGameTheme;

/// Adjusts the themes of some languages, or of the platform, before and after their defaults are set.
class MiniGameThemeModifier {
public:
    explicit MiniGameThemeModifier(std::vector<std::string> langs, bool isRTL = false)
        : langs(std::move(langs)), isRTL(isRTL)
    {}
    virtual ~MiniGameThemeModifier() = default;

    bool matches(const std::string& search) const;
    /// Runs before the theme has any default.
    virtual void create(MiniGameTheme& theme) const;
    /// Runs once the display is up. It chooses how text inputs are drawn.
    virtual void init(MiniGameTheme& theme) const;

    /// Language codes, "default" for all others, or "native" for the platform.
    const std::vector<std::string> langs;
    const bool isRTL;
};

/// Gives text inputs the system's own text entry.
class MiniGameThemeModifierNative : public MiniGameThemeModifier {
public:
    MiniGameThemeModifierNative() : MiniGameThemeModifier({"native"}) {}
    void init(MiniGameTheme& theme) const override;
};

/// Themes built from now on find the modifier. The first that is registered for a language wins.
void registerThemeModifier(std::shared_ptr<const MiniGameThemeModifier> modifier);
void registerNativeThemeModifier();
/// A language without a modifier of its own gets the "default" one; "native" gets none instead.
const MiniGameThemeModifier* getModifier(const std::string& search);

} // namespace fc::minigames
