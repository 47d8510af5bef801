#pragma once

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace OvLocalization {

class LanguageScriptable;
enum class SystemLanguage : int;

// A button that selects the next enabled language on every click and shows its flag.
class LanguageChangerButton final : public Engine::Component {
public:
    int CurIndex() const { return _curIndex; }
    // Wraps any value at or past the number of enabled languages to 0.
    void CurIndex(int value);

    void OnLangChange();

    // Scene data; unset ones are taken when created (the button and image on this object, the
    // asset "EnabledLanguages").
    LanguageScriptable* _lang = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Image* _icon = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowFlag(SystemLanguage lang);

    int _curIndex = 0;
    bool enabledOnce_ = false;
    Engine::ScopedConnection clicks_;
};

}  // namespace OvLocalization
