/*
 * Fits a UI element to the safe area, converting pixels to canvas units with one factor taken from
 * the heights. Awake stores the element's rectangle, the canvas and the starting position, which
 * Align needs: without rectangle or canvas it does nothing. Align looks at the anchors and either
 * shifts a top element down or resizes the element to the whole safe area. Both ways draw on the
 * same size and offset methods, which put in an estimated notch where the screen reports no inset.
 */
#include "kit/SafeZoneMover/SafeZoneMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"

namespace OvKit {

namespace {
bool IsPortrait(Engine::ScreenOrientation o) {
    return o == Engine::ScreenOrientation::Portrait || o == Engine::ScreenOrientation::PortraitUpsideDown;
}
bool IsLandscape(Engine::ScreenOrientation o) {
    return o == Engine::ScreenOrientation::LandscapeLeft || o == Engine::ScreenOrientation::LandscapeRight;
}
}  // namespace

void SafeZoneMover::Awake() {
    r = dynamic_cast<Engine::RectTransform*>(&transform());
    // Begins at the parent and passes over scalers that are disabled or inactive, so the canvas
    // can stay null.
    for (Engine::Transform* t = transform().Parent(); t; t = t->Parent()) {
        auto* scaler = t->gameObject().GetComponent<Engine::CanvasScaler>();
        if (scaler && scaler->IsActiveAndEnabled()) {
            canv = dynamic_cast<Engine::RectTransform*>(t);
            break;
        }
    }
    // The baseline by which _AlignTopRect tells whether the element has already been moved.
    if (r) startOffsetTop = r->AnchoredPosition().y;
}

void SafeZoneMover::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    Align();
    // The later passes pick up a safe area that has changed since the first. The handle makes a
    // pass do nothing once the component is gone.
    for (float delay : {1.0f, 3.0f}) {
        Engine::Handle<SafeZoneMover> self(this);
        Coroutines::ActionDelayed(
            [self] {
                if (SafeZoneMover* s = self.Get()) s->Align();
            },
            delay);
    }
}

void SafeZoneMover::Align() {
    if (!r || !canv) return;
    // The full-screen branch sets both anchors to 0, so later passes take that branch again.
    if (r->AnchorMin().y == 1.0f && r->AnchorMax().y == 1.0f) _AlignTopRect();
    else _AlignAllscreentRect();
}

// Used for horizontal values too, so it relies on the canvas having the same scale on both axes. A
// canvas height of 1200 on 2400 pixels gives 0.5; without a canvas it is 0.
float SafeZoneMover::screenToRect() const {
    const float sh = static_cast<float>(Engine::Screen::Height());
    return canv && sh > 0.0f ? canv->GetRect().height / sh : 0.0f;
}

Engine::Rect SafeZoneMover::safeArea() const { return Engine::Screen::SafeArea(); }

// A safe area as high as the screen means no inset was reported, so in portrait the estimate is
// taken off. At 1080 by 2400 with a canvas height of 1200, that is 2400 * 0.0352 * 0.5 = 42.24,
// leaving 1157.76.
float SafeZoneMover::height() const {
    const Engine::Rect s = safeArea();
    float h = s.height * screenToRect();
    if (std::fabs(s.height - static_cast<float>(Engine::Screen::Height())) < 0.00001f && IsPortrait(Engine::Screen::Orientation()))
        h -= GetOffsetEstimated() * screenToRect();
    return h;
}

// The same rule for landscape, where the notch takes from the width.
float SafeZoneMover::width() const {
    const Engine::Rect s = safeArea();
    float w = s.width * screenToRect();
    if (std::fabs(s.width - static_cast<float>(Engine::Screen::Width())) < 0.00001f && IsLandscape(Engine::Screen::Orientation()))
        w -= GetOffsetEstimated() * screenToRect();
    return w;
}

float SafeZoneMover::offsetBot() const {
    return CheckOffset(safeArea().y * screenToRect(), Engine::ScreenOrientation::PortraitUpsideDown);
}
float SafeZoneMover::offsetLeft() const {
    return CheckOffset(safeArea().x * screenToRect(), Engine::ScreenOrientation::LandscapeLeft);
}
// What remains of the canvas after the safe height and the bottom offset. In the portrait example
// of height() this is 1200 - 1157.76 - 0 = 42.24, so the estimate shows up here without being
// added twice.
float SafeZoneMover::offsetTop() const {
    const float canvasHeight = canv ? canv->GetRect().height : 0.0f;
    return CheckOffset(canvasHeight - height() - offsetBot(), Engine::ScreenOrientation::Portrait);
}
float SafeZoneMover::offsetRight() const {
    const float canvasWidth = canv ? canv->GetRect().width : 0.0f;
    return CheckOffset(canvasWidth - width() - offsetLeft(), Engine::ScreenOrientation::LandscapeRight);
}

// A reported offset passes through. A zero one is replaced by the estimate only on the side that
// the current orientation assigns to the notch.
float SafeZoneMover::CheckOffset(float offset, Engine::ScreenOrientation orient) const {
    if (std::fabs(offset) >= 0.00000001f) return offset;
    return Engine::Screen::Orientation() == orient ? GetOffsetEstimated() * screenToRect() : 0.0f;
}

float SafeZoneMover::GetOffsetEstimated() {
    const int w = Engine::Screen::Width();
    const int h = Engine::Screen::Height();
    const int longer = std::max(w, h);
    const int shorter = std::min(w, h);
    // Integer division: 1080 by 2340 gives 2 and passes, 1080 by 2100 gives 1 and returns 0.
    if (shorter <= 0 || longer / shorter < 2) return 0.0f;
    return static_cast<float>(longer) * 0.0352f;
}

void SafeZoneMover::_AlignTopRect() {
    // An element that was moved once is not moved again.
    if (std::fabs(r->AnchoredPosition().y - startOffsetTop) > 0.0001f) return;
    // A start of -20 with a top offset of 42 ends at -62. If the offset is 0 the element stays at
    // its start, so a later pass can still move it.
    r->SetAnchoredPosition({r->AnchoredPosition().x, startOffsetTop - offsetTop()});
}

void SafeZoneMover::_AlignAllscreentRect() {
    // With anchors and pivot at the bottom left, the position is simply the left and bottom inset,
    // and the size delta is the full size.
    r->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    r->SetPivot({0.0f, 0.0f});
    r->SetAnchoredPosition({offsetLeft(), offsetBot()});
    r->SetSizeDelta({width(), height()});
}

// Moves by the difference from the last offset, so repeating a value changes nothing: 0 to 50
// lowers the element by 50, then 50 to 20 raises it by 30. _AlignTopRect afterwards sees the
// element as moved and leaves it alone.
void SafeZoneMover::SetOffset(float offset) {
    if (!r) return;
    const Engine::Vector2 p = r->AnchoredPosition();
    r->SetAnchoredPosition({p.x, p.y + (currOffset - offset)});
    currOffset = offset;
}

}  // namespace OvKit
