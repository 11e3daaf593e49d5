/*
 * Converts JSON values to and from the basic field types, where the header's templates handle
 * models and containers. The templates come back to these overloads for each plain field or item.
 * Points and rectangles go through one table each for both reading and writing, so the two
 * directions use the same keys.
 */
#include "foundation/meta/JSONUtils.h"

#include "foundation/meta/JsonTable.h"
#include "platform/runtime/Numbers.h"

#include <cmath>

namespace fc::inline foundation::JSONUtils {

namespace {

const JsonTable<Point> pointTable({{"x", &Point::x}, {"y", &Point::y}}, {"x", "y"});
const JsonTable<Rect> rectTable({{"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}},
                                {"x", "y", "width", "height"});

} // namespace

void fromJSON(bool& field, const Value& json, UniqueReference*)
{
    field = json.isBool() ? json.truthy() : json.text() == "true";
}

void fromJSON(int& field, const Value& json, UniqueReference*)
{
    // Goes through the text form, so 3.7 and "3.7" both give 3.
    field = toInt32(parseInt(json.toText()));
}

void fromJSON(unsigned& field, const Value& json, UniqueReference*)
{
    field = toUint32(parseInt(json.toText()));
}

void fromJSON(double& field, const Value& json, UniqueReference*)
{
    field = json.isNumber() ? json.toNumber() : parseFloat(json.toText());
}

void fromJSON(std::optional<double>& field, const Value& json, UniqueReference*)
{
    const double number = read<double>(json);
    // NaN marks a text without a number. The general optional template would store that NaN
    // instead of leaving the field empty.
    field = std::isnan(number) ? std::nullopt : std::optional(number);
}

void fromJSON(std::string& field, const Value& json, UniqueReference*)
{
    field = json.textOr();
}

void fromJSON(Value& field, const Value& json, UniqueReference*)
{
    field = json;
}

void fromJSON(Record& field, const Value& json, UniqueReference*)
{
    field = json.record();
}

void fromJSON(Point& field, const Value& json, UniqueReference*)
{
    pointTable.read(field, json);
}

void fromJSON(Rect& field, const Value& json, UniqueReference*)
{
    rectTable.read(field, json);
}

Value toJSON(const Point& point)
{
    return pointTable.write(point);
}

Value toJSON(const Rect& rect)
{
    return rectTable.write(rect);
}

std::vector<const Value*> itemsOf(const Value& json)
{
    // The pointers lead into the given JSON, which must outlive them and stay unchanged.
    std::vector<const Value*> items;
    for (const Value& item : json.list())
        items.push_back(&item);
    // The number of items found so far is the next key to look for: a record with "0", "1" and "3"
    // gives two items.
    while (const Value* item = json.record().find(std::to_string(items.size())))
        items.push_back(item);
    return items;
}

} // namespace fc::inline foundation::JSONUtils
