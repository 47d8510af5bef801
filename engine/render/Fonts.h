#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Font.h"

namespace Engine {

enum class FontStyle { Regular, Bold };

// The font service: the free DejaVu Sans faces (fonts-dejavu-core) at any pixel size, opened
// once and kept for the process. Looks in assets/Fonts/, then the system font folders; when no
// face is found it logs one clear error and hands out a font that draws nothing.
class Fonts {
public:
    static Font& Get(FontStyle style, int pixelSize);
    static Font& Get(int pixelSize) { return Get(FontStyle::Regular, pixelSize); }
    static std::optional<std::filesystem::path> FindFile(FontStyle style);
    // Closes every font and the font library; a Font& held from before must not be used after.
    // Later Gets open them again. Process exit does the same.
    static void Shutdown();
};

}  // namespace Engine
