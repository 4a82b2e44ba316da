/*
 * Maps a location to a constant set of scenery colours. Four palettes live in this file's unnamed
 * namespace, and the lookup is the only way to reach them from outside. Their 18 values are
 * matched to the LocationPalette fields by position alone, and since all of them are colours, a
 * swapped pair compiles and shows up only as wrong scenery. A field added to the struct therefore
 * needs its value at the same place in all four.
 */
#include "game/resources/LocationPaletteTable.h"

namespace game {

namespace {

using engine::Color;

// asphalt day, night, line, centre line; ground, at noon, late; barrier, concrete, foliage,
// trunk, rock; facade, window, lit window, evening tint; sign, lamp.
const LocationPalette kHighway{Color::Hex(0x45474B), Color::Hex(0x2E3034), Color::Hex(0xECEADF), Color::Hex(0xF2C230),
                               Color::Hex(0x6E9A4A), Color::Hex(0x78A450), Color::Hex(0x4C6A3A), Color::Hex(0xB8BEC4),
                               Color::Hex(0xA8A49C), Color::Hex(0x3F7A3A), Color::Hex(0x5A4030), Color::Hex(0x8A8478),
                               Color::Hex(0xC8B8A0), Color::Hex(0x2A3440), Color::Hex(0xFFD98A), Color::Hex(0xFFC8A0),
                               Color::Hex(0x1E6A3A), Color::Hex(0xFFF2C8)};
// The late ground keeps its red (0xE2 at noon, 0xE0 late) but loses green (0xBE to 0x96), so the
// sand turns orange towards evening instead of merely darker.
const LocationPalette kDesert{Color::Hex(0x5A524A), Color::Hex(0x34302C), Color::Hex(0xF0E8D8), Color::Hex(0xF2B830),
                              Color::Hex(0xD8B47A), Color::Hex(0xE2BE84), Color::Hex(0xE0966A), Color::Hex(0xC8B8A0),
                              Color::Hex(0xC0A888), Color::Hex(0x5E8A48), Color::Hex(0x6A5A3A), Color::Hex(0xB8683E),
                              Color::Hex(0xD8C0A0), Color::Hex(0x3A3430), Color::Hex(0xFFD090), Color::Hex(0xFFB888),
                              Color::Hex(0x2A5A8A), Color::Hex(0xFFE8B8)};
// The three ground values are near-neutral greys, so the city's ground changes in brightness
// between noon and late, hardly in hue.
const LocationPalette kCity{Color::Hex(0x3C3E42), Color::Hex(0x26282C), Color::Hex(0xF4F4F0), Color::Hex(0xF2C230),
                            Color::Hex(0x8C8C88), Color::Hex(0x9A9A96), Color::Hex(0x6A6A68), Color::Hex(0x9A9EA4),
                            Color::Hex(0xB0ACA4), Color::Hex(0x4A7A44), Color::Hex(0x4A3A2E), Color::Hex(0x7A7670),
                            Color::Hex(0xA8AEB8), Color::Hex(0x2C3A4A), Color::Hex(0xFFE0A0), Color::Hex(0xE8A8C0),
                            Color::Hex(0x1E4A8A), Color::Hex(0xFFF0D0)};
// From noon to late the ground's red drops by 60 (0xF4 to 0xB8) but its blue only by 39 (0xFF to
// 0xD8), which gives the snow a bluish cast as it darkens.
const LocationPalette kSnow{Color::Hex(0x4A4E56), Color::Hex(0x30343C), Color::Hex(0xF8F8F8), Color::Hex(0xF2C230),
                            Color::Hex(0xEEF2F8), Color::Hex(0xF4F8FF), Color::Hex(0xB8C0D8), Color::Hex(0xC8D0D8),
                            Color::Hex(0xA8ACB4), Color::Hex(0x2E5A48), Color::Hex(0x4A3A30), Color::Hex(0x7A8088),
                            Color::Hex(0xC0B0A0), Color::Hex(0x2A3440), Color::Hex(0xFFD890), Color::Hex(0xE0B0C0),
                            Color::Hex(0x1E5A8A), Color::Hex(0xF0F4FF)};

}  // namespace

// Returns a reference to one of the constants above, so callers may keep it for the whole run and
// nothing is copied here.
const LocationPalette& LocationPaletteTable::For(Location location) {
    // There is no default label, so compilers that check enum switches can point out a location
    // added without a palette.
    switch (location) {
        case Location::Highway: return kHighway;
        case Location::Desert: return kDesert;
        case Location::City: return kCity;
        case Location::Snow: return kSnow;
    }
    // Reached when the value matches none of the cases, such as a number cast to Location; the
    // highway colours then stand in, so the function always has a palette to return.
    return kHighway;
}

}  // namespace game
