#pragma once
// The player's bike: the BikeController on the object that carries the player tag.
namespace game {

class BikeController;

// Null when no object with the player tag holds a bike.
BikeController* FindPlayerBike();

}  // namespace game
