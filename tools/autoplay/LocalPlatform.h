#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Tools {
class PlatformServer;
}  // namespace Tools

namespace Autoplay {

// One failure the schedule put on a route.
struct InjectedFailure {
    std::string path;
    std::string kind;  // "status 500", "hang 1.2 s", "truncated body", ...
    int times = 1;
};

// The platform's services for the bot, in this process, on loopback: the rewards platform's API
// at the root, the fallback file of ad unit ids, the consent checks (GDPR and the California law
// do not apply) and the remote configuration at /config. Start also writes a settings override
// that points every outside address of the kit (API, consent checks, consent texts, fallback ad
// unit ids, the no-internet ping) at loopback and names it in RICOLITH_CONFIGS_OVERRIDE, so it
// must come before the settings are first read (before the runtime). From then on, ScheduleTurn
// now and then makes one route fail for its next few requests, from a seeded schedule.
class LocalPlatform {
public:
    explicit LocalPlatform(std::uint64_t seed);
    // Stops the server, removes the override file and its variable.
    ~LocalPlatform();
    LocalPlatform(const LocalPlatform&) = delete;
    LocalPlatform& operator=(const LocalPlatform&) = delete;

    // False, with the reason, when the server does not listen or the override cannot be written.
    bool Start(std::string& error);
    // "http://127.0.0.1:<port>".
    std::string BaseUrl() const;
    std::string RemoteConfigUrl() const { return BaseUrl() + "/config"; }

    // Once a turn: about one turn in twenty scripts a failure (a status, a hang shorter than the
    // clients' time-outs, a cut or garbage body) for the next one to three requests of a route
    // the game asks during play, unless that route still has one waiting.
    void ScheduleTurn(int turn);

    const std::vector<InjectedFailure>& Scheduled() const { return scheduled_; }
    // Requests the failures answered (a failure waits for its route's next requests).
    std::size_t FailuresAnswered() const;
    // Requests received, by "METHOD path", since the start.
    std::map<std::string, int> RequestsByRoute();

private:
    // Scripts one failure, of a seeded kind, for the route's next `times` requests.
    void Inject(const std::string& path, int times);
    // Moves the server's request log into the per-route counts (so that it stays small).
    void DrainLog();

    std::unique_ptr<Tools::PlatformServer> server_;
    std::mt19937_64 random_;
    std::filesystem::path overrideFile_;
    std::vector<InjectedFailure> scheduled_;
    std::map<std::string, int> requests_;
    // By "METHOD path": the request count at which the route's scripted failure is used up.
    std::map<std::string, int> armedUntil_;
};

}  // namespace Autoplay
