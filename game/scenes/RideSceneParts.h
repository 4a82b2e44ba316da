#pragma once
// The parts every ride scene is built from, in the order RideSceneBuilder calls them. Each part
// is one function with one job; its definition (game/scenes/rideparts/<name>.cpp) builds the
// objects, components and values of that part of the ride and records in the context what later
// parts need. Values that the ride's components leave to the scene come from the tables in
// game/resources/, never from literals here.
//
// The builders named with a part are the ones its content comes from; changing what a part
// builds means changing that one file's body, while the order and the context stay.
//
// The objects exist, with every component, before any Awake runs (a scene's objects all wake
// after its builder returns), so a part may reference objects made by parts after it only
// through Awake or later; templates (the bike) must be registered by the time the ride rules
// wake, which is why BuildBikeTemplate runs before BuildRideRules.
#include "game/scenes/RideSceneContext.h"

namespace engine { class Object; }

namespace game {

// The main camera, tagged as the main camera, with its camera shake, and the sky camera (which
// the look takes over). The follow camera rides on the bike (its template builds it).
void BuildRideCameras(RideSceneContext& context);

// The main (sun or moon) light and the sky light (both taken over by the look), and the city's
// street lights.
void BuildLights(RideSceneContext& context);

// The location's look: sky, fog, ambient light, lighting presets, road textures and the track's
// specifics (the sky camera, sky and lights the climate drives): LookBuilder::Build(location, ...),
// which takes over the sky camera and the main and sky lights made above. Records the world's
// materials for the road and the traffic.
void BuildClimate(RideSceneContext& context);

// The endless road: its groups of recycled pieces and the road organizer:
// RoadBuilder::Build(location, materials).
void BuildRoad(RideSceneContext& context);

// The traffic spawner with its road blocks and its vehicle templates:
// TrafficBuilder::Build(location, materials), which registers the templates.
void BuildTraffic(RideSceneContext& context);

// The bike templates by resource path (RideTexts::kBikeTemplateFolder + the catalogue's template
// name), each with its riding model, collisions, hand animators and engine sound, as the bike's
// test rig (tests/game/ride/bike/BikeRig.h) builds one. The ride rules instantiate the selected one
// when they wake. Each template's builder puts the rider on its bike (BuildRider):
// BikeTemplateBuilder::RegisterAll().
void BuildBikeTemplate(RideSceneContext& context);

// The rider on a bike made from a bike template: its animation, inverse kinematics goals and
// ragdoll: RiderBuilder::Build(bike). Called by the bike templates, not by the scene builder.
void BuildRider(engine::Object& bike);

// Rain, snow and wind effects, the lens drops and the scrape sparks: EffectsBuilder::Build on
// the weather's root object.
void BuildWeather(RideSceneContext& context);

// The display: its canvas and panels (timer, score, distance, speedometer, pop-ups, pause,
// results) and the on-screen controls, whose place and layouts it records in the context:
// RideHudBuilder, ResultsPanelBuilder, RideControlsBuilder.
void BuildHud(RideSceneContext& context);

// The ride rules: the referee (PlayManager) with the checkpoint and finish line templates.
void BuildRideRules(RideSceneContext& context);

// The ride flow (GameUI, with the city's street lights), the revive offer (ReviveOfferBuilder),
// the settings' ride part that shows the control layout chosen, and the toasts.
void BuildRideFlow(RideSceneContext& context);

}  // namespace game
