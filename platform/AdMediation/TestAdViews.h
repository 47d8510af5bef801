#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/AdMediation/MediationTypes.h"

namespace Platform::AdMediation {

class DesktopMediationSdk;

// Steps the desktop mediation SDK once per frame, from the kept-across-loads scene.
class TestAdsDriver final : public Engine::Component {
public:
    DesktopMediationSdk* sdk = nullptr;

protected:
    void Update() override;
};

// A full-screen test ad over the whole game window: a black sheet that takes every pointer, the
// words "Test Ad", the kind, the ad unit and placement, a status line and a close button offered
// when the SDK says so. It lives on its own overlay canvas above everything else.
class TestFullScreenAd final : public Engine::Component {
public:
    static constexpr int SORTING_ORDER = 1000;

    // onClose runs inside the button's click.
    static TestFullScreenAd& Open(bool rewarded, const std::string& adUnitId, const std::string& placement,
                                  std::function<void()> onClose);
    void SetStatus(const std::string& text);
    std::string Status() const;
    std::string Heading() const;
    void OfferClose();
    bool IsCloseOffered() const;
    Engine::Button* CloseButton() const { return close_.Get(); }
    // Removes the ad's canvas at the end of the frame.
    void Remove();

private:
    Engine::Handle<Engine::Text> status_;
    Engine::Handle<Engine::Text> heading_;
    Engine::Handle<Engine::Button> close_;
};

// A labelled test banner: a strip of the banner's background colour at its position on the
// screen, in screen pixels, with "Test Ad" and its size written on it while an ad is loaded.
class TestBannerView final : public Engine::Component {
public:
    static constexpr int SORTING_ORDER = 900;

    static TestBannerView& Create(const std::string& adUnitId);
    // Width and height in screen pixels.
    void Layout(BannerPosition position, float width, float height, Engine::Color background, bool loaded);
    void SetVisible(bool visible);
    bool IsVisible() const;
    Engine::RectTransform* Strip() const { return strip_.Get(); }
    std::string Label() const;
    void Remove();

private:
    Engine::Handle<Engine::RectTransform> strip_;
    Engine::Handle<Engine::Text> label_;
    Engine::Handle<Engine::Image> fill_;
};

}  // namespace Platform::AdMediation
