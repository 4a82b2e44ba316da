/*
 * Builds the materials and painted textures that one location's world is drawn with. Make reads
 * the location's palette, turns road measurements into texture fractions, paints the road and
 * facade textures, then creates the materials and attaches their starting textures. The small
 * helpers set base colour and gloss, and lamps add emission on top. Alternative textures are kept
 * in the returned set beside the materials, so the road and the facades can be switched later
 * without painting again.
 */
#include "game/scenes/WorldMaterials.h"

#include <string>

#include "engine/render/Shader.h"
#include "engine/render/TextureFactory.h"
#include "game/resources/LocationPaletteTable.h"
#include "game/resources/RoadBlockTable.h"

namespace game {

namespace {

using engine::Color;
using engine::Material;
using engine::Shader;
using engine::Texture;

constexpr int kRoadTextureSize = 256;
constexpr int kFacadeWidth = 64;
constexpr int kFacadeHeight = 128;

std::shared_ptr<Material> Make(const Shader& shader, const Color& color, const char* name, float gloss = 0.2f) {
    auto m = std::make_shared<Material>(shader, name);
    m->SetColorValue(color);
    m->SetFloat(Material::kGlossiness, gloss);
    return m;
}

std::shared_ptr<Material> Lamp(const Color& color, const char* name) {
    auto m = Make(Shader::Emissive(), color, name, 0.6f);
    // Base and emission start as the same colour; code that recolours a lamp must set both to keep
    // them equal.
    m->SetColor(Material::kEmissionColor, color);
    return m;
}

// The style works in fractions of the texture's width, so lengths on the road are divided by the
// full paved width. On a road 14 wide, the 0.14 line becomes 0.01, or 2.56 of 256 pixels.
engine::RoadMarkingStyle Markings(Location location, const LocationPalette& palette) {
    const float width = 2.0f * RoadBlockTable::HalfPavedWidth(location);
    engine::RoadMarkingStyle style;
    style.lanes = 4;
    style.asphalt = palette.asphaltDay;
    style.line = palette.roadLine;
    style.edgeLine = palette.roadLine;
    style.edgeInset = RoadBlockTable::kShoulder / width;
    style.lineWidth = 0.14f / width;
    return style;
}

// One-way markings with a double solid centre line in the centre line's colour.
std::shared_ptr<Texture> TwoWayMarkings(const engine::RoadMarkingStyle& style, const Color& centre) {
    auto texture = engine::TextureFactory::RoadMarkings(kRoadTextureSize, kRoadTextureSize, style);
    texture->ThenPaint([style, centre](Texture& t) {
        const int w = t.width();
        // Truncation could give zero on a wide road, so the line is kept at one pixel or more.
        const int line = std::max(1, static_cast<int>(style.lineWidth * static_cast<float>(w)));
        const int gap = line;
        for (int y = 0; y < t.height(); ++y) {
            for (int x = w / 2 - gap - line * 2; x < w / 2 + gap + line * 2; ++x) {
                // off counts pixels outward from the centre, starting at 0 on both sides, which
                // makes the two lines mirror each other. With line and gap at 2, offsets 0 and 1
                // are asphalt, 2 and 3 the centre colour, 4 and 5 asphalt again; on a texture 256
                // wide that colours columns 124, 125, 130 and 131.
                const int off = x < w / 2 ? w / 2 - 1 - x : x - w / 2;
                t.SetPixel(x, y, off < gap / 2 + 1 ? style.asphalt : (off < gap / 2 + 1 + line ? centre : style.asphalt));
            }
        }
    });
    return texture;
}

// Rows of windows on a wall; lit ones glow in the evening look.
std::shared_ptr<Texture> Facade(const LocationPalette& palette, bool lit) {
    return Texture::Painted(kFacadeWidth, kFacadeHeight, lit ? "facade lit" : "facade", [palette, lit](Texture& t) {
        t.Fill(palette.facade);
        unsigned hash = 2166136261u;
        for (int row = 0; row < kFacadeHeight / 16; ++row) {
            for (int col = 0; col < kFacadeWidth / 16; ++col) {
                // The fixed start and wrapping unsigned arithmetic light the same windows on each
                // run. Remainders 0, 1 and 2 of 5 count as lit, roughly three windows in five.
                hash = (hash ^ static_cast<unsigned>(row * 31 + col)) * 16777619u;
                const bool on = lit && (hash % 5u) < 3u;
                // A window fills columns 3 to 12 and rows 4 to 12 of its 16 by 16 cell, so wall
                // shows on all sides; the texture holds 4 by 8 windows.
                for (int y = row * 16 + 4; y < row * 16 + 13; ++y) {
                    for (int x = col * 16 + 3; x < col * 16 + 13; ++x) t.SetPixel(x, y, on ? palette.litWindow : palette.window);
                }
            }
        }
    });
}

}  // namespace

WorldMaterials WorldMaterials::Make(Location location) {
    const LocationPalette& palette = LocationPaletteTable::For(location);
    WorldMaterials w;
    engine::RoadMarkingStyle style = Markings(location, palette);
    if (location == Location::Snow) {
        // Packed snow hides the lanes whichever way the traffic runs: edge lines only.
        style.lanes = 1;
        style.grain = 0.12f;
        // Both names share one texture object here, so painting on either changes both.
        w.roadOneWay = w.roadTwoWay = engine::TextureFactory::RoadMarkings(kRoadTextureSize, kRoadTextureSize, style);
    } else {
        w.roadOneWay = engine::TextureFactory::RoadMarkings(kRoadTextureSize, kRoadTextureSize, style);
        w.roadTwoWay = TwoWayMarkings(style, palette.centreLine);
    }
    // The game:: prefix is needed: inside this member, a plain Make finds WorldMaterials::Make,
    // which hides the helper.
    w.roadDay = game::Make(Shader::Lit(), Color::White(), "road day", 0.1f);
    w.roadDay->SetMainTexture(w.roadOneWay);
    // At night the road is darker and glistens.
    w.roadNight = game::Make(Shader::Lit(), Color{0.72f, 0.72f, 0.78f, 1.0f}, "road night", 0.55f);
    w.roadNight->SetMainTexture(w.roadOneWay);

    // The ground's colour is its material's (the look switches it by time of day); city
    // pavement and every other piece of scenery carry their colours in the vertex colours, and
    // their materials take the climate's tint.
    w.ground = game::Make(Shader::Lit(), location == Location::City ? Color::White() : palette.ground, "ground", 0.05f);
    w.ground->SetMainTexture(engine::TextureFactory::Noise(64, 64, Color::White(), 0.08f, 8, 3));
    w.barrier = game::Make(Shader::Lit(), Color::White(), "barrier", 0.6f);
    w.concrete = game::Make(Shader::Lit(), Color::White(), "concrete", 0.1f);
    w.sign = game::Make(Shader::Lit(), Color::White(), "sign", 0.3f);
    w.foliage = game::Make(Shader::Lit(), Color::White(), "foliage", 0.05f);
    w.trunk = game::Make(Shader::Lit(), Color::White(), "trunk", 0.05f);
    w.rock = game::Make(Shader::Lit(), Color::White(), "rock", 0.05f);

    w.facadeDay = Facade(palette, false);
    w.facadeLit = Facade(palette, true);
    // Built with the night look: the location look switches it to day or evening.
    w.facade = game::Make(Shader::Unlit(), palette.eveningTint * 0.7f, "facade", 0.1f);
    w.facade->SetMainTexture(w.facadeLit);

    w.lampGlow = Lamp(palette.lamp, "lamp");
    w.sky = std::make_shared<Material>(Shader::Sky(), "sky");

    // White leaves the paint to the mesh's vertex colours, while the tyre below carries its own
    // colour.
    w.carBody = game::Make(Shader::Lit(), Color::White(), "car body", 0.7f);
    w.carGlass = game::Make(Shader::Lit(), Color::White(), "car glass", 0.9f);
    w.carTrim = game::Make(Shader::Lit(), Color::White(), "car trim", 0.3f);
    w.tyre = game::Make(Shader::Lit(), Color::Hex(0x1A1A1C), "tyre", 0.05f);
    w.headLamp = Lamp(Color::Hex(0xFFF4DC), "head lamp");
    w.tailLamp = Lamp(Color::Hex(0xE0201A), "tail lamp");
    w.signalLamp = Lamp(Color::Hex(0xFF7A10), "signal lamp");
    w.shadow = game::Make(Shader::Transparent(), Color{0.0f, 0.0f, 0.0f, 0.45f}, "shadow", 0.0f);
    w.glow = engine::TextureFactory::RadialGlow(64, Color::White(), Color::Clear());
    w.glare = game::Make(Shader::Additive(), Color{1.0f, 0.95f, 0.8f, 0.0f}, "glare", 0.0f);
    w.glare->SetMainTexture(w.glow);
    return w;
}

}  // namespace game
