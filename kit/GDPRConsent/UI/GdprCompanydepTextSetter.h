#pragma once

#include <string>

#include "engine/core/Component.h"

namespace OvKit {

// Sets its text to one of two wordings by the application's company name.
class GdprCompanydepTextSetter final : public Engine::Component {
public:
    std::string tMor;
    std::string tKqe;

protected:
    void Start() override;
};

}  // namespace OvKit
