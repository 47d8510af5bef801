#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class Component;
class ObjectPool;
class Scene;
class Transform;

// A named object in a scene with an active flag, a tag, a layer, a transform (its first
// component) and more components. Owned by its scene; reach one that may die by Handle.
class GameObject final : public Object {
public:
    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Engine::Scene& Scene() const { return *scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    // Watchers of the transform (physics) are told of a change.
    void SetLayer(int layer);
    // Hidden objects are engine-made helpers that no scene data holds.
    bool Hidden() const { return hidden_; }
    void SetHidden(bool hidden) { hidden_ = hidden; }
    bool IsDestroying() const { return destroying_; }
    // Kept by an object pool, out of play until taken back out.
    bool IsKept() const { return keeper_ != nullptr; }

    // Adds a component: Awake and OnEnable run inside this call when the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        owned->exactType_ = detail::TypeKey<T>();
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    // The first component of type T (or derived from it) on this object; destroyed ones count
    // until the end of the frame, as in scene data.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* t = As<T>(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (T* t = As<T>(*c)) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Asks for this object's fields to be brought into the cache, for a loop over many.
    void Prefetch() const {
        const char* at = reinterpret_cast<const char*>(this);
        for (std::size_t line = 0; line < sizeof(GameObject); line += 64) __builtin_prefetch(at + line);
    }

    // Engine use.
    void OnParentChanged();
    int RootIndex() const;

private:
    friend class Scene;
    friend class Runtime;
    friend class ObjectPool;
    GameObject(Engine::Scene& scene, std::string name, std::unique_ptr<Transform> transform);

    void Attach(std::unique_ptr<Component> component);
    // The component as a T, or null. A final type, known by its key, needs no hierarchy search.
    template <class T>
    static T* As(Component& c) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            if (c.exactType_) return c.exactType_ == detail::TypeKey<T>() ? static_cast<T*>(&c) : nullptr;
        }
        return dynamic_cast<T*>(&c);
    }
    void RefreshActiveInHierarchy();
    void ActivateComponents();
    void DeactivateComponents();

    Engine::Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool hidden_ = false;
    bool destroying_ = false;
    std::size_t sceneIndex_ = 0;  // position in the scene's object list
    ObjectPool* keeper_ = nullptr;  // the pool that keeps this object, while it does
};


template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->Children())
        if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->Children())
        for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->Parent())
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace Engine
