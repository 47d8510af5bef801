#pragma once

namespace Ricolith {

// The logic behind a button, made and owned by the view that forwards its clicks.
class IButtonClickHandler {
public:
    virtual ~IButtonClickHandler() = default;
    virtual void HandleButtonClick() = 0;
};

}  // namespace Ricolith
