#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

// The SDL2 renderer: a window's accelerated (or software) renderer, or SDL's software
// renderer on a surface of its own, which needs no display and no SDL_Init (tests,
// screenshots). The target is the logical size; a window scales it to fit, letterboxed.
class SdlRenderer final : public Renderer, private Texture2D::Observer {
public:
    // Nullptr (logged) when SDL cannot make a renderer for the window.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, int logicalWidth, int logicalHeight);
    static std::unique_ptr<SdlRenderer> CreateSoftware(int width, int height);
    ~SdlRenderer() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // A window's logical size (a window-following screen was resized).
    void SetLogicalSize(int width, int height);
    void Present() override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba) override;
    SDL_Renderer* Native() const { return renderer_; }

protected:
    void ClearTarget(Color color) override;
    void ApplyClip(const Rect* clip) override;
    void SubmitTriangles(const Texture2D* texture, std::span<const RenderVertex> vertices,
                         std::span<const int> indices) override;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, int width, int height);
    SDL_Texture* Upload(const Texture2D& texture);
    void OnTextureDestroyed(std::uint64_t id) override;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned, software mode only
    int width_ = 0;
    int height_ = 0;
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
    };
    std::unordered_map<std::uint64_t, Uploaded> textures_;
    std::vector<unsigned char> sdlVertices_;  // SDL_Vertex storage, reused
};

}  // namespace Engine
