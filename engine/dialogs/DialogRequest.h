#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

struct DialogButton {
    std::string text;
    // May be empty.
    std::function<void()> onClick;
};

enum class DialogKind {
    Alert,
    // Three buttons: rate, cancel, later; the rate button opens storeLink before its callback.
    Rate,
};

// One native alert dialog: a title, a message and buttons in order. Exactly one of the button
// callbacks or onDismiss runs per dialog.
struct DialogRequest {
    DialogKind kind = DialogKind::Alert;
    std::string title;
    std::string message;
    std::vector<DialogButton> buttons;
    std::function<void()> onDismiss;
    std::string storeLink;
};

}  // namespace Engine
