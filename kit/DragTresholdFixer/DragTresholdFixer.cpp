/*
 * Raises the drag threshold of the UI event systems present at start and again after every scene
 * load. Both paths run ScaleAll, which passes each system to FixDrag. The list of handled objects
 * is what keeps a surviving system from being scaled twice.
 */
#include "kit/DragTresholdFixer/DragTresholdFixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/Screen.h"
#include "engine/ui/EventSystem.h"

namespace OvKit {

void DragTresholdFixer::Awake() { _listFixed.clear(); }

void DragTresholdFixer::Start() {
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        runtime->Scenes().AddSceneLoaded(
            Engine::Delegate<void(Engine::Scene&)>::Bind<&DragTresholdFixer::OnSceneLoaded>(this));
    ScaleAll();
}

void DragTresholdFixer::OnSceneLoaded(Engine::Scene& /*scene*/) { ScaleAll(); }

void DragTresholdFixer::ScaleAll() {
    // A copy: nothing here creates or removes event systems, but the list is the engine's.
    const std::vector<Engine::EventSystem*> all = Engine::EventSystem::All();
    for (Engine::EventSystem* es : all)
        if (es) FixDrag(*es);
}

int DragTresholdFixer::ScaledThreshold(int oldThreshold, float dpi) {
    // Written as a negation so that a NaN density also keeps the old value.
    if (!(dpi > 0.0f)) return oldThreshold;
    const double scaled = std::trunc(static_cast<double>(oldThreshold) * dpi / 160.0);
    // Caps at the largest int before the cast, which would be undefined beyond it.
    if (!(scaled < 2147483647.0)) return 2147483647;
    // A threshold of 10 becomes 30 at 480 dpi; at 120 dpi it truncates to 7, so 10 stays.
    return std::max(oldThreshold, static_cast<int>(scaled));
}

void DragTresholdFixer::FixDrag(Engine::EventSystem& es) {
    // Without this check a second pass at 480 dpi would turn 10 into 30 and then 90.
    if (isFixed(es.gameObject())) return;
    es.SetPixelDragThreshold(ScaledThreshold(es.PixelDragThreshold(), Engine::Screen::Dpi()));
    _listFixed.emplace_back(&es.gameObject());
}

bool DragTresholdFixer::isFixed(const Engine::GameObject& object) {
    bool found = false;
    // Runs backwards so that erasing an entry leaves the unvisited ones in place, and goes on
    // after a match so that every dead entry is dropped.
    for (std::size_t i = _listFixed.size(); i-- > 0;) {
        Engine::GameObject* o = _listFixed[i].Get();
        if (!o) {
            _listFixed.erase(_listFixed.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (o == &object) found = true;
    }
    return found;
}

}  // namespace OvKit
