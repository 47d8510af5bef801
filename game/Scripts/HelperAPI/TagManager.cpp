#include "game/Scripts/HelperAPI/TagManager.h"

#include "engine/core/GameObject.h"
#include "game/Scripts/HelperAPI/Tag.h"

namespace Ricolith {

std::string TagManager::GetTag(const Engine::GameObject* object) {
    if (!object) return {};
    const Tag* tag = object->GetComponent<Tag>();
    return tag ? tag->value : std::string{};
}

}  // namespace Ricolith
