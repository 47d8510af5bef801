/*
 * Builds the popups as data and hands them to the native dialog service, holding them back while
 * an interstitial runs. The ShowMessage methods fill a PopupToShowData and pass it to Show, which
 * displays it at once or leaves it to WaitAdsShow. The button actions lead to TryAgain, QuitApp or
 * ContactSupport. Delayed steps hold only a weak copy of self_, so they do nothing once the object
 * is gone.
 */
#include "kit/VPN_Checker/VpnCheckerPopups.h"

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/VPN_Checker/VpnCheckerController.h"
#include "kit/VPN_Checker/VpnCheckerSettings.h"

namespace OvKit::VpnChecker {
namespace {

// Percent-encodes every byte but the RFC 3986 unreserved characters.
std::string EscapeDataString(const std::string& text) {
    std::string out;
    // The unsigned type matters: a negative char would be sign-extended by the hex format and give
    // more than two digits.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminator: a blank (0x20) becomes
            // "%20".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

VpnCheckerPopups::VpnCheckerPopups(std::function<void()> tryAgainCallback, std::function<bool()> isShowingInterstitial)
    : _tryAgainCallback(std::move(tryAgainCallback)),
      isShowingInterstitial_(std::move(isShowingInterstitial)),
      self_(std::make_shared<VpnCheckerPopups*>(this)) {}

VpnCheckerPopups::~VpnCheckerPopups() = default;

void VpnCheckerPopups::ShowMessage() {
    if (isShowingPopup_) return;
    PopupToShowData data;
    data.title = _MSG_HEADER;
    data.text = _MSG_TEXT;
    data.actions.push_back({"Ok", [this] { TryAgain(); }});
    data.actionDismiss = [this] { QuitApp(); };
    Show(std::move(data));
}

void VpnCheckerPopups::ShowMessageTimeout() {
    PopupToShowData data;
    data.text = _MSG_TIMEOUT;
    data.actions.push_back({"Ok", [this] { TryAgain(); }});
    data.actionDismiss = [this] { QuitApp(); };
    Show(std::move(data));
}

std::string VpnCheckerPopups::MessageAccountNotValid() {
    return std::string(_MSG_ACCOUNT_NOT_VALID_START) + VpnCheckerSettings::i().supportEmail + " ";
}

void VpnCheckerPopups::ShowMessageUserNotValid() {
    const std::string appSetId = ::KindralApi::KindralApiDependencies::Current().appSetId();
    // Subject and body are escaped because a blank, "&" or ":" in them could break the link apart.
    // The address goes in as configured.
    mailto_ = "mailto:" + VpnCheckerSettings::i().supportEmail +
              "?subject=" + EscapeDataString("User Support Request - Unable to Access Game") +
              "&body=" + EscapeDataString("ID: " + appSetId);
    PopupToShowData data;
    data.text = MessageAccountNotValid();
    data.actions.push_back({"Contact support", [this] { ContactSupport(); }});
    data.actions.push_back({"Quit", [this] { QuitApp(); }});
    data.actionDismiss = [this] { QuitApp(); };
    Show(std::move(data));
}

void VpnCheckerPopups::Show(PopupToShowData data) {
    // Stored before the waiting test, so of several requests made behind one interstitial only the
    // last is shown.
    _popupAction = std::move(data);
    if (isWaitingForAds_) return;
    if (isShowingInterstitial_ && isShowingInterstitial_()) {
        isWaitingForAds_ = true;
        Coroutines::StartCoroutine(WaitAdsShow(self_));
        return;
    }
    _ShowNow(_popupAction);
}

Engine::Routine VpnCheckerPopups::WaitAdsShow(std::weak_ptr<VpnCheckerPopups*> alive) {
    while (true) {
        {
            // The lock lives in its own block so that it is released before the wait. Held across
            // co_await, it would keep self_'s token alive and hide the destruction of the popups.
            auto s = alive.lock();
            if (!s) co_return;
            if (!(*s)->isShowingInterstitial_()) break;
        }
        co_await Engine::WaitForSeconds{WAIT_ADS_POLL, Engine::Clock::Unscaled};
    }
    // With the poll interval, a popup follows the end of the ad by roughly 0.5 to 0.8 s.
    co_await Engine::WaitForSeconds{AFTER_ADS_DELAY, Engine::Clock::Unscaled};
    auto s = alive.lock();
    if (!s) co_return;
    VpnCheckerPopups& self = **s;
    self.isWaitingForAds_ = false;
    self._ShowNow(self._popupAction);
}

void VpnCheckerPopups::_ShowNow(const PopupToShowData& data) {
    VpnCheckerController::Log("Show popup now ");
    MobileNativePopupsController* dialogs = MobileNativePopupsController::instance();
    if (!dialogs) {
        Engine::Log::Warning("VpnCheck: the dialog service is not running; the popup is not shown");
        return;
    }
    dialogs->ShowCustom(data.title, data.text, data.actions, data.actionDismiss);
    // Set only once the dialog was handed over. Without a dialog service the flag stays false, so
    // a later ShowMessage is not blocked.
    isShowingPopup_ = true;
}

void VpnCheckerPopups::After(float unscaledSeconds, void (VpnCheckerPopups::*step)()) {
    std::weak_ptr<VpnCheckerPopups*> alive = self_;
    Coroutines::ActionDelayed(
        [alive, step] {
            if (auto s = alive.lock()) ((**s).*step)();
        },
        unscaledSeconds, Engine::Clock::Unscaled);
}

void VpnCheckerPopups::TryAgain() {
    VpnCheckerController::Log("Try again click");
    // isShowingPopup_ stays true during the delay, so ShowMessage is ignored until TryAgainNow
    // runs.
    After(TRY_AGAIN_DELAY, &VpnCheckerPopups::TryAgainNow);
}

void VpnCheckerPopups::TryAgainNow() {
    // Cleared before the callback, which may itself lead to a new popup.
    isShowingPopup_ = false;
    if (_tryAgainCallback) _tryAgainCallback();
}

void VpnCheckerPopups::QuitApp() {
    VpnCheckerController::Log("Click QUIT app");
    isShowingPopup_ = false;
    Engine::Application::Quit();
}

void VpnCheckerPopups::ContactSupport() {
    isShowingPopup_ = false;
    Engine::Application::OpenURL(mailto_);
    After(CONTACT_RETURN_DELAY, &VpnCheckerPopups::ShowMessageUserNotValid);
    isShowingPopup_ = false;
}

}  // namespace OvKit::VpnChecker
