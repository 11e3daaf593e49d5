#pragma once

#include "platform/scene/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace fc::scene {

/// A text with its tags taken out, and the looks that they gave to its parts.
struct RichText {
    struct Look {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        std::optional<Color> color;
        std::optional<double> size;
    };
    /// In bytes.
    struct Run {
        std::size_t start;
        std::size_t end;
        Look look;
    };

    std::string text;
    std::vector<Run> runs;
};

/// Never fails: unknown tags are dropped, and whatever is no tag or entity stays as it is.
RichText parseHtml(std::string_view html);

} // namespace fc::scene
