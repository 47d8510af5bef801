// ricolith-platform-server: the platform stand-in on loopback, for scripts and manual runs.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/platform_server/AdUnitIdsRoutes.h"
#include "tools/platform_server/ConsentRoutes.h"
#include "tools/platform_server/PlatformServer.h"
#include "tools/platform_server/RewardsPlatformRoutes.h"

namespace {

constexpr const char* ConfigPath = "/config";

// The text is a printf format: its five %s take the arguments below in order, and a literal
// percent sign would have to be doubled.
void PrintHelp() {
    std::printf(
        "Usage: ricolith-platform-server [options]\n"
        "  --port N        port to listen on (default 0: a free port, printed at start)\n"
        "  --host HOST     loopback address to bind (default 127.0.0.1; other hosts are refused)\n"
        "  --config FILE   serve this JSON file at GET %s, read again for every request (edit it\n"
        "                  to change the answer)\n"
        "  --config-mode M how GET %s answers: ok (default), status:CODE, hang:SECONDS or broken\n"
        "  --gdpr-mode M   how GET %s answers: %s (default: true)\n"
        "  --california-mode M  how GET %s answers: the same modes (default: false)\n"
        "  --route-mode METHOD:PATH=MODE\n"
        "                  script one rewards platform path (for example GET:android/status=status:500x3):\n"
        "                  ok, status:CODE, hang:SECONDS, broken, garbage or body:TEXT; all but ok and\n"
        "                  body may end in xN to apply to the next N requests only; may be repeated\n"
        "  The rewards platform's API is served at the root; its Basic-authorised paths check the pair\n"
        "  in RICOLITH_PLATFORM_BASIC_AUTH (user:password) when set, else any well-formed pair.\n"
        "  A key hand-over (post/game-key) registers the player's public key; a score report that does\n"
        "  not verify with it is refused (400). The sanity check answers vd: true as a VPN user who is\n"
        "  not valid; script other answers with body:TEXT.\n"
        "  --help          this text\n"
        "Prints \"listening on <base URL>\" once ready; stops on SIGINT or SIGTERM.\n",
        ConfigPath, ConfigPath, Tools::ConsentRoutes::GDPR_PATH, Tools::ConsentRoutes::ModeHelp(),
        Tools::ConsentRoutes::CALIFORNIA_PATH);
}

std::string ReadFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    // The flag comes from the file stream, not the string stream. A file that cannot be opened
    // leaves in failed, whereas an empty one only fails the insertion into content and still
    // counts as read.
    ok = static_cast<bool>(in);
    return content.str();
}

// ok, status:CODE, hang:SECONDS or broken; false when the mode is not one of them.
bool ScriptConfigMode(Tools::PlatformServer& server, const std::string& mode) {
    if (mode == "ok") return true;
    if (mode == "broken") {
        server.ScriptBrokenBody("GET", ConfigPath, Tools::BrokenBody::TruncatedJson);
        return true;
    }
    // The mode is passed on whole, because this option does not split off an "xN" count as
    // ScriptMode does.
    return server.ScriptStatusOrHang("GET", ConfigPath, mode);
}

// The rewards platform's paths, each scripted by its --route-mode; false (after a message) on a
// mode that does not parse.
bool InstallRewardsPlatform(Tools::PlatformServer& server, const std::vector<std::string>& routeModes) {
    Tools::RewardsPlatformRoutes::Options options;
    // A variable that is set but empty is treated like an unset one, which leaves credentials
    // empty and so accepts any well-formed pair.
    if (const char* pair = std::getenv("RICOLITH_PLATFORM_BASIC_AUTH"); pair && *pair) {
        const std::string text = pair;
        const auto colon = text.find(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) {
            std::fprintf(stderr, "ricolith-platform-server: RICOLITH_PLATFORM_BASIC_AUTH must be user:password\n");
            return false;
        }
        // Splits at the first colon, so "a:b:c" gives the user "a" and the password "b:c".
        options.credentials = std::make_pair(text.substr(0, colon), text.substr(colon + 1));
    }
    Tools::RewardsPlatformRoutes::Install(server, std::move(options));
    for (const std::string& entry : routeModes) {
        // Only the first colon and the first "=" divide the entry, so the mode may contain more of
        // both. "GET:android/status=status:500x3" has them at 3 and 18, which gives GET, the 14
        // characters of android/status, and "status:500x3".
        const auto colon = entry.find(':');
        const auto equals = entry.find('=');
        const bool parsed = colon != std::string::npos && equals != std::string::npos && colon < equals;
        const std::string method = parsed ? entry.substr(0, colon) : std::string();
        const std::string path = parsed ? entry.substr(colon + 1, equals - colon - 1) : std::string();
        // The order of the tests matters: parsed guards the equals + 1 below, and Find, which
        // wants the path without "/", stops unknown paths before anything is scripted. ScriptMode
        // gets the "/" back, as Install registered the route.
        if (!parsed || !Tools::RewardsPlatformRoutes::Find(method, path) ||
            !Tools::RewardsPlatformRoutes::ScriptMode(server, method, "/" + path, entry.substr(equals + 1))) {
            std::fprintf(stderr, "ricolith-platform-server: --route-mode %s: not a platform path and mode (see --help)\n",
                         entry.c_str());
            return false;
        }
    }
    return true;
}

bool ParsePort(const std::string& text, int& port) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The test for empty text is needed because strtol reads it as 0 and leaves end on the
    // terminator, so it would pass as port 0. Values too large for a long come back as the largest
    // one and fail the upper bound; port is changed only on success.
    if (text.empty() || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<int>(value);
    return true;
}

}  // namespace

// Reads the options, sets up all routes and scripts, and only then starts the server and waits for
// a signal. The exit status is 2 for options or settings it does not accept, 1 when the
// configuration file or the listening address cannot be used, and 0 after --help or a normal stop.
int main(int argc, char** argv) {
    int port = 0;
    std::string host = "127.0.0.1";
    std::string configFile;
    std::string configMode = "ok";
    std::vector<std::string> routeModes;
    std::string gdprMode = "ok";
    std::string californiaMode = "ok";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option given last without its value fails its branch and ends in the "unknown or
        // incomplete" message, so the argv[++i] below stays in range.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--port" && hasValue) {
            if (!ParsePort(argv[++i], port)) {
                std::fprintf(stderr, "ricolith-platform-server: --port needs a number from 0 to 65535\n");
                return 2;
            }
        } else if (arg == "--host" && hasValue) {
            host = argv[++i];
        } else if (arg == "--config" && hasValue) {
            configFile = argv[++i];
        } else if (arg == "--config-mode" && hasValue) {
            configMode = argv[++i];
        } else if (arg == "--route-mode" && hasValue) {
            routeModes.emplace_back(argv[++i]);
        } else if (arg == "--gdpr-mode" && hasValue) {
            gdprMode = argv[++i];
        } else if (arg == "--california-mode" && hasValue) {
            californiaMode = argv[++i];
        } else {
            // The precision form prints by length, because a string_view does not promise a
            // terminator.
            std::fprintf(stderr, "ricolith-platform-server: unknown or incomplete option %.*s (see --help)\n",
                         static_cast<int>(arg.size()), arg.data());
            return 2;
        }
    }

    if (!Tools::PlatformServer::IsLoopbackHost(host)) {
        std::fprintf(stderr, "ricolith-platform-server: refusing to bind %s: loopback addresses only\n", host.c_str());
        return 2;
    }

    Tools::PlatformServer server;
    if (!configFile.empty()) {
        bool read = false;
        // ReadFile runs as part of the left operand, so read is already set when the right one is
        // evaluated. The file must be valid JSON at startup only; a later edit that is not a JSON
        // object is sent as it stands.
        if (!nlohmann::json::accept(ReadFile(configFile, read)) || !read) {
            std::fprintf(stderr, "ricolith-platform-server: %s is missing or not valid JSON\n", configFile.c_str());
            return 1;
        }
        // The base URL is asked for inside the handler, since with port 0 the real port is known
        // only after Start. The file name is copied, while the server is held by reference and
        // must outlive the handler.
        server.Route("GET", ConfigPath, [configFile, &server](const Tools::ServerRequest&) {
            bool ok = false;
            std::string body = ReadFile(configFile, ok);
            return ok ? Tools::ServerAnswer::Json(Tools::RewardsPlatformRoutes::WithApiBaseUrl(body, server.BaseUrl()))
                      : Tools::ServerAnswer::Status(503, "config file unreadable");
        });
    }
    if (!InstallRewardsPlatform(server, routeModes)) return 2;
    Tools::AdUnitIdsRoutes::Install(server, "com.ricolith.game");
    // The consent routes come last: they take over the rewards platform's GDPR path with their modes.
    Tools::ConsentRoutes::Install(server);
    // Both modes default to "ok", so this also runs when neither option was given; the first mode
    // that is not accepted ends the program before it listens.
    if (!Tools::ConsentRoutes::Script(server, Tools::ConsentRoutes::GDPR_PATH, "useGdpr", gdprMode) ||
        !Tools::ConsentRoutes::Script(server, Tools::ConsentRoutes::CALIFORNIA_PATH, "isCalifornia", californiaMode)) {
        std::fprintf(stderr, "ricolith-platform-server: --gdpr-mode and --california-mode take %s\n",
                     Tools::ConsentRoutes::ModeHelp());
        return 2;
    }
    if (!ScriptConfigMode(server, configMode)) {
        std::fprintf(stderr, "ricolith-platform-server: --config-mode takes ok, status:CODE, hang:SECONDS or broken\n");
        return 2;
    }

    // Blocked before the server's threads start, so that they inherit the mask and sigwait below
    // is the only receiver.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    if (!server.Start(port, host)) {
        std::fprintf(stderr, "ricolith-platform-server: cannot listen on %s port %d\n", host.c_str(), port);
        return 1;
    }
    std::printf("listening on %s\n", server.BaseUrl().c_str());
    // Output to a pipe is usually buffered in full, and main blocks in sigwait next, so without
    // the flush a script waiting for this line might not see it.
    std::fflush(stdout);

    int received = 0;
    // Either signal ends the wait, and received is not looked at because both lead to the same
    // orderly stop.
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
