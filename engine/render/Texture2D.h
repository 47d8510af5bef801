#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };

// An RGBA8 image in main memory. Renderers upload it on first use and again after Apply;
// drawing code holds it by shared_ptr (sprites, fonts), and a renderer drops its copy when the
// texture is destroyed. Main thread only.
class Texture2D {
public:
    // Filled with the colour (transparent by default).
    Texture2D(int width, int height, Color fill = Color::Clear());
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    static std::shared_ptr<Texture2D> Create(int width, int height, Color fill = Color::Clear());
    // PNG (or any format SDL_image reads); nullptr and one log line when it cannot be read.
    static std::shared_ptr<Texture2D> LoadFile(const std::filesystem::path& file);
    // A resource path under assets/ ("Sprites/ball" finds assets/Sprites/ball.png).
    static std::shared_ptr<Texture2D> LoadResource(const std::string& path);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Unique for the process.
    std::uint64_t Id() const { return id_; }
    // Changes with every Apply.
    std::uint64_t Version() const { return version_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode filter);

    // Rows from the top, four bytes a pixel: R, G, B, A (straight alpha).
    std::span<std::uint8_t> Pixels() { return pixels_; }
    std::span<const std::uint8_t> Pixels() const { return pixels_; }
    // y counts rows from the top; out-of-range pixels are ignored (read as clear).
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    void Fill(Color color);
    // The pixels changed: renderers upload them again before the next draw.
    void Apply() { ++version_; }

    // Renderers that hold uploaded copies hear about destruction here.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void OnTextureDestroyed(std::uint64_t id) = 0;
    };
    static void AddObserver(Observer* observer);
    static void RemoveObserver(Observer* observer);

private:
    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = 0;
    std::uint64_t version_ = 1;
    FilterMode filter_ = FilterMode::Bilinear;
    std::string name_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace Engine
