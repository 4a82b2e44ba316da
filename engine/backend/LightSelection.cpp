/*
 * Filters lights into two capped lists, then turns those lists into layer masks. A light's place
 * in its list decides its mask bit, so the order set by Choose must stay as it is.
 */
#include "engine/backend/LightSelection.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

LightSelection LightSelection::Choose(const std::vector<Light*>& lights, const Vector3& eye) {
    LightSelection s;
    struct Candidate {
        const Light* light;
        float gap;
    };
    std::vector<Candidate> local;
    for (const Light* l : lights) {
        if (!(l->intensity > 0.0f)) continue;
        if (l->type == LightType::Directional) {
            if (static_cast<int>(s.directional.size()) < kMaxDirectional) s.directional.push_back(l);
            continue;
        }
        if (!(l->range > 0.0f)) continue;
        // A camera within the range counts as gap 0: with range 5, a distance of 3 gives 0 and a
        // distance of 12 gives 7. Lights with equal gaps keep their input order through the stable
        // sort.
        const float gap = std::max(0.0f, Vector3::Distance(l->transform().position(), eye) - l->range);
        local.push_back({l, gap});
    }
    std::stable_sort(local.begin(), local.end(), [](const Candidate& a, const Candidate& b) { return a.gap < b.gap; });
    for (std::size_t i = 0; i < local.size() && static_cast<int>(i) < kMaxLocal; ++i) s.local.push_back(local[i].light);
    return s;
}

int LightSelection::MaskForLayer(int layer) const {
    int mask = 0;
    for (std::size_t i = 0; i < directional.size(); ++i)
        if (directional[i]->LightsLayer(layer)) mask |= 1 << i;
    for (std::size_t i = 0; i < local.size(); ++i)
        if (local[i]->LightsLayer(layer)) mask |= 1 << (i + kMaxDirectional);
    return mask;
}

}  // namespace engine
