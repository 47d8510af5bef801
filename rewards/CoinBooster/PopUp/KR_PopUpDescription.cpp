/*
 * Fills the offer's text with the booster's length each time the text's object is enabled while
 * the feature is on.
 */
#include "rewards/CoinBooster/PopUp/KR_PopUpDescription.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "rewards/CoinBooster/KR_CoinBooster.h"

namespace Kindral {

void KR_PopUpDescription::OnEnable() {
    const KR_CoinBooster* booster = KR_CoinBooster::InstanceSafe();
    if (!booster || !booster->IsFeatureOn()) return;
    // Integer division: 150 s shows as 2 minutes, and anything under 60 s as 0.
    SetDescription(booster->CoinBoosterFeatureFlag()->BoosterDuration() / 60);
}

void KR_PopUpDescription::SetDescription(int minutes) {
    if (!_descriptionText) return;
    // The format is scene data and is parsed only at run time, so a malformed one throws here; the
    // raw text is then shown instead.
    try {
        _descriptionText->SetText(fmt::format(fmt::runtime(_descriptionFormat), minutes));
    } catch (const fmt::format_error& e) {
        Engine::Log::Warning("KR_PopUpDescription: the format \"{}\" cannot be filled: {}", _descriptionFormat, e.what());
        _descriptionText->SetText(_descriptionFormat);
    }
}

}  // namespace Kindral
