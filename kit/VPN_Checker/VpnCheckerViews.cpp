#include "kit/VPN_Checker/VpnCheckerViews.h"

#include <string>

#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit::VpnChecker {
namespace {

void Log(const std::string& message) { OvLogger::Log("VpnCheck: " + message, false, false); }

class SilentPopups final : public IVpnCheckerPopups {
public:
    bool IsShowingPopup() const override { return false; }
    void ShowMessage() override { Log("no popups: VPN warning not shown"); }
    void ShowMessageTimeout() override { Log("no popups: connection failure not shown"); }
    void ShowMessageUserNotValid() override { Log("no popups: account problem not shown"); }
};

class SilentPanel final : public IVpnCheckerPanel {
public:
    void SetPanelState() override {}
};

VpnCheckerViews WithDefaults(VpnCheckerViews v) {
    if (!v.makePopups) v.makePopups = [](std::function<void()>) { return std::make_unique<SilentPopups>(); };
    // One static panel serves each call, so the returned pointer stays valid although the caller
    // does not own it.
    if (!v.loadPanel)
        v.loadPanel = []() -> IVpnCheckerPanel* {
            static SilentPanel panel;
            return &panel;
        };
    return v;
}

VpnCheckerViews& Installed() {
    // Created on first use, so Current works even when Set was never called.
    static VpnCheckerViews views = WithDefaults({});
    return views;
}

}  // namespace

void VpnCheckerViews::Set(VpnCheckerViews views) { Installed() = WithDefaults(std::move(views)); }

const VpnCheckerViews& VpnCheckerViews::Current() { return Installed(); }

VpnCheckerViews VpnCheckerViews::StandIns() { return WithDefaults({}); }

}  // namespace OvKit::VpnChecker
