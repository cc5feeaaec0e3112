#include "Engine/Physics/WorldShape.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace Engine {

namespace {

// Lets touching shapes count as overlapping despite rounding.
constexpr float Tolerance = 1e-5f;

bool IsBox(const WorldShape& s) {
    return s.shape == VolumeShape::Box;
}

// Squared distance between segments p1-q1 and p2-q2 (closest points of two segments, clamped to
// their ends; degenerate segments are points).
float SegmentSegmentDistanceSquared(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    constexpr float Tiny = 1e-12f;
    if (a <= Tiny && e <= Tiny) {
        return glm::dot(r, r);
    }
    if (a <= Tiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= Tiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            s = denom > Tiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    glm::vec3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(gap, gap);
}

float PointBoxDistanceSquared(glm::vec3 local, glm::vec3 half) {
    glm::vec3 outside = glm::max(glm::abs(local) - half, glm::vec3(0.0f));
    return glm::dot(outside, outside);
}

// The distance from a point to a convex box is convex along a segment, so a golden-section
// search finds the segment's closest approach; it stops early once the point is within reach.
bool RoundedSegmentTouchesBox(const WorldShape& round, const WorldShape& box) {
    glm::quat toBox = glm::inverse(box.rotation);
    glm::vec3 a = toBox * (round.SegmentStart() - box.centre);
    glm::vec3 b = toBox * (round.SegmentEnd() - box.centre);
    float reach = round.radius + Tolerance;
    float reach2 = reach * reach;
    auto distance2 = [&](float t) { return PointBoxDistanceSquared(a + (b - a) * t, box.halfExtents); };
    constexpr float Golden = 0.618034f;
    float lo = 0.0f, hi = 1.0f;
    float x1 = hi - Golden, x2 = lo + Golden;
    float f1 = distance2(x1), f2 = distance2(x2);
    if (distance2(0.0f) <= reach2 || distance2(1.0f) <= reach2) return true;
    for (int i = 0; i < 40 && hi - lo > 1e-6f; ++i) {
        if (std::min(f1, f2) <= reach2) return true;
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - Golden * (hi - lo);
            f1 = distance2(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + Golden * (hi - lo);
            f2 = distance2(x2);
        }
    }
    return std::min(f1, f2) <= reach2;
}

// Separating-axis test of two oriented boxes: the three face axes of each and the nine cross
// products of their edges. Near-parallel edges give no usable cross axis and are skipped; the
// face axes already decide those cases.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    glm::mat3 ra = glm::mat3_cast(a.rotation), rb = glm::mat3_cast(b.rotation);
    glm::vec3 offset = b.centre - a.centre;
    auto separated = [&](glm::vec3 axis) {
        float length2 = glm::dot(axis, axis);
        if (length2 < 1e-10f) return false;
        float projA = 0.0f, projB = 0.0f;
        for (int i = 0; i < 3; ++i) {
            projA += a.halfExtents[i] * std::abs(glm::dot(ra[i], axis));
            projB += b.halfExtents[i] * std::abs(glm::dot(rb[i], axis));
        }
        float slack = Tolerance * std::sqrt(length2);
        return std::abs(glm::dot(offset, axis)) > projA + projB + slack;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(ra[i]) || separated(rb[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(glm::cross(ra[i], rb[j]))) return false;
    return true;
}

}  // namespace

Aabb WorldShape::Bounds() const {
    if (IsBox(*this)) {
        glm::mat3 r = glm::mat3_cast(rotation);
        glm::vec3 extent{0.0f};
        for (int i = 0; i < 3; ++i) extent += glm::abs(r[i]) * halfExtents[i];
        return {centre - extent, centre + extent};
    }
    glm::vec3 s = SegmentStart(), e = SegmentEnd();
    return {glm::min(s, e) - glm::vec3(radius), glm::max(s, e) + glm::vec3(radius)};
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    if (IsBox(a) && IsBox(b)) return BoxesOverlap(a, b);
    if (IsBox(a)) return RoundedSegmentTouchesBox(b, a);
    if (IsBox(b)) return RoundedSegmentTouchesBox(a, b);
    float reach = a.radius + b.radius + Tolerance;
    return SegmentSegmentDistanceSquared(a.SegmentStart(), a.SegmentEnd(), b.SegmentStart(),
                                         b.SegmentEnd()) <= reach * reach;
}

}  // namespace Engine
