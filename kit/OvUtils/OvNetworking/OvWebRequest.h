#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Component;
}

namespace OvKit {

// Lets tests put the kit's process-wide state back between them.
struct KitStateAccess;

// One GET or POST with a bounded number of attempts, run as frame-stepped routines. Success
// hands over the response body; failure calls a plain callback without details. Attempts are
// 0.5 s of game time apart; a 400 or 404 ends them at once. Make one per request:
//
//     OvWebRequest::Make(url, onSuccess, onFail)->SetOptions(1, 10, true, nullptr, false).WithAuth().Run();
//
// The running routines keep the request alive; nothing else needs to hold it.
class OvWebRequest : public std::enable_shared_from_this<OvWebRequest> {
    friend struct OvKit::KitStateAccess;

public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    static constexpr bool IS_WAIT_AND_TRYAGAIN_ON_THROTTLED_CONNECTION = false;

    static std::shared_ptr<OvWebRequest> Make(std::string url, std::function<void(const std::string&)> OnSuccess,
                                              std::function<void()> OnFail);

    // timeout in whole seconds of real time per attempt; 0 takes the settings' default.
    // mono hosts the attempts (they end with it); null: the kit's relay.
    OvWebRequest& SetOptions(int maxTryCount, int timeout, bool isWaitInternet, Engine::Component* mono,
                             bool isWaitThrottledConnection);
    // Sent after the Authorization header, in this order.
    OvWebRequest& SetRequestHeaders(Headers requestHeaders);
    // Basic credentials; sent only when both are non-empty.
    OvWebRequest& WithAuth(std::string username, std::string password);
    // The kit's default credentials (settings), unscrambled once per process.
    OvWebRequest& WithAuth();
    OvWebRequest& Post(std::string dataPost, std::string postContentType);
    // Starts the request: the first attempt's first step runs inside this call, unless it waits
    // for a network first.
    OvWebRequest& Run();

    int maxTryCounter = 5;
    // Attempts started so far; running the same request again continues the count.
    int tryCounter = 0;
    int _timeout = 0;
    bool _isWaitInternet = false;
    bool _isTryAgainThrottledConnection = IS_WAIT_AND_TRYAGAIN_ON_THROTTLED_CONNECTION;
    Headers _addRequestHeaders;

private:
    OvWebRequest(std::string url, std::function<void(const std::string&)> onSuccess, std::function<void()> onFail);

    void _Run();
    static Engine::Routine RequestData(std::shared_ptr<OvWebRequest> self);
    static void Log(const std::string& msg);

    std::string _url;
    std::function<void(const std::string&)> _callback;
    std::function<void()> _onFail;
    Engine::Handle<Engine::Component> _mono;
    bool hasMono_ = false;
    bool _isPost = false;
    std::string _dataPost;
    std::string _postContentType;
    // Secrets: never log them.
    std::string _username;
    bool builtInCredentials_ = false;  // the kit's own credentials, sent only to trusted hosts
    std::string _password;

    static inline bool _isAuthInited = false;
    static inline std::string authName;
    static inline std::string authPass;
};

}  // namespace OvKit
