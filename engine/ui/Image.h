#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

enum class ImageType {
    // The sprite stretched over the rectangle (a plain colour without a sprite).
    Simple,
    // 9-slice: the sprite's border keeps its size, the rest stretches (simple without a border).
    Sliced,
    // Only FillAmount of the rectangle is drawn, by FillMethod.
    Filled,
};

enum class ImageFillMethod {
    // FillOrigin 0 fills from the left, 1 from the right.
    Horizontal,
    // FillOrigin 0 fills from the bottom, 1 from the top.
    Vertical,
    // A sweep around the centre, starting at FillOrigin (0 bottom, 1 right, 2 top, 3 left),
    // clockwise or not.
    Radial360,
};

// Draws a sprite, or a plain colour when it has none, over its rectangle.
class Image : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { sprite_ = std::move(sprite); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    ImageFillMethod FillMethod() const { return fillMethod_; }
    void SetFillMethod(ImageFillMethod method) { fillMethod_ = method; }
    // 0..1 (clamped).
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    // Simple and filled images keep the sprite's aspect, fitted inside the rectangle about the pivot.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    // Scales a sliced image's border: 2 halves it.
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier) { pixelsPerUnitMultiplier_ = multiplier; }

    // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference
    // pixels per unit (CanvasScaler, 100 without one).
    float PixelsPerUnit() const;
    // The sprite's size in canvas units; zero without a sprite.
    Vector2 NativeSize() const;
    // Makes the rectangle the sprite's native size.
    void SetNativeSize();

    void DrawGraphic(const UiDrawContext& context) override;

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override { return NativeSize().x; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override { return NativeSize().y; }

private:
    Rect DrawnRect() const;
    void DrawFilled(const UiDrawContext& context, const Rect& local, Engine::Color color);
    void DrawRadial(const UiDrawContext& context, const Rect& local, Engine::Color color);

    std::shared_ptr<Engine::Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    ImageFillMethod fillMethod_ = ImageFillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace Engine
