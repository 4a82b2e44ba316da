#pragma once
// Shades meshes for the forward renderer, as cheaply as the picture allows: one program variant
// for each kind of surface (lit or not, textured or not, the fog's mode, flat or three-colour
// ambient), built when first needed, so no fragment pays for a choice made per draw; each draw
// lit only by the chosen lights that reach its bounds and light its layer; a surface wholly
// inside the fog drawn in the fog's colour. Needs a current GL context.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backend/GlProgram.h"
#include "engine/backend/GpuCache.h"
#include "engine/backend/LightSelection.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Bounds.h"

namespace engine {

class Material;
class MeshRenderer;

class MeshShading {
public:
    MeshShading();
    MeshShading(const MeshShading&) = delete;
    MeshShading& operator=(const MeshShading&) = delete;
    ~MeshShading();

    // Builds the variant every scene needs first; false with the reason when the GL cannot.
    bool Init(std::string& error);
    // The camera, lights, ambient light and fog of the draws that follow.
    void BeginCamera(const Matrix4x4& view, const Matrix4x4& projection, const Vector3& eye, const LightSelection& lights);
    // Draws one sub-mesh of a renderer with its material; `opaque` surfaces may be drawn in the
    // fog's colour when wholly inside the fog. Returns whether a draw call was made.
    bool Draw(const MeshRenderer& renderer, int slot, const Material& material, const Bounds& bounds, bool opaque,
              GpuCache& cache);
    // Forgets which program is bound (after another program was used).
    void Unbind() { bound_ = nullptr; }

    // The distance at which this fog mode's amount reaches `amount` (infinity without fog).
    static float FogDistanceFor(float amount);

private:
    struct Locations;
    struct Program;
    struct LightList {
        int count = 0;
        std::array<std::uint8_t, LightSelection::kMaxLocal> index{};
        bool operator==(const LightList& o) const { return count == o.count && index == o.index; }
    };

    Program* Variant(int key, std::string& error);
    void Use(Program& program);
    void SetLights(Program& program, const LightList& directional, const LightList& local);

    std::unordered_map<int, std::unique_ptr<Program>> programs_;
    Program* bound_ = nullptr;
    std::uint64_t camera_ = 0;
    // The camera's state, as uploaded to each program when first used for it.
    Matrix4x4 view_, projection_;
    Vector3 eye_;
    const LightSelection* lights_ = nullptr;
    float directionalDirection_[12] = {}, directionalColor_[12] = {};
    float localPositionRange_[32] = {}, localColor_[24] = {}, localSpot_[32] = {};
    float ambient_[9] = {};
    bool trilight_ = false;
    int fogMode_ = 0;
    float fogFullDistance_ = 0.0f;
    Color fogLinear_;
};

}  // namespace engine
