#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Value.h"

#include <string>
#include <vector>

namespace fc::extensions {

/// Where the stand-ins show and say things. The overlays and the log lie in higher layers, which implement it.
class Presenter {
public:
    /// The text may hold simple HTML.
    struct Sheet {
        std::string title;
        std::string text;
        std::vector<std::string> buttons;
    };

    struct Placard {
        std::string title;
        std::string text;
        std::string endText;
        double seconds = 0;
        Callback<> elapsed;
        Callback<> closed;
    };

    virtual ~Presenter() = default;

    /// Answers with the index of the button that was pressed, or with the number of buttons when the Back key
    /// dismissed the sheet, which takes the key first while it is shown.
    virtual void showSheet(const Sheet& sheet, Callback<void(std::size_t)> pressed) = 0;
    virtual void showPlacard(const Placard& placard) = 0;
    /// Banners follow one another.
    virtual void showBanner(const std::string& text) = 0;
    virtual void log(const std::string& line) = 0;
    /// What a sheet of the device says, in the language of the device. A phone speaks its system's; the desktop
    /// speaks the game's, from its language table, or the English given, which holds the values already.
    virtual std::string say(const std::string& key, const std::string& english, const Value& params = {})
    {
        (void)key;
        (void)params;
        return english;
    }
};

} // namespace fc::extensions
