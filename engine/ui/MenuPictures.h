#pragma once
// The full-colour pictures of the menus' cards, drawn in code for the sprite table: the
// pictures of the ride objectives (each on two backdrops, day and dusk, that neighbouring
// cards alternate between), of the ride modes and of the times of day. Each painter gives the
// colour of the pixel centred at `p` of a picture of `size` pixels (origin bottom-left);
// pictures have rounded corners, clear outside.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine::MenuPictures {

enum class Objective { Distance, Time, Overtakes, Combo };
enum class Mode { Career, Endless, TimeTrial, Relax };
enum class TimeOfDay { Noon, Evening, Night };

Color ObjectivePicture(Vector2 p, Vector2 size, Objective objective, bool dusk);
Color ModePicture(Vector2 p, Vector2 size, Mode mode);
Color TimeOfDayPicture(Vector2 p, Vector2 size, TimeOfDay time);

}  // namespace engine::MenuPictures
