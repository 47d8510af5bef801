#pragma once

#include "engine/core/Component.h"

namespace Engine {
class RectTransform;
}

namespace Kindral::KRLogo {

// Pins the platform logo to an anchor of the current screen, every frame.
class KR_LogoPlacer final : public Engine::Component {
public:
    // Scene data.
    bool _overrideHierarchy = false;
    Engine::RectTransform* _position = nullptr;

protected:
    void Update() override;
};

}  // namespace Kindral::KRLogo
