#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {
class SpriteRenderer;
}

namespace Ricolith {

class SkinSettings;

// The static aim line of the legacy variant: shown exactly while the aim arrow is.
class HelpLine final : public Engine::Component {
public:
    static inline HelpLine* instance = nullptr;

    HelpLine();
    ~HelpLine() override;

    // Scene data.
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    SkinSettings* _skinSettings = nullptr;
    Engine::Transform* _helpLineTransform = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetShown(bool shown);

    Engine::Color colorDefault;
    Engine::Color colorTransparent;
    bool _loadNewFeature = false;
};

}  // namespace Ricolith
