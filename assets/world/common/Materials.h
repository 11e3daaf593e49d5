/*
 * Defines the shared colours as constants and picks from lists of them by hashing numbers, so a
 * choice can be repeated without being stored. `supporters` copies constants from above it, which
 * must therefore stay defined first.
 */
#pragma once

#include "world/common/Sprite.h"

/// The world's palette.
namespace world::paint {

inline const Material white{0xFFFFFF};
inline const Material cream{0xFFEFCB};
inline const Material stone{0xE6DCC8};
inline const Material concrete{0xCFD6DF};
inline const Material slate{0x5A6B88};
inline const Material ink{0x22304F};
inline const Material wood{0xB9783F};
inline const Material darkWood{0x7A4A28};
inline const Material terracotta{0xEC6A3A};
inline const Material red{0xEE3B3B, 0.15f};
inline const Material crimson{0xC8264A, 0.15f};
inline const Material orange{0xFF8A14, 0.15f};
inline const Material yellow{0xFFD23C};
inline const Material gold{0xFFC21E, 0.7f};
inline const Material green{0x2FAE52, 0.15f};
inline const Material lawn{0x78C944};
inline const Material teal{0x14B8C4, 0.2f};
inline const Material blue{0x1E88F0, 0.2f};
inline const Material navy{0x1F4FA8, 0.2f};
inline const Material purple{0x9450E6, 0.2f};
inline const Material pink{0xFF8FB8};
inline const Material water{0x4FD2F5, 0.4f};
inline const Material glass = glazed(0x3A9BE0);

inline const std::array<Material, 4> skins{0xFFC89E, 0xE9A877, 0xB9774A, 0x84512F};
inline const std::array<Material, 4> hairs{0x4A2A16, 0x221A1A, 0xE0AC48, 0x9A4A1E};
/// What a crowd wears: mostly the colours of the two sides.
inline const std::array<Material, 9> supporters{blue, blue, navy, white, red, red, white, yellow, blue};

/// One of `choices`, always the same for the same numbers.
template <class List>
const auto& pick(const List& choices, int a, int b = 0, int c = 0)
{
    // The hash has to be at least 0 and below 1: with nine choices, 0.5 gives 4.5, which is cut to
    // index 4. An entry listed twice covers twice the range. The result refers into `choices`,
    // which must not be empty and must outlive it.
    return choices[static_cast<std::size_t>(hash(a, b, c) * static_cast<float>(choices.size()))];
}

} // namespace world::paint
