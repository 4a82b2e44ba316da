#pragma once
// The online services' part of the first scene: the manager's object (with the promotion feed's
// loader beside it), the advertisement wrapper's and the consent controller's, all kept across
// scene changes; and the template of the advertisement wait overlay that the manager names.
namespace game {

class AdAndAnalyticsManager;

namespace ServicesBuilder {

// Builds the three objects in the scene being built and registers the overlay template.
// Returns the manager.
AdAndAnalyticsManager* Build();
// Registers the overlay template (Build does it too).
void RegisterOverlayTemplate();

}  // namespace ServicesBuilder
}  // namespace game
