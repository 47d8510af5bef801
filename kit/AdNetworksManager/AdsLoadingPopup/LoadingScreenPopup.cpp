/*
 * Fills the time between asking for an ad and showing it: ShowBefore passes two callbacks to Show,
 * which stores them and starts ShowRoutine, and the routine counts down, polls the unit and
 * answers with one of them. Update and OnApplicationPause can end this early through _Hide, which
 * also answers a caller still waiting. _isAlreadyShowing stays set after either answer until _Hide
 * clears it, so a further Show gets its onFail until then. The countdown and both time limits use
 * unscaled time, because SetState may have stopped the game clock.
 */
#include "kit/AdNetworksManager/AdsLoadingPopup/LoadingScreenPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "kit/AdNetworksManager/AdUnits/IAdUnit.h"
#include "kit/AdNetworksManager/AdsLoadingPopup/LoadingScreenPopupTemplate.h"
#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit::AdNetworks {

namespace {
// Seconds beyond max(timeToShow, TIME_TO_SHOW) after which the popup hides itself.
constexpr double kHideMargin = 0.2;
// Countdown of a show without timings of its own.
constexpr double kNoTimingsCountdown = 0.001;
}  // namespace

LoadingScreenPopup* LoadingScreenPopup::Find() {
    // Registration comes first, so that instance() has a template to make the popup from.
    LoadingScreenPopupTemplate::EnsureRegistered();
    return instance();
}

void LoadingScreenPopup::ShowBefore(IAdUnit* unit, const std::weak_ptr<bool>& alive, std::function<void()> onShow,
                                    std::function<void()> onFail, LoadingScreenPopupSettings* timings) {
    LoadingScreenPopup* popup = Find();
    if (!popup) {
        Log("No ad-break popup: showing at once");
        if (onShow) onShow();
        return;
    }
    popup->Show(
        unit,
        [alive, onShow = std::move(onShow)] {
            // Expiry is tested when the answer runs, not when Show is called, because the unit may
            // go away during the countdown.
            if (!alive.expired() && onShow) onShow();
        },
        [alive, onFail = std::move(onFail)] {
            if (!alive.expired() && onFail) onFail();
        },
        timings);
}

void LoadingScreenPopup::SetViews(Engine::GameObject* panel, Engine::GameObject* panelBlack,
                                  Engine::GameObject* counterPanel, Engine::Text* textCountdown) {
    _panel = panel;
    _panelBlack = panelBlack;
    _counterPanel = counterPanel;
    _textCountdown = textCountdown;
}

LoadingScreenPopupSettings& LoadingScreenPopup::Timings() {
    return _timingsCurrent ? *_timingsCurrent : LoadingScreenPopupSettings::i();
}

bool LoadingScreenPopup::State() const {
    const Engine::GameObject* panel = _panel.Get();
    return panel && panel->ActiveSelf();
}

void LoadingScreenPopup::SetState(bool state) {
    if (Engine::GameObject* panel = _panel.Get()) panel->SetActive(state);
    if (state) {
        if (Engine::GameObject* black = _panelBlack.Get()) black->SetActive(false);
        // The flag keeps a second SetState(true) from saving the popup's own 0 as the scale to
        // give back. A scale of 1 found here is set to 0 and returns as 1 when the popup hides.
        if (LoadingScreenPopupSettings::i().isTimeStop && !stoppedClock_) {
            _defaultTimeScale = Engine::Time::TimeScale();
            Engine::Time::SetTimeScale(0.0f);
            stoppedClock_ = true;
        }
        _timeEnabled = Engine::Time::UnscaledTime();
    } else {
        if (Engine::GameObject* black = _panelBlack.Get()) black->SetActive(false);
        // Only a stop of our own is undone: a resume without a show leaves the game's clock alone.
        if (stoppedClock_) {
            Engine::Time::SetTimeScale(_defaultTimeScale);
            stoppedClock_ = false;
        }
    }
}

double LoadingScreenPopup::TimeSinceShowed() const { return Engine::Time::UnscaledTime() - _timeEnabled; }

std::string LoadingScreenPopup::CountdownText() const {
    const Engine::Text* text = _textCountdown.Get();
    return text ? text->GetText() : std::string();
}

void LoadingScreenPopup::SetCount(int n) {
    if (Engine::Text* text = _textCountdown.Get()) text->SetText(std::to_string(n));
}

void LoadingScreenPopup::Show(IAdUnit* unit, std::function<void()> onShow, std::function<void()> onFail,
                              LoadingScreenPopupSettings* timings) {
    if (_isAlreadyShowing) {
        Log("Ad-break: Already visible");
        if (onFail) onFail();
        return;
    }
    Log("Ad-break: Show popup");
    // Set before StartingCount(), which reads through Timings() and would otherwise take the count
    // from the global settings.
    _timingsCurrent = timings;
    _adUnit = unit;
    _actionOnShow = std::move(onShow);
    _actionOnFail = std::move(onFail);
    IsAdsBreak = timings != nullptr;
    const double countdown = timings ? static_cast<double>(timings->timeToShow.Value()) : kNoTimingsCountdown;
    // A negative count becomes 0, so the routine shows at least one number and its divisor count +
    // 1 is never below 1.
    const int count = std::max(0, StartingCount());
    if (routine_) StopRoutine(routine_);
    routine_ = StartRoutine(ShowRoutine(this, countdown, count));
}

Engine::Routine LoadingScreenPopup::ShowRoutine(LoadingScreenPopup* self, double countdown, int count) {
    // The countdown is split evenly over the numbers count to 0. With 3 s and a count of 2, each
    // of 2, 1 and 0 stays for 1 s; a negative countdown gives steps of 0 s.
    const double step = std::max(0.0, countdown) / (count + 1);
    self->SetCount(count + 1);
    self->SetState(true);
    self->_isAlreadyShowing = true;
    for (int n = count; n >= 0; --n) {
        self->SetCount(n);
        co_await Engine::WaitForSeconds{step, Engine::Clock::Unscaled};
    }
    co_await Engine::NextFrame{};
    self->_timer = 0.0f;
    while (self->_isAlreadyShowing && self->_timer < TIME_TO_SHOW) {
        self->_timer += Engine::Time::UnscaledDeltaTime();
        if (self->_adUnit && self->_adUnit->Status() == AdStatus::LOADED) {
            Log("Ad-break: Invoke Show Action!");
            // The black screen is switched on one frame before onShow runs, so it is already up
            // when the ad is asked to appear.
            if (Engine::GameObject* black = self->_panelBlack.Get()) black->SetActive(true);
            co_await Engine::NextFrame{};
            // The handle and both stored callbacks are cleared before the call. A hide from inside
            // onShow, or later, then finds no routine to stop and no failure left to report.
            self->routine_ = {};
            auto onShow = std::move(self->_actionOnShow);
            self->_actionOnShow = nullptr;
            self->_actionOnFail = nullptr;
            if (onShow) onShow();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
    self->routine_ = {};
    Log("Ad-break: Invoke FAIL Action!");
    auto onFail = std::move(self->_actionOnFail);
    self->_actionOnShow = nullptr;
    self->_actionOnFail = nullptr;
    if (onFail) onFail();
}

void LoadingScreenPopup::_Hide() {
    if (routine_) {
        StopRoutine(routine_);
        routine_ = {};
    }
    // A caller still waiting hears of the failure: it is answered exactly once, whatever hides
    // the popup before its ad came.
    std::function<void()> pendingFail = std::move(_actionOnFail);
    _adUnit = nullptr;
    _actionOnShow = nullptr;
    _actionOnFail = nullptr;
    _timingsCurrent = nullptr;
    _isAlreadyShowing = false;
    _timer = 5.0f;
    SetState(false);
    // Runs last, when the popup is already reset, so a Show made from inside this callback is not
    // refused as already visible.
    if (pendingFail) {
        Log("Ad-break: hidden before the ad came; Invoke FAIL Action!");
        pendingFail();
    }
}

void LoadingScreenPopup::Update() {
    if (!State()) return;
    // A timeToShow of 3 gives max(3, 4) + 0.2 = 4.2 s, and one of 6 gives 6.2 s. The time counts
    // from SetState(true), so it covers the countdown as well as the wait for the ad.
    const double limit = std::max(static_cast<double>(Timings().timeToShow.Value()), static_cast<double>(TIME_TO_SHOW)) + kHideMargin;
    if (TimeSinceShowed() > limit) _Hide();
}

void LoadingScreenPopup::OnApplicationPause(bool pause) {
    if (pause) return;
    _Hide();
    SetState(false);
}

void LoadingScreenPopup::Log(const std::string& message) { OvLogger::Log(message); }

}  // namespace OvKit::AdNetworks
