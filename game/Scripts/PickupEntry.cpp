/*
 * Helpers shared by the pickups: one recognises a ball from its collider, the other places a
 * floating text.
 */
#include "game/Scripts/PickupEntry.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/Resources.h"
#include "game/Scripts/Ball/Ball.h"
#include "game/Scripts/HelperAPI/Tag.h"
#include "game/Scripts/HelperAPI/TagManager.h"

namespace Ricolith::Scripts {

// A parent tagged as a ball but without a Ball component also gives null.
Ball* EnteringBall(const Engine::Collider2D& other) {
    const Engine::Transform* parent = other.transform().Parent();
    if (!parent || TagManager::GetTag(&parent->gameObject()) != Tag::BALL) return nullptr;
    return parent->gameObject().GetComponent<Ball>();
}

// An empty path means no text. The copy takes x and y from the point, but its z is set to 0.
void InstantiateTextAt(const std::string& templatePath, const Engine::Transform& at) {
    if (templatePath.empty()) return;
    const Engine::Vector3 p = at.Position();
    if (Engine::GameObject* text = Engine::Instantiate(templatePath)) {
        text->transform().SetPosition({p.x, p.y, 0.0f});
        text->transform().SetRotation(0.0f);
    }
}

}  // namespace Ricolith::Scripts
