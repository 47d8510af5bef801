/*
 * Finds font files on disk and hands out shared Font objects, one per style and clamped pixel
 * size. Get looks in the cache and, on a miss, asks FindFile for a path and builds the font, which
 * starts the font library if needed. FindFile tries the exact name, then the regular face for
 * bold, then whatever .ttf exists. Both maps live in one function-local static that closes the
 * fonts at process exit.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace detail {
extern int liveFonts;
}

namespace {

struct FontCache {
    std::map<std::pair<FontStyle, int>, std::unique_ptr<Font>> fonts;
    std::map<FontStyle, std::optional<std::filesystem::path>> files;
    ~FontCache() {
        // Fonts must close while the library still runs, and clearing them also lowers liveFonts.
        // A count above 0 means a Font outside this cache is alive, so the library stays up.
        fonts.clear();
        if (detail::liveFonts == 0 && TTF_WasInit()) TTF_Quit();
    }
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

const char* FileName(FontStyle style) { return style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"; }

std::vector<std::filesystem::path> SearchFolders() {
    std::vector<std::filesystem::path> folders = {Resources::Root() / "Fonts", "/usr/share/fonts/truetype/dejavu",
                                                  "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                                                  "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME"); home && *home) folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
    return folders;
}

// Checks the known folders directly before walking whole trees, which is slower. Errors go to ec,
// so a missing folder is skipped instead of throwing.
std::optional<std::filesystem::path> FindNamed(const std::string& name) {
    std::error_code ec;
    for (const auto& folder : SearchFolders())
        if (std::filesystem::is_regular_file(folder / name, ec)) return folder / name;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::filesystem::recursive_directory_iterator it(root, std::filesystem::directory_options::skip_permission_denied, ec);
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == name) return it->path();
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> FindAnyTtf() {
    std::error_code ec;
    std::vector<std::filesystem::path> found;
    std::filesystem::recursive_directory_iterator it("/usr/share/fonts", std::filesystem::directory_options::skip_permission_denied, ec);
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".ttf") found.push_back(it->path());
    if (found.empty()) return std::nullopt;
    // Directory order is unspecified; sorting makes the same set of files give the same choice.
    std::sort(found.begin(), found.end());
    return found.front();
}

}  // namespace

std::optional<std::filesystem::path> Fonts::FindFile(FontStyle style) {
    auto& files = Cache().files;
    if (auto it = files.find(style); it != files.end()) return it->second;
    std::optional<std::filesystem::path> file = FindNamed(FileName(style));
    if (!file && style == FontStyle::Bold) file = FindNamed(FileName(FontStyle::Regular));
    if (!file) {
        file = FindAnyTtf();
        if (file) Log::Warning("{} not found; drawing text with {}", FileName(style), file->string());
    }
    if (!file)
        Log::Error("No font found: looked for {} in {}/Fonts and the system font folders; install the "
                   "fonts-dejavu-core package. Text will not be drawn.",
                   FileName(style), Resources::Root().string());
    // A failed search is stored as well, so the disk walk and its log message happen once per
    // style. Shutdown keeps these entries.
    files[style] = file;
    return file;
}

Font& Fonts::Get(FontStyle style, int pixelSize) {
    // Clamped before the lookup, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto& slot = Cache().fonts[{style, pixelSize}];
    if (!slot) {
        const auto file = FindFile(style);
        // Without a file the empty path yields a font that is not Valid, and it is cached like the
        // others.
        slot = std::make_unique<Font>(file.value_or(std::filesystem::path{}), pixelSize);
    }
    return *slot;
}

void Fonts::Shutdown() {
    FontCache& cache = Cache();
    cache.fonts.clear();
    if (detail::liveFonts == 0 && TTF_WasInit()) TTF_Quit();
}

}  // namespace Engine
