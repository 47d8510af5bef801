#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "kit/OvUtils/Time/TimeSpan.h"

namespace Engine {
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace Engine

namespace OvKit {

// Shared helpers of the kit: 2D geometry on transforms and bodies, a delayed activation, a short
// time text, colour inversion, safe callbacks and number shortening.
class Extensions {
public:
    static void SafeInvoke(const std::function<void()>& e) {
        if (e) e();
    }
    template <class T>
    static void SafeInvoke(const std::function<void(T)>& e, T val) {
        if (e) e(std::move(val));
    }

    // Copies thisObj into objectTo when thisObj's run-time type is exactly T.
    template <class T, class Base>
    static void CopyConvertedTo(const Base& thisObj, T& objectTo) {
        if (typeid(thisObj) == typeid(T)) {
            objectTo = static_cast<const T&>(thisObj);
            return;
        }
        Engine::Log::Error("Settings type is invalid! (Need {})", Engine::TypeNameOf<T>());
    }

    // Counter-clockwise by the angle.
    static Engine::Vector2 Rotate(Engine::Vector2 v, float degrees);
    // Degrees from the positive x axis, -180 to 180, of the direction to the point; 0 when the
    // point is within 0.00001 of the transform.
    static float LookAt2D_Angle(const Engine::Transform& t, Engine::Vector3 lookAt);
    // The z angle, 0 to 360, of the look rotation toward the target with the body's up as up.
    static float LookAt2D_Angle(const Engine::Rigidbody2D& rb, const Engine::Transform& lookAt);
    // Turns the transform by at most rotSpeed degrees toward pointing its up axis at the target.
    static void LookAt2D(Engine::Transform& transform, const Engine::Transform& lookAt, float rotSpeed);
    // Sets the body's rotation to the direction's angle toward the target.
    static void LookAt2D(Engine::Rigidbody2D& rb, const Engine::Transform& lookAt);
    // The z part of the look rotation toward the point with the forward axis as up.
    static void LookRotation2D(Engine::Transform& transform, const Engine::Transform& lookAt);
    // Degrees between the transform's rotation and the look rotation toward the target on the
    // horizontal x-z plane; 0 when nearly equal.
    static float AngleToLookAt(const Engine::Transform& t, const Engine::Transform& lookAt);
    static void Translate(Engine::Rigidbody2D& rb, Engine::Vector2 move);
    // After delay seconds of game time; nothing when the object is gone by then.
    static void SetActive(Engine::GameObject& go, bool state, float delay);

    // "h:m:s" without leading zeros, hours only when above 0, minutes unless both are 0; days ignored.
    static std::string ToStringFormatted(TimeSpan ts);
    static Engine::Color Inverted(Engine::Color c);
    static Engine::Color InvertedBW(Engine::Color c);

    // 1500 as "1.5K": groups of a thousand with SI-like suffixes.
    static std::string ToStringShorten(double value) { return _Shorten(value); }
    static std::string ToStringShorten(long double value) { return _Shorten(static_cast<double>(value)); }
    static std::string ToStringShorten(int value) { return _Shorten(static_cast<double>(value)); }
    static std::string _Shorten(double value);
    static std::string ShortenSuffix(int groups);

    // value rounded half away from zero to `decimals` places, with trailing zeros (and then the
    // point) dropped and no leading "0" before the point: custom formats "#", "#.#", "#.##".
    static std::string FormatOptionalDigits(double value, int decimals);
};

}  // namespace OvKit
