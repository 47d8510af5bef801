#pragma once

#include <string>

namespace Engine {

struct DialogRequest;

// Draws the dialog overlay; told whenever what is on screen changes. Transient pointers: the
// dialog lives only until the next call.
class IDialogView {
public:
    virtual ~IDialogView() = default;
    // The dialog on screen, or null when none is.
    virtual void PresentDialog(const DialogRequest* dialog) = 0;
    virtual void PresentProgress(bool shown, const std::string& title, const std::string& message) = 0;
};

// For headless runs: nothing is drawn.
class NullDialogView final : public IDialogView {
public:
    void PresentDialog(const DialogRequest*) override {}
    void PresentProgress(bool, const std::string&, const std::string&) override {}
};

}  // namespace Engine
