/*
 * Carries out the drawing interface through SDL2, in two modes told apart by surface_: null for a
 * window, set when drawing goes into a surface in memory. Batches arrive in SubmitTriangles, which
 * fetches the SDL copy of the texture from Upload, converts the vertices and hands them to SDL.
 * Those copies are cached by texture id and refreshed when the version changes; the observer
 * callback drops a copy when its texture dies. Coordinates come in with y up, so both vertices and
 * clips are flipped against height_.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log/Log.h"

namespace Engine {
namespace {

Uint8 ToByte(float v) {
    // Clamped first, because casting a float outside the byte range is undefined. Adding 0.5
    // rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, int width, int height)
    : renderer_(renderer), surface_(surface), width_(width), height_(height) {
    // Triangles without a texture blend by the renderer's draw mode, so this is what makes plain
    // translucent colours work; textures get their own mode in Upload.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Texture2D::AddObserver(this);
}

// Order matters: textures belong to the renderer and must go before it, and the software renderer
// draws into the surface, so the surface is freed last.
SdlRenderer::~SdlRenderer() {
    Texture2D::RemoveObserver(this);
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, int logicalWidth, int logicalHeight) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to software when no accelerated driver is available; an error is logged only if
    // both attempts fail.
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Error("Cannot create a renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    auto renderer = std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr, logicalWidth, logicalHeight));
    // The constructor merely stores the sizes; this call clamps them to at least 1 and tells SDL
    // to scale and letterbox.
    renderer->SetLogicalSize(logicalWidth, logicalHeight);
    return renderer;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateSoftware(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // RGBA32 means the bytes R, G, B, A in memory on any byte order, which lets ReadPixels copy
    // rows without converting them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Cannot create a {}x{} drawing surface: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::Error("Cannot create the software renderer: {}", SDL_GetError());
        // Nothing owns the surface yet, so it is released by hand here; on success the new object
        // takes over both handles.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, surface, width, height));
}

void SdlRenderer::SetLogicalSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    if (!surface_) SDL_RenderSetLogicalSize(renderer_, width_, height_);
}

// SDL treats the back buffer as invalid after presenting, so a window's pixels have to be read
// before this call.
void SdlRenderer::Present() { SDL_RenderPresent(renderer_); }

bool SdlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba) {
    // Triangles still waiting in the batch would otherwise be absent from the result.
    Flush();
    if (surface_) {
        // The software renderer draws straight into the surface.
        rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
        SDL_LockSurface(surface_);
        const auto* src = static_cast<const std::uint8_t*>(surface_->pixels);
        // Copied row by row, since the surface's pitch may be larger than width * 4.
        for (int y = 0; y < height_; ++y)
            std::memcpy(rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4,
                        src + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface_->pitch),
                        static_cast<std::size_t>(width_) * 4);
        SDL_UnlockSurface(surface_);
        return true;
    }
    // A window's pixels are read at the logical size's viewport scaled back; read the whole
    // output and keep the logical size by reading through a logical-size rectangle.
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return false;
    std::vector<std::uint8_t> full(static_cast<std::size_t>(outW) * static_cast<std::size_t>(outH) * 4);
    // With the logical size switched off, a null rectangle covers the whole output. It is restored
    // before rc is checked, so a failed read also leaves the scaling as it was.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, full.data(), outW * 4);
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    if (rc != 0) {
        Log::Error("Cannot read the window's pixels: {}", SDL_GetError());
        return false;
    }
    // Sample the letterboxed logical area back to the logical size (nearest pixel).
    const float scale = std::min(static_cast<float>(outW) / static_cast<float>(width_),
                                 static_cast<float>(outH) / static_cast<float>(height_));
    // The bars on each side. Output 1000x500 with logical size 400x250 gives scale min(2.5, 2) =
    // 2, offX = (1000 - 800) / 2 = 100 and offY = 0.
    const float offX = (static_cast<float>(outW) - scale * static_cast<float>(width_)) * 0.5f;
    const float offY = (static_cast<float>(outH) - scale * static_cast<float>(height_)) * 0.5f;
    rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    for (int y = 0; y < height_; ++y) {
        const int sy = std::clamp(static_cast<int>(offY + (static_cast<float>(y) + 0.5f) * scale), 0, outH - 1);
        for (int x = 0; x < width_; ++x) {
            // Adding 0.5 samples the centre of the logical pixel: with scale 2 and offX 100, x = 0
            // reads column 101 and x = 399 reads column 899. The clamp guards against rounding
            // past the edge.
            const int sx = std::clamp(static_cast<int>(offX + (static_cast<float>(x) + 0.5f) * scale), 0, outW - 1);
            std::memcpy(&rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4],
                        &full[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(outW) + static_cast<std::size_t>(sx)) * 4], 4);
        }
    }
    return true;
}

void SdlRenderer::ClearTarget(Color color) {
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderer::ApplyClip(const Rect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Target pixels have y up; SDL's go down from the top.
    const int x0 = static_cast<int>(std::floor(clip->x)), x1 = static_cast<int>(std::ceil(clip->XMax()));
    // The top edge comes from YMax because of the flip. Rounding outward keeps partly covered
    // pixels: at height 100, a clip from y 10.25 to 30.5 becomes rows 69 to 90.
    const int y0 = static_cast<int>(std::floor(static_cast<float>(height_) - clip->YMax()));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(height_) - clip->y));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) {
        // SDL treats an empty rectangle as "no clip"; clip to a pixel off the target instead.
        r = {-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &r);
}

// Returns the SDL copy of the texture, sending pixels only when there is no copy or its version is
// out of date. A changed size needs a new SDL texture; otherwise the existing one is overwritten.
// Null means creation failed.
SDL_Texture* SdlRenderer::Upload(const Texture2D& texture) {
    auto& slot = textures_[texture.Id()];
    if (slot.texture && slot.version == texture.Version()) return slot.texture;
    if (slot.texture && (slot.width != texture.Width() || slot.height != texture.Height())) {
        SDL_DestroyTexture(slot.texture);
        slot.texture = nullptr;
    }
    if (!slot.texture) {
        slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                         texture.Height());
        if (!slot.texture) {
            Log::Error("Cannot create a {}x{} texture: {}", texture.Width(), texture.Height(), SDL_GetError());
            // Removes the empty entry that the lookup inserted, so the next draw tries again. slot
            // dangles from here on, hence the immediate return.
            textures_.erase(texture.Id());
            return nullptr;
        }
        slot.width = texture.Width();
        slot.height = texture.Height();
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(slot.texture, texture.Filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_UpdateTexture(slot.texture, nullptr, texture.Pixels().data(), texture.Width() * 4);
    slot.version = texture.Version();
    stats_.uploads += 1;
    return slot.texture;
}

void SdlRenderer::OnTextureDestroyed(std::uint64_t id) {
    auto it = textures_.find(id);
    // A texture that was never drawn has no entry.
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

void SdlRenderer::SubmitTriangles(const Texture2D* texture, std::span<const RenderVertex> vertices,
                                  std::span<const int> indices) {
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        // An empty texture has nothing to show, and SDL cannot create one of size zero.
        if (texture->Width() == 0 || texture->Height() == 0) return;
        sdlTexture = Upload(*texture);
        if (!sdlTexture) return;
    }
    sdlVertices_.resize(vertices.size() * sizeof(SDL_Vertex));
    auto* out = reinterpret_cast<SDL_Vertex*>(sdlVertices_.data());
    const float h = static_cast<float>(height_);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const RenderVertex& v = vertices[i];
        // Flips y: at height 100, y = 30 becomes 70. Texture coordinates pass unchanged, as both
        // sides count from the top left.
        out[i].position = {v.position.x, h - v.position.y};
        out[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        out[i].tex_coord = {v.uv.x, v.uv.y};
    }
    if (SDL_RenderGeometry(renderer_, sdlTexture, out, static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size())) != 0) {
        // Static, so a failure that repeats with each batch is logged once per run, not once per
        // draw.
        static bool logged = false;
        if (!logged) Log::Error("SDL_RenderGeometry failed: {}", SDL_GetError());
        logged = true;
    }
}

}  // namespace Engine
