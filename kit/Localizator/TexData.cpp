/*
 * Picks a key's picture for a language by a linear search.
 */
#include "kit/Localizator/TexData.h"

#include "engine/log/Log.h"

namespace OvLocalization {

const TextureLocalized& TexData::GetTex(SystemLanguage lang) {
    if (sprs.empty()) {
        Engine::Log::Error("Invalid TexData {}", Name());
        // The blank entry stays in the list, so the returned reference remains valid after the
        // call.
        sprs = {TextureLocalized{}};
        return sprs.front();
    }
    for (const auto& entry : sprs)
        if (entry.language == lang) return entry;
    return sprs.front();
}

}  // namespace OvLocalization
