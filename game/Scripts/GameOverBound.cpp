/*
 * Sorts what enters the bottom trigger by tag and either ignores it, ends the game or removes it.
 */
#include "game/Scripts/GameOverBound.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/HelperAPI/Tag.h"
#include "game/Scripts/HelperAPI/TagManager.h"
#include "game/Scripts/RowObject.h"

namespace Ricolith {

GameOverBound::GameOverBound() { instance = this; }
GameOverBound::~GameOverBound() {
    if (instance == this) instance = nullptr;
}

void GameOverBound::OnTriggerEnter2D(Engine::Collider2D& other) {
    const Engine::Transform* parent = other.transform().Parent();
    // A ball carries its tag on the collider's parent, while a brick carries it on the collider's
    // own object, hence the two different lookups.
    if (parent && TagManager::GetTag(&parent->gameObject()) == Tag::BALL) return;
    if (TagManager::GetTag(&other.gameObject()) == Tag::BRICK) {
        if (GameManager::instance) GameManager::instance->GameOver();
        return;
    }
    // An object without a RowObject is left alone.
    if (auto* rowObject = other.GetComponent<Scripts::RowObject>()) rowObject->DestroySelf(true);
}

}  // namespace Ricolith
