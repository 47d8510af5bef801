#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

// The kinds of value a tween can drive.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
                     std::same_as<T, Color>;

namespace detail {
// Unclamped, so that back, elastic and shake curves can pass beyond the end.
inline float TweenLerp(float a, float b, float k) { return a + (b - a) * k; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float k) { return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k}; }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float k) {
    return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
}
inline Color TweenLerp(Color a, Color b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}
}  // namespace detail

// A tween of one value read through a getter and written through a setter.
template <TweenValue T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // Starts from this value instead of the one read when the tween starts; written at once.
    void SetFrom(T from) {
        from_ = from;
        hasFrom_ = true;
        if (TargetAlive() && setter_) setter_(from);
    }
    T StartValue() const { return start_; }
    T EndValue() const { return end_; }

protected:
    void CaptureStart() override { start_ = hasFrom_ ? from_ : (getter_ ? getter_() : T{}); }
    void Apply(float k) override {
        if (setter_) setter_(detail::TweenLerp(start_, end_, k));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_{};
    T from_{};
    bool hasFrom_ = false;
};

}  // namespace Engine
