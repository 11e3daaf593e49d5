#pragma once

#include "platform/runtime/DecodeError.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fc::inline runtime {

/// An element with everything inside it. Copying it copies the whole tree.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text; ///< The character data directly inside the element.

    std::optional<std::string> attribute(std::string_view key) const;
    /// The attribute as a number, or `fallback` when it is missing or does not begin with one.
    double number(std::string_view key, double fallback = 0) const;
    void setAttribute(std::string_view key, std::string value);

    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
    XmlElement* child(std::string_view childName);

    bool operator==(const XmlElement&) const = default;
};

namespace Xml {

/// The root element of a document. Entities that the document declares are not expanded. Safe to call from any
/// thread. Throws DecodeError.
XmlElement parse(std::string_view text);

} // namespace Xml
} // namespace fc::inline runtime
