#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"

namespace OvKit {

class NoInternetPopup;

// Decides when the kit's no-internet popup shows (offline at start, a failed platform status
// call, failed score reports, each under remote switches) and runs the popup's retry loop,
// which pings a fixed address every second of game time until a ping succeeds. Where no ping can
// be sent at all (the process may open no ICMP socket), the loop says so once in the log and
// takes the system's network state instead.
class NoInternetChecker final : public SingletonMonoless<NoInternetChecker> {
    friend class OvKit::SingletonMonoless<NoInternetChecker>;

public:
    static constexpr const char* REMOTE_SHOW_ON_START = "no_internet_connection_popup_on_start_enabled";
    static constexpr const char* REMOTE_SHOW_FREQUENCY = "no_internet_connection_popup_on_score_send_frequency";

    // One ping of the retry loop, polled once per frame.
    class PingProbe {
    public:
        virtual ~PingProbe() = default;
        virtual bool IsDone() const = 0;
        // Positive when the ping was answered; only once IsDone.
        virtual double RoundTripMilliseconds() const = 0;
        // True when no ping of any kind can be sent here; only once IsDone.
        virtual bool Unavailable() const { return false; }
    };
    using PingStarter = std::function<std::unique_ptr<PingProbe>(const std::string& host)>;
    // The engine's ICMP ping unless replaced; null restores it.
    static void SetPingStarter(PingStarter starter);

    // Shows the popup when the start switch is on; otherwise hides it at once.
    void Show();
    void ShowOnStatusRequestFail();
    void ShowOnScoreRequestFailed();
    // Starts a retry loop; each call starts another.
    void CheckInternet();
    bool IsInternetActive() const;

    // The popup it drives, found or made again when it has gone.
    NoInternetPopup* Popup();
    // Failed score reports counted so far (only those that passed the guards).
    int Attempts() const { return _attempts; }
    bool isOnline = false;

protected:
    void Start() override;

private:
    NoInternetChecker();
    static Engine::Routine CheckInternetRoutine(NoInternetChecker* self);
    // False (after hiding the popup when hideOnStop) when the user has no identifiers.
    bool PassesIdentifierGuards(bool hideOnStop);
    static void Log(const std::string& message);

    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool> _showOnStart;
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int> _showFrequency;
    Engine::Handle<NoInternetPopup> _noInternetPanel;
    int _attempts = 0;
    bool pingUnavailableReported_ = false;
};

}  // namespace OvKit
