/*
 * Shows the boot progress by copying two shared variables into a slider and a label whenever they
 * change. The connections made on enable live in subscriptions_, and disabling clears that list,
 * so a later enable does not connect twice.
 */
#include "game/Scripts/Preloader/PreloaderWindow.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Ricolith {

using MorvaneSDK::Variables::FloatVariable;
using MorvaneSDK::Variables::StringVariable;

void PreloaderWindow::OnEnable() {
    if (loadingProgressSlider) {
        loadingProgressSlider->SetMinValue(0.0f);
        loadingProgressSlider->SetMaxValue(1.0f);
    }
    // The text may have been set before this window was enabled, so the current one is shown at
    // once.
    if (loadingProgressInformation) OnLoadingProgressInformationUpdated(loadingProgressInformation->Value());
    if (loadingProgress)
        subscriptions_.push_back(
            loadingProgress->Connect(FloatVariable::Callback::Bind<&PreloaderWindow::OnLoadingProgressed>(this)));
    if (loadingProgressInformation)
        subscriptions_.push_back(loadingProgressInformation->Connect(
            StringVariable::Callback::Bind<&PreloaderWindow::OnLoadingProgressInformationUpdated>(this)));
}

void PreloaderWindow::OnDisable() { subscriptions_.clear(); }

void PreloaderWindow::OnLoadingProgressed(float progressLevel) {
    if (loadingProgressSlider) loadingProgressSlider->SetValue(std::clamp(progressLevel, 0.0f, 1.0f));
}

// An absent value clears the label instead of leaving the previous text.
void PreloaderWindow::OnLoadingProgressInformationUpdated(std::optional<std::string> newInformation) {
    if (loadingProgressLabel) loadingProgressLabel->SetText(newInformation.value_or(""));
}

}  // namespace Ricolith
