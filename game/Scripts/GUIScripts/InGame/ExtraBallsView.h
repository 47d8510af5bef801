#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine

namespace Ricolith {

class AdvertisementSettings;
class RewardedWaitComponent;

// The extra-balls button ("+3" for a rewarded video). The first change to full after each
// enable does not pop.
class ExtraBallsView final : public Engine::Component {
public:
    Engine::Button* Button() const { return _button; }
    AdvertisementSettings* AdsSettings() const { return _adsSettings; }
    bool IsTransparent() const { return isTransparent_; }

    void ToggleVisibility(bool isVisible);
    void ToggleTransparency(bool isTransparent);
    void UpdateLabel(const std::string& newText);
    void UpdateWaitComponentImmediate();
    void PlayScaleAnimation();

    // Scene data.
    Engine::Button* _button = nullptr;
    AdvertisementSettings* _adsSettings = nullptr;
    RewardedWaitComponent* _rewardedWaitComponent = nullptr;
    Engine::Text* _extraBallsCountLabel = nullptr;
    Engine::RectTransform* _rootTransform = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;

protected:
    void OnDisable() override { _skipInitializationAnimation = true; }

private:
    bool _skipInitializationAnimation = true;
    bool isTransparent_ = false;
};

}  // namespace Ricolith
