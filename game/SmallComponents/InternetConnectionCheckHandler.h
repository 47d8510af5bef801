#pragma once

namespace Ricolith {

class UIManager;

class IInternetConnectionCheckHandler {
public:
    virtual ~IInternetConnectionCheckHandler() = default;
    virtual void Dispose() = 0;
};

// Under the remote switch "internet_blocker", shows the no-internet screen when score reports keep
// failing for more than 5 s of game time without a success, and hides it at the next success.
class InternetConnectionCheckHandler final : public IInternetConnectionCheckHandler {
public:
    static constexpr const char* InternetBlockerRemoteKey = "internet_blocker";
    static constexpr float MaxTimeToAcceptNoInternet = 5.0f;

    explicit InternetConnectionCheckHandler(UIManager* uiManager);
    ~InternetConnectionCheckHandler() override;
    InternetConnectionCheckHandler(const InternetConnectionCheckHandler&) = delete;
    InternetConnectionCheckHandler& operator=(const InternetConnectionCheckHandler&) = delete;

    void Dispose() override;
    void OnNetworkStatMessageFailed();
    void OnNetworkStatMessageSucceeded();

private:
    // Game seconds.
    float _lastReceivedFailedMessageTime = 0.0f;
    bool _hasRecentSuccessMessage = true;
    bool _hasEnabledNoInternetGUI = false;
    UIManager* _uiManager = nullptr;
    bool listening_ = false;
};

}  // namespace Ricolith
