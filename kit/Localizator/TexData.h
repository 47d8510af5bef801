#pragma once

#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"
#include "kit/Localizator/SystemLanguage.h"

namespace OvLocalization {

struct TextureLocalized {
    SystemLanguage language = SystemLanguage::Afrikaans;
    std::shared_ptr<Engine::Sprite> sprite;
};

// The localised pictures of one key; registered as the asset named "OvLocalization/" + key.
class TexData final : public Engine::Asset {
public:
    // The entry of lang, else the first entry. An empty list is logged and replaced by one blank
    // entry, which is returned.
    const TextureLocalized& GetTex(SystemLanguage lang);

    std::vector<TextureLocalized> sprs;
};

}  // namespace OvLocalization
