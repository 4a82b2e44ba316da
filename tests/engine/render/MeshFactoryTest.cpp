// Every mesh made in code faces outwards: each triangle winds clockwise seen from the side its
// normals point to (what the renderer's back-face culling relies on).
#include "engine/render/MeshFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace {

using engine::Matrix4x4;
using engine::Mesh;
using engine::MeshFactory;
using engine::Quaternion;
using engine::Vector3;

// Triangles whose winding disagrees with their vertices' normals.
int InwardTriangles(const Mesh& m) {
    int wrong = 0;
    // Stopping at i + 2 keeps the reads inside the list even when the index count is not a
    // multiple of three.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const auto a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        // For corners (0,0,0), (0,1,0), (1,1,0), clockwise seen from -z, the cross product is
        // (0,0,-1), the side the triangle faces. Only its sign against the normals matters, so
        // neither vector is normalised.
        const Vector3 face = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        const Vector3 n = m.normals[a] + m.normals[b] + m.normals[c];
        // Zero counts as wrong too, so a triangle without area or with normals that cancel out is
        // also reported.
        if (Vector3::Dot(face, n) <= 0.0f) ++wrong;
    }
    return wrong;
}

TEST(MeshFactoryTest, EveryMeshFacesOutwards) {
    struct Case {
        std::string name;
        std::function<std::shared_ptr<Mesh>()> make;
        Vector3 size;  // of the bounds
    };
    const std::vector<Case> cases = {
        {"box", [] { return MeshFactory::Box({2, 3, 4}); }, {2, 3, 4}},
        {"cylinder", [] { return MeshFactory::Cylinder(0.5f, 2.0f, 12); }, {1, 2, 1}},
        {"plane", [] { return MeshFactory::Plane(4, 6, 3, 2); }, {4, 0, 6}},
        {"quad", [] { return MeshFactory::Quad(2, 1); }, {2, 1, 0}},
        {"road strip", [] { return MeshFactory::RoadStrip(8, 50, 5); }, {8, 0, 50}},
        {"sphere", [] { return MeshFactory::Sphere(1.0f); }, {2, 2, 2}},
        {"merged, mirrored and turned parts",
         [] {
             engine::MeshBuilder b;
             // Mirroring one axis reverses the winding of every triangle, so the builder has to
             // swap it back or the whole box would count as inward.
             b.Add(*MeshFactory::Box(), Matrix4x4::TRS({-1, 0, 0}, Quaternion::Identity(), {-1, 1, 1}), 0);
             // The quarter turn lays the cylinder along x. The parts reach from -1.5 to 1.5
             // together, hence the expected width of 3.
             b.Add(*MeshFactory::Cylinder(), Matrix4x4::TRS({1, 0, 0}, Quaternion::Euler(0, 0, 90), {1, 1, 1}), 1);
             return b.Build();
         },
         {3.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto m = c.make();
        // An empty mesh has no inward triangles, so without this check it would pass the next one.
        ASSERT_FALSE(m->indices.empty());
        EXPECT_EQ(InwardTriangles(*m), 0);
        const Vector3 size = m->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-4f);
        EXPECT_NEAR(size.y, c.size.y, 1e-4f);
        EXPECT_NEAR(size.z, c.size.z, 1e-4f);
    }
    // A quad faces -z, towards a camera looking along +z.
    EXPECT_EQ(MeshFactory::Quad()->normals[0], (Vector3{0, 0, -1}));
}

TEST(MeshFactoryTest, TheBuilderKeepsOneSubMeshPerSlotAndTintsVertexColours) {
    engine::MeshBuilder b;
    // The higher slot is filled first and slot 1 not at all, so the sub-mesh count must come from
    // the highest slot, 2 + 1 = 3, not from the number of boxes. A box has 6 faces of 2 triangles,
    // which makes 36 indices.
    b.AddBox({0, 0, 0}, {1, 1, 1}, 2, engine::Color::Red());
    b.AddBox({0, 2, 0}, {1, 1, 1}, 0);
    const auto m = b.Build("car");
    ASSERT_EQ(m->subMeshCount(), 3);
    EXPECT_EQ(m->GetSubMesh(0).indexCount, 36u);
    EXPECT_EQ(m->GetSubMesh(1).indexCount, 0u);  // an empty slot stays, so slot numbers match materials
    EXPECT_EQ(m->GetSubMesh(2).indexCount, 36u);
    const auto sub2 = m->GetSubMesh(2);
    EXPECT_EQ(m->colors[m->indices[sub2.indexStart]], engine::Color::Red());
    // The upper box is centred at y = 2 and one unit high, so its top is at 2.5.
    EXPECT_NEAR(m->bounds().max().y, 2.5f, 1e-5f);
}

TEST(MeshFactoryTest, ApplyDropsTrianglesThatPointPastTheVertices) {
    Mesh m;
    m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // With three vertices the valid indices are 0 to 2, so the 7 condemns the second triangle. It
    // is the whole of the second sub-mesh, which therefore goes as well.
    m.indices = {0, 1, 2, 0, 2, 7};
    m.subMeshes = {{0, 3}, {3, 3}};
    m.Apply();
    EXPECT_EQ(m.indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(m.subMeshCount(), 1);
    // The mesh was given no normals; Apply makes one per vertex, following the winding of the
    // triangle that remains.
    EXPECT_EQ(m.normals.size(), 3u);
    EXPECT_EQ(m.normals[0], (Vector3{0, 0, -1}));
}

}  // namespace
