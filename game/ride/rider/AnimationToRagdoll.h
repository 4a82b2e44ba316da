#pragma once
// Switches the rider between the animated pose and a physical ragdoll (at a crash), throws the
// ragdoll with an impulse, and plays a cry when a bone hits something hard.
//
// Links left empty in the scene are found on creation: the bike on the root object, the animator
// and the head's sound source under the rider, the hips as the first bone. So a copy of a rider
// (which gets the settings, not the links) finds its own parts.
// Works in: Awake (bones collected, their local poses stored), Start.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/ride/common/RideEngineTypes.h"

namespace engine { class Object; }

namespace game {

class BikeController;

class AnimationToRagdoll : public engine::Component {
public:
    AnimationToRagdoll() = default;
    // Copies the settings (cries, head volume); the copy finds its own bike, bones and sources.
    AnimationToRagdoll(const AnimationToRagdoll& other);

    engine::Ref<BikeController> motorMover;
    engine::Ref<engine::Animator> animator;
    // Every rigid body under the rider.
    std::vector<engine::Ref<engine::Rigidbody>> bones;
    bool isAnimated = false;
    // One per bone, in the order of bones.
    std::vector<engine::Vector3> savedBonePositions;
    std::vector<engine::Vector3> savedBoneAngles;
    engine::Ref<engine::Transform> ragdollHips;
    engine::Ref<engine::AudioSource> headAudio;
    std::vector<std::shared_ptr<engine::AudioClip>> cries;
    // Shared by all riders; the bike's respawn clears it.
    static inline bool isCrying = false;
    float headAudioVolume = 0.8f;
    std::vector<engine::Ref<engine::Object>> parts;

    // true: animated rider; false: physical ragdoll.
    void SetAnimated(bool animated);
    // Adds a CharacterBone to every bone that has a collider.
    void AttachBoneRelays();
    // The bones' colliders ignore the bike's body box and trigger volume.
    void KeepBonesOutOfTheBikeVolumes();
    void ApplyCrashImpulse();
    // From CharacterBone.
    void OnBoneCollision(const engine::Collision& collision);

    // The throw at a crash: an explosion of this force and radius, centred this far from the
    // rider (below and behind).
    static constexpr float kCrashImpulseForce = 100.0f;
    static constexpr float kCrashImpulseRadius = 4.0f;
    static constexpr engine::Vector3 kCrashImpulseOffset{0.0f, -0.1f, -2.0f};
    // A bone hit cries when the relative speed squared is above this.
    static constexpr float kHardHitSpeedSquared = 1.0f;
    // How long one cry keeps the others quiet, in seconds.
    static constexpr float kCrySeconds = 0.5f;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine CryRoutine();
    void FindMissingLinks();
    void CollectBones();
    // Ends this rider's cry, if one runs, and lets the next hit cry.
    void EndCry();

    // The cry this rider plays now, while it holds isCrying.
    engine::RoutineHandle cryRoutine_;
    bool cryHeld_ = false;
};

}  // namespace game
