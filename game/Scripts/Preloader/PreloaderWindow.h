#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "sdk/Runtime/Variables/FloatVariable.h"
#include "sdk/Runtime/Variables/StringVariable.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Ricolith {

// The loading screen: a progress bar and a status label following the boot sequence's two
// value assets while enabled. The bar moves from the first change of the progress on.
class PreloaderWindow final : public Engine::Component {
public:
    void OnLoadingProgressed(float progressLevel);
    void OnLoadingProgressInformationUpdated(std::optional<std::string> newInformation);

    // Scene data.
    Engine::Slider* loadingProgressSlider = nullptr;
    Engine::Text* loadingProgressLabel = nullptr;
    MorvaneSDK::Variables::FloatVariable* loadingProgress = nullptr;
    MorvaneSDK::Variables::StringVariable* loadingProgressInformation = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::ScopedConnection> subscriptions_;
};

}  // namespace Ricolith
