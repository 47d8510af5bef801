/*
 * Reads an object's tag text through its Tag component.
 */
#include "game/Scripts/HelperAPI/TagManager.h"

#include "engine/core/GameObject.h"
#include "game/Scripts/HelperAPI/Tag.h"

namespace Ricolith {

const std::string& TagManager::GetTag(const Engine::GameObject* object) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    const Tag* tag = object ? object->GetComponent<Tag>() : nullptr;
    return tag ? tag->value : none;
}

}  // namespace Ricolith
