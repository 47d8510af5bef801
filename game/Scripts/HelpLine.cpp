/*
 * Copies the aim arrow's isShowing flag onto the help line's object each frame, unless the new
 * feature is on.
 */
#include "game/Scripts/HelpLine.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Arrow.h"
#include "game/Scripts/Settings/SkinSettings.h"

namespace Ricolith {

HelpLine::HelpLine() { instance = this; }
HelpLine::~HelpLine() {
    if (instance == this) instance = nullptr;
}

void HelpLine::Awake() {
    if (spriteRenderer) {
        colorDefault = spriteRenderer->Color();
        colorTransparent = {colorDefault.r, colorDefault.g, colorDefault.b, 0.0f};
    }
    // Update leaves the line alone when the new feature is on, so hiding it here is what keeps it
    // hidden. The feature flag is read once, in Awake.
    SetShown(false);
    _loadNewFeature = _skinSettings && _skinSettings->ShouldLoadNewFeature();
}

void HelpLine::Update() {
    if (_loadNewFeature) return;
    SetShown(Arrow::instance && Arrow::instance->isShowing);
}

void HelpLine::SetShown(bool shown) {
    // SetActive is called only on a change, not on each frame.
    if (_helpLineTransform && _helpLineTransform->gameObject().ActiveSelf() != shown)
        _helpLineTransform->gameObject().SetActive(shown);
}

}  // namespace Ricolith
