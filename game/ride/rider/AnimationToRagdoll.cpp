/*
 * Bones are gathered on creation with their local poses, and one switch then hands them either to
 * the animator or to physics. Start picks the animated state unless the bike has already crashed,
 * and puts a relay on the bones that have a collider. While the rider is a ragdoll those relays
 * feed hits back here, and a hard one starts a timed cry. A flag shared between riders guards the
 * cry, and each rider also remembers whether it holds that flag.
 */
#include "game/ride/rider/AnimationToRagdoll.h"

#include <cstddef>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/resources/BikeRideTexts.h"
#include "game/resources/RideTypes.h"
#include "game/resources/RiderTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/common/FindDescendant.h"
#include "game/ride/rider/CharacterBone.h"
#include "game/state/SoundController.h"

namespace game {

namespace {

// Every rigid body at or under `t`, parents before children.
void CollectBodies(engine::Transform& t, std::vector<engine::Ref<engine::Rigidbody>>& out) {
    // Adding a body before visiting its children puts the topmost one first; FindMissingLinks
    // takes that one as the hips, so the bones must be collected before it runs.
    if (engine::Rigidbody* body = t.gameObject()->GetComponent<engine::Rigidbody>()) out.emplace_back(body);
    for (engine::Transform* child : t.children()) CollectBodies(*child, out);
}

}  // namespace

// Links and bone lists stay empty here, because FindMissingLinks fills only empty links and a
// copied one would keep pointing at the source rider's parts.
AnimationToRagdoll::AnimationToRagdoll(const AnimationToRagdoll& other)
    : Component(other), cries(other.cries), headAudioVolume(other.headAudioVolume) {}

void AnimationToRagdoll::Awake() {
    isCrying = false;
    CollectBones();
    FindMissingLinks();
}

void AnimationToRagdoll::CollectBones() {
    bones.clear();
    savedBonePositions.clear();
    savedBoneAngles.clear();
    CollectBodies(transform(), bones);
    for (const auto& bone : bones) {
        const engine::Transform& t = bone->transform();
        savedBonePositions.push_back(t.localPosition());
        savedBoneAngles.push_back(t.localEulerAngles());
    }
}

void AnimationToRagdoll::FindMissingLinks() {
    if (!motorMover) motorMover = transform().root()->gameObject()->GetComponent<BikeController>();
    if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>();
    if (!ragdollHips && !bones.empty()) ragdollHips = &bones.front()->transform();
    if (!headAudio) {
        if (engine::Transform* head = FindDescendant(transform(), RiderTexts::kHeadAudioName)) {
            headAudio = head->gameObject()->GetComponent<engine::AudioSource>();
        }
    }
}

void AnimationToRagdoll::Start() {
    const BikeController* bike = motorMover.Get();
    // A bike that crashed before this point keeps its rider as he is; switching would pull him
    // back into the stored pose.
    if (!(bike && bike->isCrashed)) SetAnimated(true);
    AttachBoneRelays();
    KeepBonesOutOfTheBikeVolumes();
    if (engine::AudioSource* head = headAudio.Get()) {
        SoundController::GetInstance()->RegisterEffectSource(head, headAudioVolume);
    }
}

void AnimationToRagdoll::KeepBonesOutOfTheBikeVolumes() {
    // The rider sits inside both of his own bike's volumes: the trigger that looks out for
    // traffic and checkpoints, and the body box that stands for the whole bike. Neither is the
    // bike's shape, and the two have nothing to tell the bones: a ragdoll let loose inside the
    // box would be shot out of it rather than fall off the bike.
    BikeController* bike = motorMover.Get();
    if (!bike) return;
    std::vector<engine::Collider*> volumes;
    if (auto* box = bike->gameObject()->GetComponent<engine::Collider>()) volumes.push_back(box);
    const engine::Transform* volume = bike->transform().Find(BikeRideTexts::kTriggerVolumeName);
    if (auto* trigger = volume ? volume->gameObject()->GetComponent<engine::Collider>() : nullptr) volumes.push_back(trigger);
    for (const auto& bone : bones) {
        const engine::Rigidbody* body = bone.Get();
        if (!body) continue;
        // A bone may carry several colliders, so its whole component list is walked instead of
        // taking the first match.
        for (const auto& c : body->gameObject()->components()) {
            auto* collider = dynamic_cast<engine::Collider*>(c.get());
            if (!collider) continue;
            for (engine::Collider* v : volumes) engine::Physics::IgnoreCollision(*collider, *v);
        }
    }
}

void AnimationToRagdoll::SetAnimated(bool animated) {
    isAnimated = animated;
    for (const auto& bone : bones) {
        if (engine::Rigidbody* body = bone.Get()) body->SetKinematic(animated);
    }
    if (engine::Animator* a = animator.Get()) a->SetEnabled(animated);
    // Going limp ends here: the bones fall from the pose they are in, and the stored poses are put
    // back only for the animated rider.
    if (!animated) return;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        engine::Rigidbody* body = bones[i].Get();
        if (!body) continue;
        body->transform().SetLocalPosition(savedBonePositions[i]);
        body->transform().SetLocalEulerAngles(savedBoneAngles[i]);
    }
    // A cry cut short (its rider switched off mid-cry) must not keep every later hit silent.
    EndCry();
}

void AnimationToRagdoll::AttachBoneRelays() {
    for (const auto& bone : bones) {
        engine::Rigidbody* body = bone.Get();
        if (!body) continue;
        engine::Object* owner = body->gameObject();
        if (owner->GetComponent<engine::Collider>() && !owner->GetComponent<CharacterBone>()) {
            owner->AddComponent<CharacterBone>();
        }
    }
}

void AnimationToRagdoll::ApplyCrashImpulse() {
    // The offset is in world axes and does not turn with the rider: for a rider at (0, 1, 50) the
    // blast sits at (0, 0.9, 48). Kinematic bodies do not react to forces, so SetAnimated(false)
    // has to come first.
    const engine::Vector3 centre = transform().position() + kCrashImpulseOffset;
    for (const auto& bone : bones) {
        if (engine::Rigidbody* body = bone.Get()) {
            body->AddExplosionForce(kCrashImpulseForce, centre, kCrashImpulseRadius, 0.0f, engine::ForceMode::Impulse);
        }
    }
}

void AnimationToRagdoll::OnBoneCollision(const engine::Collision& collision) {
    if (collision.collider && collision.collider->gameObject()->layer() == kBikeBodyLayer) return;
    // Squares are compared, which spares the root: a relative speed of exactly 1 is still too
    // soft, while 1.1 gives 1.21 and can cry.
    if (collision.relativeVelocity.SqrMagnitude() <= kHardHitSpeedSquared) return;
    const bool wasHeld = cryHeld_;
    const engine::RoutineHandle started = StartRoutine(CryRoutine());
    // CryRoutine runs up to its wait inside StartRoutine, so cryHeld_ already tells whether this
    // hit began the cry. A hit during a running cry returns at once, and its handle must not
    // replace the one EndCry needs.
    if (!wasHeld && cryHeld_) cryRoutine_ = started;
}

engine::Routine AnimationToRagdoll::CryRoutine() {
    engine::AudioSource* head = headAudio.Get();
    if (isCrying || !head) co_return;
    // A rider without cries stays silent.
    if (cries.empty()) co_return;
    const int pick = engine::Random::Stream(RiderTexts::kCryRandomStream)
                         .RangeInclusive(0, static_cast<int>(cries.size()) - 1);
    const std::shared_ptr<engine::AudioClip>& clip = cries[static_cast<std::size_t>(pick)];
    if (!clip) co_return;
    isCrying = true;
    cryHeld_ = true;
    head->PlayOneShot(clip);
    co_await engine::WaitForSeconds{kCrySeconds};
    isCrying = false;
    cryHeld_ = false;
}

void AnimationToRagdoll::EndCry() {
    // Left running, the old routine would wake after its wait and clear the flags under a newer
    // cry.
    if (cryHeld_) StopRoutine(cryRoutine_);
    cryRoutine_ = {};
    cryHeld_ = false;
    isCrying = false;
}

}  // namespace game
