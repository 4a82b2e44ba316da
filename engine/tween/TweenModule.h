#pragma once
// The tweens as an engine module: every running tween advances once per frame in the Tweens
// phase, after the UI's events; a reset forgets them all.
#include "engine/core/Module.h"

namespace engine {
Module& TweenModule();
}
