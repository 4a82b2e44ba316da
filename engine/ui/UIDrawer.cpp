/*
 * Walks the collected UI elements in order and has each graphic write its mesh into the draw list
 * through a writer carrying its transform, opacity, clip and effect.
 */
#include "engine/ui/UIDrawer.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshWriter.h"
#include "engine/ui/ShineEffect.h"

namespace engine {

void UIDrawer::Draw(ScreenDrawList& list) {
    static std::vector<UIElement> elements;
    CanvasWalker::Collect(elements);
    // Elements under one shine come one after another: its band is worked out once for them.
    const ShineEffect* bandOf = nullptr;
    ScreenEffect band;
    for (const UIElement& e : elements) {
        // Written as a negated test so that a NaN opacity is skipped as well.
        if (!(e.alpha > 0.0f)) continue;
        if (e.clipped && (e.clip.width <= 0.0f || e.clip.height <= 0.0f)) continue;
        ScreenEffect effect;
        if (e.shine != nullptr) {
            if (e.shine != bandOf) {
                bandOf = e.shine;
                e.shine->Band(band);
            }
            effect = band;
        }
        // Set after the band is copied in, which would otherwise overwrite it.
        effect.greyscale = e.greyscale;
        MeshWriter writer(list, e.graphic->transform().LocalToWorld(), Color{1, 1, 1, e.alpha}, e.clipped ? &e.clip : nullptr,
                          effect.changesPixels() ? &effect : nullptr);
        e.graphic->Draw(writer);
    }
    // Drops the element pointers but keeps the vector's capacity for the next frame.
    elements.clear();
}

}  // namespace engine
