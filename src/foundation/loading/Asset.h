#pragma once

#include "platform/runtime/Value.h"

#include <memory>

namespace fc::inline runtime {
struct Bitmap;
class Sound;
struct XmlElement;
} // namespace fc::inline runtime

namespace fc::inline foundation {

/// A decoded file. Its format fills one of the fields.
struct Asset {
    /// Decoded JSON or AMF; or, as a text, the contents of a text file or the bytes of any other.
    Value value;
    std::shared_ptr<const XmlElement> xml;
    std::shared_ptr<const Bitmap> bitmap;
    std::shared_ptr<const Sound> sound;

    bool empty() const { return value.isNothing() && !xml && !bitmap && !sound; }
};

} // namespace fc::inline foundation
