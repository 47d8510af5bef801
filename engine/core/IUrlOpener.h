#pragma once

#include <string>

namespace Engine {

// Hands an address to the system's opener (a browser, a store). Application::OpenURL calls it
// only with http and https addresses.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

}  // namespace Engine
