#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"

namespace Engine {
class Component;
}
namespace KindralApi {
struct StatusResponse;
}

namespace OvKit::AdNetworks {

// Ad-free time on the very first launch (remote "ad_free_time", seconds of real time), and the
// analytics user property "ad_configuration" from the rewards platform's ad variant, set once the
// identifiers, remote configuration and the platform's status are known, and again after a resume
// at least 10 minutes after the last check. Each setting of the property starts a new remote
// configuration fetch, so that values targeted by it apply. Main thread only.
class Onboarding {
public:
    static constexpr const char* REMOTE_AD_FREE_TIME = "ad_free_time";
    static constexpr const char* LAUNCHES = "launches";
    static constexpr const char* LASTCHECK = "lastcheck";
    static constexpr const char* AD_CONFIG = "ad_configuration";
    static constexpr const char* AD_CONFIG_PREF = "last_adconfig";
    // Seconds between "lastcheck" and a resume that checks again.
    static constexpr double CHECK_INTERVAL_SECONDS = 600.0;
    // Seconds of game time between the polls of the dependencies.
    static constexpr float POLL_SECONDS = 0.1f;

    // What onboarding waits for and reads; the defaults ask the running services. Tests replace
    // them with Set; a member left empty keeps its default.
    struct Dependencies {
        // The identifier service, the remote-configuration service and the rewards client exist.
        std::function<bool()> servicesExist;
        std::function<bool()> isGettersDone;
        std::function<bool()> isRemoteConfigUpdated;
        // None until the platform's status call has ended.
        std::function<const KindralApi::StatusResponse*()> statusResponse;
        // Identifiers: never log them.
        std::function<std::string()> userId;
        std::function<std::string()> appSetId;
        // The remote int "ad_free_time", uncached; 0 without the service.
        std::function<int()> adFreeTime;
        // Starts a remote-configuration fetch run.
        std::function<void()> fetchRemoteConfig;

        static void Set(Dependencies dependencies);
        static const Dependencies& Current();
    };

    // Counts this launch. host runs the wait routine (the kit's relay); not owned.
    explicit Onboarding(Engine::Component* host);
    ~Onboarding();
    Onboarding(const Onboarding&) = delete;
    Onboarding& operator=(const Onboarding&) = delete;

    // Whether an interstitial may play: any launch after the first, or once the ad-free time
    // (real time since the app started) is over.
    bool CanPlayAd() const;
    int adFreeTime() const;
    int Launches() const;
    Engine::DateTime LastCheck() const;
    std::string LastAdConfig() const;
    bool NeedCheck() const;
    bool IsAlreadyLaunched() const { return Launches() > 1; }

    // Starts (again) the wait for the dependencies, then Run.
    void OnStart();
    void OnPause(bool pause);
    void OnDestroy();
    void Run();
    // The property's value from the variant and the stored last value; stores it, sets it and
    // starts a fetch.
    void SetAdvariant(const std::optional<std::string>& adVariant);
    void DeleteUserProp();

    // The value SetAdvariant gives for a stored last value and a variant.
    static std::string AdConfigValue(const std::string& last, const std::optional<std::string>& adVariant);

private:
    static Engine::Routine WaitDependencies(Onboarding* self);
    static void Log(const std::string& message);

    Engine::Handle<Engine::Component> _monoProvider;
    Engine::RoutineHandle checkRoutine;
};

}  // namespace OvKit::AdNetworks
