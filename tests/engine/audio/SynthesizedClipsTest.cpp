/*
 * Checks how a clip's name selects a recipe and what samples EnsureSamples then gives the clip.
 * The first test walks SynthesizedClips::kTable itself, so an added row is tested too; a recipe
 * meant to loop must also be named in the loops condition, or its end is held to the rule for
 * one-shots.
 */
#include "engine/audio/SynthesizedClips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::AudioClip;
using engine::ClipRecipe;
using engine::SynthesizedClips;

TEST(SynthesizedClipsTest, EveryRecipeGivesAudibleCleanSamplesOfTheClipsLength) {
    for (const auto& entry : SynthesizedClips::kTable) {
        // The keyword sits in the middle of the name, so the lookup must find it with text on both
        // sides.
        const std::string name = std::string("some_") + entry.keyword + "_2";
        SCOPED_TRACE(name);
        EXPECT_EQ(SynthesizedClips::RecipeFor(name), entry.recipe);
        const bool music = entry.recipe == ClipRecipe::Music;
        auto clip = AudioClip::Make(name, music ? 8.0f : 1.5f);
        SynthesizedClips::EnsureSamples(*clip);
        ASSERT_TRUE(clip->samples);
        const auto& s = *clip->samples;
        EXPECT_EQ(static_cast<int>(s.size()), static_cast<int>(clip->length * static_cast<float>(clip->sampleRate)));
        float peak = 0.0f;
        for (const float v : s) {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.0f);
        // Loops join without a click; one-shots end in silence.
        const bool loops = entry.recipe == ClipRecipe::Rain || entry.recipe == ClipRecipe::Wind ||
                           entry.recipe == ClipRecipe::Scrape || music;
        if (loops) {
            EXPECT_LT(std::fabs(s.back() - s.front()), 0.1f);
        } else {
            EXPECT_LT(std::fabs(s.back()), 0.02f);
        }
    }
    EXPECT_EQ(SynthesizedClips::RecipeFor("truck_horn_1"), ClipRecipe::HornLow);  // before the plain horn
    // A name that holds no known keyword falls back to Blip.
    EXPECT_EQ(SynthesizedClips::RecipeFor("mystery"), ClipRecipe::Blip);
}

TEST(SynthesizedClipsTest, VariantsDifferAndAClipWithSamplesKeepsThem) {
    auto a = AudioClip::Make("car_crash_1", 0.5f), b = AudioClip::Make("car_crash_2", 0.5f);
    SynthesizedClips::EnsureSamples(*a);
    SynthesizedClips::EnsureSamples(*b);
    // Compares the sample values, not the pointers: names that differ only in their number must
    // give different sounds.
    EXPECT_NE(*a->samples, *b->samples);
    // Two samples at 8000 Hz are easy to tell from generated ones; both the data and the rate must
    // stay.
    auto own = AudioClip::FromSamples("horn", {0.25f, -0.25f}, 8000);
    SynthesizedClips::EnsureSamples(*own);
    EXPECT_EQ(own->samples->size(), 2u);
    EXPECT_EQ(own->sampleRate, 8000);
}

}  // namespace
