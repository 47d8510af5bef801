#pragma once

#include "engine/core/Component.h"

namespace Engine {
struct ReflectedType;
}

namespace Ricolith::Scripts::QuorvexAPI {

// The back button to the host application, reached by reflection through its type
// "Quorvex.Scripts.QuorvexBackButton"; without that type the button does nothing.
class BackToQuorvexButton final : public Engine::Component {
public:
    static constexpr const char* HostTypeName = "Quorvex.Scripts.QuorvexBackButton";

    void OnClick();
    void StopAnimation();
    static int globalClicksCount();
    static int clicksToStopAnimation();

protected:
    void Awake() override;
    void Update() override;

private:
    static const Engine::ReflectedType* quorvexBackButton();
};

}  // namespace Ricolith::Scripts::QuorvexAPI
