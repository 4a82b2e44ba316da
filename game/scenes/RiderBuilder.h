#pragma once
// Builds the rider of the figure table on a bike: the jointed, drawn figure with its ragdoll
// bodies, the animator with its four limbs, the lean and inverse-kinematics component, the
// ragdoll switch with the head's sound source and the cries, and the bike's grips and pegs
// (made from the table's mount where the bike has none of its own).
namespace engine { class Object; }

namespace game {

class AnimationToRagdoll;
struct IKPoints;

class RiderBuilder {
public:
    // The rider under `bike`, sitting on the bike's seat; returns its ragdoll switch (the bike's
    // `ragdoll`). The bike's own grips and pegs, found by name, are kept.
    static AnimationToRagdoll* Build(engine::Object& bike);
    // The drawn figure alone, sitting on the bike's seat in its rest pose (no bodies, no
    // animation): the menu's showroom shows it.
    static void BuildFigure(engine::Object& bike);
    // The bike's grips and pegs, made where missing.
    static IKPoints MountPoints(engine::Object& bike);
};

}  // namespace game
