#pragma once

#include <string>

#include "engine/core/Component.h"

namespace MorvaneSDK::Analytics {

// Reports a click on a control: Do, bound to a button or an animation in a scene, sends the
// tracker's UIClick with uiName.
class ActionTrackUIClick final : public Engine::Component {
public:
    // Scene data.
    std::string uiName;

    void Do();
};

}  // namespace MorvaneSDK::Analytics
