#pragma once

#include "game/Scripts/GUIScripts/UIEntity.h"

namespace Ricolith {

// The shop screen. The screen manager addresses it by class; the scene lists a template for it once
// the screen is built.
class ShopGUI final : public UIEntity {
protected:
    void OnInit() override {}
};

}  // namespace Ricolith
