#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// A renderer for headless runs: a target of the given size that keeps no pixels. By default
// it draws nothing and the render system skips it; with countDraws it takes every draw call
// and only counts them (tests of what would be drawn).
class NullRenderer final : public Renderer {
public:
    NullRenderer(int width, int height, bool countDraws = false)
        : width_(width), height_(height), counts_(countDraws) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Draws() const override { return counts_; }
    void Resize(int width, int height) { width_ = width; height_ = height; }
    int Frames() const { return frames_; }

protected:
    void ClearTarget(Color) override { ++frames_; }
    void ApplyClip(const Rect*) override {}
    void SubmitTriangles(const Texture2D*, std::span<const RenderVertex>, std::span<const int>) override {}

private:
    int width_;
    int height_;
    bool counts_;
    int frames_ = 0;
};

}  // namespace Engine
