#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Vector3.h"
#include "rewards/Base/KR_Singleton.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Kindral::Animations {
class KR_UiAnim_PopUp;
}

namespace Kindral::KRLogo {

class KR_LogoAnimations;
class KR_UI_LogoText;

// The platform logo on the game's screens. It knows nothing of boosters: others subscribe open
// conditions and click actions. Each frame it opens (pop animation) when every condition holds,
// asked in subscription order and stopping at the first false one, and closes otherwise; with no
// condition it follows _openByDefault. A tap runs the click actions in subscription order.
// Conditions and actions are held once each, compared by target and method.
class KR_LogoButton final : public Utils::KR_Singleton<KR_LogoButton> {
public:
    using Condition = Engine::Delegate<bool()>;
    // World units the main view sits below its anchor.
    static constexpr float PlaceOffsetY = 20.0f;

    KR_LogoAnimations* PulseAnimations() const { return _pulseAnimations; }
    KR_UI_LogoText* LogoText() const { return _logoText; }
    bool IsShown() const;
    Engine::Vector3 MainViewPosition() const;

    bool WantsToOpen() const;
    void Open();
    void Close();
    void OnClick();

    void SubscribeOpenCondition(const Condition& condition);
    void UnsubscribeOpenCondition(const Condition& condition);
    void SubscribeOnClick(const Engine::Action& action);
    void UnsubscribeOnClick(const Engine::Action& action);
    std::size_t OpenConditionCount() const { return _openConditions.size(); }
    std::size_t OnClickCount() const { return _onClick.size(); }

    // The main view's world position := the anchor's, PlaceOffsetY lower; with overrideHierarchy
    // the main view also becomes the anchor's child, keeping its world position.
    void PlaceAt(Engine::RectTransform* rectTransform, bool overrideHierarchy = false);

    // Scene data.
    KR_LogoAnimations* _pulseAnimations = nullptr;
    KR_UI_LogoText* _logoText = nullptr;
    Animations::KR_UiAnim_PopUp* _openerAnimation = nullptr;
    Engine::Button* _button = nullptr;
    Engine::RectTransform* _mainView = nullptr;
    bool _openByDefault = false;

protected:
    void InitSingleton() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Condition> _openConditions;
    std::vector<Engine::Action> _onClick;
};

}  // namespace Kindral::KRLogo
