#pragma once
// Sound out of the platform: at the end of every frame, after the audio module has advanced the
// sources, AudioPlayback brings the open device in line with the sound state. Reset stops and
// drops every voice (the device stays open).
#include "engine/core/Module.h"

namespace engine {
Module& AudioPlaybackModule();
}
