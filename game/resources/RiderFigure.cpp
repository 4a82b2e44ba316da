#include "game/resources/RiderFigure.h"

#include "game/resources/RiderTexts.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector3;
using Kind = RiderJointKind;
using Mat = RiderMaterial;
using Shape = RiderShape;

// The crouch of a sport rider: hips on the seat, back bent forward, elbows down, knees forward
// and in against the tank. The arms are 0.31 + 0.36 long and reach 0.58 to the grips; the legs
// 0.43 + 0.45 and reach 0.53 to the pegs, so both bend and neither runs out of reach when the
// body leans.
// name, parent, joint, tip, radius, mass, joint kind, limits
constexpr RiderBoneRow kBones[] = {
    {RiderTexts::kHipsName, -1, {0.0f, 0.05f, 0.0f}, {0.0f, 0.2f, 0.06f}, 0.11f, 10.0f, Kind::None, 0.0f, 0.0f, 0.0f},
    {RiderTexts::kSpineName, RiderFigure::kHips, {0.0f, 0.2f, 0.06f}, {0.0f, 0.37f, 0.17f}, 0.1f, 8.0f, Kind::Cone, 20.0f, 20.0f, 15.0f},
    {"Chest", RiderFigure::kSpine, {0.0f, 0.37f, 0.17f}, {0.0f, 0.57f, 0.34f}, 0.12f, 14.0f, Kind::Cone, 20.0f, 20.0f, 15.0f},
    {"Head", RiderFigure::kChest, {0.0f, 0.57f, 0.34f}, {0.0f, 0.84f, 0.44f}, 0.13f, 5.0f, Kind::Cone, 40.0f, 40.0f, 30.0f},
    {"LeftUpperArm", RiderFigure::kChest, {-0.19f, 0.53f, 0.32f}, {-0.3f, 0.248f, 0.388f}, 0.05f, 2.5f, Kind::Cone, 70.0f, 70.0f, 40.0f},
    {"LeftForearm", RiderFigure::kLeftUpperArm, {-0.3f, 0.248f, 0.388f}, {-0.33f, 0.14f, 0.73f}, 0.045f, 2.0f, Kind::Hinge, -70.0f, 60.0f, 0.0f},
    {"RightUpperArm", RiderFigure::kChest, {0.19f, 0.53f, 0.32f}, {0.3f, 0.248f, 0.388f}, 0.05f, 2.5f, Kind::Cone, 70.0f, 70.0f, 40.0f},
    {"RightForearm", RiderFigure::kRightUpperArm, {0.3f, 0.248f, 0.388f}, {0.33f, 0.14f, 0.73f}, 0.045f, 2.0f, Kind::Hinge, -70.0f, 60.0f, 0.0f},
    {"LeftThigh", RiderFigure::kHips, {-0.1f, 0.02f, 0.04f}, {-0.189f, -0.189f, 0.405f}, 0.07f, 8.0f, Kind::Cone, 60.0f, 40.0f, 20.0f},
    {"LeftShin", RiderFigure::kLeftThigh, {-0.189f, -0.189f, 0.405f}, {-0.19f, -0.5f, 0.08f}, 0.055f, 5.0f, Kind::Hinge, -70.0f, 60.0f, 0.0f},
    {"RightThigh", RiderFigure::kHips, {0.1f, 0.02f, 0.04f}, {0.189f, -0.189f, 0.405f}, 0.07f, 8.0f, Kind::Cone, 60.0f, 40.0f, 20.0f},
    {"RightShin", RiderFigure::kRightThigh, {0.189f, -0.189f, 0.405f}, {0.19f, -0.5f, 0.08f}, 0.055f, 5.0f, Kind::Hinge, -70.0f, 60.0f, 0.0f},
};
static_assert(std::size(kBones) == RiderFigure::kBoneCount);

// The ends sit at the tips of the forearms and shins; their axes are the rider's.
constexpr RiderEndRow kEnds[] = {
    {"LeftHand", RiderFigure::kLeftForearm, {-0.33f, 0.14f, 0.73f}},
    {"RightHand", RiderFigure::kRightForearm, {0.33f, 0.14f, 0.73f}},
    {"LeftFoot", RiderFigure::kLeftShin, {-0.19f, -0.5f, 0.08f}},
    {"RightFoot", RiderFigure::kRightShin, {0.19f, -0.5f, 0.08f}},
};
static_assert(std::size(kEnds) == RiderFigure::kEndCount);

// owner, on an end, shape, centre, size, material. Bone space: +y runs along the bone; +z is the
// side facing forward and down on the bent torso (its back is -z, what the chase camera sees).
constexpr RiderPieceRow kPieces[] = {
    // Hips and legs.
    {RiderFigure::kHips, false, Shape::Box, {0.0f, 0.08f, 0.0f}, {0.34f, 0.2f, 0.24f}, Mat::Trousers},
    {RiderFigure::kLeftThigh, false, Shape::Cylinder, {0.0f, 0.215f, 0.0f}, {0.15f, 0.43f, 0.15f}, Mat::Trousers},
    {RiderFigure::kRightThigh, false, Shape::Cylinder, {0.0f, 0.215f, 0.0f}, {0.15f, 0.43f, 0.15f}, Mat::Trousers},
    {RiderFigure::kLeftShin, false, Shape::Cylinder, {0.0f, 0.16f, 0.0f}, {0.12f, 0.32f, 0.12f}, Mat::Trousers},
    {RiderFigure::kRightShin, false, Shape::Cylinder, {0.0f, 0.16f, 0.0f}, {0.12f, 0.32f, 0.12f}, Mat::Trousers},
    {RiderFigure::kLeftShin, false, Shape::Cylinder, {0.0f, 0.36f, 0.0f}, {0.13f, 0.18f, 0.13f}, Mat::Boot},
    {RiderFigure::kRightShin, false, Shape::Cylinder, {0.0f, 0.36f, 0.0f}, {0.13f, 0.18f, 0.13f}, Mat::Boot},
    {RiderFigure::kLeftFoot, true, Shape::Box, {0.0f, -0.02f, 0.05f}, {0.1f, 0.08f, 0.24f}, Mat::Boot},
    {RiderFigure::kRightFoot, true, Shape::Box, {0.0f, -0.02f, 0.05f}, {0.1f, 0.08f, 0.24f}, Mat::Boot},
    // Jacket, with two stripes down the back.
    {RiderFigure::kSpine, false, Shape::Box, {0.0f, 0.1f, 0.0f}, {0.3f, 0.24f, 0.22f}, Mat::Jacket},
    {RiderFigure::kChest, false, Shape::Box, {0.0f, 0.13f, 0.0f}, {0.4f, 0.3f, 0.26f}, Mat::Jacket},
    {RiderFigure::kChest, false, Shape::Box, {-0.11f, 0.13f, -0.132f}, {0.05f, 0.3f, 0.01f}, Mat::JacketStripe},
    {RiderFigure::kChest, false, Shape::Box, {0.11f, 0.13f, -0.132f}, {0.05f, 0.3f, 0.01f}, Mat::JacketStripe},
    {RiderFigure::kSpine, false, Shape::Box, {-0.11f, 0.1f, -0.112f}, {0.05f, 0.24f, 0.01f}, Mat::JacketStripe},
    {RiderFigure::kSpine, false, Shape::Box, {0.11f, 0.1f, -0.112f}, {0.05f, 0.24f, 0.01f}, Mat::JacketStripe},
    {RiderFigure::kLeftUpperArm, false, Shape::Cylinder, {0.0f, 0.155f, 0.0f}, {0.11f, 0.31f, 0.11f}, Mat::Jacket},
    {RiderFigure::kRightUpperArm, false, Shape::Cylinder, {0.0f, 0.155f, 0.0f}, {0.11f, 0.31f, 0.11f}, Mat::Jacket},
    {RiderFigure::kLeftForearm, false, Shape::Cylinder, {0.0f, 0.14f, 0.0f}, {0.095f, 0.28f, 0.095f}, Mat::Jacket},
    {RiderFigure::kRightForearm, false, Shape::Cylinder, {0.0f, 0.14f, 0.0f}, {0.095f, 0.28f, 0.095f}, Mat::Jacket},
    // Gloves: gauntlet over the cuff, and the hand.
    {RiderFigure::kLeftForearm, false, Shape::Cylinder, {0.0f, 0.3f, 0.0f}, {0.11f, 0.08f, 0.11f}, Mat::Glove},
    {RiderFigure::kRightForearm, false, Shape::Cylinder, {0.0f, 0.3f, 0.0f}, {0.11f, 0.08f, 0.11f}, Mat::Glove},
    {RiderFigure::kLeftHand, true, Shape::Box, {0.0f, 0.0f, 0.0f}, {0.09f, 0.09f, 0.11f}, Mat::Glove},
    {RiderFigure::kRightHand, true, Shape::Box, {0.0f, 0.0f, 0.0f}, {0.09f, 0.09f, 0.11f}, Mat::Glove},
    // Helmet: shell, crest, chin guard and visor.
    {RiderFigure::kHead, false, Shape::Sphere, {0.0f, 0.15f, 0.0f}, {0.3f, 0.3f, 0.3f}, Mat::Helmet},
    {RiderFigure::kHead, false, Shape::Box, {0.0f, 0.2f, -0.02f}, {0.04f, 0.2f, 0.26f}, Mat::HelmetStripe},
    {RiderFigure::kHead, false, Shape::Box, {0.0f, 0.05f, 0.1f}, {0.18f, 0.08f, 0.1f}, Mat::Helmet},
    {RiderFigure::kHead, false, Shape::Box, {0.0f, 0.15f, 0.12f}, {0.22f, 0.08f, 0.08f}, Mat::Visor},
};

// material, name, colour, highlight strength
constexpr RiderMaterialRow kMaterials[] = {
    {Mat::Helmet, "RiderHelmet", Color::Hex(0xD7263D), 0.7f},
    {Mat::HelmetStripe, "RiderHelmetStripe", Color::Hex(0xF5F5F5), 0.6f},
    {Mat::Visor, "RiderVisor", Color::Hex(0x1B1F2A), 0.9f},
    {Mat::Jacket, "RiderJacket", Color::Hex(0x23262B), 0.3f},
    {Mat::JacketStripe, "RiderJacketStripe", Color::Hex(0xD7263D), 0.3f},
    {Mat::Glove, "RiderGlove", Color::Hex(0x3A3D42), 0.2f},
    {Mat::Trousers, "RiderTrousers", Color::Hex(0x2E3440), 0.15f},
    {Mat::Boot, "RiderBoot", Color::Hex(0x121212), 0.4f},
};
static_assert(std::size(kMaterials) == static_cast<std::size_t>(RiderMaterial::Count));

// The seat, and the grips and pegs where the crouch above puts the hands and feet.
constexpr RiderMount kMount{
    {0.0f, 0.86f, -0.28f},
    {0.33f, 1.0f, 0.45f},
    {-0.33f, 1.0f, 0.45f},
    {0.19f, 0.36f, -0.2f},
    {-0.19f, 0.36f, -0.2f},
};

constexpr RiderCry kCries[] = {
    {"rider_hit_cry_1", 0.6f},
    {"rider_hit_cry_2", 0.5f},
    {"rider_hit_cry_3", 0.7f},
};

}  // namespace

std::span<const RiderBoneRow> RiderFigure::Bones() { return kBones; }
std::span<const RiderEndRow> RiderFigure::Ends() { return kEnds; }
std::span<const RiderPieceRow> RiderFigure::Pieces() { return kPieces; }
std::span<const RiderMaterialRow> RiderFigure::Materials() { return kMaterials; }
const RiderMount& RiderFigure::Mount() { return kMount; }
std::span<const RiderCry> RiderFigure::Cries() { return kCries; }
engine::Vector3 RiderFigure::HeadAudioPosition() { return {0.0f, 0.1f, 0.1f}; }

}  // namespace game
