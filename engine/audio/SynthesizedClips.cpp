/*
 * Gives a clip without samples a sound chosen by its name. The first table entry whose keyword
 * occurs in the name wins, so the table's order matters, and clips that already have samples are
 * left alone.
 */
#include "engine/audio/SynthesizedClips.h"

namespace engine {

ClipRecipe SynthesizedClips::RecipeFor(std::string_view name) {
    for (const SynthClipEntry& e : kTable)
        if (name.find(e.keyword) != std::string_view::npos) return e.recipe;
    return ClipRecipe::Blip;
}

void SynthesizedClips::EnsureSamples(AudioClip& clip) {
    if (clip.samples && clip.sampleRate > 0) return;
    unsigned seed = 2166136261u;  // the name's hash varies the sound
    for (const char c : clip.name) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    clip.samples = std::make_shared<const std::vector<float>>(ClipSynth::Render(RecipeFor(clip.name), clip.length, seed));
    clip.sampleRate = ClipSynth::kSampleRate;
}

}  // namespace engine
