/*
 * Turns the screen's safe area from pixels into canvas units and writes it as offsets on a fully
 * stretched rectangle. On first enable the component finds the nearest canvas scaler's rectangle,
 * applies the offsets and can then trigger the other components in the scene. GetOffsets works out
 * the four sides, with static helpers supplying the notch estimate, the model factor and the
 * banner height in pixels. The applied flag turns later calls into no-ops until a forced call
 * clears it; it is set only after the offsets are written, so an attempt that stopped early can be
 * repeated.
 */
#include "kit/SafeZoneMover/SafeAreaAdjust.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "platform/AdMediation/MediationSdk.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit {

namespace {
// The rectangle of the nearest canvas scaler at or above the object, inactive ones included.
Engine::RectTransform* ScalerRect(const Engine::GameObject& object) {
    // Starts at the object itself and stops at the first scaler. The result is null if there is
    // none up to the root, or if that scaler's transform is not a rectangle.
    for (const Engine::Transform* t = &object.transform(); t; t = t->Parent()) {
        if (t->gameObject().GetComponent<Engine::CanvasScaler>())
            return dynamic_cast<Engine::RectTransform*>(const_cast<Engine::Transform*>(t));
    }
    return nullptr;
}
}  // namespace

void SafeAreaAdjust::OnEnable() {
    // Only the first enable does the work; hiding and showing the object again does not recompute
    // the offsets.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (!isDoNotAdjustSelf) {
        if (!parentRectTransform && !FindParentRect()) return;
        ApplySafeArea();
    }
    if (isTriggerOthers) TriggerOthers(false);
}

bool SafeAreaAdjust::FindParentRect() {
    parentRectTransform = ScalerRect(gameObject());
    return parentRectTransform != nullptr;
}

void SafeAreaAdjust::ApplySafeArea(bool isForced) {
    if (isForced) isSafeAreaApplied = false;
    ApplySafeArea();
}

void SafeAreaAdjust::ApplySafeArea() {
    if (isSafeAreaApplied) return;
    // With either side under 100 pixels nothing is computed and the call is repeated later, the
    // applied flag still being false. The handle lets the repeat do nothing if the component is
    // gone by then.
    if (Engine::Screen::Width() < 100 || Engine::Screen::Height() < 100) {
        Engine::Handle<SafeAreaAdjust> self(this);
        Coroutines::ActionDelayed([self] {
            if (SafeAreaAdjust* s = self.Get()) s->ApplySafeArea();
        });
        return;
    }
    auto* rect = dynamic_cast<Engine::RectTransform*>(&transform());
    if (!rect) {
        OvLogger::Log("Can't adjust canvas on " + gameObject().Name());
        return;
    }
    if (!parentRectTransform && !FindParentRect()) return;
    const SafeOffsets o = GetOffsets();
    // With the anchors on the parent's corners, the offsets are distances from its edges: left and
    // bottom point inward when positive, right and top when negative.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetOffsetMin({o.left, o.bottom});
    rect->SetOffsetMax({o.right, o.top});
    isSafeAreaApplied = true;
}

// Example: a 1080 by 2400 screen on a 540 by 1200 parent gives both scales 0.5. A safe area with y
// 60 and height 2220 leaves 120 pixels above, so top is -60 with no model factor. With a banner of
// 150 pixels, bottom is 0.5 * max(60, 150) = 75.
SafeAreaAdjust::SafeOffsets SafeAreaAdjust::GetOffsets() const {
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const float sw = static_cast<float>(Engine::Screen::Width());
    const float sh = static_cast<float>(Engine::Screen::Height());
    const Engine::Rect parent = parentRectTransform ? parentRectTransform->GetRect() : Engine::Rect{};
    // A missing parent or a screen size of 0 makes the scale 0, which gives zero offsets instead
    // of a division by zero.
    const float hScale = sw > 0.0f ? parent.width / sw : 0.0f;
    const float vScale = sh > 0.0f ? parent.height / sh : 0.0f;
    // The safe area's origin is the bottom left: its y is the lower inset. A tall screen that
    // reports no upper inset is given an estimated one for its notch.
    const float upperInset = sh - (safe.height + safe.y);
    const float lowerInset = safe.y;
    SafeOffsets o;
    o.top = -vScale * GetFixedTopOffset(upperInset >= 0.01f ? upperInset : GetOffsetEstimated());
    // The larger of the two, not their sum: the banner's room already includes the lower inset.
    o.bottom = vScale * std::max(lowerInset, BannerHeight());
    o.left = hScale * safe.x;
    o.right = -hScale * (sw - (safe.width + safe.x));
    return o;
}

float SafeAreaAdjust::BannerHeight() {
    // What the banner backdrop measures (BannerOverlay::BannerHeight), read from the mediation SDK
    // itself: the ads module sits above this one.
    auto& sdk = Platform::AdMediation::MediationSdk::Sdk();
    // The density factor brings the height to pixels, the unit of the inset it is compared with in
    // GetOffsets.
    return sdk.GetAdaptiveBannerHeight(Platform::AdMediation::MediationSdk::BANNER_WIDTH) * sdk.GetScreenDensity();
}

float SafeAreaAdjust::GetOffsetEstimated() {
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    const float longer = std::max(w, h);
    const float shorter = std::min(w, h);
    // The limit lies just above 16:9, so 1080 by 1920 (1.7778) gets 0, while 1080 by 2400 (2.22)
    // gets 2400 * 0.04 = 96 pixels.
    if (shorter <= 0.0f || longer / shorter <= ASPECT_ANDROID_EST) return 0.0f;
    return longer * EST_SCREEN_PART_SAFE;
}

// Takes the number before the comma: "iPhone15,3" becomes "15,3", then 15, and an inset of 100
// grows to 125. "iPhone14,7" keeps 100. A model whose first part is not entirely a number leaves
// the inset unchanged.
float SafeAreaAdjust::GetFixedTopOffset(float top) {
    std::string model = Engine::SystemInfo::DeviceModel();
    for (auto at = model.find("iPhone"); at != std::string::npos; at = model.find("iPhone")) model.erase(at, 6);
    const std::string head = model.substr(0, model.find(','));
    int number = 0;
    const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), number);
    const bool whole = error == std::errc() && end == head.data() + head.size() && !head.empty();
    return whole && number >= 15 ? top * 1.25f : top;
}

// The calling component can be among those found; unless forced, its applied flag makes that
// second call a no-op.
void SafeAreaAdjust::TriggerOthers(bool isForced) {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!runtime) return;
    for (Engine::GameObject* root : runtime->ActiveScene().RootObjects()) {
        for (SafeAreaAdjust* s : root->GetComponentsInChildren<SafeAreaAdjust>(true)) {
            if (isForced) s->isSafeAreaApplied = false;
            s->ApplySafeArea();
        }
    }
}

}  // namespace OvKit
