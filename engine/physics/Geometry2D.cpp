/*
 * Works out when a moving circle first meets a placed circle, box or edge chain, how far a circle
 * is from one, and whether shapes overlap. The public functions at the end switch on the shape
 * type and hand the work to the helpers above them, which reduce it to points, segments and boxes
 * lying along the axes. Boxes are mostly handled in their own frame, and normals are turned back
 * to world space before they are returned. Sweeps write their hit only when they return true.
 * Nothing is stored between calls, so results depend on the arguments alone.
 */
#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Geometry2D {
namespace {

// Guards divisions. It is compared with squared lengths, where it stands for a length of 1e-6, and
// with single direction components in the slab tests.
constexpr float kTiny = 1e-12f;

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
// Positive when b lies counterclockwise of a, zero when they are parallel; the side tests rest on
// this sign.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }
// Zero counts as positive, so a centre exactly in the middle of a box still gets a full unit
// normal.
float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// Relies on axisX and axisY being perpendicular unit vectors. Lengths then survive the change of
// frame, so distances and sweep fractions found locally hold in the world too.
Vector2 ToLocal(const WorldShape& box, Vector2 p) {
    const Vector2 rel = p - box.center;
    return {Dot(rel, box.axisX), Dot(rel, box.axisY)};
}
Vector2 DirToLocal(const WorldShape& box, Vector2 d) { return {Dot(d, box.axisX), Dot(d, box.axisY)}; }
Vector2 DirToWorld(const WorldShape& box, Vector2 l) { return box.axisX * l.x + box.axisY * l.y; }

Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 e = b - a;
    const float len2 = Dot(e, e);
    // A segment without length has no direction to project on; it is treated as the point a.
    if (len2 <= kTiny) return a;
    // Clamping keeps the result on the segment. With a = (0,0), b = (4,0) and p = (5,3), 20 / 16 =
    // 1.25 becomes 1 and the closest point is b.
    const float u = std::clamp(Dot(p - a, e) / len2, 0.0f, 1.0f);
    return a + e * u;
}

float SegmentPointDist2(Vector2 a, Vector2 b, Vector2 p) {
    const Vector2 diff = p - ClosestOnSegment(p, a, b);
    return Dot(diff, diff);
}

// An axis on which p lies within the box adds nothing, so a point inside gives 0. With h = (1,1),
// p = (3,0.5) gives 2 * 2 + 0 = 4.
float PointAabbDist2(Vector2 p, Vector2 h) {
    const float dx = std::max(std::fabs(p.x) - h.x, 0.0f);
    const float dy = std::max(std::fabs(p.y) - h.y, 0.0f);
    return dx * dx + dy * dy;
}

// Each cross product tells on which side of one segment's line an end of the other lies. Opposite
// signs on both lines mean a proper crossing.
bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float d1 = Cross(b - a, c - a);
    const float d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c);
    const float d4 = Cross(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onSegment = [](Vector2 p, Vector2 q, Vector2 x) {
        return std::min(p.x, q.x) <= x.x && x.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= x.y &&
               x.y <= std::max(p.y, q.y);
    };
    // A zero means that an end lies exactly on the other line; the range check then decides
    // whether it is within the segment. Touching ends and overlapping collinear segments therefore
    // count as intersecting.
    return (d1 == 0 && onSegment(a, b, c)) || (d2 == 0 && onSegment(a, b, d)) ||
           (d3 == 0 && onSegment(c, d, a)) || (d4 == 0 && onSegment(c, d, b));
}

float SegmentSegmentDist2(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    if (SegmentsIntersect(a, b, c, d)) return 0.0f;
    // Two segments in a plane that do not cross are closest at an end of one of them, so four
    // point distances are enough.
    return std::min(std::min(SegmentPointDist2(a, b, c), SegmentPointDist2(a, b, d)),
                    std::min(SegmentPointDist2(c, d, a), SegmentPointDist2(c, d, b)));
}

// Whether the segment a-b (box-local) touches the box [-h, h].
bool SegmentTouchesAabb(Vector2 a, Vector2 b, Vector2 h) {
    const Vector2 d = b - a;
    // The part of the segment still inside every slab tested so far, as fractions of d. Each axis
    // narrows it, and an empty range means a miss.
    float t0 = 0.0f, t1 = 1.0f;
    const float ps[2] = {a.x, a.y};
    const float ds[2] = {d.x, d.y};
    const float hs[2] = {h.x, h.y};
    for (int k = 0; k < 2; ++k) {
        // Parallel to this slab: the division below would fail, and the position alone decides.
        if (std::fabs(ds[k]) <= kTiny) {
            if (std::fabs(ps[k]) > hs[k]) return false;
            continue;
        }
        // With a.x = -3, d.x = 4 and h.x = 1, the slab is entered at 2 / 4 = 0.5 and left at 4 / 4
        // = 1.
        float ta = (-hs[k] - ps[k]) / ds[k];
        float tb = (hs[k] - ps[k]) / ds[k];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

// Circle of combined radius R around point c, hit by a centre moving from p by d.
bool SweepPoint(Vector2 p, Vector2 d, float R, Vector2 c, SweepHit& hit) {
    const Vector2 m = p - c;
    const float cc = Dot(m, m) - R * R;
    const float b = Dot(m, d);
    // Already overlapping: the hit is immediate if the motion has a part going inward, otherwise
    // the circle is left free to get out.
    if (cc < 0.0f) {
        const float len = std::sqrt(Dot(m, m));
        // On the very centre there is no outward direction, so the normal is set against the
        // motion.
        const Vector2 n = len > 1e-9f ? m / len : (d * -1.0f).Normalized();
        if (Dot(d, n) < 0.0f) {
            hit.t = 0.0f;
            hit.normal = n;
            return true;
        }
        return false;
    }
    // From outside, a motion that does not approach c at the start never will, as the path is
    // straight.
    if (b >= 0.0f) return false;
    const float a = Dot(d, d);
    if (a <= kTiny) return false;
    // b^2 - a*cc written as a*R^2 - (m x d)^2, which does not cancel when the radius is small
    // against the distance; the smaller root likewise in the form that does not cancel.
    const double cross = static_cast<double>(m.x) * d.y - static_cast<double>(m.y) * d.x;
    const double disc = static_cast<double>(a) * R * R - cross * cross;
    if (disc < 0.0) return false;
    // Here cc >= 0 and b < 0, so t cannot be negative. With m = (-5,0), d = (10,0) and R = 1, cc =
    // 24, b = -50 and disc = 100, giving 24 / (50 + 10) = 0.4, where the centre is at x = -1.
    const float t = static_cast<float>(cc / (-static_cast<double>(b) + std::sqrt(disc)));
    if (t > 1.0f) return false;
    const Vector2 at = m + d * t;
    const float len = std::sqrt(Dot(at, at));
    hit.t = t;
    // With a combined radius near zero the contact lies on c itself, and the reversed motion again
    // serves as the normal.
    hit.normal = len > 1e-9f ? at / len : (d * -1.0f).Normalized();
    return true;
}

// The segment grown by r has two straight faces and two round ends. The faces are tried first,
// then the ends as points.
bool SweepSegment(Vector2 p, Vector2 d, float r, Vector2 a, Vector2 b, SweepHit& hit) {
    const Vector2 e = b - a;
    const float len2 = Dot(e, e);
    if (len2 <= kTiny) return SweepPoint(p, d, r, a, hit);

    const Vector2 q = ClosestOnSegment(p, a, b);
    const Vector2 diff = p - q;
    const float dist2 = Dot(diff, diff);
    const float len = std::sqrt(len2);
    Vector2 nrm = Perp(e) / len;
    if (dist2 < r * r) {
        Vector2 n;
        if (dist2 > 1e-18f) {
            n = diff / std::sqrt(dist2);
        } else {
            // A centre on the line itself belongs to neither side; taking the side it comes from
            // makes a motion through the line hit at once.
            n = Dot(nrm, d) > 0.0f ? nrm * -1.0f : nrm;
        }
        if (Dot(d, n) < 0.0f) {
            hit.t = 0.0f;
            hit.normal = n;
            return true;
        }
        return false;
    }

    float s = Dot(p - a, nrm);
    // The normal is turned to the centre's side, which makes the segment solid from both sides.
    if (s < 0.0f) {
        nrm = nrm * -1.0f;
        s = -s;
    }
    if (s >= r) {
        const float dn = Dot(d, nrm);
        // The end caps reach no further than r from the line, so a centre that stays at least r
        // away misses them as well. The same holds for tFace > 1 below.
        if (dn >= 0.0f) return false;
        // A centre 3 from the line with r = 1 that closes in by 4 over the whole move touches at
        // (3 - 1) / 4 = 0.5.
        const float tFace = (s - r) / -dn;
        if (tFace > 1.0f) return false;
        // Where along the segment the face is met; outside 0 to 1 the contact is with the line's
        // extension, and the ends decide.
        const float u = Dot(p + d * tFace - a, e) / len2;
        if (u >= 0.0f && u <= 1.0f) {
            hit.t = tFace;
            hit.normal = nrm;
            return true;
        }
    }
    // Past an end of the segment: only its end caps can be reached.
    SweepHit ha, hb;
    const bool hitA = SweepPoint(p, d, r, a, ha);
    const bool hitB = SweepPoint(p, d, r, b, hb);
    if (!hitA && !hitB) return false;
    // The earlier contact wins, and on a tie the one at a.
    hit = (hitA && (!hitB || ha.t <= hb.t)) ? ha : hb;
    return true;
}

bool SweepBox(Vector2 p, Vector2 d, float r, const WorldShape& box, SweepHit& hit) {
    const Vector2 lp = ToLocal(box, p);
    const Vector2 ld = DirToLocal(box, d);
    const Vector2 h = box.half;

    // The point of the box closest to the centre, equal to the centre when that is inside.
    const Vector2 q{std::clamp(lp.x, -h.x, h.x), std::clamp(lp.y, -h.y, h.y)};
    const Vector2 diff = lp - q;
    const float dist2 = Dot(diff, diff);
    if (dist2 < r * r) {
        Vector2 nl;
        if (dist2 > 1e-18f) {
            nl = diff / std::sqrt(dist2);
        } else {
            // From inside, the nearest face gives the way out. With h = (2,1) and lp = (1.5,0),
            // the depths are 0.5 and 1, so the normal is along x.
            const float penX = h.x - std::fabs(lp.x);
            const float penY = h.y - std::fabs(lp.y);
            nl = penX <= penY ? Vector2{SignOf(lp.x), 0.0f} : Vector2{0.0f, SignOf(lp.y)};
        }
        if (Dot(ld, nl) < 0.0f) {
            hit.t = 0.0f;
            hit.normal = DirToWorld(box, nl);
            return true;
        }
        return false;
    }

    // Slabs of the box grown by r; the rounded corners are handled below.
    const float ex[2] = {h.x + r, h.y + r};
    const float ps[2] = {lp.x, lp.y};
    const float ds[2] = {ld.x, ld.y};
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    // The axis whose slab is entered last: its face is the one met, since the other slab has been
    // entered by then.
    int axis = -1;
    for (int k = 0; k < 2; ++k) {
        if (std::fabs(ds[k]) <= kTiny) {
            if (std::fabs(ps[k]) > ex[k]) return false;
            continue;
        }
        float ta = (-ex[k] - ps[k]) / ds[k];
        float tb = (ex[k] - ps[k]) / ds[k];
        if (ta > tb) std::swap(ta, tb);
        if (ta > tEnter) {
            tEnter = ta;
            axis = k;
        }
        tExit = std::min(tExit, tb);
    }
    if (tEnter > tExit || tExit < 0.0f || tEnter > 1.0f) return false;

    // Treats the corner nearest to at as a point hit by a circle of radius r. Missing it means
    // missing the box, because the corner's circle covers the whole way from the corner square to
    // the box.
    auto cornerHit = [&](Vector2 at) {
        const Vector2 corner{SignOf(at.x) * h.x, SignOf(at.y) * h.y};
        SweepHit local;
        if (!SweepPoint(lp, ld, r, corner, local)) return false;
        hit.t = local.t;
        hit.normal = DirToWorld(box, local.normal);
        return true;
    };

    if (axis < 0 || tEnter <= 0.0f) {
        // Starts inside the grown slabs yet at least r from the box: beside a corner or touching a face.
        const bool outX = std::fabs(lp.x) > h.x;
        const bool outY = std::fabs(lp.y) > h.y;
        if (outX && outY) return cornerHit(lp);
        const Vector2 nl = outX ? Vector2{SignOf(lp.x), 0.0f} : Vector2{0.0f, SignOf(lp.y)};
        // Touching a face while sliding along it or leaving it is no hit.
        if (Dot(ld, nl) >= 0.0f) return false;
        hit.t = 0.0f;
        hit.normal = DirToWorld(box, nl);
        return true;
    }

    const Vector2 at = lp + ld * tEnter;
    const float other = axis == 0 ? at.y : at.x;
    const float otherHalf = axis == 0 ? h.y : h.x;
    // Beyond the flat part of the face the grown box is rounded. With h = (1,1) and r = 0.5, entry
    // at (-1.5,1.2) is passed on to the corner (-1,1).
    if (std::fabs(other) > otherHalf) return cornerHit(at);
    Vector2 nl;
    // The face met looks against the motion on that axis.
    if (axis == 0) {
        nl = {ld.x < 0.0f ? 1.0f : -1.0f, 0.0f};
    } else {
        nl = {0.0f, ld.y < 0.0f ? 1.0f : -1.0f};
    }
    hit.t = std::max(tEnter, 0.0f);
    hit.normal = DirToWorld(box, nl);
    return true;
}

float SeparationFromPoint(Vector2 c, float r, Vector2 p, float pointRadius, Vector2 fallback, Vector2& normal) {
    const Vector2 diff = c - p;
    const float len = std::sqrt(Dot(diff, diff));
    // The direction of a near-zero difference is meaningless, so the caller's choice is used
    // instead.
    normal = len > 1e-9f ? diff / len : fallback;
    return len - r - pointRadius;
}

// Projection interval of a placed box or segment on an axis.
void ProjectBox(const WorldShape& box, Vector2 axis, float& lo, float& hi) {
    const float c = Dot(box.center, axis);
    // Half the width of the box's shadow on the axis. A box with half extents (1,1) turned by 45
    // degrees gives 0.707 + 0.707 = 1.414 on the world x axis.
    const float e = std::fabs(Dot(box.axisX, axis)) * box.half.x + std::fabs(Dot(box.axisY, axis)) * box.half.y;
    lo = c - e;
    hi = c + e;
}

// Two rectangles are apart exactly when their shadows are apart on one of their four side
// directions. Shadows that merely touch count as apart, so boxes lying flush do not overlap.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    const Vector2 axes[4] = {a.axisX, a.axisY, b.axisX, b.axisY};
    for (const Vector2& axis : axes) {
        float alo, ahi, blo, bhi;
        ProjectBox(a, axis, alo, ahi);
        ProjectBox(b, axis, blo, bhi);
        if (ahi <= blo || bhi <= alo) return false;
    }
    return true;
}

// Tests each pair of neighbouring points; the chain is not closed from last to first, and one with
// fewer than two points overlaps nothing.
bool EdgeOverlapsShape(const WorldShape& edge, const WorldShape& other) {
    const auto& pts = edge.points;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vector2 a = pts[i], b = pts[i + 1];
        switch (other.type) {
            case ColliderShape2D::Circle:
                if (SegmentPointDist2(a, b, other.center) < other.radius * other.radius) return true;
                break;
            case ColliderShape2D::Box:
                if (SegmentTouchesAabb(ToLocal(other, a), ToLocal(other, b), other.half)) return true;
                break;
            case ColliderShape2D::Edge:
                for (std::size_t j = 0; j + 1 < other.points.size(); ++j) {
                    if (SegmentsIntersect(a, b, other.points[j], other.points[j + 1])) return true;
                }
                break;
        }
    }
    return false;
}

}  // namespace

Bounds2D ComputeBounds(const WorldShape& shape) {
    switch (shape.type) {
        case ColliderShape2D::Circle: {
            const Vector2 e{shape.radius, shape.radius};
            return {shape.center - e, shape.center + e};
        }
        case ColliderShape2D::Box: {
            // The same shadow sum as in ProjectBox, taken on the world axes, so the bounds fit the
            // turned box tightly.
            const Vector2 e{std::fabs(shape.axisX.x) * shape.half.x + std::fabs(shape.axisY.x) * shape.half.y,
                            std::fabs(shape.axisX.y) * shape.half.x + std::fabs(shape.axisY.y) * shape.half.y};
            return {shape.center - e, shape.center + e};
        }
        case ColliderShape2D::Edge: {
            // A chain without points gets a box of no size at its centre, which also keeps
            // points[0] from being read.
            if (shape.points.empty()) return {shape.center, shape.center};
            Bounds2D b{shape.points[0], shape.points[0]};
            for (const Vector2& p : shape.points) {
                b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
                b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
            }
            return b;
        }
    }
    return {shape.center, shape.center};
}

bool SweepCircle(Vector2 p, Vector2 d, float r, const WorldShape& shape, SweepHit& hit) {
    switch (shape.type) {
        case ColliderShape2D::Circle:
            // Growing the target by r lets the moving circle be handled as a point.
            return SweepPoint(p, d, r + shape.radius, shape.center, hit);
        case ColliderShape2D::Box:
            return SweepBox(p, d, r, shape, hit);
        case ColliderShape2D::Edge: {
            bool found = false;
            SweepHit best;
            // Above the largest fraction a sweep can report, so the first segment hit is always
            // taken.
            best.t = 2.0f;
            for (std::size_t i = 0; i + 1 < shape.points.size(); ++i) {
                SweepHit h;
                if (SweepSegment(p, d, r, shape.points[i], shape.points[i + 1], h) && h.t < best.t) {
                    best = h;
                    found = true;
                }
            }
            if (found) hit = best;
            return found;
        }
    }
    return false;
}

// The box case clamps in the local frame as SweepBox does, while a chain returns its smallest
// separation over all segments.
float CircleSeparation(Vector2 c, float r, const WorldShape& shape, Vector2 fallbackNormal, Vector2& normal) {
    switch (shape.type) {
        case ColliderShape2D::Circle:
            return SeparationFromPoint(c, r, shape.center, shape.radius, fallbackNormal, normal);
        case ColliderShape2D::Box: {
            const Vector2 lp = ToLocal(shape, c);
            const Vector2 h = shape.half;
            const Vector2 q{std::clamp(lp.x, -h.x, h.x), std::clamp(lp.y, -h.y, h.y)};
            const Vector2 diff = lp - q;
            const float dist2 = Dot(diff, diff);
            if (dist2 > 1e-18f) {
                const float dist = std::sqrt(dist2);
                normal = DirToWorld(shape, diff / dist);
                return dist - r;
            }
            // The centre is inside, so the depth is the way to the nearest face plus the radius.
            // With h = (2,1), lp = (1.5,0) and r = 0.25 the result is -0.5 - 0.25 = -0.75.
            const float penX = h.x - std::fabs(lp.x);
            const float penY = h.y - std::fabs(lp.y);
            if (penX <= penY) {
                normal = DirToWorld(shape, {SignOf(lp.x), 0.0f});
                return -penX - r;
            }
            normal = DirToWorld(shape, {0.0f, SignOf(lp.y)});
            return -penY - r;
        }
        case ColliderShape2D::Edge: {
            // Remains infinite for a chain without segments, which callers read as never
            // overlapping.
            float best = std::numeric_limits<float>::infinity();
            normal = fallbackNormal;
            for (std::size_t i = 0; i + 1 < shape.points.size(); ++i) {
                const Vector2 a = shape.points[i], b = shape.points[i + 1];
                const Vector2 e = b - a;
                Vector2 fallback = fallbackNormal;
                if (Dot(e, e) > kTiny) {
                    // A centre exactly on the line goes out on the side fallbackNormal points to.
                    const Vector2 nrm = Perp(e).Normalized();
                    fallback = Dot(nrm, fallbackNormal) >= 0.0f ? nrm : nrm * -1.0f;
                }
                Vector2 n;
                // The segment has no thickness of its own, hence the zero radius for its closest
                // point.
                const float sep = SeparationFromPoint(c, r, ClosestOnSegment(c, a, b), 0.0f, fallback, n);
                if (sep < best) {
                    best = sep;
                    normal = n;
                }
            }
            return best;
        }
    }
    normal = fallbackNormal;
    return std::numeric_limits<float>::infinity();
}

bool CapsuleOverlaps(Vector2 a, Vector2 b, float r, const WorldShape& shape) {
    const float r2 = r * r;
    switch (shape.type) {
        case ColliderShape2D::Circle: {
            const float R = r + shape.radius;
            return SegmentPointDist2(a, b, shape.center) < R * R;
        }
        case ColliderShape2D::Box: {
            const Vector2 la = ToLocal(shape, a), lb = ToLocal(shape, b);
            const Vector2 h = shape.half;
            // Catches a path that crosses the box or lies inside it. Otherwise the shortest
            // distance is at an end of the path or a corner of the box, and those are tested next.
            if (SegmentTouchesAabb(la, lb, h)) return true;
            if (PointAabbDist2(la, h) < r2 || PointAabbDist2(lb, h) < r2) return true;
            const Vector2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
            for (const Vector2& c : corners) {
                if (SegmentPointDist2(la, lb, c) < r2) return true;
            }
            return false;
        }
        case ColliderShape2D::Edge:
            for (std::size_t i = 0; i + 1 < shape.points.size(); ++i) {
                const float d2 = SegmentSegmentDist2(a, b, shape.points[i], shape.points[i + 1]);
                // With a zero radius no squared distance can be below r2, so a plain crossing has
                // to be tested separately.
                if (d2 < r2 || (r == 0.0f && SegmentsIntersect(a, b, shape.points[i], shape.points[i + 1]))) {
                    return true;
                }
            }
            return false;
    }
    return false;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    if (a.type == ColliderShape2D::Circle || b.type == ColliderShape2D::Circle) {
        const WorldShape& circle = a.type == ColliderShape2D::Circle ? a : b;
        const WorldShape& other = a.type == ColliderShape2D::Circle ? b : a;
        Vector2 n;
        // Only the sign matters here: the fallback direction affects just the discarded normal,
        // and a separation of exactly 0 is no overlap.
        return CircleSeparation(circle.center, circle.radius, other, {0.0f, 1.0f}, n) < 0.0f;
    }
    // Edges are taken out before the last line, since BoxesOverlap reads only box fields.
    if (a.type == ColliderShape2D::Edge) return EdgeOverlapsShape(a, b);
    if (b.type == ColliderShape2D::Edge) return EdgeOverlapsShape(b, a);
    return BoxesOverlap(a, b);
}

}  // namespace Engine::Geometry2D
