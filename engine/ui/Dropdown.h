#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/BindableEvent.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class GameObject;
class Text;

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image;
};

// A control showing the chosen option in its caption; a click opens a list of the options
// just below it (above it when there is no room below), drawn over the whole canvas, and
// picking one sets Value. A click anywhere else closes the list. The list is made when shown
// and destroyed when hidden; its items are one dropdown-tall each, with the caption's font
// size.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    // Invoked with the new index whenever Value changes through SetValue or a pick.
    BindableEvent<int> onValueChanged;

    const std::vector<DropdownOption>& Options() const { return options_; }
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    // An index into Options, clamped to it (0 when there are none).
    int Value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    Text* CaptionText() const { return caption_.Get(); }
    void SetCaptionText(Text* caption);
    // Writes the chosen option's text into the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The list while it is shown (its items are its children, in option order).
    GameObject* ListObject() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int index, bool notify);
    void Pick(int index);

    std::vector<DropdownOption> options_;
    int value_ = 0;
    Handle<Text> caption_;
    Handle<GameObject> list_;
    Handle<GameObject> blocker_;
};

}  // namespace Engine
