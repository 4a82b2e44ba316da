#pragma once
// Sound effects and music made in code: each recipe renders a mono clip of a given length.
// The same recipe, length and seed always give the same samples; the seed varies a recipe
// (two crash sounds that are not the same crash).
#include <vector>

namespace engine {

enum class ClipRecipe {
    Blip,       // a soft short tone (anything without a recipe of its own)
    Click,      // a UI button
    Tick,       // a clock ticking twice a second
    Beep,       // one beep
    Countdown,  // three low beeps a second apart, then a high one
    Coins,      // bright two-note chimes, repeated over the clip
    Chime,      // a quick rising arpeggio (buying, upgrading)
    Fanfare,    // a longer major arpeggio with a held chord (level up, rewards)
    Horn,       // a car horn
    HornMid,    // a bus horn
    HornLow,    // a truck horn
    HornHigh,   // a motorbike horn
    Crash,      // a heavy crash: thump, noise and ringing metal
    Impact,     // a short knock of metal
    Hit,        // a dull thump
    Explosion,  // a blast with a long rumble
    Scrape,     // metal dragged on asphalt (loops)
    Whoosh,     // a vehicle going past
    Rain,       // steady rain with drops (loops)
    Thunder,    // a crack and a long roll
    Wind,       // gusting wind (loops)
    Applause,   // a crowd clapping
    Music,      // a relaxed music loop
};

class ClipSynth {
public:
    static constexpr int kSampleRate = 44100;
    static std::vector<float> Render(ClipRecipe recipe, float seconds, unsigned seed);
};

}  // namespace engine
