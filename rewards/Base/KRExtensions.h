#pragma once

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Kindral::Utils {

struct KRExtensions {
    // Sets the object's own active flag only when it differs; returns the same object (null stays null).
    static Engine::GameObject* AssureEnable(Engine::GameObject* view, bool enabled);
    // The same for the object a component sits on.
    static Engine::Component* AssureEnable(Engine::Component* view, bool enabled);
    // seconds × 1000, truncated toward zero; NaN gives 0 and values beyond the int range its ends.
    static int ToMilliseconds(float seconds);
    static float ToSeconds(int milliseconds);
};

}  // namespace Kindral::Utils
