#pragma once

#include "game/Scripts/Events/FrameworkTypes.h"
#include "sdk/Runtime/Events/Responses/BoolResponseEvent.h"
#include "sdk/Runtime/Utils/SingletonMono.h"

// The game's side of the rewards platform's coin booster: it holds the booster offer's automatic
// opening back while the player is in the main menu, the tutorial, the one-more-chance screen, a
// pause or the middle of aiming, and adds the condition under which the platform logo may show:
// the feature is on, no pause, no one-more-chance screen, and in the main menu only while a
// booster runs. Its subscriptions exist while it is enabled.
class KindMetaBoosterHolder final : public MyCompany::MyPackage::SingletonMono<KindMetaBoosterHolder> {
public:
    void ValidateState() { ValidatePopupPauseState(); }
    void ValidatePopupPauseState();
    bool IsIconVisible() const;
    void OnGamePaused();
    void OnGameEnded();
    void OnGameStarted();

    // Scene data.
    Ricolith::BoolVariable* isMainMenuActive = nullptr;
    Ricolith::BoolVariable* isTutorialActive = nullptr;
    Ricolith::BoolVariable* isOneMoreChanceActive = nullptr;
    Ricolith::BoolVariable* isAiming = nullptr;
    Ricolith::BoolVariable* gamePaused = nullptr;
    Ricolith::GameEvent* _gameOverEvent = nullptr;
    Ricolith::GameEvent* _gameStartedEvent = nullptr;
    // Told whether the game stands (paused or ended); nothing in the game binds to it.
    MorvaneSDK::Events::Responses::BoolResponseEvent isGamePaused;

    // The pause last handed to the booster.
    bool isPopupPaused = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
