/*
 * Keeps RGBA8 pixels in main memory and lets renderers know when their uploaded copies are out of
 * date. Loading runs from a resource path to a checked file, then through SDL_image into one fixed
 * byte order and a tightly packed buffer. Pixel writes touch only that buffer, so callers make a
 * batch of them and then call Apply, which raises the version. Destruction reports the texture's
 * id to a process-wide observer list.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace {

// Never destroyed: textures held by other statics die after any ordinary static would.
std::vector<Texture2D::Observer*>& Observers() {
    static auto* observers = new std::vector<Texture2D::Observer*>;
    return *observers;
}

std::uint64_t NextId() {
    // The first id is 1, so 0 never names a texture. The plain counter relies on main-thread use.
    static std::uint64_t next = 0;
    return ++next;
}

std::uint8_t ToByte(float v) {
    // Clamping keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 =
    // 128, while 1.0 gives 255.5, cut to 255.
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

}  // namespace

// Negative sizes become 0 and give an empty buffer. The sizes are widened before multiplying, so a
// large image does not overflow int. pixels_ is sized from width_ and height_, which must stay
// declared before it.
Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), id_(NextId()),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
    Fill(fill);
}

Texture2D::~Texture2D() {
    // The loop walks the live list, so an observer must not add or remove observers from inside
    // this call.
    for (Observer* o : Observers()) o->OnTextureDestroyed(id_);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, Color fill) {
    return std::make_shared<Texture2D>(width, height, fill);
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        Log::Warning("Cannot read the image {}: {}", file.string(), IMG_GetError());
        return nullptr;
    }
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, which is the layout of
    // pixels_.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("Cannot convert the image {}: {}", file.string(), SDL_GetError());
        return nullptr;
    }
    auto texture = Create(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    // SDL may pad its rows, so the source steps by pitch and the target by width * 4: a 3-pixel
    // row copies 12 bytes even where the pitch is 16.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(src + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row,
                    texture->pixels_.data() + static_cast<std::size_t>(y) * row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->SetName(file.stem().string());
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadResource(const std::string& path) {
    // The bare path comes first, so a path that already carries its extension works too.
    for (const char* ext : {"", ".png", ".jpg"}) {
        const auto file = Resources::Root() / (path + ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // Resource paths never leave the assets folder.
        auto resolved = std::filesystem::weakly_canonical(file, ec);
        auto root = std::filesystem::weakly_canonical(Resources::Root(), ec);
        // Whole path components are compared, so a root of /a/assets does not accept
        // /a/assets2/x.png as a string prefix test would.
        if (ec || std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end()).first != root.end()) {
            Log::Warning("Image resource '{}' is outside the assets folder", path);
            return nullptr;
        }
        return LoadFile(resolved);
    }
    Log::Warning("Image resource '{}' not found", path);
    return nullptr;
}

void Texture2D::SetFilter(FilterMode filter) {
    if (filter_ == filter) return;
    filter_ = filter;
    // Raising the version is how renderers learn that the filter changed, though the pixels did
    // not.
    Apply();
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Byte offset of the pixel: in a texture 4 wide, (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    return Color::FromRgba8(p[0], p[1], p[2], p[3]);
}

void Texture2D::Fill(Color color) {
    const std::uint8_t px[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy_n(px, 4, &pixels_[i]);
}

void Texture2D::AddObserver(Observer* observer) { Observers().push_back(observer); }

void Texture2D::RemoveObserver(Observer* observer) { std::erase(Observers(), observer); }

}  // namespace Engine
