#pragma once
// Switches the rider between the animated pose and a physical ragdoll (at a crash), throws the
// ragdoll with an impulse, and plays a cry when a bone hits something hard.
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
#include "game/ride/RideEngineTypes.h"

namespace engine { class Object; }

namespace game {

class BikeController;

class AnimationToRagdoll : public engine::Component {
public:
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
    void ApplyCrashImpulse();
    // From CharacterBone.
    void OnBoneCollision(const engine::Collision& collision);

private:
    engine::Routine CryRoutine();
};

}  // namespace game
