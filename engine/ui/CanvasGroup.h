#pragma once

#include "engine/core/Component.h"

namespace Engine {

class GameObject;

// Settings for an object and everything below it. Nested groups multiply their alpha and AND
// their switches, up to and including a group that ignores its parents. Disabled groups do not
// count.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    // Off: no control below reacts to the pointer (they still take, and so block, the pointer).
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Off: the pointer passes through every element below to what lies under them.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the groups on this object and above it add up to.
    static State Combined(const GameObject& object);
    // Folds the enabled groups on one object into the state coming from above.
    static State Apply(const GameObject& object, State fromParents);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
