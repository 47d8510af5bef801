#pragma once

#include <optional>
#include <string>

namespace OvKit {

// One identifier, asked of the identifier plug-in and answered later. Main thread only.
class IUserIdGettable {
public:
    virtual ~IUserIdGettable() = default;
    // Asks the plug-in, unless the getter's own rule says it holds its value already.
    virtual void Retrieve() = 0;
    // Value holds a usable identifier.
    virtual bool IsSet() const = 0;
    // Missing until the first success. An identifier: never log it in the clear.
    virtual const std::optional<std::string>& Value() const = 0;
    // The last ask has been answered (with a value or an error).
    virtual bool IsDone() const = 0;
    // Stops taking the plug-in's answers.
    virtual void Dispose() = 0;
};

}  // namespace OvKit
