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
    if (loadingProgressInformation) OnLoadingProgressInformationUpdated(loadingProgressInformation->Value());
    if (loadingProgress) loadingProgress->AddListener(FloatVariable::Callback::Bind<&PreloaderWindow::OnLoadingProgressed>(this));
    if (loadingProgressInformation)
        loadingProgressInformation->AddListener(
            StringVariable::Callback::Bind<&PreloaderWindow::OnLoadingProgressInformationUpdated>(this));
}

void PreloaderWindow::OnDisable() {
    if (loadingProgress)
        loadingProgress->RemoveListener(FloatVariable::Callback::Bind<&PreloaderWindow::OnLoadingProgressed>(this));
    if (loadingProgressInformation)
        loadingProgressInformation->RemoveListener(
            StringVariable::Callback::Bind<&PreloaderWindow::OnLoadingProgressInformationUpdated>(this));
}

void PreloaderWindow::OnLoadingProgressed(float progressLevel) {
    if (loadingProgressSlider) loadingProgressSlider->SetValue(std::clamp(progressLevel, 0.0f, 1.0f));
}

void PreloaderWindow::OnLoadingProgressInformationUpdated(std::optional<std::string> newInformation) {
    if (loadingProgressLabel) loadingProgressLabel->SetText(newInformation.value_or(""));
}

}  // namespace Ricolith
