#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "kit/AdNetworksManager/AdsLoadingPopup/LoadingScreenPopupSettings.h"
#include "kit/OvUtils/Singleton/SingletonMono.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace OvKit::AdNetworks {

class IAdUnit;

// The ad-break popup shown before an interstitial: a countdown (unscaled time, so it runs while
// the game clock is stopped), then a wait of up to TIME_TO_SHOW seconds for the unit to be loaded,
// then a black screen and onShow; onFail when no ad loaded in time. Exactly one of the two runs
// for every accepted Show: a hide (by time or by a resume) before the ad came runs onFail. The
// popup hides itself
// max(timeToShow, TIME_TO_SHOW) + 0.2 s after it appeared, and when the application resumes (the
// full-screen ad giving control back). With the global settings' isTimeStop it stops the game
// clock while up and gives back the scale it found.
class LoadingScreenPopup final : public SingletonMono<LoadingScreenPopup> {
public:
    // Seconds: the longest wait for a loaded ad, and the shortest time before the popup hides.
    static constexpr float TIME_TO_SHOW = 4.0f;

    // The popup, made from its template ("LoadingScreenPopup/LoadingScreenPopup") on first use.
    static LoadingScreenPopup* Find();
    // The units' way in: the popup's Show with both answers dropped once `alive` has expired (the
    // unit is gone); without a popup, onShow at once.
    static void ShowBefore(IAdUnit* unit, const std::weak_ptr<bool>& alive, std::function<void()> onShow,
                           std::function<void()> onFail, LoadingScreenPopupSettings* timings);

    // unit and timings are read until the popup hides (both must outlive that); timings null: a
    // countdown of 0.001 s, the global timings for the rest.
    void Show(IAdUnit* unit, std::function<void()> onShow, std::function<void()> onFail,
              LoadingScreenPopupSettings* timings);

    LoadingScreenPopupSettings& Timings();
    int StartingCount() { return Timings().startingCount.Value(); }
    // The popup is up.
    bool State() const;
    void SetState(bool state);
    // Unscaled seconds since the popup appeared.
    double TimeSinceShowed() const;
    bool IsAdsBreak = false;

    // The template's parts; any may be null (then there is nothing of it to show).
    void SetViews(Engine::GameObject* panel, Engine::GameObject* panelBlack, Engine::GameObject* counterPanel,
                  Engine::Text* textCountdown);
    Engine::GameObject* Panel() const { return _panel.Get(); }
    Engine::GameObject* PanelBlack() const { return _panelBlack.Get(); }
    // The number on screen; "" without a text.
    std::string CountdownText() const;

protected:
    void Update() override;
    void OnApplicationPause(bool pause) override;

private:
    static Engine::Routine ShowRoutine(LoadingScreenPopup* self, double countdown, int count);
    void _Hide();
    void SetCount(int n);
    static void Log(const std::string& message);

    Engine::Handle<Engine::GameObject> _panel;
    Engine::Handle<Engine::GameObject> _panelBlack;
    Engine::Handle<Engine::GameObject> _counterPanel;
    Engine::Handle<Engine::Text> _textCountdown;
    bool _isAlreadyShowing = false;
    float _timer = 0.0f;
    double _timeEnabled = 0.0;
    float _defaultTimeScale = 1.0f;
    // The popup stopped the game clock and owes it its scale back.
    bool stoppedClock_ = false;
    IAdUnit* _adUnit = nullptr;
    std::function<void()> _actionOnShow;
    std::function<void()> _actionOnFail;
    LoadingScreenPopupSettings* _timingsCurrent = nullptr;
    Engine::RoutineHandle routine_;
};

}  // namespace OvKit::AdNetworks
