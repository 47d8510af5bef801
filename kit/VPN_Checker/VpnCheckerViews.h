#pragma once

#include <functional>
#include <memory>

namespace OvKit::VpnChecker {

// What the sanity check asks of its popups: the VPN warning, the connection-failure popup and
// the account-problem popup, each leading back to the controller's try-again step through the
// callback it was made with.
class IVpnCheckerPopups {
public:
    virtual ~IVpnCheckerPopups() = default;
    // A popup of this set is on screen.
    virtual bool IsShowingPopup() const = 0;
    // The VPN warning; nothing while a popup of this set shows.
    virtual void ShowMessage() = 0;
    virtual void ShowMessageTimeout() = 0;
    virtual void ShowMessageUserNotValid() = 0;
};

// What the sanity check asks of its blocking overlay.
class IVpnCheckerPanel {
public:
    virtual ~IVpnCheckerPanel() = default;
    // Brings the overlay toward VpnCheckerController::GetPanelState().
    virtual void SetPanelState() = 0;
};

// Makes the popups and finds the overlay for the controller's Start. Each member left empty
// gives a stand-in that shows nothing (and logs what it was asked), so the check still gates ads.
struct VpnCheckerViews {
    std::function<std::unique_ptr<IVpnCheckerPopups>(std::function<void()> tryAgain)> makePopups;
    // Not owned: the overlay lives for the process.
    std::function<IVpnCheckerPanel*()> loadPanel;

    static void Set(VpnCheckerViews views);
    static const VpnCheckerViews& Current();
    // The stand-ins alone.
    static VpnCheckerViews StandIns();
};

}  // namespace OvKit::VpnChecker
