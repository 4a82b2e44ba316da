#pragma once
// The parts the menu scene is built from, in the order BuildMenuScene calls them. Each part is
// one function with one job (game/scenes/menuparts/<name>.cpp): it builds its screens' objects
// from the layout tables, binds their buttons to the navigator and the home controller, and
// tells those two of the screens they move between and the labels they write.
//
// Screens that later parts of the game fill (the cards' looks, the settings rows, the daily
// bonus days, the garage's bike slots and panels) stand here as frames with their buttons; the
// components that draw them find their parts by the names in MenuSceneTexts.
#include "game/scenes/MenuSceneContext.h"

namespace game {

// The showroom behind the screens: the camera on its parent (which the garage turns), the
// lights, the floor, the turntable with the selected bike and the bike stands.
void BuildMenuShowroom(MenuSceneContext& context);
// The home screen, with its entrance; the home controller's cash, rating and rate-us parts.
void BuildHomeScreen(MenuSceneContext& context);
// The mode cards, the time of day, the traffic direction and the relax mode's density panel.
void BuildSelectionScreens(MenuSceneContext& context);
// The career's level list: a card per level in a scrolling row.
void BuildLevelList(MenuSceneContext& context);
// The garage screen, the upgrade panel and the paint, decal and glove panels.
void BuildGarageScreens(MenuSceneContext& context);
// The settings and daily bonus frames, the loading cover, the purchase banner, the toasts and the
// reward fly-ins' particles.
void BuildMenuOverlays(MenuSceneContext& context);
// The transition overlay that opens on the menu.
void BuildMenuTransition(MenuSceneContext& context);

}  // namespace game
