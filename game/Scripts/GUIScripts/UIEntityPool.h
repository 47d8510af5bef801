#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Asset.h"

namespace Engine {
class Transform;
}

namespace Ricolith {

class UIEntity;

// One screen template: what an editor would save as a screen prefab. Build makes the screen's
// objects under parent with the root object inactive and returns its screen component, whose
// exact class is screenType.
struct UIEntityTemplate {
    std::string name;
    std::type_index screenType = typeid(void);
    std::function<UIEntity&(Engine::Transform* parent)> build;
};

// The screen templates in order: the first that carries a requested class is used.
class UIEntityPool final : public Engine::Asset {
public:
    const std::vector<UIEntityTemplate>& Pool() const { return _uiPool; }
    void Add(UIEntityTemplate entry) { _uiPool.push_back(std::move(entry)); }
    void Clear() { _uiPool.clear(); }

private:
    std::vector<UIEntityTemplate> _uiPool;
};

}  // namespace Ricolith
