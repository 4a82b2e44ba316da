#pragma once
// Meshes built in code, centred on the origin unless said otherwise. Every mesh is finished
// (normals, bounds) and ready to draw; combine them with MeshBuilder.
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFactory {
public:
    // A box of the given size with flat faces; each face maps the whole texture.
    static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3::One());
    // An upright cylinder (axis y) with flat caps and smooth sides.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);
    // A flat plane in x and z facing up, split into a grid; uv spans 0..1.
    static std::shared_ptr<Mesh> Plane(float width = 10.0f, float length = 10.0f, int xSegments = 1, int zSegments = 1);
    // A quad in x and y facing -z (towards a camera that looks along +z); uv spans 0..1.
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    // A strip of road lying flat along +z from z = 0 to z = length; u runs across the road
    // (0 on the left edge, 1 on the right), v runs along it, one unit per `metresPerRepeat`.
    static std::shared_ptr<Mesh> RoadStrip(float width, float length, int lengthSegments = 1, float metresPerRepeat = 10.0f);
    // A sphere of latitude and longitude bands.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 10);

    // Appends one face (two triangles) with corners centre ± u ± v facing n (n = v × u, so the
    // face winds clockwise seen from its front), mapping the whole texture.
    static void AddFace(Mesh& mesh, const Vector3& centre, const Vector3& u, const Vector3& v, const Vector3& n);
};

}  // namespace engine
