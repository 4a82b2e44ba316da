#pragma once
// The cross-promotion's scene data: the promotion manager of the menu scene, and the templates
// of its popup (canvas and scaler, the dimming, the picture with its aspect-ratio fitter, the
// close button, an animator on real time with a closing trigger) and of the event system the
// popup brings into a scene that has none.
namespace game {

class CrossPromoManager;

namespace CrossPromoBuilder {

// Registers the popup's templates (safe to call again).
void RegisterTemplates();
// The manager's object in the scene being built, with the popup template set; registers the
// templates.
CrossPromoManager* Build();

}  // namespace CrossPromoBuilder
}  // namespace game
