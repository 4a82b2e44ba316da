/*
 * Shapes the traffic vehicles out of boxes and drums. Body turns the row's measures into a Frame,
 * lets one helper per kind of vehicle add its boxes, and finishes with the bumpers. Nearly all
 * sizes are fractions of the frame, so one helper serves rows of different sizes; z runs from the
 * tail at -l/2 to the nose at l/2. The remaining methods make the wheel, lamp, shadow and glare,
 * and the caller places them and pairs their slots with materials.
 */
#include "game/scenes/VehicleMeshes.h"

#include "engine/math/Quaternion.h"
#include "engine/render/MeshFactory.h"
#include "game/scenes/ShapeBuilder.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector3;
using S = VehicleMeshes;

constexpr float kTyreWidth = 0.5f;
const Color kHub = Color::Hex(0xB8BCC2);
const Color kTaxiSign = Color::Hex(0xF4F4F0);

// Measures of a body: its width, height and length, and where it starts above the road.
struct Frame {
    float w;
    float h;
    float l;
    // A height above y = 0, not a thickness: helpers add it to the parts' heights, while h is
    // measured from y = 0 and so includes it.
    float floor;
};

void Bumpers(ShapeBuilder& b, const Frame& f, const TrafficTemplateRow& row) {
    for (const float side : {-1.0f, 1.0f}) {
        // At a length of 4.5 the bumper covers z 2.0 to 2.3, so it stands 0.05 out of the body.
        b.Box({0.0f, f.floor + 0.15f, side * (f.l * 0.5f - 0.1f)}, {f.w * 1.02f, f.h * 0.1f, 0.3f}, S::kTrim, row.trimColor);
    }
}

// A car: a lower body and a glass cabin under a painted roof, the cabin `cabinLength` of the
// length, shifted by `cabinShift` of it (negative: rearwards).
void Car(ShapeBuilder& b, const Frame& f, const TrafficTemplateRow& row, float lower, float cabinLength, float cabinShift) {
    const float lowerHeight = f.h * lower;
    b.Box({0.0f, f.floor + lowerHeight * 0.5f, 0.0f}, {f.w, lowerHeight, f.l}, S::kPaint, row.bodyColor);
    // What is left between the lower body and the roof, which is 0.06 of the height. With height
    // 1.5, floor 0.2 and lower 0.42 the body ends at 0.83, the cabin is 0.58 high up to 1.41, and
    // the roof closes it at exactly 1.5.
    const float cabinHeight = f.h - f.floor - lowerHeight - f.h * 0.06f;
    const float cabinZ = f.l * cabinShift;
    b.Box({0.0f, f.floor + lowerHeight + cabinHeight * 0.5f, cabinZ}, {f.w * 0.86f, cabinHeight, f.l * cabinLength},
          S::kGlass, row.glassColor);
    b.Box({0.0f, f.h - f.h * 0.03f, cabinZ}, {f.w * 0.88f, f.h * 0.06f, f.l * cabinLength * 0.92f}, S::kPaint,
          row.bodyColor);
    // Pillars between the windows.
    for (const float side : {-1.0f, 1.0f}) {
        // The cabin's half width is 0.43 of the body's, so pillars centred at 0.435 stand out of
        // the glass, by about 0.04 at a width of 1.8.
        b.Box({side * f.w * 0.435f, f.floor + lowerHeight + cabinHeight * 0.5f, cabinZ}, {0.06f, cabinHeight, 0.18f},
              S::kPaint, row.bodyColor);
    }
}

void Pickup(ShapeBuilder& b, const Frame& f, const TrafficTemplateRow& row) {
    const float lowerHeight = f.h * 0.42f;
    b.Box({0.0f, f.floor + lowerHeight * 0.5f, 0.0f}, {f.w, lowerHeight, f.l}, S::kPaint, row.bodyColor);
    const float cabHeight = f.h - f.floor - lowerHeight;
    // The glass stops a tenth of cabHeight below the top and the roof is 0.1 thick, so the two
    // meet without a gap as long as cabHeight is at most 1.
    b.Box({0.0f, f.floor + lowerHeight + cabHeight * 0.45f, f.l * 0.12f}, {f.w * 0.9f, cabHeight * 0.9f, f.l * 0.34f},
          S::kGlass, row.glassColor);
    b.Box({0.0f, f.h - 0.05f, f.l * 0.12f}, {f.w * 0.92f, 0.1f, f.l * 0.32f}, S::kPaint, row.bodyColor);
    // The bed's walls.
    for (const float side : {-1.0f, 1.0f}) {
        // The walls run from -0.475 to -0.025 of the length and the cab begins at -0.05, so they
        // reach slightly into it and leave no gap.
        b.Box({side * f.w * 0.47f, f.floor + lowerHeight + 0.25f, -f.l * 0.25f}, {0.08f, 0.5f, f.l * 0.45f}, S::kPaint,
              row.bodyColor);
    }
    b.Box({0.0f, f.floor + lowerHeight + 0.25f, -f.l * 0.47f}, {f.w, 0.5f, 0.08f}, S::kPaint, row.bodyColor);
}

void Van(ShapeBuilder& b, const Frame& f, const TrafficTemplateRow& row) {
    const float bodyHeight = f.h - f.floor;
    // The tall part covers -0.5 to 0.34 of the length and the lower nose 0.32 to 0.5; the overlap
    // hides the joint.
    b.Box({0.0f, f.floor + bodyHeight * 0.5f, -f.l * 0.08f}, {f.w, bodyHeight, f.l * 0.84f}, S::kPaint, row.bodyColor);
    b.Box({0.0f, f.floor + bodyHeight * 0.3f, f.l * 0.41f}, {f.w, bodyHeight * 0.6f, f.l * 0.18f}, S::kPaint,
          row.bodyColor);
    b.Box({0.0f, f.floor + bodyHeight * 0.72f, f.l * 0.36f}, {f.w * 0.92f, bodyHeight * 0.34f, f.l * 0.1f}, S::kGlass,
          row.glassColor);
    for (const float side : {-1.0f, 1.0f}) {
        // Set just outside the side wall, since glass in the same plane as the paint would
        // flicker.
        b.Box({side * (f.w * 0.5f + 0.01f), f.floor + bodyHeight * 0.7f, f.l * 0.25f}, {0.02f, bodyHeight * 0.3f, f.l * 0.16f},
              S::kGlass, row.glassColor);
    }
}

void Bus(ShapeBuilder& b, const Frame& f, const TrafficTemplateRow& row) {
    const float bodyHeight = f.h - f.floor;
    b.Box({0.0f, f.floor + bodyHeight * 0.5f, 0.0f}, {f.w, bodyHeight, f.l}, S::kPaint, row.bodyColor);
    // One box makes the windows of both sides: it is 0.04 wider than the body, so 0.02 of glass
    // shows on each side while the rest is hidden inside.
    b.Box({0.0f, f.floor + bodyHeight * 0.62f, -0.2f}, {f.w + 0.04f, bodyHeight * 0.32f, f.l * 0.9f}, S::kGlass,
          row.glassColor);
    b.Box({0.0f, f.floor + bodyHeight * 0.55f, f.l * 0.5f + 0.02f}, {f.w * 0.9f, bodyHeight * 0.5f, 0.06f}, S::kGlass,
          row.glassColor);
    b.Box({0.0f, f.floor + bodyHeight * 0.2f, 0.0f}, {f.w + 0.02f, 0.12f, f.l * 0.96f}, S::kTrim, row.trimColor);
}

// A truck: a cab at the front and a box or trailer behind it.
void Truck(ShapeBuilder& b, const Frame& f, const TrafficTemplateRow& row, float cabLength, const Color& cab,
           const Color& cargo) {
    const float cabHeight = (f.h - f.floor) * 0.68f;
    // Puts the cab's front face level with the nose, at half the length.
    const float cabZ = f.l * 0.5f - f.l * cabLength * 0.5f;
    b.Box({0.0f, f.floor + cabHeight * 0.5f, cabZ}, {f.w * 0.96f, cabHeight, f.l * cabLength}, S::kPaint, cab);
    b.Box({0.0f, f.floor + cabHeight * 0.72f, f.l * 0.5f + 0.02f}, {f.w * 0.86f, cabHeight * 0.34f, 0.06f}, S::kGlass,
          row.glassColor);
    // Leaves 0.4 between cab and cargo. With a length of 8 and cabLength 0.24 the cab covers z
    // 2.08 to 4, and the cargo, 5.68 long, covers -4 to 1.68. The length must be large enough to
    // keep this above zero.
    const float cargoLength = f.l * (1.0f - cabLength) - 0.4f;
    const float cargoHeight = f.h - f.floor - 0.2f;
    // The cargo uses the trim slot even when its tint is the row's body colour, so it is drawn
    // with the trim material.
    b.Box({0.0f, f.floor + 0.2f + cargoHeight * 0.5f, -f.l * 0.5f + cargoLength * 0.5f}, {f.w, cargoHeight, cargoLength},
          S::kTrim, cargo);
}

}  // namespace

std::shared_ptr<engine::Mesh> VehicleMeshes::Body(const TrafficTemplateRow& row) {
    // The body starts at 0.6 of the wheel's radius, below the axle, so it hides part of the
    // wheels: a radius of 0.35 gives a floor of 0.21.
    const Frame f{row.width, row.height, row.length, row.wheelRadius * 0.6f};
    ShapeBuilder b;
    // There is no default: a new shape without a case here would get bumpers and nothing else.
    switch (row.shape) {
        case VehicleShape::Hatchback: Car(b, f, row, 0.42f, 0.62f, -0.12f); break;
        case VehicleShape::Sedan: Car(b, f, row, 0.42f, 0.46f, -0.05f); break;
        case VehicleShape::Taxi:
            Car(b, f, row, 0.42f, 0.46f, -0.05f);
            // The taxi is the sedan with a sign whose lower face rests on the roof, so it rises
            // 0.24 above the row's height.
            b.Box({0.0f, f.h + 0.12f, -f.l * 0.05f}, {0.9f, 0.24f, 0.35f}, S::kTrim, kTaxiSign);
            break;
        case VehicleShape::Suv: Car(b, f, row, 0.46f, 0.62f, -0.08f); break;
        case VehicleShape::Pickup: Pickup(b, f, row); break;
        case VehicleShape::Van: Van(b, f, row); break;
        case VehicleShape::Bus: Bus(b, f, row); break;
        // The two trucks swap colours: here the cargo has the body colour and the cab the trim
        // colour, and on the semi it is the other way round.
        case VehicleShape::BoxTruck: Truck(b, f, row, 0.24f, row.trimColor, row.bodyColor); break;
        case VehicleShape::Semi: Truck(b, f, row, 0.18f, row.bodyColor, row.trimColor); break;
    }
    Bumpers(b, f, row);
    return b.Build(row.templatePath);
}

std::shared_ptr<engine::Mesh> VehicleMeshes::Wheel(const TrafficTemplateRow& row) {
    ShapeBuilder b;
    b.Drum({0.0f, 0.0f, 0.0f}, row.wheelRadius, kTyreWidth, 0, Color::White());
    // The hub, with a stripe across it so that the turning shows.
    b.Drum({0.0f, 0.0f, 0.0f}, row.wheelRadius * 0.55f, kTyreWidth + 0.04f, 1, kHub);
    // Each layer is a little wider than the one under it, 0.5, 0.54 and 0.56, so hub and stripe
    // show on both faces. The stripe is as long as the hub is wide and takes the tyre's slot,
    // which sets it off from the hub.
    b.Box({0.0f, 0.0f, 0.0f}, {kTyreWidth + 0.06f, row.wheelRadius * 1.1f, 0.12f}, 0, Color::White());
    return b.Build("wheel");
}

std::shared_ptr<engine::Mesh> VehicleMeshes::Lamp() {
    // One mesh shared by all lamps, so it must not be changed through the returned pointer.
    static const std::shared_ptr<engine::Mesh> lamp = engine::MeshFactory::Box({0.45f, 0.22f, 0.08f});
    return lamp;
}

std::shared_ptr<engine::Mesh> VehicleMeshes::Shadow(const TrafficTemplateRow& row) {
    // A little larger than the body, so that an edge shows around it; TrafficBuilder widens and
    // shifts it further.
    return engine::MeshFactory::Plane(row.width * 1.08f, row.length * 1.04f);
}

std::shared_ptr<engine::Mesh> VehicleMeshes::Glare(const TrafficTemplateRow& row) {
    // A quad faces -z as made: turned to face forward.
    engine::MeshBuilder b;
    b.Add(*engine::MeshFactory::Quad(row.width * 1.6f, 1.8f),
          engine::Matrix4x4::Rotate(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)));
    return b.Build("glare");
}

}  // namespace game
