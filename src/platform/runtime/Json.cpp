/*
 * Turns JSON text into a Value and back. For parsing, a Builder receives the nlohmann parser's
 * events and keeps a stack of open containers: a finished value goes into the top one, and a
 * closed container goes into the one below, until the outermost becomes the root. Bad syntax and
 * excessive depth leave the parser as a DecodeError thrown from inside an event. Writing walks the
 * Value recursively and appends everything to a single string.
 */
#include "platform/runtime/Json.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Utf8.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ostream>

namespace fc::inline runtime {

namespace {

/// Builds the Value straight from the parser's events, which keeps the order of keys and lets the depth be bounded.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Value root;

    bool null() override { return put(nullptr); }
    bool boolean(bool flag) override { return put(flag); }
    bool number_integer(number_integer_t number) override { return put(number); }
    bool number_unsigned(number_unsigned_t number) override { return put(number); }
    bool number_float(number_float_t number, const string_t&) override { return put(number); }
    bool string(string_t& text) override { return put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Record()); }
    bool start_array(std::size_t) override { return open(Value::List()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    // The name waits in the open record's entry until put() takes it. When its value is a
    // container, that gets an entry of its own on top, so the name stays here until close().
    bool key(string_t& name) override
    {
        open_.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        // The library's own message quotes the text, which may hold a secret.
        throw DecodeError(fmt::format("Invalid JSON at byte {}", position));
    }

private:
    bool open(Value&& container)
    {
        // Checked before pushing, so at most maxNestingDepth containers are open at once. This
        // also bounds the recursion of write() over a parsed value.
        if (open_.size() >= maxNestingDepth)
            throw DecodeError("JSON is nested too deeply");
        open_.push_back({{}, std::move(container)});
        return true;
    }

    bool close()
    {
        // The container must be off the stack before put() looks for its parent. In {"a":[1]} the
        // first close takes the list off and stores it under "a"; the second makes the record the
        // root.
        Value container = std::move(open_.back().value);
        open_.pop_back();
        return put(std::move(container));
    }

    // Values are moved along, never copied: a reply holds thousands of them.
    bool put(Value&& value)
    {
        if (open_.empty())
            root = std::move(value);
        else if (auto& [key, container] = open_.back(); container.isList())
            container.editList().push_back(std::move(value));
        else
            container.editRecord().set(Field{std::move(key), std::move(value)});
        return true;
    }

    /// The containers being filled, each with the key that its next value goes under.
    std::vector<Field> open_;
};

void writeText(std::string& out, std::string_view text)
{
    // The two strings run in parallel: a newline is at index 4 of the first, and index 4 of the
    // second is the n that follows the backslash.
    constexpr std::string_view special = "\"\\\b\f\n\r\t";
    constexpr std::string_view escapes = "\"\\bfnrt";
    out += '"';
    for (std::size_t offset = 0; offset < text.size();) {
        // Plain ASCII, the bulk of any reply, goes over as it stands.
        const std::size_t plain = offset;
        // Bytes from 0x80 up stop the run whether char is signed or not: if signed they are
        // negative and fail the first test, else they fail the last.
        while (offset < text.size() && text[offset] >= ' ' && text[offset] != '"' && text[offset] != '\\' &&
               static_cast<unsigned char>(text[offset]) < 0x80)
            ++offset;
        out.append(text, plain, offset - plain);
        if (offset == text.size())
            break;
        const char32_t character = Utf8::next(text, offset);
        // Without the range test the cast would cut larger characters down: U+010A would become
        // 0x0A and be written as a newline.
        if (const auto i = character < 0x80 ? special.find(static_cast<char>(character)) : special.npos;
            i != special.npos)
            out += {'\\', escapes[i]};
        else if (character < ' ')
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        else
            Utf8::append(out, character);
    }
    out += '"';
}

void write(std::string& out, const Value& value)
{
    // Made before the opening bracket is written, hence the 1. A comma comes only once something
    // follows the bracket, so a skipped first entry leaves none behind: with out empty, start is
    // 1; "[" has length 1 and gets no comma, "[7" has length 2 and gets one.
    const auto separate = [&out, start = out.size() + 1] { out += out.size() > start ? "," : ""; };
    if (value.isText()) {
        writeText(out, value.text());
    } else if (value.isList()) {
        out += '[';
        for (const Value& item : value.list()) {
            separate();
            write(out, item);
        }
        out += ']';
    } else if (value.isRecord()) {
        out += '{';
        for (const auto& [key, item] : value.record()) {
            if (item.isAbsent())
                continue;
            separate();
            writeText(out, key);
            out += ':';
            write(out, item);
        }
        out += '}';
    } else {
        // JSON has no notation for NaN or infinity.
        out += std::isfinite(value.toNumber()) ? value.toText() : "null";
    }
}

} // namespace

Value Json::parse(std::string_view text)
{
    Builder builder;
    // The result needs no check, since parse_error() throws instead of returning false.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::optional<Value> Json::tryParse(std::string_view text)
{
    try {
        return parse(text);
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

std::string Json::stringify(const Value& value)
{
    std::string out;
    write(out, value);
    return out;
}

std::ostream& operator<<(std::ostream& stream, const Value& value)
{
    // Told apart here because stringify() would write both absent and null as null.
    return stream << (value.isAbsent() ? "absent" : Json::stringify(value));
}

} // namespace fc::inline runtime
