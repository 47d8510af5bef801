#pragma once

#include <string>

#include "engine/core/Component.h"
#include "kit/Localizator/SystemLanguage.h"

namespace OvLocalization {

// A scene component that shows the localised form of its key: translated when first enabled and
// again on every language change while it exists.
class ComponentLocalizator : public Engine::Component {
public:
    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    void Translate();
    virtual void Translate(SystemLanguage lang) = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // "###[Localizator]: " + msg + " at path: " + the object's path, to the engine's error log.
    void LogError(const std::string& msg) const;

    std::string _key;

private:
    void OnLanguageChanged() { Translate(); }

    bool translatedOnce_ = false;
};

}  // namespace OvLocalization
