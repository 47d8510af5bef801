#pragma once

#include "kit/GDPRConsent/UI/RegimeButton.h"

namespace OvKit {

// The privacy button: shows the consent dialog again; shown while GDPR applies.
class GDPRButton final : public RegimeButton {
protected:
    bool Applies() const override;
    void OnClick() override;
};

}  // namespace OvKit
