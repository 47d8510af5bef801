#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

class GameObject;
class Transform;

namespace detail {
template <class C>
concept HasAlphaAccessors = requires(C& c, float a) {
    { c.GetAlpha() } -> std::convertible_to<float>;
    c.SetAlpha(a);
};
template <class C>
concept HasAlphaField = requires(C& c) {
    { c.alpha } -> std::convertible_to<float>;
    c.alpha = 1.0f;
};
template <class C>
concept HasColorAccessors = requires(C& c, Color k) {
    { c.GetColor() } -> std::convertible_to<Color>;
    c.SetColor(k);
};
// The spelling of the engine's sprite renderers and UI graphics.
template <class C>
concept HasColorProperty = requires(C& c, Color k) {
    { c.Color() } -> std::convertible_to<Color>;
    c.SetColor(k);
};
template <class C>
concept HasColorField = requires(C& c) {
    { c.color } -> std::convertible_to<Color>;
    c.color = Color{};
};
}  // namespace detail

// Anything with a colour (Color/SetColor, GetColor/SetColor or a public `color`) or an alpha
// (GetAlpha/SetAlpha or a public `alpha`): sprite renderers, UI graphics, canvas renderers,
// canvas groups.
template <class C>
concept ColorTarget = detail::HasColorProperty<C> || detail::HasColorAccessors<C> || detail::HasColorField<C>;
template <class C>
concept AlphaTarget = detail::HasAlphaAccessors<C> || detail::HasAlphaField<C> || ColorTarget<C>;

// Making tweens. Every tween runs on game time unless SetUpdate(true), eases with OutQuad unless
// SetEase, counts its time from the frame it is made in, and is dropped silently when its
// target is destroyed. The helpers below target the
// transform or component they animate; Kill(target) ends them.
//
//   Tween::Scale(transform, 1.05f, 0.1f).SetEase(Ease::OutQuad).OnComplete([&] { ... });
class Tween {
public:
    // A value read through getter and written through setter, from its value when the tween
    // starts to end. Without a target the tween lives until it ends or is killed, so a setter
    // that reaches an object should come with SetTarget (or use the overload with a target).
    template <TweenValue T, class Getter, class Setter>
    static Tweener<T> To(Getter&& getter, Setter&& setter, T end, float duration) {
        return Make<T>(nullptr, std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration);
    }
    template <TweenValue T, class Getter, class Setter>
    static Tweener<T> To(const Object& target, Getter&& getter, Setter&& setter, T end, float duration) {
        return Make<T>(&target, std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration);
    }

    static Tweener<Vector3> Scale(Transform& transform, Vector3 end, float duration);
    // All three axes to the same value.
    static Tweener<Vector3> Scale(Transform& transform, float end, float duration);
    static Tweener<Vector3> LocalMove(Transform& transform, Vector3 end, float duration);
    static Tweener<float> LocalMoveX(Transform& transform, float end, float duration);
    static Tweener<float> LocalMoveY(Transform& transform, float end, float duration);
    // World position.
    static Tweener<Vector3> Move(Transform& transform, Vector3 end, float duration);
    // z rotation in degrees, interpolated as a number (a turn of 720 spins twice).
    static Tweener<float> Rotate(Transform& transform, float endDegrees, float duration);
    static Tweener<float> LocalRotate(Transform& transform, float endDegrees, float duration);

    // The alpha of anything that has one (see AlphaTarget); a colour's other channels stay.
    template <AlphaTarget C>
    static Tweener<float> Fade(C& target, float endAlpha, float duration) {
        return Make<float>(TargetOf(target), [&target] { return ReadAlpha(target); },
                           [&target](float a) { WriteAlpha(target, a); }, endAlpha, duration);
    }
    static Tweener<float> Fade(const Object& target, std::function<float()> getAlpha,
                               std::function<void(float)> setAlpha, float endAlpha, float duration);
    template <ColorTarget C>
    static Tweener<Color> ColorTo(C& target, Color end, float duration) {
        return Make<Color>(TargetOf(target), [&target] { return ReadColor(target); },
                           [&target](Color c) { WriteColor(target, c); }, end, duration);
    }

    // Each returns how many tweens it ended; with complete they jump to their end values and
    // run their completion callbacks first.
    static int Kill(const Object& target, bool complete = false);
    // Tweens of this game object and of any of its components (its transform included).
    static int KillOn(const GameObject& object, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object& target);
    static int ActiveCount();

private:
    static TweenRef Start(std::unique_ptr<TweenCore> tween, float duration, const Object* target);

    template <TweenValue T, class Getter, class Setter>
    static Tweener<T> Make(const Object* target, Getter&& getter, Setter&& setter, T end, float duration) {
        auto tween = std::make_unique<ValueTween<T>>(std::function<T()>(std::forward<Getter>(getter)),
                                                     std::function<void(T)>(std::forward<Setter>(setter)), end);
        return Tweener<T>(Start(std::move(tween), duration, target));
    }

    template <class C>
    static const Object* TargetOf(C& target) {
        if constexpr (std::is_base_of_v<Object, C>) return &target;
        else return nullptr;
    }
    template <class C>
    static Color ReadColor(C& c) {
        if constexpr (detail::HasColorProperty<C>) return c.Color();
        else if constexpr (detail::HasColorAccessors<C>) return c.GetColor();
        else return c.color;
    }
    template <class C>
    static void WriteColor(C& c, Color value) {
        if constexpr (detail::HasColorProperty<C> || detail::HasColorAccessors<C>) c.SetColor(value);
        else c.color = value;
    }
    template <class C>
    static float ReadAlpha(C& c) {
        if constexpr (detail::HasAlphaAccessors<C>) return c.GetAlpha();
        else if constexpr (detail::HasAlphaField<C>) return c.alpha;
        else return ReadColor(c).a;
    }
    template <class C>
    static void WriteAlpha(C& c, float a) {
        if constexpr (detail::HasAlphaAccessors<C>) c.SetAlpha(a);
        else if constexpr (detail::HasAlphaField<C>) c.alpha = a;
        else WriteColor(c, ReadColor(c).WithAlpha(a));
    }
};

}  // namespace Engine
