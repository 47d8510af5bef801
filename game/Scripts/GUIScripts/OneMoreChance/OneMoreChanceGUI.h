#pragma once

#include "game/Scripts/GUIScripts/UIEntity.h"

namespace Ricolith {

// The one-more-chance screen. The screen manager addresses it by class; the scene lists a template for it once
// the screen is built.
class OneMoreChanceGUI final : public UIEntity {
protected:
    void OnInit() override {}
};

}  // namespace Ricolith
