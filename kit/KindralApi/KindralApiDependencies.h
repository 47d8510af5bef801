#pragma once

#include <functional>
#include <string>

namespace KindralApi {

// What the rewards client reads of the consent facade and the identifier service. The program
// sets it once at start-up, before the first frame; a member left empty keeps its default.
struct KindralApiDependencies {
    // Consent has been given or refused. Default: true.
    std::function<bool()> isConsentSet;
    // The identifier getters are done. Default: true.
    std::function<bool()> isGettersDone;
    // The advertising id when consent allows it and it is valid, else "". Default: the identifier
    // service's Gaid ("" without the service).
    std::function<std::string()> gaid;
    // The App Set ID. Default: "".
    std::function<std::string()> appSetId;
    // The rewards app's user id. Default: "".
    std::function<std::string()> userId;
    // Connects a handler to the consent facade's change event and returns its disconnection.
    // Default: nothing is connected.
    std::function<std::function<void()>(std::function<void()> handler)> subscribeConsentChanged;

    static void Set(KindralApiDependencies dependencies);
    // Every member filled, defaults where Set left one empty.
    static const KindralApiDependencies& Current();
};

}  // namespace KindralApi
