/*
 * Checks when the engine calls its registered modules, in which order, and what one reset puts
 * back. A recording module writes a line to a journal for each phase it is given, and a probe
 * component writes its callbacks to the same journal, so one list shows how the two interleave
 * within a frame. Modules are registered through a scope object, which must be declared after its
 * module.
 */
#include "engine/core/Module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "support/EngineFixture.h"
#include "support/ProbeComponent.h"

namespace {

using engine::FramePhase;
using engine::Module;
namespace Modules = engine::Modules;
using engine::PhaseBit;
using engine::Time;
using testsupport::Journal;
using testsupport::ProbeComponent;
using Strings = std::vector<std::string>;

// Takes its phases as a bit mask, one bit per FramePhase value; a mask of 0 asks for no phase at
// all but still leaves Reset to be called.
class RecordingModule : public Module {
public:
    RecordingModule(Journal& j, std::string name, std::uint32_t phases, int order = 0)
        : journal_(j), name_(std::move(name)), phases_(phases), order_(order) {}
    std::string_view Name() const override { return name_; }
    std::uint32_t Phases() const override { return phases_; }
    int Order() const override { return order_; }
    void RunPhase(FramePhase p) override {
        // Indexed by the phase's numeric value, so the names must stay in the order of the
        // FramePhase enumerators.
        static const char* names[] = {"input", "before-fixed", "after-fixed", "after-routines",
                                      "tweens", "end", "render"};
        // The star marks a call made while inFixedTimeStep was set, which tells the phases inside
        // a fixed step from those outside.
        journal_.Add(name_ + ":" + names[static_cast<int>(p)] + (Time::inFixedTimeStep ? "*" : ""));
    }
    void Reset() override { journal_.Add(name_ + ":reset"); }

private:
    Journal& journal_;
    std::string name_;
    std::uint32_t phases_;
    int order_;
};

// Registered for the life of the test's local module.
class Registration {
public:
    // Locals are destroyed in reverse order, so a Registration declared after its module
    // unregisters it while the module still exists.
    explicit Registration(Module& m) : m_(m) { Modules::Register(m); }
    ~Registration() { Modules::Unregister(m_); }

private:
    Module& m_;
};

class ModuleTest : public testsupport::EngineFixture {
protected:
    Journal journal;
};

// Count is one past the last phase, so shifting by it and subtracting 1 sets a bit for each phase:
// seven phases give 128 - 1 = 127.
constexpr std::uint32_t kAll = (1u << static_cast<int>(FramePhase::Count)) - 1u;

TEST_F(ModuleTest, ReceivesItsPhasesInFrameOrderAroundTheComponents) {
    RecordingModule m(journal, "m", kAll);
    Registration reg(m);
    auto* c = engine::Object::Create()->AddComponent<ProbeComponent>(journal, "c");
    journal.Clear();
    // One frame of 0.05 s: two fixed steps of 0.02 s.
    engine::Engine::Frame(0.05f);
    // Start comes once, ahead of the first fixed step. The before and after phases then bracket
    // each of the two steps, while the unstarred phases come once per frame.
    EXPECT_EQ(journal.entries(),
              (Strings{"m:input", "c.Start", "m:before-fixed*", "c.FixedUpdate", "m:after-fixed*", "m:before-fixed*",
                       "c.FixedUpdate", "m:after-fixed*", "c.Update", "m:after-routines", "c.LateUpdate",
                       "m:tweens", "m:end", "m:render"}));
    EXPECT_EQ(Time::fixedStepCount, 2);
    EXPECT_EQ(Time::fixedStepsThisFrame, 2);
    // Two steps use 0.04 s of the 0.05 s; the 0.01 s left over is half of the next 0.02 s step,
    // hence 0.5.
    EXPECT_NEAR(Time::interpolationAlpha, 0.5f, 1e-3f);
    (void)c;
}

TEST_F(ModuleTest, OnlyChosenPhasesRunAndOrderDecidesWithinAPhase) {
    RecordingModule late(journal, "late", PhaseBit(FramePhase::Render), 10);
    RecordingModule early(journal, "early", PhaseBit(FramePhase::Render) | PhaseBit(FramePhase::PollInput), -10);
    Registration regLate(late);
    Registration regEarly(early);
    Modules::Register(early);  // a second registration is ignored
    engine::Engine::Frame(0.01f);
    // The late module registered first yet renders last, because order -10 goes before 10. A
    // doubled registration would show as a second early:render.
    EXPECT_EQ(journal.entries(), (Strings{"early:input", "early:render", "late:render"}));
}

TEST_F(ModuleTest, OneResetCallRestoresEveryModule) {
    // With no phases the frame below adds nothing to the journal, so the reset is its only entry.
    RecordingModule m(journal, "m", 0);
    Registration reg(m);
    // Change the state of every built-in module.
    Time::timeScale = 0.5f;
    engine::Engine::Frame(0.1f);
    engine::Random::SetGlobalSeed(99);
    engine::Log::echoToStderr = false;
    int heard = 0;
    engine::Log::Subscribe([&heard](const std::string&, const std::string&, engine::LogType) { ++heard; });
    engine::QualitySettings::SetQualityLevel(0);
    engine::AudioListener::volume = 0.25f;
    // Called on the spot, this takes the first number the stream gives from its defaults, to
    // compare with the first one after the engine's reset.
    const auto defaultFirst = [] {
        engine::Random::ResetToClassDefaults();
        return engine::Random::Stream("test").NextU64();
    }();
    // The lambda left the default seed in place, so the random state is moved away from it again;
    // otherwise the reset would have no seed to restore.
    engine::Random::SetGlobalSeed(99);
    engine::Random::Stream("test").NextU64();

    engine::Engine::Reset();

    EXPECT_EQ(journal.entries(), (Strings{"m:reset"}));
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_EQ(Time::fixedStepCount, 0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(engine::AudioListener::volume, 1.0f);
    engine::Log::Info("after reset");
    // The line just logged would have raised the count if the subscription had outlived the reset.
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(engine::Random::Stream("test").NextU64(), defaultFirst);
}

}  // namespace
