#include "engine/render/RenderModule.h"

#include "engine/render/QualitySettings.h"

namespace engine {

namespace {
class Render final : public Module {
public:
    std::string_view Name() const override { return "render"; }
    void Reset() override { QualitySettings::Reset(); }
};
}  // namespace

Module& RenderModule() {
    static Render module;
    return module;
}

}  // namespace engine
