/*
 * Builds a pixel's colour in layers: a sky or landscape first, then shapes laid over it one by
 * one, and last the frame. The shape functions give a distance, negative inside, which Coverage
 * turns into an opacity for Lay. The order of the Lay calls is therefore the stacking order, and a
 * shape laid too early is hidden by later ones. Many shapes stand at fixed pixel coordinates and
 * do not scale with the picture's size. Nothing is kept from one pixel to the next, so the order
 * in which pixels are painted does not matter.
 */
#include "engine/ui/MenuPictures.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/SpriteShapes.h"

namespace engine::MenuPictures {

namespace {

using namespace SpriteShapes;
using V = Vector2;

// Paint laid over what is there, by the shape's coverage and the paint's own alpha.
void Lay(Color& dst, Color paint, float coverage) {
    const float a = Mathf::Clamp01(coverage) * paint.a;
    // Alpha is set to 1 whatever was there, so the picture stays opaque while layers build up;
    // Framed cuts the outline at the end.
    dst = {dst.r + (paint.r - dst.r) * a, dst.g + (paint.g - dst.g) * a, dst.b + (paint.b - dst.b) * a, 1.0f};
}
// A shape laid with a soft shadow under it, down and to the right.
template <class Shape>
void LayShaded(Color& dst, V p, Color paint, Shape shape) {
    // Sampling at p - (3, -3) moves the shape 3 pixels right and 3 down, as y grows upwards.
    // Taking 1 off the distance swells it by a pixel. It must go down before the paint, or it
    // would darken the shape itself.
    Lay(dst, Color{0, 0, 0, 0.3f}, Coverage(shape(p - V{3, -3}) - 1.0f) * 0.9f);
    Lay(dst, paint, Coverage(shape(p)));
}

Color Vertical(V p, V size, Color bottom, Color top) { return Color::Lerp(bottom, top, Mathf::Clamp01(p.y / size.y)); }

// The picture's frame: rounded corners, a little darker towards its edges.
Color Framed(Color c, V p, V size) {
    // The box stops a pixel short of the picture on each side, which leaves room for the soft
    // edge.
    const float d = RoundedBox(p, size * 0.5f, size * 0.5f - V{1, 1}, 12.0f);
    const float edge = Mathf::Clamp01(1.0f + d / 18.0f);  // 1 at the edge, 0 from 18 pixels in
    // Squaring gathers the darkening near the rim: the factor is 0.82 at the edge, 0.955 at 9
    // pixels in and 1 from 18 pixels in.
    const float k = 1.0f - 0.18f * edge * edge;
    // Alpha now carries the rounded outline, so this has to be the last step: a later Lay would
    // make the corners opaque again.
    return {c.r * k, c.g * k, c.b * k, Coverage(d)};
}

constexpr Color kWhite{0.97f, 0.97f, 0.97f, 1.0f};
constexpr Color kAsphalt = Color::Hex(0x3b3f47);
constexpr Color kYellow = Color::Hex(0xffd23f);
constexpr Color kRed = Color::Hex(0xe2473b);

struct Backdrop {
    Color skyBottom, skyTop, ground;
};
constexpr Backdrop kDay{Color::Hex(0x9fd3ff), Color::Hex(0x3a7bd5), Color::Hex(0x58b368)};
constexpr Backdrop kDusk{Color::Hex(0xf5a05a), Color::Hex(0x5b3a8c), Color::Hex(0x5c6b3c)};

// Height in pixels from the bottom. The ground, the road, its dashes and the distance flag are all
// placed by it, so they move together.
constexpr float kHorizon = 78.0f;

Color Landscape(V p, V size, const Backdrop& b) {
    Color c = Vertical(p, size, b.skyBottom, b.skyTop);
    // Rolling ground under the horizon.
    const float hill = kHorizon + 6.0f * std::sin(p.x * 0.045f) - 4.0f;
    // The ground line waves between 68 and 80. Its slope is at most 0.27, so the plain height
    // difference is close enough to a true distance for the edge.
    Lay(c, b.ground, Coverage(p.y - hill));
    return c;
}

// A road running from the bottom of the picture to a point on the horizon.
float Road(V p, V size) {
    const float t = Mathf::Clamp01(p.y / kHorizon);
    // The half width narrows evenly from 58 pixels at the bottom to 4 at the horizon; halfway up,
    // at y 39, it is 31.
    const float half = 58.0f * (1.0f - t) + 4.0f * t;
    // Taking the larger distance intersects the two limits: within the road's sides and below the
    // horizon.
    return std::max(std::fabs(p.x - size.x * 0.5f) - half, p.y - kHorizon);
}
float RoadDashes(V p, V size) {
    const float t = Mathf::Clamp01(p.y / kHorizon);
    const float half = 2.6f * (1.0f - t) + 0.6f * t;
    // Dashes shorten towards the horizon.
    const float u = std::sqrt(Mathf::Clamp01(1.0f - t)) * 9.0f;
    // Each whole step of u holds one dash and its gap, the dash filling the middle half. At y
    // 58.5, t is 0.75 and u is 4.5, which gives -0.25, the centre of a dash.
    const float dash = std::fabs(u - std::floor(u) - 0.5f) - 0.25f;
    // The factor 14 turns steps of u into rough pixels, so the dash ends are softened much like
    // the sides. The dashes stop 4 pixels short of the horizon.
    return std::max({std::fabs(p.x - size.x * 0.5f) - half, dash * 14.0f, p.y - kHorizon + 4.0f});
}

float Stopwatch(V p, V c, float r) {
    const float body = Circle(p, c, r);
    // The crown's lower edge lies at c.y + r, just touching the top of the body, so the union
    // leaves no gap there.
    const float crown = RoundedBox(p, c + V{0, r + 6}, V{6, 6}, 2);
    const float button = RoundedBox(p, c + V{r * 0.72f + 4, r * 0.72f + 4}, V{4, 4}, 1.5f);
    return Union(body, Union(crown, button));
}
// The dial: a face, a tick at every quarter and a hand at about ten seconds to.
void Dial(Color& c, V p, V centre, float r) {
    // The face is 6 pixels smaller than the body, whose colour stays visible as a rim. Call this
    // after the stopwatch is laid, with the same centre and radius.
    Lay(c, Color::Hex(0xf4f6fb), Coverage(Circle(p, centre, r - 6)));
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 90.0f * Mathf::Deg2Rad;
        const V dir{std::cos(a), std::sin(a)};
        Lay(c, kAsphalt, Coverage(Segment(p, centre + dir * (r - 14), centre + dir * (r - 9), 1.8f)));
    }
    // Angles run anticlockwise from the right, so this hand points 40 degrees to the left of
    // straight up.
    const float a = 130.0f * Mathf::Deg2Rad;
    Lay(c, kRed, Coverage(Segment(p, centre, centre + V{std::cos(a), std::sin(a)} * (r - 12), 2.4f)));
    Lay(c, kAsphalt, Coverage(Circle(p, centre, 3.5f)));
}

// The foot is the bottom centre of the pole. The cloth is 22 by 14 pixels, with its top level with
// the pole's.
float Flag(V p, V foot, float height) {
    const float pole = Box(p, foot + V{0, height * 0.5f}, V{1.5f, height * 0.5f});
    const float cloth = Box(p, foot + V{12, height - 7}, V{11, 7});
    return Union(pole, cloth);
}
// The flag's cloth in squares, black and white.
Color Checker(V p, V foot, float height) {
    // Column plus row gives the square's parity. At 3 right of and 25 above the foot they are 0
    // and 4, even and so dark; at 8 right the column is 1, and the square is white.
    const int i = static_cast<int>(std::floor((p.x - foot.x - 1.0f) / 5.5f)) + static_cast<int>(std::floor((p.y - foot.y) / 5.5f));
    const bool cloth = p.x > foot.x + 1.5f && p.y > foot.y + height - 14.0f;
    // Outside the cloth the answer is white, which colours the pole. The caller trims it with
    // Flag, which needs the same foot and height.
    return !cloth || (i & 1) != 0 ? kWhite : Color::Hex(0x1d1f24);
}

float Bolt(V p) {
    return Polygon(p, {V{104, 116}, V{70, 62}, V{94, 62}, V{82, 12}, V{124, 74}, V{100, 74}, V{118, 116}});
}

float Trophy(V p) {
    // Cutting the circle at y 100 keeps its lower half as the bowl, and the bar over the cut forms
    // the rim.
    const float bowl = Union(Intersect(Circle(p, V{96, 100}, 34), p.y - 100.0f), RoundedBox(p, V{96, 101}, V{37, 4}, 2));
    // The inner sides of the rings run into the bowl, so only the outer curves show as handles.
    const float handles = Union(Ring(p, V{60, 90}, 11, 3.5f), Ring(p, V{132, 90}, 11, 3.5f));
    const float stem = Box(p, V{96, 56}, V{5, 12});
    const float base = RoundedBox(p, V{96, 38}, V{22, 6}, 3);
    return Union(Union(bowl, handles), Union(stem, base));
}

// The way past a car in the left lane: up the right lane, then across in front of it.
float PassingArrow(V p) {
    const float straight = Segment(p, V{108, 12}, V{108, 58}, 4.5f);
    float arc = Ring(p, V{86, 58}, 22, 4.5f);
    // Only the upper right quarter of the ring is wanted, from (108, 58) round to (86, 80).
    // Elsewhere the distance is held at 4 or more, which is outside the shape.
    if (p.x < 86.0f || p.y < 58.0f) arc = std::max(arc, 4.0f);
    const float head = Polygon(p, {V{86, 92}, V{70, 80}, V{86, 68}});
    return Union(Union(straight, arc), head);
}

// The rings reach x 97 and 95, so they overlap around x 96 and read as one figure.
float Infinity(V p) { return Union(Ring(p, V{78, 64}, 19, 6.5f), Ring(p, V{114, 64}, 19, 6.5f)); }

float Leaf(V p) {
    // The leaf leans: its length runs from the lower left to the upper right.
    const V c{96, 64};
    const V q = p - c;
    const float a = 40.0f * Mathf::Deg2Rad;
    // Turns the point back by the lean, so that the leaf can be described lying flat. A rotation
    // keeps distances, so the edge stays equally soft.
    const V local{q.x * std::cos(a) + q.y * std::sin(a), -q.x * std::sin(a) + q.y * std::cos(a)};
    // The overlap of two circles is a lens, here 36 pixels thick and about 71 long.
    return Intersect(Circle(local, V{0, -26}, 44), Circle(local, V{0, 26}, 44));
}

// The larger circle must match the light position and radius of the night row in TimeOfDayPicture,
// since the glow is worked out from those.
float Moon(V p) { return Subtract(Circle(p, V{128, 88}, 22), Circle(p, V{140, 96}, 19)); }

float StarShape(V p, V c, float outer) {
    std::array<V, 10> pts{};
    for (int i = 0; i < 10; ++i) {
        // Starts at 90 degrees so that a tip points straight up, then alternates tips and notches
        // every 36 degrees.
        const float a = (90.0f + static_cast<float>(i) * 36.0f) * Mathf::Deg2Rad;
        const float r = i % 2 == 0 ? outer : outer * 0.42f;
        pts[static_cast<std::size_t>(i)] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    return Polygon(p, {pts[0], pts[1], pts[2], pts[3], pts[4], pts[5], pts[6], pts[7], pts[8], pts[9]});
}

// The sky behind the mode pictures: one colour a mode, lighter at the top.
Color ModeSky(V p, V size, Color base) { return Vertical(p, size, base, Color::Lerp(base, Color::White(), 0.35f)); }

}  // namespace

Color ObjectivePicture(V p, V size, Objective objective, bool dusk) {
    const Backdrop& b = dusk ? kDusk : kDay;
    Color c = Landscape(p, size, b);
    switch (objective) {
        case Objective::Distance: {
            Lay(c, kAsphalt, Coverage(Road(p, size)));
            Lay(c, kWhite, Coverage(RoadDashes(p, size)));
            // The pole starts 2 pixels below the horizon, so its foot stands on the far end of the
            // road.
            const V foot{size.x * 0.5f + 2.0f, kHorizon - 2.0f};
            const float flag = Flag(p, foot, 34.0f);
            Lay(c, Color{0, 0, 0, 0.3f}, Coverage(Flag(p - V{2, -2}, foot, 34.0f)));
            Lay(c, Checker(p, foot, 34.0f), Coverage(flag));
            break;
        }
        case Objective::Time: {
            const V centre{size.x * 0.5f, 60};
            LayShaded(c, p, kWhite, [&](V q) { return Stopwatch(q, centre, 40); });
            Dial(c, p, centre, 40);
            break;
        }
        case Objective::Overtakes: {
            Lay(c, kAsphalt, Coverage(Road(p, size)));
            Lay(c, kWhite, Coverage(RoadDashes(p, size)));
            // A car in the left lane, and the way past it.
            LayShaded(c, p, kRed, [](V q) { return RoundedBox(q, V{74, 34}, V{13, 20}, 5); });
            Lay(c, Color::Hex(0x9fd3ff), Coverage(RoundedBox(p, V{74, 44}, V{9, 5}, 2)));
            LayShaded(c, p, kYellow, PassingArrow);
            break;
        }
        case Objective::Combo: {
            for (const V spark : {V{50, 96}, V{148, 40}, V{150, 100}, V{44, 36}})
                Lay(c, Color{1, 1, 1, 0.8f}, Coverage(StarShape(p, spark, 9)));
            // Taking 3.5 off the distance grows the bolt by that many pixels; the yellow one laid
            // over it leaves the rest as a dark outline.
            Lay(c, Color::Hex(0x2a2a2a), Coverage(Bolt(p) - 3.5f));
            LayShaded(c, p, kYellow, Bolt);
            break;
        }
    }
    return Framed(c, p, size);
}

Color ModePicture(V p, V size, Mode mode) {
    // Each case has to set the sky before it lays shapes, as there is no shared backdrop here.
    Color c;
    switch (mode) {
        case Mode::Career: {
            c = ModeSky(p, size, Color::Hex(0x2f5f9e));
            const Color gold = Color::Hex(0xf5c542);
            LayShaded(c, p, gold, Trophy);
            // A band of light across the bowl.
            Lay(c, Color{1, 1, 1, 0.35f}, Coverage(Intersect(Trophy(p), std::fabs(p.x - 84.0f) - 6.0f)));
            Lay(c, Color::Hex(0xb8871f), Coverage(StarShape(p, V{96, 92}, 11)));
            break;
        }
        case Mode::Endless:
            c = ModeSky(p, size, Color::Hex(0x7a3fb0));
            LayShaded(c, p, kWhite, Infinity);
            break;
        case Mode::TimeTrial: {
            c = ModeSky(p, size, Color::Hex(0xc0392b));
            const V centre{88, 60};
            LayShaded(c, p, kWhite, [&](V q) { return Stopwatch(q, centre, 38); });
            Dial(c, p, centre, 38);
            const V foot{128, 26};
            Lay(c, Color{0, 0, 0, 0.3f}, Coverage(Flag(p - V{2, -2}, foot, 60.0f)));
            Lay(c, Checker(p, foot, 60.0f), Coverage(Flag(p, foot, 60.0f)));
            break;
        }
        case Mode::Relax: {
            c = ModeSky(p, size, Color::Hex(0x23977a));
            LayShaded(c, p, Color::Hex(0x9be28c), Leaf);
            const float a = 40.0f * Mathf::Deg2Rad;
            const V dir{std::cos(a), std::sin(a)};
            // The vein follows the leaf's own 40 degree lean. It is drawn longer than the leaf and
            // then cut where Leaf(p) + 4 ends, 4 pixels inside the edge.
            Lay(c, Color::Hex(0x4d9a55), Coverage(Intersect(Segment(p, V{96, 64} - dir * 40.0f, V{96, 64} + dir * 40.0f, 1.8f),
                                                            Leaf(p) + 4.0f)));
            break;
        }
    }
    return Framed(c, p, size);
}

Color TimeOfDayPicture(V p, V size, TimeOfDay time) {
    // A sky, a light in it with its glow (the night's light a moon among stars), two hills.
    struct Sky {
        Color bottom, top;
        V light;
        float radius, glowWidth;
        Color lightColor, glow;
        bool night;
        Color nearHill, farHill;
        V nearCentre, farCentre;
        float nearRadius, farRadius;
    };
    // The rows are indexed by the value of TimeOfDay, so they must stay in the enum's order, and a
    // new time needs its row at the matching place.
    static const Sky kSkies[] = {
        {Color::Hex(0xbfe6ff), Color::Hex(0x3a8ee6), V{136, 94}, 17, 16, Color::Hex(0xffe066), Color{1.0f, 0.95f, 0.6f, 0.4f},
         false, Color::Hex(0x6cc26f), Color::Hex(0x4fa65a), V{50, -60}, V{170, -90}, 110, 130},
        {Color::Hex(0xffa24c), Color::Hex(0x4b2a7b), V{96, 44}, 29, 26, Color::Hex(0xff6b3d), Color{1.0f, 0.55f, 0.3f, 0.45f},
         false, Color::Hex(0x3a2348), Color::Hex(0x2b1a38), V{30, -70}, V{168, -96}, 116, 134},
        {Color::Hex(0x253a6b), Color::Hex(0x0c1230), V{128, 88}, 22, 16, Color::Hex(0xfff0b3), Color{1.0f, 0.95f, 0.75f, 0.25f},
         true, Color::Hex(0x141a33), Color::Hex(0x0e1326), V{50, -60}, V{170, -90}, 110, 130},
    };
    const Sky& sky = kSkies[static_cast<int>(time)];
    Color c = Vertical(p, size, sky.bottom, sky.top);
    if (sky.night)
        for (const V star : {V{30, 104}, V{62, 84}, V{86, 112}, V{168, 112}, V{170, 70}, V{44, 64}})
            Lay(c, Color::Hex(0xfff3c4), Coverage(StarShape(p, star, 5)));
    // Full strength up to the light's edge, then fading evenly to nothing over glowWidth. At noon,
    // 8 pixels out, it is half of the glow's 0.4 alpha, so 0.2.
    Lay(c, sky.glow, Mathf::Clamp01(1.0f - Circle(p, sky.light, sky.radius) / sky.glowWidth));
    Lay(c, sky.lightColor, Coverage(sky.night ? Moon(p) : Circle(p, sky.light, sky.radius)));
    // The hills are circles centred below the picture, so only their tops show: the first at noon
    // peaks at -60 + 110 = 50. They come after the light, so the evening sun sinks behind them.
    Lay(c, sky.nearHill, Coverage(Circle(p, sky.nearCentre, sky.nearRadius)));
    Lay(c, sky.farHill, Coverage(Circle(p, sky.farCentre, sky.farRadius)));
    return Framed(c, p, size);
}

}  // namespace engine::MenuPictures
