#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/device/Rect.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Affine2D.h"

namespace Engine {

class Font;
class Sprite;
class Texture2D;

// Target pixels (origin bottom-left, y up), a colour and normalised texture coordinates
// (origin top-left of the texture).
struct RenderVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

struct RenderStats {
    int batches = 0;      // calls into the backend
    int triangles = 0;
    int uploads = 0;      // texture uploads
};

// The drawing interface. Coordinates are pixels of the render target with the origin at the
// bottom left and y up, like the engine's screen space. Draw calls are batched: consecutive
// triangles with the same texture and clip go to the backend together, so a texture may be
// changed only between frames or after Flush. Main thread only.
class Renderer {
public:
    virtual ~Renderer();

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // False for a renderer that puts nothing anywhere: the render system then skips drawing.
    virtual bool Draws() const { return true; }

    // Starts a frame: resets the clip and statistics and clears to the colour.
    void BeginFrame(Color clear);
    void Clear(Color color);
    // Sends what is batched to the backend.
    void Flush();
    // Shows the frame (a window) after a Flush.
    virtual void Present() {}

    void FillRect(const Rect& rect, Color color);
    void DrawRectOutline(const Rect& rect, float width, Color color);
    // Corners counter-clockwise (bottom-left, bottom-right, top-right, top-left).
    void FillQuad(const Vector2 corners[4], Color color);
    void FillConvexPolygon(std::span<const Vector2> points, Color color);
    // segments 0: chosen from the radius.
    void FillCircle(Vector2 center, float radius, Color color, int segments = 0);
    void DrawCircleOutline(Vector2 center, float radius, float width, Color color, int segments = 0);
    void DrawLine(Vector2 from, Vector2 to, float width, Color color);
    // Joined segments; widths and colours per point when given (same count as points).
    void DrawPolyline(std::span<const Vector2> points, float width, Color color, bool closed = false);
    void DrawPolyline(std::span<const Vector2> points, std::span<const float> widths,
                      std::span<const Color> colors, bool closed = false);

    // A texture region (texture pixels, origin top-left) onto a quad (corners as in FillQuad).
    void DrawTexture(const Texture2D& texture, const Rect& sourcePixels, const Vector2 corners[4], Color tint);
    // The sprite stretched over a local rectangle mapped to the target by localToTarget.
    void DrawSprite(const Sprite& sprite, const Rect& local, const Affine2D& localToTarget, Color tint,
                    bool flipX = false, bool flipY = false);
    // 9-slice: corners keep their size (border pixels x borderScale local units), edges and
    // centre stretch.
    void DrawSpriteSliced(const Sprite& sprite, const Rect& local, float borderScale, const Affine2D& localToTarget,
                          Color tint);
    // Repeats the sprite at tileSize (local units) over the rectangle from the anchor point
    // outward; edge tiles are cut. At most 10,000 tiles.
    void DrawSpriteTiled(const Sprite& sprite, const Rect& local, Vector2 tileSize, Vector2 anchor,
                         const Affine2D& localToTarget, Color tint);
    // Triangles, three indices each; texture may be null (plain colours).
    void DrawTriangles(const Texture2D* texture, std::span<const RenderVertex> vertices, std::span<const int> indices);

    // One line of text. Local space: font pixels, origin at the left end of the baseline, y up.
    void DrawText(Font& font, std::string_view utf8, const Affine2D& localToTarget, Color color);
    void DrawText(Font& font, std::string_view utf8, Vector2 baselineOrigin, Color color);

    // Clipping in target pixels; each push intersects with the clip in force.
    void PushClip(const Rect& rect);
    void PopClip();
    bool HasClip() const { return !clips_.empty(); }
    Rect CurrentClip() const;

    // The frame drawn so far (after a Flush), rows from the top, RGBA8. False when the
    // renderer keeps no pixels.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba);
    // PNG of ReadPixels; false (logged) on failure.
    bool SavePng(const std::filesystem::path& file);

    const RenderStats& Stats() const { return stats_; }

protected:
    virtual void ClearTarget(Color color) = 0;
    // clip is null for none.
    virtual void ApplyClip(const Rect* clip) = 0;
    virtual void SubmitTriangles(const Texture2D* texture, std::span<const RenderVertex> vertices,
                                 std::span<const int> indices) = 0;
    RenderStats stats_;

private:
    // Starts or continues the batch for the texture and returns the index of the first vertex
    // to be added.
    int Reserve(const Texture2D* texture, int vertexCount, int indexCount);
    void Quad(const Texture2D* texture, const Vector2 p[4], const Vector2 uv[4], Color color);

    const Texture2D* batchTexture_ = nullptr;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
    std::vector<Rect> clips_;
    std::vector<Vector2> scratch_;
};

}  // namespace Engine
