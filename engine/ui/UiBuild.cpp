/*
 * Builds UI objects from code. Node creates an object with a RectTransform, Frame places its
 * rectangle, and Fill or Label puts a graphic on it. Band is Frame anchored to the parent's top
 * edge.
 */
#include "engine/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine::UiBuild {

// The cast is unchecked: the object must have a RectTransform, as those made by Node do.
RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

GameObject& Node(const std::string& name, GameObject& parent) {
    return parent.Scene().CreateObjectWith<RectTransform>(name, &parent.transform());
}

void Frame(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
}

void Band(RectTransform& rect, float y, float height, float margin) {
    // Offsets count upwards from the top edge, hence the minus signs: y 10 and height 40 give -50
    // for the bottom and -10 for the top.
    Frame(rect, {0.0f, 1.0f}, {1.0f, 1.0f}, {margin, -(y + height)}, {-margin, -y});
}

Image& Fill(GameObject& object, Color color, int radius) {
    auto& image = object.AddComponent<Image>();
    if (radius > 0) {
        // Radius 6 makes a 24 by 24 sprite, which slicing stretches without distorting its
        // corners.
        image.SetSprite(ProceduralSprites::RoundedRect(4 * radius, 4 * radius, radius));
        image.SetType(ImageType::Sliced);
    } else {
        image.SetSprite(ProceduralSprites::White());
    }
    image.SetColor(color);
    return image;
}

Text& Label(GameObject& parent, const std::string& name, const std::string& content, int size, Color color,
            FontStyle style, TextAnchor anchor) {
    auto& text = Node(name, parent).AddComponent<Text>();
    text.SetText(content);
    text.SetFontSize(size);
    text.SetFontStyle(style);
    text.SetColor(color);
    text.SetAlignment(anchor);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace Engine::UiBuild
