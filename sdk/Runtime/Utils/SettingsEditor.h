#pragma once

#include <string>

#include "engine/core/Asset.h"

namespace MorvaneSDK::Utils {

// Editor settings for code generation. Finding or making the asset is an editor function, so a
// running build has none: Instance answers nullptr.
class SettingsEditor : public Engine::Asset {
public:
    static SettingsEditor* Instance() { return nullptr; }

    const std::string& CodeGenerationTargetDirectory() const { return codeGenerationTargetDirectory_; }
    void CodeGenerationTargetDirectory(std::string directory) { codeGenerationTargetDirectory_ = std::move(directory); }
    bool CodeGenerationAllowOverwrite() const { return codeGenerationAllowOverwrite_; }
    void CodeGenerationAllowOverwrite(bool allow) { codeGenerationAllowOverwrite_ = allow; }
    int DefaultCreateAssetMenuOrder() const { return defaultCreateAssetMenuOrder_; }
    void DefaultCreateAssetMenuOrder(int order) { defaultCreateAssetMenuOrder_ = order; }

private:
    std::string codeGenerationTargetDirectory_ = "CODE_GENERATION";
    bool codeGenerationAllowOverwrite_ = false;
    int defaultCreateAssetMenuOrder_ = 120;
};

}  // namespace MorvaneSDK::Utils
