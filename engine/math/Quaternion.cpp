#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();  // no axis: no rotation
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const Quaternion qx = AngleAxis(xDeg, Vector3::Right());
    const Quaternion qy = AngleAxis(yDeg, Vector3::Up());
    const Quaternion qz = AngleAxis(zDeg, Vector3::Forward());
    return qy * qx * qz;
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    if (n <= 0.0f) return Identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
    t = Mathf::Clamp01(t);
    Quaternion b = bIn;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(cosTheta);
    const float sa = std::sin((1 - t) * theta) / std::sin(theta);
    const float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

Quaternion Quaternion::Normalized() const {
    const float n = std::sqrt(Dot(*this, *this));
    if (n <= 1e-9f) return Identity();
    return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // v' = q v q^-1, expanded.
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

namespace {
float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Vector3 Quaternion::EulerAngles() const {
    // Inverse of q = qy * qx * qz, in double. The pitch comes from atan2 of its sine and cosine
    // rather than asin of the sine, which loses accuracy near +-90 degrees.
    const Quaternion n = Normalized();
    const double x = n.x, y = n.y, z = n.z, w = n.w;
    const double sinX = 2.0 * (w * x - y * z);
    const double cosXsinY = 2.0 * (x * z + w * y);
    const double cosXcosY = 1.0 - 2.0 * (x * x + y * y);
    const double cosX = std::sqrt(cosXsinY * cosXsinY + cosXcosY * cosXcosY);
    constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
    double ex = std::atan2(sinX, cosX) * kRad2Deg;
    double ey, ez;
    if (cosX < 1e-6) {
        // Gimbal lock: y and z turn about the same axis; put all of it into y.
        ex = sinX > 0.0 ? 90.0 : -90.0;
        ey = 2.0 * std::atan2(y, w) * kRad2Deg;
        ez = 0.0;
    } else {
        ey = std::atan2(cosXsinY, cosXcosY) * kRad2Deg;
        ez = std::atan2(2.0 * (x * y + w * z), 1.0 - 2.0 * (x * x + z * z)) * kRad2Deg;
    }
    return {Wrap360(static_cast<float>(ex)), Wrap360(static_cast<float>(ey)), Wrap360(static_cast<float>(ez))};
}

}  // namespace engine
