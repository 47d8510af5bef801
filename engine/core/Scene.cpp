/*
 * A list of owning pointers holds the scene's objects, and each object stores its own slot number.
 * Adopt appends and Release empties the slot in place, so neither searches nor shifts the others.
 * Walks must therefore skip nulls until CompactIfSparse closes the gaps and renumbers.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : runtime_(runtime), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Children before parents, newest first.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) it->reset();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    return CreateObjectWith<Transform>(std::move(name), parent);
}

GameObject& Scene::Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    // The parent's scene wins over this one, so a new child is owned by the scene that holds its
    // parent.
    Scene& target = parent ? parent->gameObject().Scene() : *this;
    std::unique_ptr<GameObject> owned(new GameObject(target, std::move(name), std::move(transform)));
    GameObject& object = *owned;
    target.Adopt(std::move(owned));
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto owned = std::move(objects_[object.sceneIndex_]);
    // Counted only when the slot was still full, which keeps ObjectCount right if it was already
    // empty.
    if (owned) ++releasedObjects_;
    return owned;
}

void Scene::CompactIfSparse() {
    // With 10 slots, 4 nulls leave the list alone (8 < 10) and 5 compact it.
    if (releasedObjects_ == 0 || releasedObjects_ * 2 < objects_.size()) return;
    std::erase(objects_, nullptr);
    releasedObjects_ = 0;
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = i;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (o && !o->transform().Parent()) roots.push_back(o.get());
    return roots;
}

std::size_t Scene::ObjectCount() const { return objects_.size() - releasedObjects_; }

}  // namespace Engine
