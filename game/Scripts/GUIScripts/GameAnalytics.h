#pragma once

#include <functional>
#include <string>

namespace Ricolith {

// The game's calls into the analytics event tracker. An observer, when set, sees every call as
// well (diagnostics and tests); the tracker itself keeps nothing that could be read back.
class GameAnalytics {
public:
    static void Init();
    static void CustomEvent(const std::string& eventName);

    // Called with "Init" for Init and with the event name for CustomEvent; empty: none.
    static void SetObserver(std::function<void(const std::string&)> observer);
};

}  // namespace Ricolith
