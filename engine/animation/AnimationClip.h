#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"

namespace Engine {

class GameObject;

enum class WrapMode {
    Once,  // plays to the end and holds the last values
    Loop,
};

// Property curves over time, made in code and shared by every animator that plays it. Each
// curve writes through a setter to the animated object or to a child found by path.
class AnimationClip {
public:
    // Writes one sampled value to the object the curve is bound to.
    using Setter = std::function<void(GameObject& object, float value)>;

    explicit AnimationClip(std::string name, WrapMode wrap = WrapMode::Once);

    // path: "" for the animated object itself, else "child" or "child/grandchild" below it.
    AnimationClip& AddCurve(std::string path, AnimationCurve curve, Setter setter);
    // Seconds; without it the clip lasts until the last key of its curves.
    AnimationClip& SetLength(float seconds);
    AnimationClip& SetWrap(WrapMode wrap);

    const std::string& Name() const { return name_; }
    float Length() const;
    WrapMode Wrap() const { return wrap_; }
    bool IsLooping() const { return wrap_ == WrapMode::Loop; }

    // Writes every curve at the time in seconds: wrapped into the clip when it loops, held at
    // the ends otherwise. Curves whose path finds no object are skipped.
    void Sample(GameObject& root, float time) const;

private:
    struct Binding {
        std::string path;
        AnimationCurve curve;
        Setter setter;
    };

    std::string name_;
    WrapMode wrap_;
    float length_ = -1.0f;  // <0: from the curves
    std::vector<Binding> bindings_;
};

}  // namespace Engine
