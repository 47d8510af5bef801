/*
 * Opens and closes the no-internet popup from three triggers: startup, a failed status request and
 * failed score requests. Both request triggers must pass the user-identifier guards first; the
 * remote values then decide whether the popup appears. CheckInternet starts a separate coroutine
 * that pings, writes the outcome to isOnline and, once that is true, fades the popup out. Callers
 * reach the popup through Popup(), which may return null, so each use tests it.
 */
#include "kit/NoInternetPopup/NoInternetChecker.h"

#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/net/PingOperation.h"
#include "kit/NoInternetPopup/NoInternetCheckerSettings.h"
#include "kit/NoInternetPopup/NoInternetPopup.h"
#include "kit/NoInternetPopup/NoInternetPopupTemplate.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/OvNetworking/OvNetworking.h"
#include "kit/UserIdController/UserIdController.h"

namespace OvKit {
namespace {

class EnginePing final : public NoInternetChecker::PingProbe {
public:
    EnginePing(const std::string& host, std::chrono::milliseconds timeout) : operation_(host, timeout) {}
    bool IsDone() const override { return operation_.IsDone(); }
    double RoundTripMilliseconds() const override {
        // Converting to a double count keeps fractions: 400 microseconds become 0.4, not 0. The
        // retry loop needs this, because it takes a round trip of 0 as no answer.
        return std::chrono::duration<double, std::milli>(operation_.Result().roundTrip).count();
    }
    bool Unavailable() const override { return operation_.Result().unavailable; }

private:
    Engine::PingOperation operation_;
};

// Holds the replacement starter in a function-local static, built on first use. It begins empty,
// and an empty one makes StartPing use the engine's ping.
NoInternetChecker::PingStarter& Starter() {
    static NoInternetChecker::PingStarter starter;
    return starter;
}

std::unique_ptr<NoInternetChecker::PingProbe> StartPing(const std::string& host) {
    if (Starter()) return Starter()(host);
    // The timeout setting applies to the engine's ping alone; a replacement starter receives just
    // the host. Zero or a negative setting falls back to 2000 ms.
    const int timeout = NoInternetCheckerSettings::i().pingTimeoutMilliseconds;
    return std::make_unique<EnginePing>(host, std::chrono::milliseconds(timeout > 0 ? timeout : 2000));
}

}  // namespace

void NoInternetChecker::SetPingStarter(PingStarter starter) { Starter() = std::move(starter); }

// false and 0 are the values that keep both popups off: Show hides the popup instead, and failed
// score requests take the disabled branch.
NoInternetChecker::NoInternetChecker() : _showOnStart(REMOTE_SHOW_ON_START, false), _showFrequency(REMOTE_SHOW_FREQUENCY, 0) {}

void NoInternetChecker::Start() {
    SingletonMonoless::Start();
    // Registration comes before Load, so the template is already known when the popup is looked
    // up.
    NoInternetPopupTemplate::EnsureRegistered();
    _noInternetPanel = NoInternetPopup::Load();
    if (OvNetworking::isInternetConnectionAvailable()) {
        if (NoInternetPopup* popup = Popup()) popup->Hide(true);
        return;
    }
    // The popup waits two seconds of game time. Show then goes by the remote switch and does not
    // ask for the connection again.
    Coroutines::ActionDelayed([this] { Show(); }, 2.0f);
}

NoInternetPopup* NoInternetChecker::Popup() {
    // A popup placed in a scene goes with that scene; a new one is found or made then.
    if (!_noInternetPanel) _noInternetPanel = NoInternetPopup::Load();
    return _noInternetPanel.Get();
}

void NoInternetChecker::Show() {
    NoInternetPopup* popup = Popup();
    if (!popup) return;
    if (_showOnStart.Value()) {
        popup->Show(nullptr);
    } else {
        Log("Disabled by remote config");
        popup->Hide(true);
    }
}

bool NoInternetChecker::PassesIdentifierGuards(bool hideOnStop) {
    const UserIdController* ids = UserIdController::instance();
    // A missing controller counts as a refused user, and this test must come first because the
    // Gaid check below uses the pointer.
    if (!ids || !ids->IsAdsAllowedByUserid()) {
        Log("User has no UserId. Perhaps there is no kindral installed");
        if (hideOnStop)
            if (NoInternetPopup* popup = Popup()) popup->Hide(true);
        return false;
    }
    if (ids->Gaid().empty()) {
        Log("User has no gaid. No consent was given");
        if (hideOnStop)
            if (NoInternetPopup* popup = Popup()) popup->Hide(true);
        return false;
    }
    return true;
}

void NoInternetChecker::ShowOnStatusRequestFail() {
    if (!PassesIdentifierGuards(false)) return;
    Show();
}

void NoInternetChecker::ShowOnScoreRequestFailed() {
    if (!PassesIdentifierGuards(true)) return;
    // Counted after the guards, so calls they turn away do not move the frequency cycle on.
    _attempts += 1;
    const int frequency = _showFrequency.Value();
    Log(fmt::format("attempts:{} Frequency:{}", _attempts, frequency));
    bool show = false;
    if (frequency == 0) {
        Log("Disabled by remote config");
    } else if (frequency == 1) {
        Log("Show on every call");
        // With a frequency of 3 the popup shows at attempts 3, 6 and 9, and -3 behaves the same.
        // Widening before llabs matters because the smallest int has no positive int counterpart.
        // Zero was handled above, so the remainder never divides by it.
        show = true;
    } else if (_attempts % std::llabs(static_cast<long long>(frequency)) == 0) {
        Log(fmt::format("Show on every {} call", frequency));
        show = true;
    }
    if (show)
        if (NoInternetPopup* popup = Popup()) popup->Show(nullptr);
}

void NoInternetChecker::CheckInternet() {
    // Must be cleared before the loop starts: its first step runs inside StartCoroutine and would
    // otherwise end on an old success without pinging.
    isOnline = false;
    Coroutines::StartCoroutine(CheckInternetRoutine(this));
}

// Asks the system's network state directly; the ping result in isOnline plays no part.
bool NoInternetChecker::IsInternetActive() const { return OvNetworking::isInternetConnectionAvailable(); }

Engine::Routine NoInternetChecker::CheckInternetRoutine(NoInternetChecker* self) {
    while (true) {
        if (self->isOnline) {
            if (NoInternetPopup* popup = self->Popup()) popup->Hide(false);
            co_return;
        }
        std::unique_ptr<PingProbe> ping = StartPing(NoInternetCheckerSettings::i().PING_ADDRESS);
        // std::function needs a copyable lambda, so it captures a raw pointer. The unique_ptr
        // stays in the coroutine's frame through the wait and keeps that pointer valid. A null
        // probe counts as completed and is read as offline below.
        PingProbe* pending = ping.get();
        std::function<bool()> completed = [pending] { return !pending || pending->IsDone(); };
        co_await Engine::WaitUntil{completed};
        if (ping && ping->Unavailable()) {
            if (!self->pingUnavailableReported_) {
                self->pingUnavailableReported_ = true;
                Engine::Log::Warning("NoInternetChecker: no ping can be sent here (the process may open no ICMP "
                                     "socket); the connection is taken from the system's network state instead");
            }
            self->isOnline = OvNetworking::isInternetConnectionAvailable();
        } else {
            self->isOnline = ping && ping->RoundTripMilliseconds() > 0.0;
        }
        // The pause follows a success too, so the popup begins to fade a second after the
        // answering ping, at the top of the next pass.
        co_await Engine::WaitForSeconds{1.0, Engine::Clock::Game};
    }
}

void NoInternetChecker::Log(const std::string& message) { OvLogger::Log("NoInternetChecker: " + message, false, false); }

}  // namespace OvKit
