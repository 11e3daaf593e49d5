#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

/// How a request's bytes are read as they come, before the whole request is there.
namespace fc::server::HttpFraming {

/// Whether a form that streams past has a field named "amf", whatever its value, as the service reads it.
class AmfAsked {
public:
    void feed(std::string_view bytes);
    bool found() const { return found_ || (inName_ && name_ == "amf"); }

private:
    std::string name_;
    bool inName_ = true;
    bool found_ = false;
};

/// The end of a body sent in chunks, found as its bytes come: an empty chunk, and the empty line after its trailer.
class Chunks {
public:
    /// Takes bytes up to the end of the body, handing the chunks' data to `data`, and tells how many it took.
    template <class Data>
    std::size_t feed(std::string_view bytes, const Data& data)
    {
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            const char c = bytes[at];
            switch (step_) {
            case Step::size:
                if (const int digit = hexDigit(c); digit >= 0 && size_ < (std::size_t{1} << 40))
                    size_ = size_ * 16 + digit;
                else
                    step_ = c == ';' ? Step::extension : c == '\r' ? Step::sizeEnd : Step::broken;
                break;
            case Step::extension: step_ = c == '\r' ? Step::sizeEnd : step_; break;
            case Step::sizeEnd: step_ = c != '\n' ? Step::broken : size_ == 0 ? Step::trailer : Step::data; break;
            case Step::data: {
                const std::size_t taken = std::min(size_, bytes.size() - at);
                data(bytes.substr(at, taken));
                size_ -= taken;
                at += taken - 1;
                step_ = size_ == 0 ? Step::dataEnd : step_;
                break;
            }
            case Step::dataEnd: step_ = c == '\r' ? Step::dataLineEnd : Step::broken; break;
            case Step::dataLineEnd: step_ = c == '\n' ? Step::size : Step::broken; break;
            case Step::trailer: step_ = c == '\r' ? Step::last : Step::trailerLine; break;
            case Step::trailerLine: step_ = c == '\n' ? Step::trailer : step_; break;
            case Step::last: step_ = c == '\n' ? Step::done : Step::broken; break;
            case Step::done:
            case Step::broken: return at;
            }
        }
        return bytes.size();
    }
    bool done() const { return step_ == Step::done; }
    bool broken() const { return step_ == Step::broken; }

private:
    enum class Step { size, extension, sizeEnd, data, dataEnd, dataLineEnd, trailer, trailerLine, last, done, broken };

    static int hexDigit(char c);

    Step step_ = Step::size;
    std::size_t size_ = 0;
};

/// Whether `text` is `lower`, in any case of its ASCII letters.
bool sameLetters(std::string_view text, std::string_view lower);
/// Without the blanks and tabs around it.
std::string_view trimmed(std::string_view text);

} // namespace fc::server::HttpFraming
