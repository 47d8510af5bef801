#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "kit/MobileNativePopups/MobileNativePopupsController.h"
#include "kit/VPN_Checker/VpnCheckerViews.h"

namespace OvKit::VpnChecker {

// The sanity check's three native popups, shown through the kit's dialog service and never over
// a running interstitial: the VPN warning and the connection failure ("Ok" tries again), and the
// account problem ("Contact support" opens a mail to support and brings the popup back, "Quit").
// Dismissing any of them quits the application: the only ways out are the buttons.
//
// Every delay here (the 0.3 s polls and 0.5 s wait behind an interstitial, the 0.5 s before a
// try-again, the 0.2 s before the account popup comes back) runs in unscaled time: the popups
// come up while the game's clock stands still (the main menu holds it at 0, and the blocking
// overlay keeps the player from leaving the menu), so a game-time delay would never end. Main
// thread only.
class VpnCheckerPopups final : public IVpnCheckerPopups {
public:
    struct PopupToShowData {
        std::string title;
        std::string text;
        std::vector<MobileNativePopupsController::NativePopupAction> actions;
        std::function<void()> actionDismiss;
    };

    static constexpr const char* _MSG_HEADER = "Warning";
    static constexpr const char* _MSG_TEXT = "In order to play this game you must disable your VPN connection";
    static constexpr const char* _MSG_TIMEOUT = "Please check your internet connection and try again";
    static constexpr const char* _MSG_ACCOUNT_NOT_VALID_START =
        "It looks like there is something wrong with your account, please contact ";
    // Seconds of unscaled time.
    static constexpr float WAIT_ADS_POLL = 0.3f;
    static constexpr float AFTER_ADS_DELAY = 0.5f;
    static constexpr float TRY_AGAIN_DELAY = 0.5f;
    static constexpr float CONTACT_RETURN_DELAY = 0.2f;

    // isShowingInterstitial: whether the ads facade shows an interstitial now.
    VpnCheckerPopups(std::function<void()> tryAgainCallback, std::function<bool()> isShowingInterstitial);
    ~VpnCheckerPopups() override;

    bool IsShowingPopup() const override { return isShowingPopup_; }
    void ShowMessage() override;
    void ShowMessageTimeout() override;
    void ShowMessageUserNotValid() override;

    // The account popup's text: the start, the support address and one blank.
    static std::string MessageAccountNotValid();
    // The mail link of the account popup, as made when it was last built; "" before.
    const std::string& MessageAccountNotValidMailto() const { return mailto_; }

    void Show(PopupToShowData data);

private:
    static Engine::Routine WaitAdsShow(std::weak_ptr<VpnCheckerPopups*> alive);
    void _ShowNow(const PopupToShowData& data);
    void TryAgain();
    void TryAgainNow();
    void QuitApp();
    void ContactSupport();
    // A delayed step that runs only while these popups live.
    void After(float unscaledSeconds, void (VpnCheckerPopups::*step)());

    std::function<void()> _tryAgainCallback;
    std::function<bool()> isShowingInterstitial_;
    PopupToShowData _popupAction;
    bool isShowingPopup_ = false;
    // A wait behind an interstitial runs; later requests only replace _popupAction.
    bool isWaitingForAds_ = false;
    std::string mailto_;
    std::shared_ptr<VpnCheckerPopups*> self_;
};

}  // namespace OvKit::VpnChecker
