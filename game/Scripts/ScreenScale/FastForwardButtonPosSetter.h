#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Ricolith {

// Places a button in the strip between the top of the ad banner and a bottom anchor in the
// world, pos of the way up (0 at the banner, 1 at the anchor), and makes it as high as the
// strip allows there less 20. Once per component, four frames after it is first enabled.
class FastForwardButtonPosSetter final : public Engine::Component {
public:
    struct Placement {
        float y = 0.0f;
        float height = 0.0f;
    };
    // Canvas units: bannerTop and bottomY measured up from the canvas's bottom edge.
    static Placement Compute(float bannerTop, float bottomY, float pos);

    void Set();

    // Scene data.
    float pos = 0.75f;
    Engine::Transform* posBottom = nullptr;
    Engine::Camera* m_Camera = nullptr;
    Engine::RectTransform* _rect = nullptr;
    Engine::RectTransform* _rectScaler = nullptr;
    bool isSet = false;

protected:
    void OnEnable() override;

private:
    Engine::Routine SetLater();
};

}  // namespace Ricolith
