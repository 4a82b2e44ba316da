/*
 * Connects the UI to the engine's frame: input and control animation run in one phase, layout and
 * drawing in another. Reset clears the state that the UI's parts hold in static storage.
 */
#include "engine/ui/UIModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScreenText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/UIDrawer.h"

namespace engine {

namespace {
class UI final : public Module {
public:
    std::string_view Name() const override { return "ui"; }
    // RunPhase treats whatever is not Tweens as Render, so adding a phase here needs a branch of
    // its own there.
    std::uint32_t Phases() const override { return PhaseBit(FramePhase::Tweens) | PhaseBit(FramePhase::Render); }
    // Events before the tweens; drawing after the render module cleared the list.
    int Order() const override { return -100; }
    void RunPhase(FramePhase phase) override {
        if (phase == FramePhase::Tweens) {
            // Events go first, so the scroll views and controls advance from this frame's input.
            EventSystem::Process();
            ScrollRect::UpdateAll(Time::unscaledDeltaTime);
            Selectable::UpdateAll(Time::unscaledDeltaTime);
        } else {
            // Laid out in every frame, drawn or not: game code reads the rectangles.
            Canvas::ForceUpdateCanvases();
            if (!Engine::FrameDrawn()) {
                // Without this the queued labels would still be waiting when the next drawn frame
                // comes.
                ScreenText::Reset();  // this frame's labels, undrawn
                return;
            }
            ScreenDrawList& list = ScreenDrawList::Current();
            UIDrawer::Draw(list);
            ScreenText::DrawQueued(list);
        }
    }
    void Reset() override {
        EventSystem::Reset();
        Canvas::ResetAll();
        Selectable::ResetAll();
        ScrollRect::ResetAll();
        AspectRatioFitter::ResetAll();
        LayoutGroup::ResetAll();
        KeyShortcut::ResetAll();
        ScreenText::Reset();
        Sprites::Reset();
        Font::Reset();
    }
};
}  // namespace

Module& UIModule() {
    // Built on the first call and shared by every later one, so the returned reference stays valid
    // until program exit.
    static UI module;
    return module;
}

}  // namespace engine
