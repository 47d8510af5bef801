#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/OvUtils/OvNetworking/UrlBuilder.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"
#include "kit/UserIdController/Base/IUserIdGettable.h"

namespace OvKit {

class ConditionWaitActionQueue;
struct UserIdControllerTestAccess;

// The identifier service: the rewards app's user id, the advertising id and the App Set ID, asked
// of the identifier plug-in at creation (in that order) and again whenever the application regains
// focus after the first 3 s of game time. The advertising id leaves the service only when consent
// is set and the rewards firm's processing is consented (UserIdConsent). No network traffic of its
// own. Every value read here is an identifier: never log one in the clear. Main thread only.
class UserIdController final : public SingletonMonoless<UserIdController> {
    friend class OvKit::SingletonMonoless<UserIdController>;
    friend struct UserIdControllerTestAccess;

public:
    // Made at creation; null before.
    IUserIdGettable* GetterContentReader() const { return contentReader_.get(); }
    IUserIdGettable* GetterAppsetUserId() const { return appsetUserId_.get(); }
    IUserIdGettable* GetterGaidUserId() const { return gaidUserId_.get(); }
    // User-id getter, advertising-id getter, App Set ID getter; empty before creation.
    const std::vector<IUserIdGettable*>& Identifiers() const { return identifiers_; }

    // As retrieved, the stored copy after a failed read; missing before the first answer.
    const std::optional<std::string>& UserId() const;
    // As retrieved; missing before the first answer.
    const std::optional<std::string>& AppSetId() const;
    // The advertising id when consent allows it and it is valid; else the empty text.
    std::string Gaid() const;
    std::string GetValueWithConsent(const IUserIdGettable& uid) const;

    // The user id is neither missing, empty nor blank.
    bool IsAdsAllowedByUserid() const;
    // Every getter's last ask has been answered.
    bool IsGettersDone() const;
    // The getters are done and some raw value is valid (the advertising id counts here without
    // the consent test: it is only tested, never handed out).
    bool IsHasAnyValidId() const;
    // Not empty, and holds a character other than a blank, "-" and "0".
    static bool IsIdValid(const std::optional<std::string>& id);

    // The service's IsGettersDone; false without a service.
    static bool GetIsReady();
    // Runs a at once when GetIsReady, else first in, first out on the first frame at which it holds.
    static void ExecuteOnAdvertisingId(std::function<void()> a);

    // Three entries, in this order: "googleAdId" (isOldGaidName) or "gaid" = Gaid; "user_id"
    // (isUserIdUnderscore) or "userId" = the user id as held, may be missing; "idfv" = AppSetId.
    UrlBuilder::QueryData GetIdentifiers(bool isOldGaidName, bool isUserIdUnderscore) const;

    // To the kit logger, which writes nothing; pass isSenditiveData for any text with an identifier.
    static void Log(const std::string& msg, bool isSenditiveData = false, bool isForced = false);

protected:
    void Awake() override;
    void OnApplicationFocus(bool focus) override;

private:
    UserIdController();
    ~UserIdController() override;

    void _RetrieveAllIds();
    static ConditionWaitActionQueue& _qq();

    std::unique_ptr<IUserIdGettable> contentReader_;
    std::unique_ptr<IUserIdGettable> appsetUserId_;
    std::unique_ptr<IUserIdGettable> gaidUserId_;
    std::vector<IUserIdGettable*> identifiers_;
};

}  // namespace OvKit
