#pragma once

#include <functional>
#include <string>

#include "kit/OvUtils/OvNetworking/UrlBuilder.h"

namespace KindralApi {

// What the rewards client and the services built on its calls (the score sender and signer, the
// sanity check, the Unified ID 2.0 and identity-envelope controllers) read of the consent facade
// and the identifier service. The program sets it once at start-up, before the first
// frame; a member left empty keeps its default. Identifiers: never log what these return.
struct KindralApiDependencies {
    using Pairs = OvKit::UrlBuilder::QueryData;

    // Consent has been given or refused. Default: true.
    std::function<bool()> isConsentSet;
    // Consent for advertising (the ads purpose). Default: false.
    std::function<bool()> isConsentAds;
    // Consent for the identity-envelope provider. Default: false.
    std::function<bool()> isConsentLiveramp;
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
    // The getters are done and at least one identifier is valid. Default: isGettersDone and one of
    // gaid, userId, appSetId is neither empty nor blank.
    std::function<bool()> isHasAnyValidId;
    // The identifiers as request pairs, in this order: "googleAdId" (isOldGaidName) or "gaid",
    // "user_id" (isUserIdUnderscore) or "userId", "idfv" (the App Set ID). Default: those names
    // over gaid, userId and appSetId.
    std::function<Pairs(bool isOldGaidName, bool isUserIdUnderscore)> getIdentifiers;
    // The consent facade's request parameters ("c_adv" = "true" or "false"); none while consent is
    // not set. Default: none.
    std::function<Pairs()> consentDataParams;

    static void Set(KindralApiDependencies dependencies);
    // Every member filled, defaults where Set left one empty.
    static const KindralApiDependencies& Current();
};

}  // namespace KindralApi
