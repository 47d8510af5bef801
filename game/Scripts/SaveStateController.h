#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Ricolith::Scripts {

// The game in progress under the preference "save". So far: deleting it.
class SaveStateController final : public Engine::Component {
public:
    static constexpr const char* SaveKey = "save";
    static inline SaveStateController* instance = nullptr;

    SaveStateController() {
        instance = this;
        DisableFrameCalls();
    }
    ~SaveStateController() override {
        if (instance == this) instance = nullptr;
    }

    // Forgets the text, deletes "save" and flushes the store.
    void DeleteSave();
    bool HasValidLoadedData() const { return false; }

private:
    std::string json;
};

}  // namespace Ricolith::Scripts
