/*
 * Gathers helpers for 2D aiming, delayed activation, colours and number texts. The aiming code
 * lifts positions into double-precision vectors, builds a 3D look rotation as a matrix, and reads
 * an angle from it directly or through a quaternion; simpler cases use atan2 alone. Results narrow
 * to float when they are returned or written to a transform. Number shortening divides by
 * thousands first, then passes the remainder to a decimal formatter and appends a suffix.
 */
#include "kit/OvUtils/Extensions/Extensions.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"

namespace OvKit {
namespace {

using Engine::Vector3;
constexpr double Rad2Deg = 57.29577951308232;
constexpr double Deg2Rad = 0.017453292519943295;

struct Vec {
    double x = 0, y = 0, z = 0;
};
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
// Vectors no longer than 0.00001 become zero instead of being divided by a tiny length;
// LookRotation relies on that zero to detect a missing direction.
Vec Normalized(Vec v) {
    const double l = Length(v);
    return l > 1e-5 ? Vec{v.x / l, v.y / l, v.z / l} : Vec{};
}

// Rows of a rotation matrix whose columns are the rotated x, y and z axes.
using Matrix = std::array<std::array<double, 3>, 3>;

// The rotation whose z axis points along forward and whose y axis leans toward up; the identity
// when forward is zero or lies along up.
Matrix LookRotation(Vec forward, Vec up) {
    const Vec z = Normalized(forward);
    // The cross product vanishes when up and forward are parallel, which is how that case reaches
    // the identity below.
    const Vec x = Normalized(Cross(up, z));
    if (Length(z) == 0.0 || Length(x) == 0.0) return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // z and x are perpendicular unit vectors, so y has unit length without normalizing.
    const Vec y = Cross(z, x);
    return {{{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}};
}

struct Quat {
    double x = 0, y = 0, z = 0, w = 1;
};

// Expects a pure rotation matrix. Each branch takes the square root for a component that is sure
// to be large, so that s, four times that component, stays well away from zero as a divisor. The
// identity has trace 3, hence s = 4 and w = 1.
Quat FromMatrix(const Matrix& m) {
    const double trace = m[0][0] + m[1][1] + m[2][2];
    Quat q;
    if (trace > 0) {
        const double s = std::sqrt(trace + 1.0) * 2;
        q = {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25 * s};
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        const double s = std::sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2;
        q = {0.25 * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
    } else if (m[1][1] > m[2][2]) {
        const double s = std::sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2;
        q = {(m[0][1] + m[1][0]) / s, 0.25 * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
    } else {
        const double s = std::sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2;
        q = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25 * s, (m[1][0] - m[0][1]) / s};
    }
    return q;
}

Quat AboutZ(double degrees) {
    const double half = degrees * Deg2Rad / 2;
    return {0, 0, std::sin(half), std::cos(half)};
}

// The angle of the rotation between two unit quaternions; 0 when they nearly agree.
double AngleBetween(Quat a, Quat b) {
    // A quaternion and its negation are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding from pushing acos out of its domain.
    const double dot = std::min(std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1.0);
    return dot > 0.999999 ? 0.0 : std::acos(dot) * 2.0 * Rad2Deg;
}

// The z part of the z-x-y Euler angles of a rotation, 0 to 360.
double EulerZ(const Matrix& m) {
    // Near a 90 degree x turn, m[1][0] and m[1][1] both shrink toward zero and no longer fix an
    // angle, so the first row is used, with the y turn taken as 0.
    double z = std::abs(m[1][2]) < 0.9999 ? std::atan2(m[1][0], m[1][1]) : std::atan2(-m[0][1], m[0][0]);
    z *= Rad2Deg;
    if (z < 0) z += 360.0;
    // Adding 360 to a tiny negative angle can round to exactly 360, which has to read as 0.
    return z >= 360.0 ? z - 360.0 : z;
}

Vec Of(Vector3 v) { return {v.x, v.y, v.z}; }

// The shortest signed turn from one angle to another, -180 to 180.
double DeltaAngle(double from, double to) {
    // fmod leaves a value strictly between -360 and 360, so one correction is enough: from 350 to
    // 10 gives -340, then 20.
    double delta = std::fmod(to - from, 360.0);
    if (delta > 180.0) delta -= 360.0;
    if (delta < -180.0) delta += 360.0;
    return delta;
}

}  // namespace

Engine::Vector2 Extensions::Rotate(Engine::Vector2 v, float degrees) {
    const double a = degrees * Deg2Rad;
    const double c = std::cos(a);
    const double s = std::sin(a);
    return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c)};
}

float Extensions::LookAt2D_Angle(const Engine::Transform& t, Vector3 lookAt) {
    const Vec d = Normalized(Of(lookAt - t.Position()));
    return static_cast<float>(std::atan2(d.y, d.x) * Rad2Deg);
}

float Extensions::LookAt2D_Angle(const Engine::Rigidbody2D& rb, const Engine::Transform& lookAt) {
    const Engine::Transform& body = rb.transform();
    const Engine::Vector2 up = body.Up();
    // A target straight along the body's up axis, or at its position, makes LookRotation return
    // the identity, so the angle is 0.
    return static_cast<float>(EulerZ(LookRotation(Of(lookAt.Position() - body.Position()), {up.x, up.y, 0})));
}

void Extensions::LookAt2D(Engine::Transform& transform, const Engine::Transform& lookAt, float rotSpeed) {
    const Vec d = Of(lookAt.Position() - transform.Position());
    // With no usable direction the current rotation is kept.
    if (Length(d) <= 1e-5) return;
    // The rotation whose up axis points along d.
    const double target = std::atan2(d.y, d.x) * Rad2Deg - 90.0;
    const double current = transform.Rotation();
    const double delta = DeltaAngle(current, target);
    // rotSpeed is a step per call, not scaled by time. A remaining turn within it is taken whole,
    // so the transform lands on the target angle without swinging past: at 350 aiming for 10 with
    // rotSpeed 15, the calls give steps of 15 and then 5.
    const double step = std::abs(delta) <= rotSpeed ? delta : (delta > 0 ? rotSpeed : -rotSpeed);
    transform.SetRotation(static_cast<float>(current + step));
}

void Extensions::LookAt2D(Engine::Rigidbody2D& rb, const Engine::Transform& lookAt) {
    Engine::Transform& body = rb.transform();
    const Vec d = Normalized(Of(lookAt.Position() - body.Position()));
    // Here the body's x axis, not its up axis, ends up facing the target, in a single step. A
    // target at the body's own position gives rotation 0.
    body.SetRotation(static_cast<float>(std::atan2(d.y, d.x) * Rad2Deg));
}

void Extensions::LookRotation2D(Engine::Transform& transform, const Engine::Transform& lookAt) {
    // A 2D transform's forward axis is the screen's z axis.
    const Quat q = FromMatrix(LookRotation(Of(lookAt.Position() - transform.Position()), {0, 0, 1}));
    // With z and w both zero the rotation has no defined part about the z axis, so the transform
    // is left alone.
    if (std::abs(q.z) < 1e-12 && std::abs(q.w) < 1e-12) return;
    // Dropping x and y leaves the twist about z, whose half angle is atan2(z, w).
    transform.SetRotation(static_cast<float>(2.0 * std::atan2(q.z, q.w) * Rad2Deg));
}

float Extensions::AngleToLookAt(const Engine::Transform& t, const Engine::Transform& lookAt) {
    Vec d = Of(lookAt.Position() - t.Position());
    // A target that differs only in height leaves a zero vector here; the look rotation is then
    // the identity and the result is the transform's own turn, folded to 0..180.
    d.y = 0;
    const Engine::Vector2 up = t.Up();
    const Quat look = FromMatrix(LookRotation(d, {up.x, up.y, 0}));
    return static_cast<float>(AngleBetween(AboutZ(t.Rotation()), look));
}

void Extensions::Translate(Engine::Rigidbody2D& rb, Engine::Vector2 move) {
    Engine::Transform& body = rb.transform();
    body.SetPosition(body.Position() + Vector3{move.x, move.y, 0});
}

void Extensions::SetActive(Engine::GameObject& go, bool state, float delay) {
    // The callback runs after this call has returned, so it holds a handle by value and checks it,
    // rather than keeping the reference.
    Engine::Handle<Engine::GameObject> target(&go);
    Coroutines::ActionDelayed(
        [target, state] {
            if (Engine::GameObject* object = target.Get()) object->SetActive(state);
        },
        delay);
}

std::string Extensions::ToStringFormatted(TimeSpan ts) {
    const std::int64_t totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(ts).count();
    const std::int64_t hours = (totalSeconds / 3600) % 24;
    const std::int64_t minutes = (totalSeconds / 60) % 60;
    const std::int64_t seconds = totalSeconds % 60;
    std::string text;
    if (hours > 0) text += fmt::format("{}:", hours);
    // A zero minute is still written below an hour so the fields keep their places: 3605 seconds
    // gives "1:0:5", while 5 seconds gives "5".
    if (minutes != 0 || hours != 0) text += fmt::format("{}:", minutes);
    return text + std::to_string(seconds);
}

// Alpha is not inverted but set to opaque.
Engine::Color Extensions::Inverted(Engine::Color c) { return {1.0f - c.r, 1.0f - c.g, 1.0f - c.b, 1.0f}; }

Engine::Color Extensions::InvertedBW(Engine::Color c) {
    // Green weighs most in this brightness test: pure green reaches about 0.58 and gets black,
    // while pure red at 0.333 and pure blue at about 0.25 get white.
    return (c.r + 1.75f * c.g + 0.75f * c.b) * 0.333f > 0.5f ? Engine::Color::Black() : Engine::Color::White();
}

std::string Extensions::FormatOptionalDigits(double value, int decimals) {
    // The exact decimal expansion (far beyond any half at these places), rounded by hand so that
    // halves go away from zero.
    std::string digits = fmt::format("{:.40f}", std::abs(value));
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = digits.substr(point + 1, static_cast<std::size_t>(decimals));
    // Looks at the first dropped digit. The value must be finite and decimals from 0 to 39, so
    // that the point and this digit exist in the 40-place text.
    const bool roundUp = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    // Without the point a carry can run from the fraction into the whole part. For 9.996 at 2
    // places, "999" turns to "000", gains a leading "1" and splits into "10" and "00", which ends
    // as "10".
    std::string kept = whole + fraction;
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) kept.insert(kept.begin(), '1');
        else ++kept[static_cast<std::size_t>(i)];
    }
    whole = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
    fraction = kept.substr(kept.size() - static_cast<std::size_t>(decimals));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    const std::size_t firstDigit = whole.find_first_not_of('0');
    whole = firstDigit == std::string::npos ? std::string{} : whole.substr(firstDigit);
    // A value that rounds to zero gives an empty text, without a sign.
    if (whole.empty() && fraction.empty()) return {};
    std::string text = fraction.empty() ? whole : whole + "." + fraction;
    return value < 0 ? "-" + text : text;
}

std::string Extensions::ShortenSuffix(int groups) {
    static const char* const suffixes[] = {"",   "K",  "M",  "G",  "T",  "P",  "E",   "Z",  "Y",  "KY",
                                           "MY", "GY", "TY", "PY", "EY", "ZY", "YY", "KYY", "MYY"};
    // The bound matches the table's 19 entries and must move with them.
    if (groups >= 0 && groups <= 18) return suffixes[groups];
    if (groups == 100) return "Googol";
    return "x10^" + std::to_string(groups);
}

std::string Extensions::_Shorten(double value) {
    // Dividing an infinity by 1000 never ends.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Takes in every negative value too, so those are written as whole numbers without a suffix; 0
    // gives an empty text.
    if (value < 1000.0) return FormatOptionalDigits(value, 0);
    int groups = 0;
    while (value >= 1000.0) {
        value /= 1000.0;
        ++groups;
    }
    // Keeps about three significant digits: 12345 becomes 12.345 after one division, gets one
    // decimal and reads "12.3K".
    const int decimals = value < 10.0 ? 2 : (value < 100.0 ? 1 : 0);
    return FormatOptionalDigits(value, decimals) + ShortenSuffix(groups);
}

}  // namespace OvKit
