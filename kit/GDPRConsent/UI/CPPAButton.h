#pragma once

#include "kit/GDPRConsent/UI/RegimeButton.h"

namespace OvKit {

// The do-not-sell button; shown while the California law applies.
class CPPAButton final : public RegimeButton {
protected:
    bool Applies() const override;
    void OnClick() override;
};

}  // namespace OvKit
