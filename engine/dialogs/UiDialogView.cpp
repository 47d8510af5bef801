/*
 * Builds a persistent tree of UI objects once, then updates it from what the overlay presents. The
 * shade holds the dialog box, so switching the shade on or off shows or hides both, while the
 * progress box hangs from the root and appears independently. Title and message objects are
 * reused, but the buttons are recreated for each dialog. Input goes the other way: a button click
 * or the back key calls the current DialogOverlay, which then presents the next state to its view.
 */
#include "engine/dialogs/UiDialogView.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/dialogs/DialogOverlay.h"
#include "engine/input/Input.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// Dismisses the dialog on screen when the back key goes down.
class DialogBackKey final : public Component {
protected:
    // Sits on the root, which stays active while the shade is hidden. Dismiss does nothing when no
    // dialog is up, so no check is needed here.
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) DialogOverlay::Current().Dismiss();
    }
};

// The cast is unchecked: pass only objects created with a RectTransform, as the ones in this view
// are.
RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// Both anchors are the same point, so size is the object's full size. With the pivot in the
// middle, later anchored positions place the object's centre relative to that point.
GameObject& Child(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 size) {
    GameObject& object = parent.Scene().CreateObjectWith<RectTransform>(name, &parent.transform());
    RectTransform& rect = RectOf(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(size);
    return object;
}

Image& Panel(GameObject& object, Color color) {
    auto& image = object.AddComponent<Image>();
    image.SetSprite(ProceduralSprites::RoundedRect(64, 64, 20));
    image.SetType(ImageType::Sliced);
    image.SetColor(color);
    return image;
}

Text& Label(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, int fontSize) {
    auto& text = Child(name, parent, anchor, size).AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Color::FromHex(0x202020));
    // Keeps a caption from taking the pointer, so that a press on it reaches the button's image
    // behind.
    text.SetRaycastTarget(false);
    return text;
}

constexpr float BoxWidth = 900.0f;
constexpr float ButtonHeight = 110.0f;
constexpr float ButtonGap = 20.0f;

}  // namespace

// Without a current runtime nothing is built and the result is false, so the Present call is
// dropped and a later one tries again.
bool UiDialogView::EnsureBuilt() {
    if (root_) return true;
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return false;
    Scene& scene = runtime->PersistentScene();
    GameObject& root = scene.CreateObjectWith<RectTransform>("NativeDialogs");
    AddOverlayCanvas(root, {.sortingOrder = SORTING_ORDER, .matchWidthOrHeight = 0.5f});
    root.AddComponent<DialogBackKey>();
    root_ = &root;

    GameObject& shade = scene.CreateObjectWith<RectTransform>("Shade", &root.transform());
    RectOf(shade).Stretch();
    auto& shadeImage = shade.AddComponent<Image>();
    shadeImage.SetSprite(ProceduralSprites::White());
    shadeImage.SetColor({0, 0, 0, 0.5f});

    GameObject& box = Child("Dialog", shade, {0.5f, 0.5f}, {BoxWidth, 500});
    Panel(box, Color::White());
    dialogBox_ = &box;
    title_ = &Label(box, "Title", {0.5f, 1.0f}, {BoxWidth - 60, 90}, 48);
    message_ = &Label(box, "Message", {0.5f, 1.0f}, {BoxWidth - 60, 200}, 38);
    message_->SetLineSpacing(1.1f);
    GameObject& buttons = Child("Buttons", box, {0.5f, 0.0f}, {BoxWidth - 60, 0});
    buttons_ = &buttons;

    GameObject& progress = Child("Progress", root, {0.5f, 0.5f}, {700, 260});
    Panel(progress, Color::White());
    progressBox_ = &progress;
    progressTitle_ = &Label(progress, "Title", {0.5f, 0.7f}, {640, 80}, 44);
    progressMessage_ = &Label(progress, "Message", {0.5f, 0.35f}, {640, 80}, 36);
    shade.SetActive(false);
    progress.SetActive(false);
    DontDestroyOnLoad(root);
    return true;
}

void UiDialogView::PresentDialog(const DialogRequest* dialog) {
    if (!EnsureBuilt()) return;
    // The shade has no handle of its own; it is reached as the parent of the dialog box.
    Transform* shadeTransform = dialogBox_ ? dialogBox_->transform().Parent() : nullptr;
    if (!shadeTransform || !buttons_) return;
    GameObject* shade = &shadeTransform->gameObject();
    // Walks a copy of the child list, so the loop holds even if destroying a child changes the
    // original. It runs for a null dialog too, leaving no old buttons behind.
    for (Transform* child : std::vector<Transform*>(buttons_->transform().Children())) Destroy(&child->gameObject());
    if (!dialog) {
        shade->SetActive(false);
        return;
    }
    title_->SetText(dialog->title);
    message_->SetText(dialog->message);

    // Buttons stack from the bottom, the first choice on top, as a phone's dialog lists them.
    const auto count = static_cast<float>(dialog->buttons.size());
    // Two buttons need 2 * 110 + 20 = 240. Zero is a separate case because the formula would give
    // -20.
    const float buttonsHeight = count > 0 ? count * ButtonHeight + (count - 1) * ButtonGap : 0.0f;
    // The first four terms reserve 390 above the buttons and the last is the bottom margin, so two
    // buttons make a box 670 high. Keep the sum in step with the offsets below.
    const float boxHeight = 60 + 90 + 200 + 40 + buttonsHeight + 40;
    RectOf(*dialogBox_).SetSizeDelta({BoxWidth, boxHeight});
    RectOf(title_->gameObject()).SetAnchoredPosition({0, -30 - 45});
    // Offsets run from the box's top edge to the centre: the title covers 30 to 120 below it, and
    // the message, centred at 230 and 200 high, covers 130 to 330.
    RectOf(message_->gameObject()).SetAnchoredPosition({0, -30 - 90 - 100 - 10});
    RectOf(*buttons_).SetSizeDelta({BoxWidth - 60, buttonsHeight});
    RectOf(*buttons_).SetAnchoredPosition({0, 40 + buttonsHeight / 2});
    for (std::size_t i = 0; i < dialog->buttons.size(); ++i) {
        GameObject& buttonObject = Child("Button" + std::to_string(i), *buttons_, {0.5f, 1.0f}, {BoxWidth - 60, ButtonHeight});
        // Measured down from the top of the button area: button 0 is centred at 55 and button 1 at
        // 185.
        RectOf(buttonObject).SetAnchoredPosition(
            {0, -(ButtonHeight / 2 + static_cast<float>(i) * (ButtonHeight + ButtonGap))});
        auto& image = Panel(buttonObject, Color::FromHex(0x2F6FD6));
        auto& button = buttonObject.AddComponent<Button>();
        button.SetTargetGraphic(&image);
        const std::size_t index = i;
        // Captures only the index, by value, as the click comes after this loop has ended. Press
        // presents the next state before it returns, which destroys these buttons, so the handler
        // must not rely on them.
        button.onClick.AddPersistentListener(Action([index] { DialogOverlay::Current().Press(index); }));
        Text& label = Label(buttonObject, "Label", {0.5f, 0.5f}, {BoxWidth - 80, ButtonHeight}, 40);
        label.SetText(dialog->buttons[i].text);
        label.SetColor(Color::White());
    }
    shade->SetActive(true);
}

void UiDialogView::PresentProgress(bool shown, const std::string& title, const std::string& message) {
    if (!EnsureBuilt() || !progressBox_) return;
    // The texts are left alone when hiding, since the overlay passes empty strings then.
    if (shown) {
        progressTitle_->SetText(title);
        progressMessage_->SetText(message);
    }
    progressBox_->SetActive(shown);
}

}  // namespace Engine
