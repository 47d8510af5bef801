/*
 * Combines five game flags into one pause for the coin booster's automatic popup and decides when
 * the logo may show. A change in any flag runs ValidateState, which recomputes the pause and
 * passes it on only when it differs from isPopupPaused. gamePaused has a second listener that,
 * like the game start and end events, feeds isGamePaused. The bindings added in OnEnable are the
 * ones OnDisable must remove.
 */
#include "game/Scripts/KindMetaBoosterHolder.h"

#include "rewards/CoinBooster/KR_CoinBooster.h"
#include "rewards/Logo/KR_LogoButton.h"

namespace {

using Kindral::KR_CoinBooster;
using Kindral::KRLogo::KR_LogoButton;

// An unassigned variable counts as off.
bool IsOn(const Ricolith::BoolVariable* variable) { return variable && variable->Value(); }

void PauseBooster(bool pause) {
    if (KR_CoinBooster* booster = KR_CoinBooster::InstanceSafe()) booster->PauseAutoPopUp(pause);
}

}  // namespace

void KindMetaBoosterHolder::OnEnable() {
    // Hands the booster the stored value first, because the check at the end of this method stays
    // silent when nothing has changed.
    PauseBooster(isPopupPaused);
    if (KR_LogoButton* logo = KR_LogoButton::InstanceSafe())
        logo->SubscribeOpenCondition(KR_LogoButton::Condition::Bind<&KindMetaBoosterHolder::IsIconVisible>(this));
    const Engine::Action validate = Engine::Action::Bind<&KindMetaBoosterHolder::ValidateState>(this);
    for (Ricolith::BoolVariable* variable : {isMainMenuActive, isOneMoreChanceActive, isTutorialActive, isAiming, gamePaused})
        if (variable) variable->AddListener(validate);
    if (gamePaused) gamePaused->AddListener(Engine::Action::Bind<&KindMetaBoosterHolder::OnGamePaused>(this));
    if (_gameOverEvent) _gameOverEvent->AddListener(Engine::Action::Bind<&KindMetaBoosterHolder::OnGameEnded>(this));
    if (_gameStartedEvent) _gameStartedEvent->AddListener(Engine::Action::Bind<&KindMetaBoosterHolder::OnGameStarted>(this));
    ValidatePopupPauseState();
}

void KindMetaBoosterHolder::OnDisable() {
    // The logo can be destroyed before this object is disabled, so that is checked before
    // Instance() is used.
    if (!KR_LogoButton::IsDestroyed())
        KR_LogoButton::Instance()->UnsubscribeOpenCondition(
            KR_LogoButton::Condition::Bind<&KindMetaBoosterHolder::IsIconVisible>(this));
    const Engine::Action validate = Engine::Action::Bind<&KindMetaBoosterHolder::ValidateState>(this);
    if (gamePaused) {
        gamePaused->RemoveListener(Engine::Action::Bind<&KindMetaBoosterHolder::OnGamePaused>(this));
        gamePaused->RemoveListener(validate);
    }
    for (Ricolith::BoolVariable* variable : {isAiming, isOneMoreChanceActive, isTutorialActive, isMainMenuActive})
        if (variable) variable->RemoveListener(validate);
    if (_gameOverEvent) _gameOverEvent->RemoveListener(Engine::Action::Bind<&KindMetaBoosterHolder::OnGameEnded>(this));
    if (_gameStartedEvent)
        _gameStartedEvent->RemoveListener(Engine::Action::Bind<&KindMetaBoosterHolder::OnGameStarted>(this));
}

void KindMetaBoosterHolder::ValidatePopupPauseState() {
    // One flag is enough to pause. If the main menu closes while the tutorial flag is on, the
    // result stays true and the booster is not called.
    const bool paused = IsOn(isMainMenuActive) || IsOn(isOneMoreChanceActive) || IsOn(isTutorialActive) ||
                        IsOn(isAiming) || IsOn(gamePaused);
    if (paused == isPopupPaused) return;
    isPopupPaused = paused;
    PauseBooster(paused);
}

// A pause or the one-more-chance screen hides the logo before the menu is considered. With the
// feature on but no booster running, the logo is hidden in the menu and shown during play. Aiming
// and the tutorial hold back the popup but not the logo.
bool KindMetaBoosterHolder::IsIconVisible() const {
    const KR_CoinBooster* booster = KR_CoinBooster::InstanceSafe();
    if (!booster || !booster->IsFeatureOn()) return false;
    if (IsOn(gamePaused) || IsOn(isOneMoreChanceActive)) return false;
    if (IsOn(isMainMenuActive)) return booster->IsBoosterActive();
    return true;
}

void KindMetaBoosterHolder::OnGamePaused() { isGamePaused.Invoke(IsOn(gamePaused)); }
void KindMetaBoosterHolder::OnGameEnded() { isGamePaused.Invoke(true); }
void KindMetaBoosterHolder::OnGameStarted() { isGamePaused.Invoke(false); }
