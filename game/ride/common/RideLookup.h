#pragma once
// Finding the ride's parts without making them: the player's bike, and the one instance of a
// manager when the scene has one.
#include "engine/core/Object.h"

namespace game {

class BikeController;

// The BikeController on the object that carries the player tag; null when there is none.
BikeController* FindPlayerBike();

// The manager's instance if the scene holds one; unlike GetInstance it never creates one, for
// callers that must not conjure up a manager halfway through a ride.
template <class T>
T* ExistingInstance() {
    if (T* cached = T::CachedInstance()) return cached;
    // GetInstance finds the same one and keeps it for the next call.
    return engine::Object::FindFirstObjectOfType<T>() ? T::GetInstance() : nullptr;
}

}  // namespace game
