#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/dialogs/IDialogView.h"

namespace Engine {

class GameObject;
class Text;

// Draws the dialog overlay with the engine's UI: an overlay canvas above everything, kept across
// scene loads, with a shade, a box holding the title, the message and one button per choice in
// order, and a progress box. The back key (Escape) dismisses the dialog. Built on first use.
class UiDialogView final : public IDialogView {
public:
    // The platform's dialogs are windows above the app: above every canvas the app may make,
    // whose sorting orders stop at 32767.
    static constexpr int SORTING_ORDER = 32768;

    void PresentDialog(const DialogRequest* dialog) override;
    void PresentProgress(bool shown, const std::string& title, const std::string& message) override;

private:
    bool EnsureBuilt();

    Handle<GameObject> root_;
    Handle<GameObject> dialogBox_;
    Handle<GameObject> buttons_;
    Handle<Text> title_;
    Handle<Text> message_;
    Handle<GameObject> progressBox_;
    Handle<Text> progressTitle_;
    Handle<Text> progressMessage_;
};

}  // namespace Engine
