#pragma once

#include <string>

#include "engine/core/Component.h"

namespace MorvaneSDK::Actions {

class LoadSceneByName : public Engine::Component {
public:
    // Loads the scene of that name, replacing the loaded scenes (inside a frame, at its end).
    void Do(const std::string& sceneName);
};

}  // namespace MorvaneSDK::Actions
