/*
 * Adds up group settings from the topmost object down: Combined gathers the parent chain and runs
 * Apply on each link, and code that already walks the tree can call Apply one object at a time.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace Engine {

CanvasGroup::State CanvasGroup::Combined(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = &object.transform(); t; t = t->Parent()) chain.push_back(&t->gameObject());
    State state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Apply(**it, state);
    return state;
}

CanvasGroup::State CanvasGroup::Apply(const GameObject& object, State state) {
    for (const auto& c : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (!group || !group->Enabled() || group->IsDestroying()) continue;
        // The reset comes before this group's own values, which therefore still count. With 0.5
        // from above and 0.8 here, alpha is 0.4, or 0.8 when the parents are ignored.
        if (group->ignoreParentGroups_) state = State{};
        state.alpha *= group->alpha_;
        state.interactable = state.interactable && group->interactable_;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts_;
    }
    return state;
}

}  // namespace Engine
