#pragma once

#include <functional>
#include <string>

namespace OvKit {

// File-system helpers. Failures are logged once and leave the rest of the work going.
class OvFiles {
public:
    using Handler = std::function<void(const std::string& path)>;

    // Each file of the directory, then each subdirectory: its contents first, then the directory
    // handler for it. Either handler may be empty; nothing when the directory does not exist.
    static void HandleRecursively(const std::string& directory, const Handler& fileHandler, const Handler& directoryHandler);
    // Creates the directory (for a file: its directory) and every missing parent.
    static void PrepareDirectories(const std::string& path, bool isFile);
    // Deletes the directory with everything in it, and a file named like it plus ".meta".
    static void DeleteDirectoryRecursively(const std::string& path);
    // The path without its file name's extension; unchanged when the file name has none.
    static std::string GetWithoutExtension(const std::string& path);
};

}  // namespace OvKit
