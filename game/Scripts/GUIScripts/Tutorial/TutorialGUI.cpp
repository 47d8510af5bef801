/*
 * Ties the ad banner and the shared tutorial flag to the page being enabled. The okay button only
 * asks the manager to hide the page; restoring the flag and banner belongs to OnDisable, so other
 * ways of disabling the page restore them too.
 */
#include "game/Scripts/GUIScripts/Tutorial/TutorialGUI.h"

#include "game/Scripts/GUIScripts/Buttons/ButtonSubscription.h"
#include "game/Scripts/GUIScripts/GameAnalytics.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"

namespace Ricolith {

void TutorialGUI::OnEnable() {
    SubscribeClick<&TutorialGUI::OnOkayButtonClicked>(_okButton, this, true);
    if (auto* ads = AdNetworksManager::instance()) ads->HideBanner();
    if (isTutorialActive) isTutorialActive->Value(true);
    GameAnalytics::CustomEvent("TutorialHowToPlay");
}

void TutorialGUI::OnDisable() {
    SubscribeClick<&TutorialGUI::OnOkayButtonClicked>(_okButton, this, false);
    GameAnalytics::CustomEvent("TutorialHowToPlay");
    if (isTutorialActive) isTutorialActive->Value(false);
    // The lambda captures nothing, so it does not depend on this page still existing when it runs.
    AdNetworksManager::ExecuteWhenInitialized([] {
        if (auto* ads = AdNetworksManager::instance()) ads->ShowBanner("", "", false);
    });
}

void TutorialGUI::OnOkayButtonClicked() {
    if (uiManager) uiManager->Hide<TutorialGUI>();
}

}  // namespace Ricolith
