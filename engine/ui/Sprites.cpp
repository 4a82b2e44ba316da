/*
 * Paints the built-in UI sprites from code into shared atlas pages and hands them out by id or
 * name. A table gives each id its size, border and painter; the first Get for an id reserves a
 * place with a ShelfPacker, queues the painter on the page's texture and caches the Sprite, so
 * later calls return the same pointer. The atlas is a single static, made on first use and rebuilt
 * on the next use after Reset. Painters work in pixels with y pointing up, and those written here
 * mostly turn a signed distance into white with the coverage as alpha.
 */
#include "engine/ui/Sprites.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/MenuIcons.h"
#include "engine/ui/MenuPictures.h"
#include "engine/ui/ShelfPacker.h"
#include "engine/ui/SpriteShapes.h"

namespace engine {

namespace {

using namespace SpriteShapes;
using V = Vector2;
using MenuPictures::Mode;
using MenuPictures::Objective;
using MenuPictures::TimeOfDay;

// A table entry may be at most 1020 pixels a side: with 2 pixels of padding all round it then
// still fits an empty page, which Draw relies on when it retries.
constexpr int kAtlasSize = 1024;
constexpr int kWhiteBlock = 4;

// A painter gives the colour of the pixel centred at p in a sprite of the given size.
using Painter = Color (*)(V p, V size);

Color White(float coverage) { return {1, 1, 1, coverage}; }
// The edge fades over one pixel: a distance of -0.5 is opaque, 0 gives half alpha and 0.5 is
// clear.
Color Shape(float distance) { return White(Coverage(distance)); }

struct Entry {
    SpriteId id;
    const char* name;
    int width, height;
    float border;  // the same on every side
    Painter paint;
};

// Icon helpers: a 96-pixel canvas with its centre at (48, 48).
constexpr V C{48, 48};

// A disc of radius 27 with eight teeth, one every 45 degrees, and a hole of radius 11 cut last so
// that it goes through everything.
float Gear(V p) {
    float d = Circle(p, C, 27);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45.0f * Mathf::Deg2Rad;
        const V dir{std::cos(a), std::sin(a)};
        // A tooth: a short rounded box pointing out along dir.
        const V q = p - C;
        // Expresses the pixel in the tooth's own axes, along dir and across it, so one unrotated
        // box serves all eight. The box runs from 23 to 41 along dir and so starts inside the
        // disc, leaving no gap at the root.
        const V local{Vector2::Dot(q, dir), Vector2::Dot(q, V{-dir.y, dir.x})};
        d = Union(d, RoundedBox(local, V{32, 0}, V{9, 7}, 2));
    }
    return Subtract(d, Circle(p, C, 11));
}

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. Starting at 90
// degrees makes the first tip point straight up.
float Star(V p, V c, float outer, float inner) {
    std::array<V, 10> pts{};
    for (int i = 0; i < 10; ++i) {
        const float a = (90.0f + static_cast<float>(i) * 36.0f) * Mathf::Deg2Rad;
        const float r = i % 2 == 0 ? outer : inner;
        pts[static_cast<std::size_t>(i)] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    // Polygon takes an initializer_list, which can't be made from an array, so the corners are
    // written out one by one.
    return Polygon(p, {pts[0], pts[1], pts[2], pts[3], pts[4], pts[5], pts[6], pts[7], pts[8], pts[9]});
}

// An arrow pointing right; the others are this one turned.
float ArrowRightShape(V p) {
    // The shaft ends at x 58 while the head starts at 50; the overlap keeps a seam from showing
    // between them.
    const float shaft = Box(p, V{36, 48}, V{22, 9});
    const float head = Polygon(p, {V{50, 78}, V{84, 48}, V{50, 18}});
    // Taking 1 from a distance grows the shape by a pixel and rounds its outer corners. Several
    // icons below use the same trick.
    return Union(shaft, head) - 1.0f;
}
// Turns the sampled point clockwise, which makes the picture appear turned counter-clockwise. With
// one turn the pixel (48, 84) reads (84, 48), the tip of the right arrow, so the arrow points up;
// two turns give left and three give down.
V Turn(V p, int quarterTurns) {
    V q = p - C;
    for (int i = 0; i < quarterTurns; ++i) q = {q.y, -q.x};
    return q + C;
}

// Get and Name index this table by the id's numeric value, so the rows must stand in the order of
// SpriteId, with one row for each id. A missing row would leave a zeroed entry at the end, with a
// null name and painter.
const std::array<Entry, static_cast<std::size_t>(SpriteId::Count)>& Table() {
    static const std::array<Entry, static_cast<std::size_t>(SpriteId::Count)> table = {{
        {SpriteId::RoundedPanel, "RoundedPanel", 64, 64, 24,
         [](V p, V s) { return Shape(RoundedBox(p, s * 0.5f, s * 0.5f - V{1, 1}, 20)); }},
        {SpriteId::RoundedPanelSmall, "RoundedPanelSmall", 32, 32, 10,
         [](V p, V s) { return Shape(RoundedBox(p, s * 0.5f, s * 0.5f - V{1, 1}, 8)); }},
        {SpriteId::PanelOutline, "PanelOutline", 64, 64, 24,
         [](V p, V s) {
             // Adding 5 to the distance gives the same box shrunk by 5 pixels; cutting that out
             // leaves a band 5 pixels wide just inside the edge.
             const float outer = RoundedBox(p, s * 0.5f, s * 0.5f - V{1, 1}, 20);
             return Shape(Subtract(outer, outer + 5.0f));
         }},
        {SpriteId::Pill, "Pill", 64, 32, 15,
         [](V p, V s) { return Shape(RoundedBox(p, s * 0.5f, s * 0.5f - V{1, 1}, 15)); }},
        {SpriteId::SoftShadow, "SoftShadow", 64, 64, 28,
         [](V p, V s) {
             // The solid box is inset by 14 pixels and the shadow fades out over 13, so it is
             // clear before it reaches the sprite's edge. Halfway, at d = 6.5, t is 0.5 and the
             // alpha 0.45.
             const float d = RoundedBox(p, s * 0.5f, s * 0.5f - V{14, 14}, 12);
             const float t = Mathf::Clamp01(1.0f - d / 13.0f);
             return White(d <= 0 ? 1.0f : t * t * (3 - 2 * t) * 0.9f);
         }},
        {SpriteId::Circle, "Circle", 128, 128, 0, [](V p, V s) { return Shape(Circle(p, s * 0.5f, 63)); }},
        {SpriteId::Ring, "Ring", 128, 128, 0, [](V p, V s) { return Shape(Ring(p, s * 0.5f, 57, 6)); }},
        {SpriteId::RingThick, "RingThick", 128, 128, 0, [](V p, V s) { return Shape(Ring(p, s * 0.5f, 52, 11)); }},
        {SpriteId::RadialGlow, "RadialGlow", 128, 128, 0,
         [](V p, V s) {
             // The glow reaches zero at 63 pixels, inside the 64 to the sprite's edge, so it isn't
             // cut off there. Squaring makes it fall quickly at first: half way out the alpha is
             // 0.25.
             const float r = Mathf::Clamp01(Length(p - s * 0.5f) / 63.0f);
             return White((1 - r) * (1 - r));
         }},
        {SpriteId::GradientVertical, "GradientVertical", 8, 64, 0,
         [](V p, V s) { return White(Mathf::Clamp01((p.y - 0.5f) / (s.y - 1.0f))); }},
        {SpriteId::GradientHorizontal, "GradientHorizontal", 64, 8, 0,
         [](V p, V s) { return White(Mathf::Clamp01((p.x - 0.5f) / (s.x - 1.0f))); }},
        {SpriteId::ArrowLeft, "ArrowLeft", 96, 96, 0, [](V p, V) { return Shape(ArrowRightShape(Turn(p, 2))); }},
        {SpriteId::ArrowRight, "ArrowRight", 96, 96, 0, [](V p, V) { return Shape(ArrowRightShape(p)); }},
        {SpriteId::ArrowUp, "ArrowUp", 96, 96, 0, [](V p, V) { return Shape(ArrowRightShape(Turn(p, 1))); }},
        {SpriteId::ArrowDown, "ArrowDown", 96, 96, 0, [](V p, V) { return Shape(ArrowRightShape(Turn(p, 3))); }},
        {SpriteId::IconPause, "IconPause", 96, 96, 0,
         [](V p, V) { return Shape(Union(RoundedBox(p, V{34, 48}, V{9, 30}, 4), RoundedBox(p, V{62, 48}, V{9, 30}, 4))); }},
        {SpriteId::IconPlay, "IconPlay", 96, 96, 0,
         [](V p, V) { return Shape(Polygon(p, {V{30, 80}, V{78, 48}, V{30, 16}}) - 2.0f); }},
        {SpriteId::IconHome, "IconHome", 96, 96, 0,
         [](V p, V) {
             const float roof = Polygon(p, {V{10, 48}, V{48, 84}, V{86, 48}});
             const float body = Box(p, V{48, 33}, V{26, 21});
             const float door = Box(p, V{48, 23}, V{8, 12});
             return Shape(Subtract(Union(roof, body), door) - 1.0f);
         }},
        {SpriteId::IconRestart, "IconRestart", 96, 96, 0,
         [](V p, V) {
             // A ring open at the top right; at its upper end an arrow head points on
             // clockwise, into the gap.
             float ring = Ring(p, C, 28, 6);
             const float a = AngleAround(p, C);
             // Lifting the distance to at least 4 makes the coverage 0 between 15 and 80 degrees,
             // which opens the ring. The head is joined afterwards, so the gap doesn't cut it.
             if (a > 15.0f && a < 80.0f) ring = std::max(ring, 4.0f);
             const float head = Polygon(p, {V{53, 89}, V{69, 73}, V{49, 62}});
             return Shape(Union(ring, head - 1.0f));
         }},
        {SpriteId::IconSettings, "IconSettings", 96, 96, 0, [](V p, V) { return Shape(Gear(p)); }},
        {SpriteId::IconClose, "IconClose", 96, 96, 0,
         [](V p, V) { return Shape(Union(Segment(p, V{24, 24}, V{72, 72}, 7), Segment(p, V{24, 72}, V{72, 24}, 7))); }},
        {SpriteId::IconCheck, "IconCheck", 96, 96, 0,
         [](V p, V) { return Shape(Union(Segment(p, V{18, 48}, V{40, 26}, 7), Segment(p, V{40, 26}, V{80, 70}, 7))); }},
        {SpriteId::IconStar, "IconStar", 96, 96, 0, [](V p, V) { return Shape(Star(p, V{48, 46}, 44, 18) - 1.0f); }},
        {SpriteId::IconCoin, "IconCoin", 96, 96, 0,
         [](V p, V) {
             // A disc with a darker inner rim, so that a tint reads as a coin.
             const float disc = Coverage(Circle(p, C, 44));
             const float rim = Coverage(Ring(p, C, 34, 3));
             const float star = Coverage(Star(p, C, 20, 9));
             // The shading goes into the colour and only the disc into alpha: the rim and star
             // drop to 0.72 of full brightness but stay opaque, and a multiplied tint keeps them
             // darker than the rest.
             const float shade = 1.0f - 0.28f * std::max(rim, star);
             return Color{shade, shade, shade, disc};
         }},
        {SpriteId::IconLock, "IconLock", 96, 96, 0,
         [](V p, V) {
             const float body = RoundedBox(p, V{48, 34}, V{30, 24}, 6);
             // The shackle: the upper half of a ring, its legs running into the body.
             const float shackle = std::max(Ring(p, V{48, 58}, 19, 6), 52.0f - p.y);
             // The keyhole's slot runs from y 19 to 37 and the circle starts at 32, so the two
             // overlap and read as one opening.
             const float hole = Union(Circle(p, V{48, 38}, 6), Box(p, V{48, 28}, V{3, 9}));
             return Shape(Subtract(Union(body, shackle), hole));
         }},
        {SpriteId::IconCamera, "IconCamera", 96, 96, 0,
         [](V p, V) {
             const float body = Union(RoundedBox(p, V{48, 42}, V{38, 26}, 7), RoundedBox(p, V{48, 70}, V{14, 7}, 3));
             const float lens = Ring(p, V{48, 42}, 15, 5);
             // The lens ring spans radius 10 to 20 and the cut in the body has radius 21, so one
             // clear pixel separates them.
             return Shape(Union(Subtract(body, Circle(p, V{48, 42}, 21)), lens));
         }},
        {SpriteId::IconSound, "IconSound", 96, 96, 0,
         [](V p, V) {
             const float speaker = Polygon(p, {V{14, 36}, V{14, 60}, V{30, 60}, V{50, 78}, V{50, 18}, V{30, 36}});
             // A distance this large has no coverage, so outside the wedge tested below the union
             // draws the speaker alone.
             float waves = 99.0f;
             const float a = AngleAround(p, V{50, 48});
             // The wedge reaches 50 degrees to either side of +x. AngleAround returns 0 to 360, so
             // the part below the axis shows up as angles above 310 and needs its own test.
             if (a < 50.0f || a > 310.0f) waves = Union(Ring(p, V{50, 48}, 16, 4), Ring(p, V{50, 48}, 30, 4));
             return Shape(Union(speaker - 1.0f, waves));
         }},
        {SpriteId::IconPlus, "IconPlus", 96, 96, 0,
         [](V p, V) { return Shape(Union(RoundedBox(p, C, V{34, 8}, 3), RoundedBox(p, C, V{8, 34}, 3))); }},
        {SpriteId::IconMinus, "IconMinus", 96, 96, 0, [](V p, V) { return Shape(RoundedBox(p, C, V{34, 8}, 3)); }},
        {SpriteId::CardFrame, "CardFrame", 64, 64, 24, MenuIcons::CardFrame},
        {SpriteId::CardGlow, "CardGlow", 72, 72, 30, MenuIcons::CardGlow},
        {SpriteId::SlotFrame, "SlotFrame", 64, 64, 20, MenuIcons::SlotFrame},
        {SpriteId::SlotSelected, "SlotSelected", 64, 64, 20, MenuIcons::SlotSelected},
        {SpriteId::BadgeDot, "BadgeDot", 48, 48, 0, MenuIcons::BadgeDot},
        {SpriteId::Ribbon, "Ribbon", 128, 48, 16, MenuIcons::Ribbon},
        {SpriteId::TickBadge, "TickBadge", 96, 96, 0, MenuIcons::TickBadge},
        {SpriteId::StarOutline, "StarOutline", 96, 96, 0, MenuIcons::StarOutline},
        {SpriteId::IconGold, "IconGold", 96, 96, 0, MenuIcons::Gold},
        {SpriteId::SwatchColor, "SwatchColor", 64, 64, 0, MenuIcons::ColorSwatch},
        {SpriteId::SwatchDecal, "SwatchDecal", 64, 64, 0, MenuIcons::DecalSwatch},
        {SpriteId::SwatchGlove, "SwatchGlove", 96, 96, 0, MenuIcons::GloveSwatch},
        {SpriteId::ObjectiveDistanceDay, "ObjectiveDistanceDay", 192, 128, 0,
         [](V p, V s) { return MenuPictures::ObjectivePicture(p, s, Objective::Distance, false); }},
        {SpriteId::ObjectiveDistanceDusk, "ObjectiveDistanceDusk", 192, 128, 0,
         [](V p, V s) { return MenuPictures::ObjectivePicture(p, s, Objective::Distance, true); }},
        {SpriteId::ObjectiveTimeDay, "ObjectiveTimeDay", 192, 128, 0,
         [](V p, V s) { return MenuPictures::ObjectivePicture(p, s, Objective::Time, false); }},
        {SpriteId::ObjectiveTimeDusk, "ObjectiveTimeDusk", 192, 128, 0,
         [](V p, V s) { return MenuPictures::ObjectivePicture(p, s, Objective::Time, true); }},
        {SpriteId::ObjectiveOvertakesDay, "ObjectiveOvertakesDay", 192, 128, 0,
         [](V p, V s) { return MenuPictures::ObjectivePicture(p, s, Objective::Overtakes, false); }},
        {SpriteId::ObjectiveOvertakesDusk, "ObjectiveOvertakesDusk", 192, 128, 0,
         [](V p, V s) { return MenuPictures::ObjectivePicture(p, s, Objective::Overtakes, true); }},
        {SpriteId::ObjectiveComboDay, "ObjectiveComboDay", 192, 128, 0,
         [](V p, V s) { return MenuPictures::ObjectivePicture(p, s, Objective::Combo, false); }},
        {SpriteId::ObjectiveComboDusk, "ObjectiveComboDusk", 192, 128, 0,
         [](V p, V s) { return MenuPictures::ObjectivePicture(p, s, Objective::Combo, true); }},
        {SpriteId::ModeCareer, "ModeCareer", 192, 128, 0, [](V p, V s) { return MenuPictures::ModePicture(p, s, Mode::Career); }},
        {SpriteId::ModeEndless, "ModeEndless", 192, 128, 0,
         [](V p, V s) { return MenuPictures::ModePicture(p, s, Mode::Endless); }},
        {SpriteId::ModeTimeTrial, "ModeTimeTrial", 192, 128, 0,
         [](V p, V s) { return MenuPictures::ModePicture(p, s, Mode::TimeTrial); }},
        {SpriteId::ModeRelax, "ModeRelax", 192, 128, 0, [](V p, V s) { return MenuPictures::ModePicture(p, s, Mode::Relax); }},
        {SpriteId::TimeNoon, "TimeNoon", 192, 128, 0,
         [](V p, V s) { return MenuPictures::TimeOfDayPicture(p, s, TimeOfDay::Noon); }},
        {SpriteId::TimeEvening, "TimeEvening", 192, 128, 0,
         [](V p, V s) { return MenuPictures::TimeOfDayPicture(p, s, TimeOfDay::Evening); }},
        {SpriteId::TimeNight, "TimeNight", 192, 128, 0,
         [](V p, V s) { return MenuPictures::TimeOfDayPicture(p, s, TimeOfDay::Night); }},
    }};
    return table;
}

// The packer belongs to the last page only. Earlier pages are kept but take no more sprites, and
// each slot in sprites stays null until its id is first asked for.
struct Atlas {
    std::vector<std::shared_ptr<Texture>> pages;
    std::unique_ptr<ShelfPacker> packer;
    std::array<std::shared_ptr<Sprite>, static_cast<std::size_t>(SpriteId::Count)> sprites{};

    // Starts an empty page with a packer of its own, giving up whatever room the previous page had
    // left.
    void NewPage() {
        // Painted when first drawn: a run that draws nothing never paints its sprites.
        const bool first = pages.empty();
        packer = std::make_unique<ShelfPacker>(kAtlasSize, kAtlasSize, 2);
        // The white block plain images sample, first on the first page.
        const auto white = first ? packer->Insert(kWhiteBlock, kWhiteBlock) : std::nullopt;
        // The white block's place is captured by value because the painting can run after this
        // function has returned.
        auto page = Texture::Painted(kAtlasSize, kAtlasSize, "ui sprites", [white](Texture& t) {
            auto& px = t.mutablePixels();
            // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 clears the
            // alpha and leaves the colour bytes alone.
            for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 0;
            if (!white) return;
            for (int y = 0; y < kWhiteBlock; ++y)
                for (int x = 0; x < kWhiteBlock; ++x) t.SetPixel32(white->x + x, white->y + y, 255, 255, 255, 255);
        });
        // Bilinear sampling mixes neighbouring texels; the padding leaves 4 clear pixels between
        // two sprites so that they don't bleed into each other. Smaller mip levels would average
        // across that gap, hence none are made.
        page->filterMode = FilterMode::Bilinear;
        page->wrapMode = WrapMode::Clamp;
        page->mipmaps = false;
        pages.push_back(std::move(page));
    }
};

// Callers may rely on at least one page and a packer being there. An empty page list, at first use
// or after Reset, is what triggers the rebuild.
Atlas& TheAtlas() {
    static Atlas atlas;
    if (atlas.pages.empty()) atlas.NewPage();
    return atlas;
}

// Reserves the place and builds the Sprite at once, while the pixels are only queued. Get calls
// this once per id between resets; a second call would take up a second place.
std::shared_ptr<Sprite> Draw(const Entry& e) {
    Atlas& atlas = TheAtlas();
    auto place = atlas.packer->Insert(e.width, e.height);
    if (!place) {
        // The last page can't hold the entry. A fresh one can, as long as the entry keeps to the
        // size limit, so one retry is enough.
        atlas.NewPage();
        place = atlas.packer->Insert(e.width, e.height);
    }
    Texture& page = *atlas.pages.back();
    const V size{static_cast<float>(e.width), static_cast<float>(e.height)};
    const int px = place->x, py = place->y;
    // The entry lives in the table for the whole run.
    page.ThenPaint([entry = &e, px, py, size](Texture& t) {
        for (int y = 0; y < entry->height; ++y)
            for (int x = 0; x < entry->width; ++x) {
                // Adding 0.5 samples at the pixel's centre, the point from which Coverage measures
                // its distance.
                const Color c = entry->paint(V{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, size);
                t.SetPixel(px + x, py + y, c);
            }
    });
    page.Apply();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = e.name;
    sprite->texture = atlas.pages.back();
    const float inv = 1.0f / static_cast<float>(kAtlasSize);
    // The padding stays outside the UV range. A 64-pixel sprite placed right after the white block
    // sits at x 10 and runs from 10/1024 to 74/1024.
    sprite->uvMin = {static_cast<float>(place->x) * inv, static_cast<float>(place->y) * inv};
    sprite->uvMax = {static_cast<float>(place->x + e.width) * inv, static_cast<float>(place->y + e.height) * inv};
    sprite->size = size;
    sprite->borderLeft = sprite->borderBottom = sprite->borderRight = sprite->borderTop = e.border;
    return sprite;
}

}  // namespace

// Returns null for SpriteId::Count and for values past it. The slot reference survives Draw adding
// a page, because the sprites sit in a fixed array and only the page list grows.
std::shared_ptr<Sprite> Sprites::Get(SpriteId id) {
    const auto i = static_cast<std::size_t>(id);
    if (i >= Table().size()) return nullptr;
    auto& slot = TheAtlas().sprites[i];
    if (!slot) slot = Draw(Table()[i]);
    return slot;
}

// Makes a new Sprite on each call, outside the atlas and its cache, with the default full UV range
// and no border. A null texture gives null.
std::shared_ptr<Sprite> Sprites::OfWholeTexture(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name();
    sprite->size = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Moved last, since the name and size above are still read through the pointer.
    sprite->texture = std::move(texture);
    return sprite;
}

// Compares exact names row by row. A hit goes through Get and so may reserve atlas space; an
// unknown name gives null.
std::shared_ptr<Sprite> Sprites::Find(std::string_view name) {
    for (const Entry& e : Table())
        if (name == e.name) return Get(e.id);
    return nullptr;
}

// Reads the table alone, so asking for a name draws nothing. The view refers to a string literal
// and stays valid; an id out of range gives an empty one.
std::string_view Sprites::Name(SpriteId id) {
    const auto i = static_cast<std::size_t>(id);
    return i < Table().size() ? Table()[i].name : std::string_view{};
}

// The reference points into the page list, which a new page may reallocate and Reset clears, so a
// caller that wants to keep the texture should copy the pointer.
const std::shared_ptr<Texture>& Sprites::WhiteTexture() { return TheAtlas().pages.front(); }

// The block covers texels 2 to 6, so its centre is at 4, giving 4/1024 on both axes. Two white
// texels on each side keep bilinear sampling there from picking up the clear surroundings.
Vector2 Sprites::WhiteUV() {
    // The block sits at the packer's padding (2) from the corner.
    const float c = (2.0f + kWhiteBlock * 0.5f) / static_cast<float>(kAtlasSize);
    return {c, c};
}

// Sprites handed out earlier hold their page's texture themselves and stay usable, but the next
// Get for the same id returns a different Sprite. Pages, packer and slots must go together, or a
// cached sprite would refer to a page the atlas no longer has.
void Sprites::Reset() {
    Atlas& atlas = TheAtlas();
    atlas.pages.clear();
    atlas.packer.reset();
    atlas.sprites = {};
}

}  // namespace engine
