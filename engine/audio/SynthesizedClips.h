#pragma once
// The one table of the game's synthesised sounds: a clip's name picks its recipe by the first
// keyword of the table that the name contains ("car_horn_2" plays a Horn, "truck_horn_1" a
// HornLow); the rest of the name varies it. Each clip is synthesised once, the first time it is
// played, at its own length, and kept with the clip.
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"

namespace engine {

struct SynthClipEntry {
    const char* keyword;
    ClipRecipe recipe;
};

class SynthesizedClips {
public:
    // Table order matters: more specific keywords first.
    static constexpr SynthClipEntry kTable[] = {
        {"truck_horn", ClipRecipe::HornLow}, {"bus_horn", ClipRecipe::HornMid},  {"motor_horn", ClipRecipe::HornHigh},
        {"horn", ClipRecipe::Horn},          {"crash", ClipRecipe::Crash},       {"impact", ClipRecipe::Impact},
        {"explosion", ClipRecipe::Explosion}, {"scrape", ClipRecipe::Scrape},    {"pass", ClipRecipe::Whoosh},
        {"transition", ClipRecipe::Whoosh},  {"whoosh", ClipRecipe::Whoosh},     {"coin", ClipRecipe::Coins},
        {"level_up", ClipRecipe::Fanfare},   {"unlock", ClipRecipe::Fanfare},    {"reward", ClipRecipe::Fanfare},
        {"upgrade", ClipRecipe::Chime},      {"buy", ClipRecipe::Chime},         {"click", ClipRecipe::Click},
        {"tick", ClipRecipe::Tick},          {"ready_set_go", ClipRecipe::Countdown},
        {"countdown", ClipRecipe::Countdown}, {"beep", ClipRecipe::Beep},        {"rain", ClipRecipe::Rain},
        {"thunder", ClipRecipe::Thunder},    {"wind", ClipRecipe::Wind},         {"applause", ClipRecipe::Applause},
        {"music", ClipRecipe::Music},        {"wheelie", ClipRecipe::Hit},       {"hit", ClipRecipe::Hit},
    };

    // The recipe a clip of this name plays (Blip when no keyword matches).
    static ClipRecipe RecipeFor(std::string_view name);
    // Gives the clip its samples when it has none (synthesised from its name and length).
    static void EnsureSamples(AudioClip& clip);
};

}  // namespace engine
