/*
 * Finds a form field and reads chunk sizes in bytes that come piecemeal, with the state kept in
 * the objects between calls.
 */
#include "server/HttpFraming.h"

namespace fc::server::HttpFraming {

void AmfAsked::feed(std::string_view bytes)
{
    for (const char c : bytes) {
        if (c == '&') {
            // A name may end without "=": in "x=1&amf&y" the second "&" finds it.
            found_ = found_ || (inName_ && name_ == "amf");
            name_.clear();
            inName_ = true;
        } else if (inName_ && c == '=') {
            found_ = found_ || name_ == "amf";
            inName_ = false;
        } else if (inName_ && name_.size() <= 3) { // A longer name is another field, whatever follows.
            // Up to four letters are kept, so that "amfx" is not taken for "amf".
            name_ += c;
        }
    }
}

int Chunks::hexDigit(char c)
{
    // The -1 ends the size in Chunks::feed.
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
}

bool sameLetters(std::string_view text, std::string_view lower)
{
    // Only text is folded, so lower must come in lower case.
    return std::ranges::equal(text, lower, [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace fc::server::HttpFraming
