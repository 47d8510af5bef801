/*
 * Runs the sanity check with its real popups and blocking overlay above a small game screen, so
 * that tests can see what the user sees and whether taps still reach the game. SetUp installs the
 * hooks for network interfaces and views, then builds the screen; the controller itself is made
 * only when a test calls StartCheck. Tests then change the interface list or the interstitial
 * flag, wait for a dialog, and tap at screen positions. The hooks point back into the fixture, so
 * TearDown has to clear them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/dialogs/DialogOverlay.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/net/NetworkInterface.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "kit/MobileNativePopups/MobileNativePopupsController.h"
#include "kit/VPN_Checker/VpnCheckerController.h"
#include "kit/VPN_Checker/VpnCheckerPanel.h"
#include "kit/VPN_Checker/VpnCheckerPopups.h"
#include "kit/VPN_Checker/VpnDetector.h"
#include "tests/kit/KindralApi/RewardsPlatformFixture.h"
#include "tests/kit/VPN_Checker/VpnCheckerControllerTestAccess.h"
#include "tests/support/UiProbe.h"

namespace Testing {

// The link is up, running and operational, with one IPv4 address. A tunnel differs from an
// ordinary card only in the name and address passed in, such as "tun0".
inline Engine::NetworkInterface UpInterface(std::string name, std::string ipv4) {
    Engine::NetworkInterface i;
    i.name = std::move(name);
    i.up = i.running = true;
    i.operationalState = Engine::NetworkInterface::OperationalState::Up;
    i.ipv4Addresses = {std::move(ipv4)};
    return i;
}

// The sanity check as the program wires it: the controller with its real popups (shown through
// the kit's dialog service) and its blocking overlay, against the local server; the device's
// network interfaces and whether an interstitial shows are the test's. Under it lies a game
// screen: a few coloured bands and a "Play" button that counts its clicks.
class VpnBlockingFixture : public RewardsPlatformFixture {
protected:
    VpnBlockingFixture() = default;
    explicit VpnBlockingFixture(EngineHarness::Options options) : RewardsPlatformFixture(std::move(options)) {}

    void SetUp() override {
        RewardsPlatformFixture::SetUp();
        // The list is read afresh at each call, so a test can add or remove a tunnel while the
        // controller runs.
        OvKit::VpnChecker::VpnDetector::SetInterfaceSource([this] { return interfaces; });
        // Popups are handed over as an owned object, while the panel is returned as a plain
        // pointer and can be found in the scene through Panel().
        OvKit::VpnChecker::VpnCheckerViews::Set({
            .makePopups =
                [this](std::function<void()> tryAgain) -> std::unique_ptr<OvKit::VpnChecker::IVpnCheckerPopups> {
                return std::make_unique<OvKit::VpnChecker::VpnCheckerPopups>(std::move(tryAgain),
                                                                             [this] { return interstitialShowing; });
            },
            .loadPanel = []() -> OvKit::VpnChecker::IVpnCheckerPanel* { return OvKit::VpnCheckerPanel::Load(); },
        });
        BuildGameScreen();
    }
    // The controller goes first, while the hooks it was built with still exist. The hooks are
    // cleared next because they capture this fixture, and the engine and server of the base class
    // go last.
    void TearDown() override {
        OvKit::VpnCheckerControllerTestAccess::Destroy();
        OvKit::VpnChecker::VpnCheckerViews::Set({});
        OvKit::VpnChecker::VpnDetector::SetInterfaceSource(nullptr);
        RewardsPlatformFixture::TearDown();
    }

    void BuildGameScreen() {
        engine.Scene().CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
        Engine::GameObject& canvas = engine.Scene().CreateObjectWith<Engine::RectTransform>("GameCanvas");
        // Order 0 keeps the game beneath a canvas with a higher sorting order.
        Engine::AddOverlayCanvas(canvas, {.sortingOrder = 0, .matchWidthOrHeight = 0.5f});
        const Engine::Color bands[] = {Engine::Color::FromHex(0x2B3A67), Engine::Color::FromHex(0xE85D75),
                                       Engine::Color::FromHex(0xF6C85F), Engine::Color::FromHex(0x6FB07F),
                                       Engine::Color::FromHex(0x4A90D9), Engine::Color::FromHex(0x9B5DE5)};
        const int count = static_cast<int>(std::size(bands));
        for (int i = 0; i < count; ++i) {
            Engine::GameObject& band = Engine::UiBuild::Node("Band" + std::to_string(i), canvas);
            // Each band takes an equal share of the height through its anchors, counted from the
            // bottom. With six bands, band 2 runs from 2/6 to 3/6, about 0.33 to 0.5, whatever the
            // screen size.
            const float bottom = static_cast<float>(i) / static_cast<float>(count);
            Engine::UiBuild::Frame(Engine::UiBuild::RectOf(band), {0.0f, bottom},
                                   {1.0f, bottom + 1.0f / static_cast<float>(count)}, {0, 0}, {0, 0});
            Engine::UiBuild::Fill(band, bands[i], 0);
        }
        Engine::GameObject& play = Engine::UiBuild::Node("Play", canvas);
        // Both anchors sit at the centre, so the offsets alone give the size: 500 by 180 units.
        Engine::UiBuild::Frame(Engine::UiBuild::RectOf(play), {0.5f, 0.5f}, {0.5f, 0.5f}, {-250, -90}, {250, 90});
        auto& image = Engine::UiBuild::Fill(play, Engine::Color::FromHex(0x1FA34A), 40);
        auto& button = play.AddComponent<Engine::Button>();
        button.SetTargetGraphic(&image);
        // The count rises only when a click gets through to the game, which tells a blocked tap
        // from a free one.
        button.onClick.AddPersistentListener(Engine::Action([this] { ++gameClicks; }));
        Engine::Text& label = Engine::UiBuild::Label(play, "Label", "Play", 64, Engine::Color::White(),
                                                     Engine::FontStyle::Bold, Engine::TextAnchor::MiddleCenter);
        Engine::UiBuild::RectOf(label.gameObject()).Stretch();
        playButton = &play;
    }

    // The dialog service is started first because the real popups show through it. The single step
    // lets the controller's Start run before the test goes on.
    OvKit::VpnCheckerController& StartCheck() {
        OvKit::MobileNativePopupsController::InitializeService();
        OvKit::VpnCheckerController::InitializeService();
        engine.Step();
        return *OvKit::VpnCheckerController::instance();
    }

    static Engine::DialogOverlay& Dialogs() { return Engine::DialogOverlay::Current(); }
    // Gives empty text when no dialog is open, so WaitForDialog("") waits for the dialog to close.
    static std::string OnScreen() { return Dialogs().CurrentDialog() ? Dialogs().CurrentDialog()->message : ""; }
    static std::vector<std::string> Buttons() {
        std::vector<std::string> texts;
        if (const auto* d = Dialogs().CurrentDialog())
            for (const auto& b : d->buttons) texts.push_back(b.text);
        return texts;
    }
    // The message must match in full. The limit of 30 is counted in real time, since the answer
    // comes from a server and not from game frames.
    bool WaitForDialog(const std::string& message) {
        return StepUntilReal([&] { return OnScreen() == message; }, 30.0);
    }
    // Call only once the panel has been loaded into the scene, as the search result is
    // dereferenced directly.
    static OvKit::VpnCheckerPanel& Panel() { return *Engine::FindObjectOfType<OvKit::VpnCheckerPanel>(); }
    // Both parts are needed: a panel that is active but still fading in, say at alpha 0.5, does
    // not count as shown.
    static bool PanelShown() {
        const OvKit::VpnCheckerPanel& p = Panel();
        return p.Panel()->ActiveSelf() && p.Group()->Alpha() >= 1.0f;
    }
    std::vector<Tools::ServerRequest> Checks() const { return server.RequestsTo("GET", "/get/sanityCheck"); }

    // The object must be a UI object with a RectTransform. The result is in screen coordinates,
    // ready for Tap.
    static Engine::Vector2 Centre(const Engine::GameObject& object) {
        return UiProbe::ScreenRect(static_cast<const Engine::RectTransform&>(object.transform())).Center();
    }
    // Goes through scripted input and not straight to onClick, so whatever lies on top at that
    // point can take the tap. Steps until the input is used up, then two frames more for its
    // effects.
    void Tap(Engine::Vector2 at) {
        Engine::ScriptedInput& input = Engine::InputSystem::Current().Scripted();
        input.Tap(at);
        while (input.Pending() > 0) engine.Step();
        engine.StepFrames(2);
    }

    // One ordinary network card and no tunnel, until a test adds one.
    std::vector<Engine::NetworkInterface> interfaces = {UpInterface("eth0", "192.168.1.20")};
    bool interstitialShowing = false;
    int gameClicks = 0;
    Engine::Handle<Engine::GameObject> playButton;
};

}  // namespace Testing
