/*
 * Builds a rider on a bike from the figure tables: a tree of bones with drawn pieces, plus hands
 * and feet at the limb ends. BuildFigureOn does the shared work; BuildFigure stops there, while
 * Build also asks for bodies and joints and adds the animator, the lean animation and the ragdoll.
 * The tables give positions in the rider's space, and PlaceUnder turns them into local poses, so a
 * parent must be placed and its frame known before its children. The bike's mount points tie the
 * two together: the seat carries the rider, and the grips and pegs become the goals for hands and
 * feet.
 */
#include "game/scenes/RiderBuilder.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "game/resources/RiderFigure.h"
#include "game/resources/RiderTexts.h"
#include "game/ride/rider/AnimationToRagdoll.h"
#include "game/ride/rider/BikerAnimation.h"

namespace game {

namespace {

using engine::Object;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

constexpr int kRoundSegments = 10;
constexpr int kSphereRings = 7;

// A bone's frame in the rider's space: at its joint, +y from joint to tip.
struct Frame {
    Vector3 origin;
    Quaternion rotation;
};

// Takes the shortest turn from +y to the bone's direction, so the tip must differ from the joint.
// A bone from (0, 1, 0) to (0, 1, 0.5) points along +z and gets a quarter turn about x.
Frame BoneFrame(const RiderBoneRow& row) {
    return {row.joint, Quaternion::FromToRotation(Vector3::Up(), row.tip - row.joint)};
}

// Puts `child` under `parent` so that it has the frame `frame` (both given in the rider's space).
void PlaceUnder(Transform& child, Transform& parent, const Frame& parentFrame, const Frame& frame) {
    child.SetParent(&parent, false);
    // Undoing the parent's rotation turns an offset in the rider's space into one in the parent's.
    // With the parent at (0, 1, 0) and its +y along the rider's +z, a child at (0, 1, 0.5) gets
    // the local position (0, 0.5, 0).
    const Quaternion toParent = Quaternion::Inverse(parentFrame.rotation);
    child.SetLocalPosition(toParent * (frame.origin - parentFrame.origin));
    child.SetLocalRotation(toParent * frame.rotation);
}

Object* Child(Transform& parent, const char* name) {
    Object* made = Object::Create(name);
    made->transform().SetParent(&parent, false);
    return made;
}

std::vector<std::shared_ptr<engine::Material>> MakeMaterials() {
    // Slots are indexed by the enum's value, the same number AddDrawing uses for a piece's
    // material. A material without a row leaves its slot null.
    std::vector<std::shared_ptr<engine::Material>> materials(static_cast<std::size_t>(RiderMaterial::Count));
    for (const RiderMaterialRow& row : RiderFigure::Materials()) {
        auto m = std::make_shared<engine::Material>(engine::Shader::Lit(), row.name);
        m->SetColorValue(row.color);
        m->SetFloat(engine::Material::kGlossiness, row.glossiness);
        materials[static_cast<std::size_t>(row.material)] = std::move(m);
    }
    return materials;
}

// Every shape measures one unit across, so a piece's size can serve directly as its scale: a
// sphere scaled by 0.2 is 0.2 wide. The meshes are made on the first call and shared by all later
// figures.
const engine::Mesh& UnitShape(RiderShape shape) {
    static const std::shared_ptr<engine::Mesh> box = engine::MeshFactory::Box(Vector3::One());
    static const std::shared_ptr<engine::Mesh> cylinder = engine::MeshFactory::Cylinder(0.5f, 1.0f, kRoundSegments);
    static const std::shared_ptr<engine::Mesh> sphere = engine::MeshFactory::Sphere(0.5f, kRoundSegments, kSphereRings);
    switch (shape) {
        case RiderShape::Cylinder: return *cylinder;
        case RiderShape::Sphere: return *sphere;
        case RiderShape::Box: break;
    }
    return *box;
}

// Draws the pieces of one owner (a bone, or an end) as one mesh with a slot per material.
void AddDrawing(Object& owner, int index, bool onEnd, const std::vector<std::shared_ptr<engine::Material>>& materials) {
    engine::MeshBuilder builder;
    bool any = false;
    for (const RiderPieceRow& piece : RiderFigure::Pieces()) {
        // Bones and ends are both numbered from 0, so the index alone is ambiguous: bone 2 and end
        // 2 differ only by onEnd.
        if (piece.owner != index || piece.onEnd != onEnd) continue;
        builder.Add(UnitShape(piece.shape), engine::Matrix4x4::TRS(piece.centre, Quaternion::Identity(), piece.size),
                    static_cast<int>(piece.material));
        any = true;
    }
    // An owner without pieces gets no renderer at all, rather than one with an empty mesh.
    if (!any) return;
    auto* renderer = owner.AddComponent<engine::MeshRenderer>();
    renderer->mesh = builder.Build(owner.name());
    // The whole list is set even when few of the materials are used, because the mesh's slot
    // numbers are positions in it.
    renderer->SetSharedMaterials(materials);
}

// Gives the bone a capsule from joint to tip and a rigid body. It relies on BoneFrame having laid
// the bone along its own +y.
void AddBody(Object& bone, const RiderBoneRow& row) {
    const float length = (row.tip - row.joint).Magnitude();
    auto* collider = bone.AddComponent<engine::CapsuleCollider>();
    collider->SetRadius(row.radius);
    // A capsule cannot be shorter than its two round caps. With radius 0.08, a bone of 0.4 keeps
    // height 0.4, while one of 0.1 gets 0.16 and reaches past both ends.
    collider->SetHeight(length > 2.0f * row.radius ? length : 2.0f * row.radius);
    // Direction 1 is the y axis, the one that runs along the bone.
    collider->SetDirection(1);
    collider->SetCenter({0.0f, length * 0.5f, 0.0f});
    auto* body = bone.AddComponent<engine::Rigidbody>();
    body->SetMass(row.mass);
    // Animated until the first crash.
    body->SetKinematic(true);
}

// The limit columns change meaning with the kind of joint: for a cone they are the two swings and
// the twist, for a hinge the first two are the lowest and highest angle. A bone without a parent
// body gets no joint.
void AddJoint(Object& bone, const RiderBoneRow& row, engine::Rigidbody* parentBody) {
    if (row.jointKind == RiderJointKind::None || parentBody == nullptr) return;
    if (row.jointKind == RiderJointKind::Cone) {
        auto* joint = bone.AddComponent<engine::ConeTwistJoint>();
        joint->SetConnectedBody(parentBody);
        joint->SetAxis(Vector3::Up());
        joint->SetSwingAxis(Vector3::Right());
        joint->SetSwingLimit1(row.limit1);
        joint->SetSwingLimit2(row.limit2);
        joint->SetTwistLimit(row.limit3);
        return;
    }
    // A hinge bends in the plane of the bone and its parent.
    const RiderBoneRow& parent = RiderFigure::Bones()[static_cast<std::size_t>(row.parent)];
    // The cross product is perpendicular to both bones. A parent along (0, -0.4, 0) and a child
    // along (0, -0.4, 0.1) give (-0.04, 0, 0), an axis along -x. The two must not be in line in
    // the rest pose, or there is no axis; swapping them would flip the axis and with it the sense
    // of the angle limits.
    const Vector3 bend = Vector3::Cross(parent.tip - parent.joint, row.tip - row.joint);
    auto* joint = bone.AddComponent<engine::HingeJoint>();
    joint->SetConnectedBody(parentBody);
    // The bend is in the rider's space, but the joint wants its axis in the bone's own, hence the
    // inverse rotation.
    joint->SetAxis(Quaternion::Inverse(BoneFrame(row).rotation) * bend.Normalized());
    joint->SetUseLimits(true);
    joint->SetMinAngle(row.limit1);
    joint->SetMaxAngle(row.limit2);
}

Transform* MountPoint(Object& bike, const char* name, const Vector3& position) {
    // A point the bike already has under this name wins and keeps its place; the table's position
    // is used only for a point made here. This also lets repeated calls return the same point
    // instead of adding another.
    if (Transform* own = bike.transform().Find(name)) return own;
    Object* point = Child(bike.transform(), name);
    point->transform().SetLocalPosition(position);
    return &point->transform();
}

}  // namespace

IKPoints RiderBuilder::MountPoints(Object& bike) {
    const RiderMount& mount = RiderFigure::Mount();
    IKPoints points;
    points.rightHand = MountPoint(bike, RiderTexts::kRightGripName, mount.rightGrip);
    points.leftHand = MountPoint(bike, RiderTexts::kLeftGripName, mount.leftGrip);
    points.rightFoot = MountPoint(bike, RiderTexts::kRightPegName, mount.rightPeg);
    points.leftFoot = MountPoint(bike, RiderTexts::kLeftPegName, mount.leftPeg);
    return points;
}

namespace {

// The figure's bones (each with its drawing, and with its body when `bodies`) and its hands and
// feet, under a rider object on the bike's seat, in the rest pose the figure table gives.
struct Figure {
    Object* rider = nullptr;
    std::array<Object*, RiderFigure::kBoneCount> made{};
    std::array<Transform*, RiderFigure::kEndCount> ends{};
};

Figure BuildFigureOn(Object& bike, bool bodies) {
    Figure figure;
    // The rider hangs from the seat, so moving the seat moves the whole figure while the tables'
    // numbers stay valid.
    Transform* seat = MountPoint(bike, RiderTexts::kSeatName, RiderFigure::Mount().seat);
    figure.rider = Child(*seat, RiderTexts::kRiderName);
    Transform& root = figure.rider->transform();
    const std::vector<std::shared_ptr<engine::Material>> materials = MakeMaterials();

    // Bones, parents first.
    const auto bones = RiderFigure::Bones();
    auto& made = figure.made;
    std::array<Frame, RiderFigure::kBoneCount> frames{};
    const Frame rootFrame{Vector3::Zero(), Quaternion::Identity()};
    // The table must list each parent before its children, since this loop reads the parent's
    // object and frame from entries filled in earlier rounds.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const RiderBoneRow& row = bones[i];
        frames[i] = BoneFrame(row);
        Object* bone = Object::Create(row.name);
        // A negative parent marks a top bone. It goes directly under the rider object, whose frame
        // is the identity, so its local pose equals the table's values.
        const bool top = row.parent < 0;
        Transform& parent = top ? root : made[static_cast<std::size_t>(row.parent)]->transform();
        PlaceUnder(bone->transform(), parent, top ? rootFrame : frames[static_cast<std::size_t>(row.parent)], frames[i]);
        AddDrawing(*bone, static_cast<int>(i), false, materials);
        if (bodies) AddBody(*bone, row);
        made[i] = bone;
    }
    // Joints come in a second pass, when every bone has its body and stands in its rest pose.
    // Without bodies the loop does not run.
    for (std::size_t i = 0; bodies && i < bones.size(); ++i) {
        const RiderBoneRow& row = bones[i];
        engine::Rigidbody* parentBody =
            row.parent < 0 ? nullptr : made[static_cast<std::size_t>(row.parent)]->GetComponent<engine::Rigidbody>();
        AddJoint(*made[i], row, parentBody);
    }

    // Hands and feet, with the rider's axes.
    const auto endRows = RiderFigure::Ends();
    for (std::size_t i = 0; i < endRows.size(); ++i) {
        const RiderEndRow& row = endRows[i];
        const auto b = static_cast<std::size_t>(row.bone);
        Object* end = Object::Create(row.name);
        // The identity rotation is in the rider's space: it cancels the tilt of the bone above, so
        // a hand or foot lines up with the rider and not with the forearm or shin.
        PlaceUnder(end->transform(), made[b]->transform(), frames[b], {row.position, Quaternion::Identity()});
        AddDrawing(*end, static_cast<int>(i), true, materials);
        figure.ends[i] = &end->transform();
    }
    return figure;
}

}  // namespace

// A figure to look at only: it has no colliders, bodies, joints or animator and stays in the rest
// pose.
void RiderBuilder::BuildFigure(Object& bike) { BuildFigureOn(bike, false); }

// Mount points and bones come first because everything after them keeps pointers to them. The
// ragdoll component is returned, and through it a caller can reach the rest of the rider.
AnimationToRagdoll* RiderBuilder::Build(Object& bike) {
    const IKPoints points = MountPoints(bike);
    const Figure figure = BuildFigureOn(bike, true);
    Object* rider = figure.rider;
    Transform& root = rider->transform();
    const auto bones = RiderFigure::Bones();
    const auto& made = figure.made;
    const auto& ends = figure.ends;
    // The bike's points take the ends' rest pose, so the goals hold the pose the rider was built in.
    const std::pair<Transform*, Transform*> holds[] = {
        {points.rightHand.Get(), ends[RiderFigure::kRightHand]},
        {points.leftHand.Get(), ends[RiderFigure::kLeftHand]},
        {points.rightFoot.Get(), ends[RiderFigure::kRightFoot]},
        {points.leftFoot.Get(), ends[RiderFigure::kLeftFoot]},
    };
    // Only the rotation is copied; each point keeps the position that the bike or the mount table
    // gave it. The figure must already be in place, since its world rotations are read here.
    for (const auto& [point, end] : holds) point->SetRotation(end->rotation());

    // Being a child of the head bone, the sound source follows the head when the ragdoll takes
    // over.
    Object* headAudio = Child(made[RiderFigure::kHead]->transform(), RiderTexts::kHeadAudioName);
    headAudio->transform().SetLocalPosition(RiderFigure::HeadAudioPosition());
    auto* headSource = headAudio->AddComponent<engine::AudioSource>();

    // Both targets hang from the rider object and not from a bone, so moving the bones does not
    // drag them along. The hips' joint can be used as a local position because the tables are in
    // this object's space.
    Object* rootTarget = Child(root, RiderTexts::kRootPositionTargetName);
    rootTarget->transform().SetLocalPosition(bones[RiderFigure::kHips].joint);
    Object* splineTarget = Child(root, RiderTexts::kSplineTargetName);
    // A temporary component is made just to read its default offset, so the target starts where
    // BikerAnimation itself expects it and the number is kept in one place.
    splineTarget->transform().SetLocalPosition(BikerAnimation{}.splineTargetOffset);

    auto* animator = rider->AddComponent<engine::Animator>();
    // The first two indices pick bones and the last picks from the ends, a separate array with its
    // own numbering, so the two kinds of index must not be mixed.
    const auto limb = [&](engine::IKGoal goal, int upper, int middle, int end) {
        animator->SetLimb(goal, &made[static_cast<std::size_t>(upper)]->transform(),
                          &made[static_cast<std::size_t>(middle)]->transform(), ends[static_cast<std::size_t>(end)]);
    };
    limb(engine::IKGoal::LeftHand, RiderFigure::kLeftUpperArm, RiderFigure::kLeftForearm, RiderFigure::kLeftHand);
    limb(engine::IKGoal::RightHand, RiderFigure::kRightUpperArm, RiderFigure::kRightForearm, RiderFigure::kRightHand);
    limb(engine::IKGoal::LeftFoot, RiderFigure::kLeftThigh, RiderFigure::kLeftShin, RiderFigure::kLeftFoot);
    limb(engine::IKGoal::RightFoot, RiderFigure::kRightThigh, RiderFigure::kRightShin, RiderFigure::kRightFoot);

    auto* lean = rider->AddComponent<BikerAnimation>();
    // These are the very points turned above to match the hands and feet, so the goals start out
    // agreeing with the rest pose.
    lean->IKSettings.IKPoints = points;
    lean->animator = animator;
    lean->RootPositionTarget = &rootTarget->transform();
    lean->SplineTarget = &splineTarget->transform();
    lean->hips = &made[RiderFigure::kHips]->transform();
    lean->spine = &made[RiderFigure::kSpine]->transform();

    auto* ragdoll = rider->AddComponent<AnimationToRagdoll>();
    ragdoll->animator = animator;
    ragdoll->ragdollHips = &made[RiderFigure::kHips]->transform();
    ragdoll->headAudio = headSource;
    for (const RiderCry& cry : RiderFigure::Cries()) ragdoll->cries.push_back(engine::AudioClip::Make(cry.clipName, cry.seconds));
    // The parts are the bones in table order. Hands and feet are left out: they have no body of
    // their own and move with the bone they hang from.
    for (Object* bone : made) ragdoll->parts.emplace_back(bone);
    return ragdoll;
}

}  // namespace game
