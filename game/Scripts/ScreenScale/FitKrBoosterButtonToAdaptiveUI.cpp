/*
 * Fits the booster icons into a rectangle that the header lends through HeaderKindralLogoPlace.
 * The bounds event, heard only while the component is enabled, swaps the scene's area for that
 * rectangle when one is present and then fits; the key press fits again with whichever area was
 * stored last.
 */
#include "game/Scripts/ScreenScale/FitKrBoosterButtonToAdaptiveUI.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/ScreenScale/HeaderKindralLogoPlace.h"

namespace Ricolith {

void FitKrBoosterButtonToAdaptiveUI::OnEnable() {
    if (_gameBoundsReady)
        gameBoundsReady_ =
            _gameBoundsReady->Connect(Engine::Action::Bind<&FitKrBoosterButtonToAdaptiveUI::OnGameBoundsReady>(this));
}

void FitKrBoosterButtonToAdaptiveUI::OnDisable() { gameBoundsReady_.Disconnect(); }

void FitKrBoosterButtonToAdaptiveUI::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Alpha1)) FitIconGroupByScale();
}

void FitKrBoosterButtonToAdaptiveUI::OnGameBoundsReady() {
    if (HeaderKindralLogoPlace::instance) _headerKrBoosterArea = HeaderKindralLogoPlace::instance->Rect();
    FitIconGroupByScale();
}

void FitKrBoosterButtonToAdaptiveUI::FitIconGroupByScale() {
    Engine::RectTransform* group = _krBoosterIconGroupRoot;
    Engine::RectTransform* area = _headerKrBoosterArea;
    if (!group || !area) return;
    const Engine::Rect g = group->GetRect();
    if (g.width == 0.0f || g.height == 0.0f) return;
    const Engine::Rect a = area->GetRect();
    // The smaller ratio keeps both sides inside the area: a 200 × 100 group in a 100 × 80 area
    // gets min(0.5, 0.8) = 0.5.
    const float s = std::min(a.width / g.width, a.height / g.height);
    group->SetLocalScale({s, s, 1.0f});
    // The area's rect is in its own space, so the centre goes through world space into the space
    // of the group's parent.
    const Engine::Vector3 centre = area->TransformPoint({a.x + a.width * 0.5f, a.y + a.height * 0.5f, 0.0f});
    Engine::Transform* parent = group->Parent();
    group->SetLocalPosition(parent ? parent->InverseTransformPoint(centre) : centre);
}

}  // namespace Ricolith
