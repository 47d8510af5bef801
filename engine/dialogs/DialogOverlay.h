#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/RuntimeSystem.h"
#include "engine/dialogs/DialogRequest.h"
#include "engine/dialogs/IDialogView.h"

namespace Engine {

// The platform's native alert dialogs, as an overlay drawn over the game. One dialog is on
// screen at a time; dialogs asked for meanwhile wait in order. Nothing blocks: the user's answer
// (a button, or a dismissal by the back key) is delivered on the main thread at the start of the
// next frame, as a platform message would be, and the next waiting dialog comes up at once.
class DialogOverlay final : public RuntimeSystem {
public:
    // The current runtime's overlay (see Runtime::RequireSystem).
    static DialogOverlay& Current();

    void Show(DialogRequest dialog);
    void ShowProgress(const std::string& title, const std::string& message);
    void HideProgress();

    // Transient: valid until the dialog is answered.
    const DialogRequest* CurrentDialog() const { return current_ ? &*current_ : nullptr; }
    std::size_t WaitingCount() const { return waiting_.size(); }
    bool IsProgressShown() const { return progressShown_; }
    const std::string& ProgressTitle() const { return progressTitle_; }
    const std::string& ProgressMessage() const { return progressMessage_; }

    // The user's answers to the dialog on screen; false when there is none (or no such button).
    bool Press(std::size_t buttonIndex);
    bool Dismiss();

    // Not null; the default draws nothing.
    void SetView(std::unique_ptr<IDialogView> view);
    IDialogView& View() { return *view_; }

private:
    void Advance();
    static void Deliver(std::function<void()> answer);

    std::optional<DialogRequest> current_;
    std::deque<DialogRequest> waiting_;
    bool progressShown_ = false;
    std::string progressTitle_;
    std::string progressMessage_;
    std::unique_ptr<IDialogView> view_ = std::make_unique<NullDialogView>();
};

}  // namespace Engine
