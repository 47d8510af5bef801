/*
 * Creates three identifier getters, asks them together, and answers reads from whatever they hold
 * at that moment. Awake fills the getter list and sends the first asks; a later focus gain calls
 * Retrieve again, and the getter itself decides whether it really asks. Answers arrive in the
 * getters, so the reads here do not wait. Work that needs the answers goes through a queue that
 * polls GetIsReady. Consent is tested on the way out, for the advertising id alone.
 */
#include "kit/UserIdController/UserIdController.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/UserIdController/Base/UserIdAndroidPluginManager.h"
#include "kit/UserIdController/UserIdConsent.h"
#include "kit/UserIdController/UserIdGetters/AppsetUserId.h"
#include "kit/UserIdController/UserIdGetters/ContentReaderUserid.h"
#include "kit/UserIdController/UserIdGetters/GaidUserId.h"

namespace OvKit {
namespace {

// Focus regained before this much game time since start asks nothing (seconds).
constexpr double FocusRecheckAfterSeconds = 3.0;

// UserId and AppSetId return references, so the missing value needs an object that outlives the
// call.
const std::optional<std::string>& Missing() {
    static const std::optional<std::string> none;
    return none;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

}  // namespace

UserIdController::UserIdController() = default;
UserIdController::~UserIdController() = default;

void UserIdController::Awake() {
    SingletonMonoless::Awake();
    // The receiver must exist, with its final name, before any getter asks the plug-in.
    UserIdAndroidPluginManager::instance();
    contentReader_ = std::make_unique<ContentReaderUserid>();
    appsetUserId_ = std::make_unique<AppsetUserId>();
    gaidUserId_ = std::make_unique<GaidUserId>();
    // The list only borrows: the unique_ptr members own the getters, and replacing one would leave
    // a dangling entry here.
    identifiers_ = {contentReader_.get(), gaidUserId_.get(), appsetUserId_.get()};
    _RetrieveAllIds();
}

void UserIdController::OnApplicationFocus(bool focus) {
    SingletonMonoless::OnApplicationFocus(focus);
    if (focus && Engine::Time::GameTime() > FocusRecheckAfterSeconds) _RetrieveAllIds();
}

void UserIdController::_RetrieveAllIds() {
    for (IUserIdGettable* getter : identifiers_) getter->Retrieve();
}

const std::optional<std::string>& UserIdController::UserId() const {
    return contentReader_ ? contentReader_->Value() : Missing();
}

const std::optional<std::string>& UserIdController::AppSetId() const {
    return appsetUserId_ ? appsetUserId_->Value() : Missing();
}

std::string UserIdController::Gaid() const { return gaidUserId_ ? GetValueWithConsent(*gaidUserId_) : std::string{}; }

std::string UserIdController::GetValueWithConsent(const IUserIdGettable& uid) const {
    if (UserIdConsent::IsConsentSet() && UserIdConsent::IsConsentKindral() && IsIdValid(uid.Value()))
        return *uid.Value();
    return {};
}

// Only blanks are refused here: unlike with IsIdValid, a user id of "0" passes.
bool UserIdController::IsAdsAllowedByUserid() const {
    const std::optional<std::string>& userId = UserId();
    return userId && !IsBlank(*userId);
}

bool UserIdController::IsGettersDone() const {
    // all_of is true for an empty list, so without this test the service would count as done
    // before Awake has made the getters.
    if (identifiers_.empty()) return false;
    return std::all_of(identifiers_.begin(), identifiers_.end(), [](const IUserIdGettable* g) { return g->IsDone(); });
}

// A getter that asks again resets its isDone, so this can turn false for a while although valid
// ids are still held.
bool UserIdController::IsHasAnyValidId() const {
    return IsGettersDone() && std::any_of(identifiers_.begin(), identifiers_.end(),
                                          [](const IUserIdGettable* g) { return IsIdValid(g->Value()); });
}

bool UserIdController::IsIdValid(const std::optional<std::string>& id) {
    // An id made only of zeros and dashes, such as "000-000", has no other character to find and
    // is invalid; "00a-000" is valid because of the a.
    return id && id->find_first_not_of(" \t\r\n\v\f-0") != std::string::npos;
}

bool UserIdController::GetIsReady() {
    const UserIdController* service = instance();
    return service && service->IsGettersDone();
}

// GetIsReady is false without a service, so actions may be queued before one exists.
ConditionWaitActionQueue& UserIdController::_qq() {
    // Kept for the process: its polling routine points at it.
    static auto* queue = new ConditionWaitActionQueue(&UserIdController::GetIsReady);
    return *queue;
}

void UserIdController::ExecuteOnAdvertisingId(std::function<void()> a) { _qq().InvokeOnReady(std::move(a)); }

UrlBuilder::QueryData UserIdController::GetIdentifiers(bool isOldGaidName, bool isUserIdUnderscore) const {
    std::string gaid = Gaid();
    if (!IsIdValid(gaid)) gaid.clear();
    UrlBuilder::QueryData data;
    data.emplace_back(isOldGaidName ? "googleAdId" : "gaid", std::move(gaid));
    data.emplace_back(isUserIdUnderscore ? "user_id" : "userId", UserId());
    data.emplace_back("idfv", AppSetId());
    return data;
}

void UserIdController::Log(const std::string& msg, bool isSenditiveData, bool isForced) {
    OvLogger::Log(">$UserIdGetter: " + msg, isSenditiveData, isForced);
}

}  // namespace OvKit
