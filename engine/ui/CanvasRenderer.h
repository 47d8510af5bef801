#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

// The per-element draw state every graphic has (a Graphic adds one to its object). Its colour
// and alpha multiply the graphic's colour; controls tint their target graphic through it, and
// fades set its alpha.
class CanvasRenderer : public Component {
public:
    float GetAlpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

private:
    float alpha_ = 1.0f;
    Color color_ = Color::White();
};

}  // namespace Engine
