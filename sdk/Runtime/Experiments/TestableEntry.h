#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace MorvaneSDK::Experiments {

// One experiment style and the scene object that shows it.
struct TestableEntry {
    std::string styleName;
    Engine::Handle<Engine::GameObject> target;

    const std::string& Style() const { return styleName; }
    Engine::GameObject* Target() const { return target.Get(); }
};

}  // namespace MorvaneSDK::Experiments
