#pragma once

namespace Kindral::Experimentes {

// Where an experiment request's base URL comes from.
enum class EndPointSource : int {
    // The built-in production base URL.
    Default = 0,
    // The remote value "kr_api_base_url".
    FromFirebase = 1,
    // The built-in test base URL.
    Test = 2,
};

}  // namespace Kindral::Experimentes
