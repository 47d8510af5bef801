/*
 * Keeps a coin label equal to an integer variable, listening to it while the view is enabled.
 */
#include "game/Scripts/GUIScripts/InGame/SpecialPointsView.h"

#include <string>

#include "engine/ui/Text.h"

namespace Ricolith {

void SpecialPointsView::OnEnable() {
    if (!_onSpecialPointsChanged) return;
    _onSpecialPointsChanged->AddListener(IntVariable::Callback::Bind<&SpecialPointsView::UpdateSpecialPoints>(this));
    // The value may have changed while the view was disabled and not listening, so the label is
    // refreshed at once.
    UpdateSpecialPoints(_onSpecialPointsChanged->Value());
}

void SpecialPointsView::OnDisable() {
    if (_onSpecialPointsChanged)
        _onSpecialPointsChanged->RemoveListener(IntVariable::Callback::Bind<&SpecialPointsView::UpdateSpecialPoints>(this));
}

void SpecialPointsView::UpdateSpecialPoints(int newSpecialPoints) {
    if (_coinLabel) _coinLabel->SetText(std::to_string(newSpecialPoints));
}

}  // namespace Ricolith
