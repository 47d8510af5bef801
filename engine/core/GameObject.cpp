/*
 * Builds an object around its transform, takes in further components and carries activity changes
 * down the hierarchy. SetActive and OnParentChanged both lead to RefreshActiveInHierarchy, which
 * recomputes the cached flag, runs the component hooks and then recurses into the children. Hooks
 * may change components, parents or activity in mid-call, so the code reads the flags again after
 * them.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ObjectPool.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {

GameObject::GameObject(Engine::Scene& scene, std::string name, std::unique_ptr<Transform> transform)
    : Object(std::move(name)), scene_(&scene) {
    // Must precede Attach, which copies this pointer into the transform's own transform_ as well.
    transform_ = transform.get();
    Attach(std::move(transform));
}

GameObject::~GameObject() {
    // The pool lists its objects by raw pointer, so a kept object has to leave that list before it
    // dies.
    if (keeper_) keeper_->Forget(*this);
    // Components go in reverse order; the transform (first) last.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    c.transform_ = transform_;
    components_.push_back(std::move(component));
    Runtime& runtime = Runtime::Current();
    runtime.RegisterComponent(c);
    struct Scope {
        Runtime& r;
        ~Scope() { r.ExitHook(); }
    } scope{runtime};
    // Inside a hook, Destroy only queues; outside a frame it would otherwise free c while its
    // Awake is still running.
    runtime.EnterHook();
    if (activeInHierarchy_ && !destroying_) {
        c.RunAwake();
        // Awake may have destroyed the component or switched the object off; OnEnable is then
        // skipped.
        if (c.gameObject_ == this && !c.destroying_ && activeInHierarchy_) c.RunOnEnable();
    }
}

void GameObject::SetLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    transform_->NotifyWatchers();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() { RefreshActiveInHierarchy(); }

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->Parent();
    // SetActive(true) under an inactive parent stores activeSelf_ but leaves this false, so no
    // hook runs until the parent becomes active.
    const bool now = activeSelf_ && (!parent || parent->gameObject().ActiveInHierarchy());
    if (now == activeInHierarchy_) return;
    // Stored before the hooks run, so that a nested SetActive compares against the new state.
    activeInHierarchy_ = now;
    if (now) ActivateComponents();
    else DeactivateComponents();
    // Over a copy of the children: a hook may reparent. A few fit on the stack.
    const std::vector<Transform*>& live = transform_->Children();
    const std::size_t n = live.size();
    if (n == 0) return;
    constexpr std::size_t kFew = 8;
    Transform* few[kFew];
    std::vector<Transform*> many;
    Transform** children = few;
    if (n > kFew) {
        many.assign(live.begin(), live.end());
        children = many.data();
    } else {
        std::copy(live.begin(), live.end(), few);
    }
    for (std::size_t i = 0; i < n; ++i) children[i]->gameObject().RefreshActiveInHierarchy();
}

void GameObject::ActivateComponents() {
    // Size and flag are read on each turn: components added by a hook are visited too, and a hook
    // that deactivates the object ends the loop.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component& c = *components_[i];
        if (c.destroying_) continue;
        c.RunAwake();
        if (activeInHierarchy_) c.RunOnEnable();
    }
}

void GameObject::DeactivateComponents() {
    auto& routines = Runtime::Current().Routines();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        c.RunOnDisable();
        // Stopped for good: ActivateComponents does not start routines again.
        routines.StopAllOf(&c);
    }
}

int GameObject::RootIndex() const {
    int index = 0;
    for (GameObject* root : scene_->RootObjects()) {
        if (root == this) return index;
        ++index;
    }
    return -1;
}

}  // namespace Engine
