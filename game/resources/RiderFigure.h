#pragma once
// The rider made in code: a low-poly jointed figure in a riding crouch (helmet, jacket, gloves,
// trousers, boots), its twelve bones (the ragdoll's bodies), the four ends the hands and feet
// reach with, the pieces each bone is drawn with, the points on the bike it holds on to, and its
// cries.
//
// Positions are in the rider's own space: the origin is the top of the seat, x to the right, y up,
// z forward (the bike's axes). A bone runs from its joint (`joint`) to its tip (`tip`); its own
// +y axis points from joint to tip. The pose given here is the rest pose: the one the ragdoll's
// joints measure their limits from, and the one the rider goes back to when it is animated again.
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game {

enum class RiderJointKind { None, Cone, Hinge };

struct RiderBoneRow {
    const char* name;
    // Index of the parent bone in the table; -1 for the hips (under the rider's root).
    int parent;
    engine::Vector3 joint;
    engine::Vector3 tip;
    // Capsule collider along the bone, joint to tip.
    float radius;
    float mass;
    RiderJointKind jointKind;
    // Cone: swing about the bone's x and z axes and twist about its length, in degrees.
    // Hinge: bends about the axis square to this bone and its parent, between low and high.
    float limit1;
    float limit2;
    float limit3;
};

// The ends of the limbs, under the limb's last bone: where a hand or a foot is.
struct RiderEndRow {
    const char* name;
    int bone;
    engine::Vector3 position;
};

enum class RiderMaterial { Helmet, HelmetStripe, Visor, Jacket, JacketStripe, Glove, Trousers, Boot, Count };

enum class RiderShape { Box, Cylinder, Sphere };

// One piece of the drawing, placed in the space of a bone (or, with `onEnd`, of an end).
struct RiderPieceRow {
    int owner;
    bool onEnd;
    RiderShape shape;
    engine::Vector3 centre;
    // Box: edge lengths. Cylinder: diameter, height, diameter (along the owner's y). Sphere: diameter.
    engine::Vector3 size;
    RiderMaterial material;
};

struct RiderMaterialRow {
    RiderMaterial material;
    const char* name;
    engine::Color color;
    float glossiness;
};

// The bike's points the hands and feet hold on to, the seat the rider sits on, in the bike's space.
struct RiderMount {
    engine::Vector3 seat;
    engine::Vector3 rightGrip;
    engine::Vector3 leftGrip;
    engine::Vector3 rightPeg;
    engine::Vector3 leftPeg;
};

struct RiderCry {
    const char* clipName;
    float seconds;
};

class RiderFigure {
public:
    // Bone indices, in table order (parents before children).
    enum Bone {
        kHips, kSpine, kChest, kHead, kLeftUpperArm, kLeftForearm, kRightUpperArm, kRightForearm,
        kLeftThigh, kLeftShin, kRightThigh, kRightShin, kBoneCount
    };
    enum End { kLeftHand, kRightHand, kLeftFoot, kRightFoot, kEndCount };

    static std::span<const RiderBoneRow> Bones();
    static std::span<const RiderEndRow> Ends();
    static std::span<const RiderPieceRow> Pieces();
    static std::span<const RiderMaterialRow> Materials();
    static const RiderMount& Mount();
    static std::span<const RiderCry> Cries();
    // Where the head's sound source sits, in the head bone's space.
    static engine::Vector3 HeadAudioPosition();
};

}  // namespace game
