/*
 * Ties a localised component to the language choice. Awake subscribes to change notices, the first
 * enable translates, and OnDestroy unsubscribes with a delegate bound the same way.
 */
#include "kit/Localizator/ComponentLocalizator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "kit/Localizator/LanguageController.h"

namespace OvLocalization {

void ComponentLocalizator::Awake() {
    LanguageController::AddLanguageChangedListener(Engine::Action::Bind<&ComponentLocalizator::OnLanguageChanged>(this));
}

void ComponentLocalizator::OnEnable() {
    // Later enables need no translation, because the listener stays subscribed while the component
    // is disabled.
    if (translatedOnce_) return;
    translatedOnce_ = true;
    Translate();
}

void ComponentLocalizator::OnDestroy() {
    LanguageController::RemoveLanguageChangedListener(
        Engine::Action::Bind<&ComponentLocalizator::OnLanguageChanged>(this));
}

void ComponentLocalizator::Translate() { Translate(LanguageController::languageSelected()); }

void ComponentLocalizator::LogError(const std::string& msg) const {
    std::string path = gameObject().Name();
    // Puts each parent's name in front: Label under Panel under Canvas gives Canvas/Panel/Label.
    for (const Engine::Transform* t = transform().Parent(); t; t = t->Parent()) path = t->gameObject().Name() + "/" + path;
    Engine::Log::Error("###[Localizator]: {} at path: {}", msg, path);
}

}  // namespace OvLocalization
