/*
 * Shows the coin total by writing the variable's value to the label on enable and again on each
 * change until disable drops the connection.
 */
#include "game/Scripts/GUIScripts/InGame/CoinCounterView.h"

#include <string>

#include "engine/ui/Text.h"

namespace Ricolith {

void SpecialPointsView::OnEnable() {
    if (!_onSpecialPointsChanged) return;
    pointsChanges_ =
        _onSpecialPointsChanged->Connect(IntVariable::Callback::Bind<&SpecialPointsView::UpdateSpecialPoints>(this));
    // Writes the current total at once, since it may have changed while the view was disconnected.
    UpdateSpecialPoints(_onSpecialPointsChanged->Value());
}

void SpecialPointsView::OnDisable() { pointsChanges_.Disconnect(); }

void SpecialPointsView::UpdateSpecialPoints(int newSpecialPoints) {
    if (_coinLabel) _coinLabel->SetText(std::to_string(newSpecialPoints));
}

}  // namespace Ricolith
