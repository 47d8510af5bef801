#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class GameObject;
class Transform;
class Runtime;

// A loaded scene: it owns its game objects. Built by a registered builder function (see
// SceneManager) or, for the kept-across-loads scene, filled by DontDestroyOnLoad.
class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }

    // A new active object; a child of parent when given (it then joins the parent's scene).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // The same with a transform of a derived kind (a UI rect, say) in place of the plain one.
    template <class TransformT>
    GameObject& CreateObjectWith(std::string name, Transform* parent = nullptr) {
        auto transform = std::make_unique<TransformT>();
        transform->exactType_ = detail::TypeKey<TransformT>();
        return Create(std::move(name), std::move(transform), parent);
    }

    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const;

private:
    friend class Runtime;
    friend class GameObject;
    Scene(Runtime& runtime, std::string name, int buildIndex);
    GameObject& Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    // Closes up the list once half of it is empty, so that each release costs constant time.
    void CompactIfSparse();

    Runtime& runtime_;
    std::string name_;
    int buildIndex_ = -1;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; nulls until Compact
    std::size_t releasedObjects_ = 0;                    // the nulls
};

}  // namespace Engine
