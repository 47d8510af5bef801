/*
 * Keeps an index into a list of options, mirrors the chosen text in the caption, and builds a
 * temporary popup out of ordinary UI objects. Show creates two objects under the root canvas: a
 * full-size clear button that closes the popup, and above it the list with one button per option.
 * Those buttons come back through Hide or Pick, and Pick goes on through SetValue to the
 * listeners. The handles to the two objects are the only record of the popup, and the list's
 * handle doubles as the expanded flag.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// Above every canvas a game sets up.
constexpr int kListSortingOrder = 30000;

// Creating the object with a RectTransform as its transform is what makes the static_cast valid.
RectTransform& MakeRect(GameObject& parentObject, const std::string& name) {
    GameObject& go = parentObject.Scene().CreateObjectWith<RectTransform>(name, &parentObject.transform());
    return static_cast<RectTransform&>(go.transform());
}

Canvas& OverlayOf(GameObject& go, int order) {
    auto& canvas = go.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    return canvas;
}

}  // namespace

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    options_ = std::move(options);
    // Clamps the old index to the new list without telling listeners: index 4 with three new
    // options becomes 2.
    Set(value_, false);
    // Set returns early when the index stays the same, yet the text at that index may be new.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int index) { Set(index, true); }

void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
    // The empty list is handled apart because std::clamp needs an upper bound no lower than the
    // lower one, and here it would be -1.
    const int clamped = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetCaptionText(Text* caption) {
    caption_ = caption;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = caption_.Get())
        caption->SetText(value_ < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(value_)].text
                                                                    : "");
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The popup hangs under the root canvas, not under this object, so disabling the dropdown
    // would leave it open.
    Hide();
}

void Dropdown::Pick(int index) {
    // Closing first means listeners find the dropdown collapsed, and a popup that one of them
    // opens is not closed again here.
    Hide();
    SetValue(index);
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled()) return;
    auto* own = dynamic_cast<RectTransform*>(&transform());
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!own || !canvas) return;
    Canvas* rootCanvas = canvas->RootCanvas();
    RectTransform* root = rootCanvas->GetRectTransform();
    if (!root) return;

    // The dropdown's corners in the root canvas's space, from its lower-left corner.
    const auto world = own->GetWorldCorners();
    // Measured from the lower-left corner because the list is anchored there, so these points
    // serve directly as anchored positions.
    const Vector2 origin = root->GetRect().Min();
    const Vector2 bottomLeft = root->InverseTransformPoint(world[0]).XY() - origin;
    const Vector2 topLeft = root->InverseTransformPoint(world[1]).XY() - origin;
    const Vector2 bottomRight = root->InverseTransformPoint(world[3]).XY() - origin;
    const float width = Vector2::Distance(bottomLeft, bottomRight);
    const float itemHeight = Vector2::Distance(bottomLeft, topLeft);
    const float height = itemHeight * static_cast<float>(options_.size());
    const int fontSize = caption_ ? caption_->FontSize() : std::max(1, static_cast<int>(itemHeight * 0.5f));
    // The buttons capture a handle and not a bare pointer, since the dropdown may be destroyed
    // while they still exist.
    const Handle<Dropdown> self(this);

    RectTransform& blocker = MakeRect(rootCanvas->gameObject(), "Blocker");
    blocker.Stretch();
    // One step below the list, so clicks on the list reach its items and clicks elsewhere land on
    // the blocker.
    OverlayOf(blocker.gameObject(), kListSortingOrder - 1);
    blocker.gameObject().AddComponent<Image>().SetColor(Color::Clear());
    blocker.gameObject().AddComponent<Button>().onClick.AddListener(Action([self] {
        if (Dropdown* d = self.Get()) d->Hide();
    }));
    blocker_ = &blocker.gameObject();

    RectTransform& list = MakeRect(rootCanvas->gameObject(), "Dropdown List");
    list.SetAnchors({0, 0}, {0, 0});
    // With the lower edge at 100 and items 30 high, three options need 90 and open downwards; four
    // need 120 and open upwards from the top edge. The pivot sits on the edge touching the
    // dropdown, so the list grows away from it.
    const bool below = bottomLeft.y - height >= 0.0f;
    list.SetPivot(below ? Vector2{0, 1} : Vector2{0, 0});
    list.SetAnchoredPosition(below ? bottomLeft : topLeft);
    list.SetSizeDelta({width, height});
    OverlayOf(list.gameObject(), kListSortingOrder);
    list.gameObject().AddComponent<Image>();
    list_ = &list.gameObject();

    for (std::size_t i = 0; i < options_.size(); ++i) {
        RectTransform& item = MakeRect(list.gameObject(), "Item " + std::to_string(i) + ": " + options_[i].text);
        // Anchored across the list's top edge, so a width delta of 0 means the full list width.
        // Item i hangs i heights down: at 30 each, item 2 sits at -60.
        item.SetAnchors({0, 1}, {1, 1});
        item.SetPivot({0.5f, 1});
        item.SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        item.SetSizeDelta({0, itemHeight});
        auto& background = item.gameObject().AddComponent<Image>();
        background.SetColor(static_cast<int>(i) == value_ ? Color(0.85f, 0.85f, 0.85f) : Color::White());
        const int index = static_cast<int>(i);
        item.gameObject().AddComponent<Button>().onClick.AddListener(Action([self, index] {
            if (Dropdown* d = self.Get()) d->Pick(index);
        }));
        RectTransform& label = MakeRect(item.gameObject(), "Text");
        label.Stretch();
        label.SetOffsetMin({10, 0});
        label.SetOffsetMax({-10, 0});
        auto& text = label.gameObject().AddComponent<Text>();
        text.SetText(options_[i].text);
        text.SetFontSize(fontSize);
        text.SetColor(Color::Black());
        text.SetAlignment(TextAnchor::MiddleLeft);
        text.SetRaycastTarget(false);
    }
}

// Does nothing when no popup exists. Resetting the handles at once makes IsExpanded false without
// relying on when Destroy takes effect.
void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) Destroy(list);
    if (GameObject* blocker = blocker_.Get()) Destroy(blocker);
    list_.Reset();
    blocker_.Reset();
}

}  // namespace Engine
