/*
 * Queues dialog requests and shows them one at a time through a replaceable view. Show appends to
 * the queue, Advance moves the front request into the current slot and presents it, and Press or
 * Dismiss empties the slot, advances, then posts the answer to the main thread queue. The state
 * lives here and not in the view, so SetView can bring a new view up to date.
 */
#include "engine/dialogs/DialogOverlay.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

DialogOverlay& DialogOverlay::Current() { return Runtime::Current().RequireSystem<DialogOverlay>(); }

void DialogOverlay::Show(DialogRequest dialog) {
    waiting_.push_back(std::move(dialog));
    if (!current_) Advance();
}

void DialogOverlay::ShowProgress(const std::string& title, const std::string& message) {
    progressShown_ = true;
    progressTitle_ = title;
    progressMessage_ = message;
    view_->PresentProgress(true, progressTitle_, progressMessage_);
}

void DialogOverlay::HideProgress() {
    if (!progressShown_) return;
    progressShown_ = false;
    view_->PresentProgress(false, {}, {});
}

bool DialogOverlay::Press(std::size_t buttonIndex) {
    if (!current_ || buttonIndex >= current_->buttons.size()) return false;
    // Taken out whole before the slot is cleared, because Advance may put the next dialog there
    // while the callback and link are still needed.
    DialogRequest answered = std::move(*current_);
    current_.reset();
    std::function<void()> onClick = std::move(answered.buttons[buttonIndex].onClick);
    const bool opensStore = answered.kind == DialogKind::Rate && buttonIndex == 0;
    std::string link = std::move(answered.storeLink);
    Advance();
    // This wrapper is never empty, so Deliver's own check cannot catch a missing onClick; it is
    // tested inside.
    Deliver([onClick = std::move(onClick), opensStore, link = std::move(link)] {
        if (opensStore && !link.empty()) Application::OpenURL(link);
        if (onClick) onClick();
    });
    return true;
}

bool DialogOverlay::Dismiss() {
    if (!current_) return false;
    std::function<void()> onDismiss = std::move(current_->onDismiss);
    current_.reset();
    Advance();
    Deliver(std::move(onDismiss));
    return true;
}

void DialogOverlay::SetView(std::unique_ptr<IDialogView> view) {
    if (!view) return;
    view_ = std::move(view);
    view_->PresentDialog(CurrentDialog());
    view_->PresentProgress(progressShown_, progressTitle_, progressMessage_);
}

void DialogOverlay::Advance() {
    if (!current_ && !waiting_.empty()) {
        current_ = std::move(waiting_.front());
        waiting_.pop_front();
    }
    // With nothing waiting this passes null, which tells the view to hide the dialog.
    view_->PresentDialog(CurrentDialog());
}

void DialogOverlay::Deliver(std::function<void()> answer) {
    if (!answer) return;
    MainThreadQueue::Post([answer = std::move(answer)] {
        // An answer handler's failure must not stop the frame.
        try {
            answer();
        } catch (const std::exception& e) {
            Log::Error("Dialog answer handler failed: {}", e.what());
        } catch (...) {
            Log::Error("Dialog answer handler failed");
        }
    });
}

}  // namespace Engine
