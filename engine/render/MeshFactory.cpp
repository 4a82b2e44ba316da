/*
 * Generates vertices, normals, uv and indices for simple shapes, then passes each mesh through
 * Finish. Flat shapes go through AddGrid or AddFace, while the cylinder and sphere compute their
 * points from angles. Every triangle must wind clockwise seen from its front, so the order of axes
 * and indices matters throughout. Vertices are doubled wherever neighbouring faces need different
 * normals or texture coordinates.
 */
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The index the next vertex will get, so it must be read before that shape's vertices are pushed.
std::uint32_t Next(const Mesh& m) { return static_cast<std::uint32_t>(m.vertices.size()); }

// Splits the quad along a-c. Both triangles keep the order of the corners, so pass them clockwise
// seen from the front.
void AddQuadIndices(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A grid over origin + s·uAxis + t·vAxis for s, t in 0..1, facing n = vAxis × uAxis.
void AddGrid(Mesh& m, const Vector3& origin, const Vector3& uAxis, const Vector3& vAxis, const Vector3& n, int uSegs,
             int vSegs, float vRepeat) {
    // At least one segment each way, which also keeps the divisions below away from zero.
    uSegs = std::max(1, uSegs);
    vSegs = std::max(1, vSegs);
    const std::uint32_t base = Next(m);
    for (int j = 0; j <= vSegs; ++j) {
        for (int i = 0; i <= uSegs; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(uSegs);
            const float t = static_cast<float>(j) / static_cast<float>(vSegs);
            m.vertices.push_back(origin + uAxis * s + vAxis * t);
            m.normals.push_back(n);
            m.uv.push_back({s, t * vRepeat});
        }
    }
    // Each row holds one more vertex than it has segments. With uSegs 2 the row is 3, so the
    // second cell of the first row uses base + 1, 4, 5 and 2.
    const auto row = static_cast<std::uint32_t>(uSegs + 1);
    for (int j = 0; j < vSegs; ++j) {
        for (int i = 0; i < uSegs; ++i) {
            const std::uint32_t a = base + static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
            // Corners (s, t): a = (0,0), a+row = (0,1), a+row+1 = (1,1), a+1 = (1,0).
            AddQuadIndices(m, a, a + row, a + row + 1, a + 1);
        }
    }
}

// The shapes here supply one normal per vertex, so Apply keeps those and adds the bounds.
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> m) {
    m->Apply();
    return m;
}

}  // namespace

void MeshFactory::AddFace(Mesh& m, const Vector3& c, const Vector3& u, const Vector3& v, const Vector3& n) {
    const std::uint32_t base = Next(m);
    // u and v are half extents: each edge of the face is twice as long as its axis.
    const Vector3 corners[4] = {c - u - v, c - u + v, c + u + v, c + u - v};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        m.vertices.push_back(corners[i]);
        m.normals.push_back(n);
        m.uv.push_back(uvs[i]);
    }
    AddQuadIndices(m, base, base + 1, base + 2, base + 3);
}

std::shared_ptr<Mesh> MeshFactory::Box(const Vector3& size) {
    auto m = std::make_shared<Mesh>("box");
    const Vector3 h = size * 0.5f;
    struct Face { Vector3 n, v; };
    // v is the face's up; u = n × v then gives the clockwise winding seen from outside.
    const Face faces[6] = {{{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 1, 0}},
                           {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},  {{0, -1, 0}, {0, 0, -1}}};
    // Each face gets its own four vertices, 24 in all, so that edges stay sharp. For size (2, 4,
    // 6) h is (1, 2, 3), and the +x face is centred at (1, 0, 0) with half extents 2 in y and 3 in
    // z.
    for (const Face& f : faces) {
        const Vector3 u = Vector3::Cross(f.n, f.v);
        const Vector3 scaledN = Vector3::Scale(f.n, h), scaledU = Vector3::Scale(u, h), scaledV = Vector3::Scale(f.v, h);
        AddFace(*m, scaledN, scaledU, scaledV, f.n);
    }
    return Finish(m);
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments) {
    // Fewer than three sides would enclose no volume.
    segments = std::max(3, segments);
    auto m = std::make_shared<Mesh>("cylinder");
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    // Sides: a column of vertices per segment edge (the seam is doubled for the texture).
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 dir{std::cos(a), 0.0f, std::sin(a)};
        // The first and last columns share a position but have u 0 and 1; with a single column the
        // last segment would run the texture backwards.
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        m->vertices.push_back({dir.x * radius, y0, dir.z * radius});
        m->normals.push_back(dir);
        m->uv.push_back({u, 0});
        m->vertices.push_back({dir.x * radius, y1, dir.z * radius});
        m->normals.push_back(dir);
        m->uv.push_back({u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        const auto b = static_cast<std::uint32_t>(i * 2);
        // Even indices are the bottom ring and odd ones the top, so this goes bottom, top, next
        // top, next bottom. It needs no base because the sides are the mesh's first vertices.
        AddQuadIndices(*m, b, b + 1, b + 3, b + 2);
    }
    // Caps.
    for (const float y : {y1, y0}) {
        // y is a copy of y1 or y0, not a computed value, so for a non-zero height the exact
        // comparison picks the top.
        const bool top = y == y1;
        const Vector3 n{0, top ? 1.0f : -1.0f, 0};
        const std::uint32_t centre = Next(*m);
        m->vertices.push_back({0, y, 0});
        m->normals.push_back(n);
        m->uv.push_back({0.5f, 0.5f});
        // The rim is repeated for each cap because its normals point along y, while those of the
        // sides point outwards.
        for (int i = 0; i <= segments; ++i) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
            m->vertices.push_back({std::cos(a) * radius, y, std::sin(a) * radius});
            m->normals.push_back(n);
            m->uv.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t p = centre + 1 + static_cast<std::uint32_t>(i);
            // Increasing angles run anticlockwise seen from above and clockwise from below, so the
            // two caps take the rim points in opposite order.
            if (top) {
                m->indices.insert(m->indices.end(), {centre, p + 1, p});
            } else {
                m->indices.insert(m->indices.end(), {centre, p, p + 1});
            }
        }
    }
    return Finish(m);
}

std::shared_ptr<Mesh> MeshFactory::Plane(float width, float length, int xSegments, int zSegments) {
    auto m = std::make_shared<Mesh>("plane");
    // The z axis crossed with the x axis gives up, as AddGrid's winding requires.
    AddGrid(*m, {-width * 0.5f, 0, -length * 0.5f}, {width, 0, 0}, {0, 0, length}, Vector3::Up(), xSegments, zSegments,
            1.0f);
    return Finish(m);
}

std::shared_ptr<Mesh> MeshFactory::Quad(float width, float height) {
    auto m = std::make_shared<Mesh>("quad");
    // Halved because AddFace reaches u and v to both sides of the centre.
    AddFace(*m, Vector3::Zero(), {width * 0.5f, 0, 0}, {0, height * 0.5f, 0}, {0, 0, -1});
    return Finish(m);
}

std::shared_ptr<Mesh> MeshFactory::RoadStrip(float width, float length, int lengthSegments, float metresPerRepeat) {
    auto m = std::make_shared<Mesh>("road");
    // A length of 100 with 10 metres per repeat gives v from 0 to 10. A zero or negative repeat
    // length stretches the texture once over the whole strip.
    const float repeats = metresPerRepeat > 0.0f ? length / metresPerRepeat : 1.0f;
    AddGrid(*m, {-width * 0.5f, 0, 0}, {width, 0, 0}, {0, 0, length}, Vector3::Up(), 1, lengthSegments, repeats);
    return Finish(m);
}

std::shared_ptr<Mesh> MeshFactory::Sphere(float radius, int segments, int rings) {
    segments = std::max(3, segments);
    // Two rings are the least that leave a circle of vertices between the poles.
    rings = std::max(2, rings);
    auto m = std::make_shared<Mesh>("sphere");
    for (int r = 0; r <= rings; ++r) {
        const float phi = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);  // 0 at the bottom
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            // A unit vector from the centre, so it serves both as the normal and, times the
            // radius, as the position. The minus sign puts phi 0 at y = -1.
            const Vector3 n{std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta)};
            m->vertices.push_back(n * radius);
            m->normals.push_back(n);
            m->uv.push_back({static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    // The seam column is doubled, and each pole is repeated once per column so that u can differ
    // there.
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
            // At the poles one triangle of each quad has no area: only the other is kept.
            if (r != 0) m->indices.insert(m->indices.end(), {a, a + row + 1, a + 1});
            // With 3 segments and 2 rings, the first cell gives only (0, 4, 5) at the bottom and
            // the one above it only (4, 9, 5), making 6 triangles in all.
            if (r != rings - 1) m->indices.insert(m->indices.end(), {a, a + row, a + row + 1});
        }
    return Finish(m);
}

}  // namespace engine
