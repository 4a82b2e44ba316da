#pragma once
// A bike with the rider of the figure table on it, for the rider's tests: the bike object carries
// the player tag, a bike component that does not ride (its values are set by the test), and the
// grips, pegs and seat the rider holds.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RiderFigure.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/rider/AnimationToRagdoll.h"
#include "game/ride/rider/BikerAnimation.h"
#include "game/scenes/RiderBuilder.h"

namespace game::testrig {

struct RiderRig {
    engine::Object* bike = nullptr;
    BikeController* controller = nullptr;
    AnimationToRagdoll* ragdoll = nullptr;
    BikerAnimation* lean = nullptr;

    engine::Transform& Bone(int index) const {
        return *FindBone(ragdoll->transform(), RiderFigure::Bones()[static_cast<std::size_t>(index)].name);
    }
    engine::Transform& End(int index) const {
        return *FindBone(ragdoll->transform(), RiderFigure::Ends()[static_cast<std::size_t>(index)].name);
    }

    static engine::Transform* FindBone(engine::Transform& under, const char* name) {
        if (under.gameObject()->name() == name) return &under;
        for (engine::Transform* child : under.children())
            if (engine::Transform* found = FindBone(*child, name)) return found;
        return nullptr;
    }
};

// The bike at `position`, with its rider; the bike component is switched off, so the test moves
// the bike and sets its speed itself.
inline RiderRig BuildRiderRig(const engine::Vector3& position = engine::Vector3::Zero()) {
    RiderRig rig;
    rig.bike = engine::Object::Create("Bike");
    rig.bike->SetTag(RideTexts::kPlayerTag);
    rig.bike->transform().SetPosition(position);
    rig.controller = rig.bike->AddComponent<BikeController>();
    rig.controller->SetEnabled(false);
    rig.ragdoll = RiderBuilder::Build(*rig.bike);
    rig.lean = rig.ragdoll->gameObject()->GetComponent<BikerAnimation>();
    rig.controller->ragdoll = rig.ragdoll;
    return rig;
}

// Every cry the rider's head plays, with the game time it started at.
class CryLog {
public:
    explicit CryLog(const AnimationToRagdoll& rider) : rider_(rider) {}
    // Call after each frame.
    void Poll() {
        const engine::AudioSource* head = rider_.headAudio.Get();
        if (!head) return;
        for (const auto& shot : head->oneShots()) {
            if (shot.id <= lastId_) continue;
            lastId_ = shot.id;
            times.push_back(engine::Time::time);
        }
    }
    std::vector<float> times;

private:
    const AnimationToRagdoll& rider_;
    std::uint64_t lastId_ = 0;
};

}  // namespace game::testrig
