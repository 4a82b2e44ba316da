#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Bounds;
using engine::Mesh;
using engine::Vector3;

void ExpectBox(const Bounds& b, const Vector3& lo, const Vector3& hi, const char* what) {
    EXPECT_NEAR(b.min().x, lo.x, 1e-4f) << what;
    EXPECT_NEAR(b.min().y, lo.y, 1e-4f) << what;
    EXPECT_NEAR(b.min().z, lo.z, 1e-4f) << what;
    EXPECT_NEAR(b.max().x, hi.x, 1e-4f) << what;
    EXPECT_NEAR(b.max().y, hi.y, 1e-4f) << what;
    EXPECT_NEAR(b.max().z, hi.z, 1e-4f) << what;
}

// A flat road and a tall post in one mesh, one sub-mesh each, as a street piece is built.
std::shared_ptr<Mesh> RoadAndPost() {
    engine::MeshBuilder b;
    b.AddBox({0.0f, 0.0f, 50.0f}, {20.0f, 0.2f, 100.0f}, 0);
    b.AddBox({9.0f, 4.0f, 30.0f}, {0.4f, 8.0f, 0.4f}, 1);
    return b.Build("piece");
}

TEST(MeshTest, EachSubMeshHasTheBoxOfItsOwnVertices) {
    const auto piece = RoadAndPost();
    ASSERT_EQ(piece->subMeshCount(), 2);
    ExpectBox(piece->bounds(), {-10.0f, -0.1f, 0.0f}, {10.0f, 8.0f, 100.0f}, "the whole piece");
    ExpectBox(piece->SubMeshBounds(0), {-10.0f, -0.1f, 0.0f}, {10.0f, 0.1f, 100.0f}, "the road");
    ExpectBox(piece->SubMeshBounds(1), {8.8f, 0.0f, 29.8f}, {9.2f, 8.0f, 30.2f}, "the post");
}

TEST(MeshTest, SubMeshesChangedSinceTheBoundsWereMadeGetTheWholeBox) {
    const auto piece = RoadAndPost();
    // Both slots swapped without recalculating: the boxes made before no longer belong to them.
    std::swap(piece->subMeshes[0], piece->subMeshes[1]);
    for (int slot : {0, 1}) ExpectBox(piece->SubMeshBounds(slot), piece->bounds().min(), piece->bounds().max(), "stale");
    piece->RecalculateBounds();
    ExpectBox(piece->SubMeshBounds(1), {-10.0f, -0.1f, 0.0f}, {10.0f, 0.1f, 100.0f}, "the road, now in slot 1");
    // A mesh without sub-meshes, and a slot it does not have, answer with the whole box.
    const auto box = engine::MeshFactory::Box({2.0f, 2.0f, 2.0f});
    ExpectBox(box->SubMeshBounds(0), {-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f}, "one sub-mesh");
    ExpectBox(piece->SubMeshBounds(5), piece->bounds().min(), piece->bounds().max(), "no such slot");
}

class MeshRendererBoundsTest : public testsupport::EngineFixture {};

TEST_F(MeshRendererBoundsTest, ASubMeshsWorldBoxMovesWithItsRenderer) {
    engine::Object* o = engine::Object::Create("Piece");
    o->transform().SetPosition({0.0f, 0.0f, 200.0f});
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh = RoadAndPost();
    ExpectBox(r->SubMeshWorldBounds(1), {8.8f, 0.0f, 229.8f}, {9.2f, 8.0f, 230.2f}, "the post, moved");
}

}  // namespace
