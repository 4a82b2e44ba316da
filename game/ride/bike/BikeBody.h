#pragma once
// The bike's physical parts. The bike moves by its transform, so its rigid body is kinematic;
// its solid box is on the body layer (the rider's bones ignore it) and its trigger volume, on a
// child of the trigger layer, meets the traffic and the road's checkpoints. Both objects carry the
// player tag: the ride flow finds the bike by it and the checkpoints, the finish line, the traffic
// and the road recognise it. Both boxes take the bike's half width and front length.
namespace engine { class Object; }

namespace game {

class BikeController;

class BikeBody {
public:
    // Height of the boxes, from the road up.
    static constexpr float kHeight = 1.4f;

    // Gives the bike's object its body, box and trigger volume (once: a second call changes nothing).
    // Returns the trigger volume's object.
    static engine::Object* Build(BikeController& bike);
};

}  // namespace game
