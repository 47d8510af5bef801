#pragma once

#include <map>
#include <string>

namespace Platform::FirstPartyData {

// An ad network's first-party-data plug-in: custom data that the network sends with its bid
// requests. A recording stand-in: the last map handed over replaces the one before and is kept
// for the process. Main thread only.
class FirstPartyDataPlugin {
public:
    static void SetCustomData(const std::map<std::string, std::string>& data);
    static const std::map<std::string, std::string>& CustomData();
    // Times SetCustomData was called in the process.
    static int Calls();
    // Tests put the process back between cases.
    static void Reset();
};

}  // namespace Platform::FirstPartyData
