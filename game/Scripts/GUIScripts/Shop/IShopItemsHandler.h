#pragma once

#include <memory>
#include <vector>

#include "game/Scripts/Settings/SkinParameters.h"

namespace Ricolith {

class IShopItemsHandler {
public:
    virtual ~IShopItemsHandler() = default;
    // The skins in shop order with their lock states refreshed.
    virtual const std::vector<std::shared_ptr<SkinParameters>>& GetSkinParameters() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Ricolith
