/*
 * Copies a parsed pugixml tree into plain XmlElement values, so that nothing returned depends on
 * the parser's document. Parsing checks the syntax first and then copies from the root downwards,
 * while lookups walk the attribute and child lists in document order and take the first match.
 */
#include "platform/runtime/Xml.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <pugixml.hpp>

namespace fc::inline runtime {
namespace {

XmlElement copyElement(const pugi::xml_node& node, int depth)
{
    // The root counts as depth 1, so a tree exactly maxNestingDepth deep still passes. The limit
    // bounds the recursion, which would otherwise go as deep as the input asks.
    if (depth > maxNestingDepth)
        throw DecodeError("XML is nested too deeply");

    XmlElement element{.name = node.name()};
    for (const auto& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    // Text pieces on either side of a child element are joined: `a<b/>c` gives the text "ac", and
    // the place of the child among them is lost.
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(copyElement(child, depth + 1));
        else
            element.text += child.value();
    }
    return element;
}

// Taking the list as `auto&` lets const and non-const callers share it, each getting the matching
// kind of iterator.
auto findAttribute(auto& attributes, std::string_view key)
{
    return std::ranges::find_if(attributes, [key](const auto& attribute) { return attribute.first == key; });
}

} // namespace

std::optional<std::string> XmlElement::attribute(std::string_view key) const
{
    const auto found = findAttribute(attributes, key);
    if (found == attributes.end())
        return std::nullopt;
    return found->second;
}

double XmlElement::number(std::string_view key, double fallback) const
{
    double result = fallback; // A failed conversion leaves it alone.
    // Only a leading number is read, so "12px" gives 12, while " 12" and "+12" give the fallback,
    // as does a value out of range.
    if (const auto found = findAttribute(attributes, key); found != attributes.end())
        std::from_chars(found->second.data(), found->second.data() + found->second.size(), result);
    return result;
}

void XmlElement::setAttribute(std::string_view key, std::string value)
{
    if (const auto found = findAttribute(attributes, key); found != attributes.end())
        found->second = std::move(value);
    else
        attributes.emplace_back(key, std::move(value));
}

// The pointer leads into `children`, so adding or removing children can invalidate it.
const XmlElement* XmlElement::child(std::string_view childName) const
{
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

XmlElement* XmlElement::child(std::string_view childName)
{
    return const_cast<XmlElement*>(std::as_const(*this).child(childName));
}

XmlElement Xml::parse(std::string_view text)
{
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw DecodeError(fmt::format("Invalid XML at byte {}: {}", result.offset, result.description()));
    return copyElement(document.document_element(), 1);
}

} // namespace fc::inline runtime
