#pragma once

#include "platform/runtime/Value.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace fc::minigames {

/// What a route's reply must hold for its readers to take it. A reply of another shape came from something else than
/// the server, such as a gateway or a proxy that garbled it: it says nothing of the request, and none of it may reach
/// the club, where an empty record would pass for a club, a squad or a season with nothing in it.
///
/// Each field names a key of the reply, or a path of keys joined by dots. A required field must be there, of its
/// kind; an optional one may be missing or null. A key "*" stands for each entry of a record, such as the records of
/// teams keyed by their ids, and holds however many there are.
class ReplyShape {
public:
    enum class Kind { record, list, number, text, truth };
    struct Field {
        std::string path;
        Kind kind;
        bool required = true;
    };

    ReplyShape() = default;
    ReplyShape(std::initializer_list<Field> fields) : fields_(fields) {}
    /// A reply of either shape, such as a route's answer or its word that another device came first.
    static ReplyShape either(ReplyShape first, ReplyShape second);

    /// The path of the first field that the data lacks or holds of another kind, or none. Every reply's data is a
    /// record or null, which the transport sees to.
    std::optional<std::string> mismatch(const Value& data) const;

private:
    std::optional<std::string> mismatchOfFields(const Value& data) const;
    static bool mismatchAt(const Value& value, const std::vector<std::string>& keys, std::size_t depth,
                           const Field& field);

    std::vector<Field> fields_;
    std::vector<ReplyShape> otherwise_;
};

} // namespace fc::minigames
