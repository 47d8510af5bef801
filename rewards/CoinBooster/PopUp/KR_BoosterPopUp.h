#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Kindral::Animations {
class KR_UiAnim_PopUp;
}

namespace Kindral {

class KR_CoinBooster;
class KR_Ui_BlockAnimation;

// The booster offer: a panel that opens by itself once per run after BoosterPopUpTime seconds of
// eligible play (unscaled time, counted only while not paused, with a rewarded video loaded, no
// interstitial on screen and the offer's own video not pending), or when the player taps the
// platform logo. Confirm plays a rewarded video ("kindMetaBooster") and, when it is watched,
// grants a booster; deny shows 2 s of game time after the opening. The early-interstitial timer
// is held from each opening until 5 s of game time after its close.
//
// Keep the component off the panel root: its routines end when its own object goes inactive.
class KR_BoosterPopUp final : public Engine::Component {
public:
    static constexpr const char* Placement = "kindMetaBooster";
    static constexpr float DenyDelaySeconds = 2.0f;
    static constexpr float EarlyIntersHoldSeconds = 5.0f;
    static constexpr float ConfirmationSeconds = 2.0f;
    // Seconds of unscaled time after which a rewarded request that got no answer no longer
    // counts as showing: the ads facade drops a request that follows another within 0.5 s
    // without answering, and the flag would otherwise keep the logo closed for the run.
    static constexpr float ShowingAdsAnswerLimit = 120.0f;

    bool IsPopUpActive() const;
    void SetPopUpActive(bool active);
    bool IsDenyButtonActive() const;
    void SetDenyButtonActive(bool active);
    float FirstTimeInterval() const;
    float BoosterDuration() const;
    float TimeUnpausedSinceActivation() const { return _timeUnpausedSinceActivation; }

    void ShowPopUp();
    bool SetPause(bool pause) {
        IsPaused = pause;
        return pause;
    }
    void OnConfirmClicked();
    void OnDenyClicked() { ClosePopUp(); }
    void ShowRewardedAds();
    void ClosePopUp();

    // Scene data.
    KR_CoinBooster* _coins = nullptr;
    KR_Ui_BlockAnimation* _confirmAnimation = nullptr;
    Engine::GameObject* _popupRoot = nullptr;
    Engine::Button* _popupConfirm = nullptr;
    Engine::Button* _popupDeny = nullptr;
    Animations::KR_UiAnim_PopUp* _anim = nullptr;

    bool IsShowingAds = false;
    bool IsPaused = false;
    bool IsPopUpShwon = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnRewardVideoWatched(bool rewarded, int request);
    Engine::Routine ShowDenyLater();
    Engine::Routine ReleaseEarlyInterstitialTimer();

    float _timeUnpausedSinceActivation = 0.0f;
    // Unscaled time of the pending rewarded request, and which request it is.
    double showingAdsSince_ = 0.0;
    int rewardedRequest_ = 0;
    Engine::RoutineHandle denyRoutine_;
    Engine::RoutineHandle releaseRoutine_;
};

}  // namespace Kindral
